// The case window's set list: one entry per case set of the section, each
// loading its material and sub-questions when chosen.
#include "practice/practice_window.h"

#include "core/module1.h"

namespace practice {

void PracticeWindow::loadCaseList()
{
    List1->clear();
    const StudySection at = studySection();
    int count = 0;
    while (library().questionSet(m_spec.subject, content::QuestionType::CaseAnalysis, at.chapter, at.section, count))
        ++count;
    for (const QString& entry : setListEntries(count))
        List1->addItem(entry);
    // Selecting the first entry is what loads the first set.
    if (count > 0)
        List1->setListIndex(0);
}

void PracticeWindow::caseList_Click()
{
    Text1.setText(QString());
    Text2->setText(QString());
    const StudySection at = studySection();
    if (const content::QuestionSet* set = library().questionSet(
            m_spec.subject, content::QuestionType::CaseAnalysis, at.chapter, at.section, List1->listIndex())) {
        Text1.setText(set->material);
        writeItems(*set);
    }
    // The old set's key is gone: unticking must not judge against it.
    for (int k = 1; k <= 4; ++k)
        (*Check2)(k).setValueSilently(0);
    Label3->setCaption(QString());
    Command1.setVisible(false);
    core::module1().CurrentQuestion = 1;
    showQuestion(1);
}

} // namespace practice
