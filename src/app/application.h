#pragma once

#include <functional>

class QApplication;

namespace app {

// Makes every window reachable by its name.
void registerWindows();

// Sets up the toolkit the way every window expects it (style, fonts,
// application title). Tests and benchmarks use the same set-up.
void configureApplication(QApplication& a);

// What the program shows at start: the main menu alone.
void showStartWindow();

// Shows the main menu alone and runs until the program ends. `onShown`
// runs once the menu is on screen (benchmarks stop there).
int run(int argc, char** argv, const std::function<void()>& onShown = {});

} // namespace app
