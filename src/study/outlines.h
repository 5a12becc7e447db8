#pragma once

#include "core/subjects.h"

#include <QString>

namespace study {

// The key-point outline of section `section` (from 0) of chapter `chapter`
// (from 1), its lines joined with CR LF; empty when the section has none.
QString keyPointOutline(core::ExamSubject subject, int chapter, int section);

} // namespace study
