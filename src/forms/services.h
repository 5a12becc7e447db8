#pragma once

#include <QString>

#include <functional>

class QMenu;
class QWidget;

namespace forms {

// Buttons and icons of a message box, combined by adding them.
namespace mb {
constexpr int OkOnly = 0;
constexpr int OkCancel = 1;
constexpr int YesNoCancel = 3;
constexpr int YesNo = 4;
constexpr int Critical = 16;
constexpr int Question = 32;
constexpr int Exclamation = 48;
constexpr int Information = 64;
} // namespace mb

// What a message box returns.
namespace answer {
constexpr int Ok = 1;
constexpr int Cancel = 2;
constexpr int Yes = 6;
constexpr int No = 7;
} // namespace answer

// The application's own title, shown by a message box given none.
QString applicationTitle();
void setApplicationTitle(const QString& t);

class MessageService {
public:
    virtual ~MessageService() = default;
    virtual int show(const QString& prompt, int buttons, const QString& title) = 0;
};

// A modal message box through the one replaceable service. While it is open
// no timer tick is delivered.
int msgBox(const QString& prompt, int buttons = mb::OkOnly, const QString& title = {});
// Installs a service and returns the one it replaces (null restores the default).
MessageService* setMessageService(MessageService* s);
bool modalBoxOpen();

// The shell's "open" of a web or mail address.
using UrlOpener = std::function<void(const QString& url)>;
void openUrl(const QString& url);
UrlOpener setUrlOpener(UrlOpener f);

// How a pop-up menu is presented; the default runs it at the mouse.
using PopupPresenter = std::function<void(QMenu& menu, QWidget* owner)>;
PopupPresenter setPopupPresenter(PopupPresenter f);
void presentPopup(QMenu& menu, QWidget* owner);

// What "end" does once every window is gone; the default quits the event loop.
using QuitHook = std::function<void()>;
QuitHook setQuitHook(QuitHook f);
void runQuitHook();

// Timers run on real 1000 ms Qt timers unless a manual clock drives them.
bool manualClock();
void setManualClock(bool on);

} // namespace forms
