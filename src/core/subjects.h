#pragma once

#include "content/content.h"

namespace core {

// The three subjects, in the order every chooser and table uses.
using ExamSubject = content::Subject;

} // namespace core
