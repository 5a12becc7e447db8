/*
 * Looks up a section's outline text in the content store, giving an empty string when none exists.
 */
#include "study/outlines.h"

namespace study {

QString keyPointOutline(core::ExamSubject subject, int chapter, int section)
{
    const content::Outline* o = content::outline(subject, chapter, section);
    return o ? o->text : QString();
}

} // namespace study
