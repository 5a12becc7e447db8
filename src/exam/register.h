#pragma once

namespace exam {

// The mock-paper pages and the paper loaders, by their window names.
void registerExamWindows();

} // namespace exam
