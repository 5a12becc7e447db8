// The calculation windows: a set list of exercises, the question in Text1,
// an answer box nobody reads, and the reference answer in Analysis(1).
#include "practice/practice_window.h"

#include "core/module1.h"

namespace practice {

namespace {
constexpr int kMostCalculationSets = 6;
}

void PracticeWindow::loadCalculationList()
{
    List1->clear();
    const StudySection at = studySection();
    int count = 0;
    while (count < kMostCalculationSets && library().calculationSet(m_spec.subject, at.chapter, at.section, count))
        ++count;
    for (const QString& entry : setListEntries(count))
        List1->addItem(entry);
    if (count > 0)
        List1->setListIndex(0);
}

void PracticeWindow::calculationList_Click()
{
    // The window shows itself, so it is up already while its load still runs.
    show();
    Text1.setText(QString());
    Text2->setText(QString());
    Text2->setFocus();
    const StudySection at = studySection();
    if (const content::CalculationSet* set = library().calculationSet(m_spec.subject, at.chapter, at.section,
                                                                      List1->listIndex())) {
        Text1.setText(set->question);
        core::module1().Analysis.set(1, set->answer);
    }
}

} // namespace practice
