#include "study/outlines.h"

namespace study {

QString keyPointOutline(core::ExamSubject, int, int)
{
    return {};
}

} // namespace study
