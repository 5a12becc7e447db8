#pragma once

#include "core/subjects.h"
#include "forms/form.h"

#include <QString>

#include <vector>

namespace study {

struct Rect {
    int left, top, width, height;
};

// Practice opened from a section: the window to show and the subject text of its header.
struct PracticeTarget {
    int firstChapter, lastChapter;
    QString window;
};

// The chapters of a subject with their sections, as the study window lists them.
const QList<content::Catalogue::Chapter>& chaptersOf(core::ExamSubject s);

// Everything in which the three study windows differ.
struct StudyWindowSpec {
    QString name;
    core::ExamSubject subject;
    QString frame2Caption;
    int clientWidth, clientHeight;
    Rect frame2, frame3, frame5, frame1, text1, frame4, command1, command3;
    forms::Color returnBackColor;
    std::vector<PracticeTarget> practice;
    QString subjectText; // the practice window's header
};

// One chapter, one section, its key-point outline, and the way into point
// practice. Its chapter options and section list are the record of the
// section being practised, read by name from the practice windows, so the
// window stays loaded and hidden while the user practises.
class StudyWindow : public forms::Form {
public:
    forms::Frame& Frame1;
    forms::Frame& Frame2;
    forms::Frame& Frame3;
    forms::Frame& Frame4;
    forms::Frame& Frame5;
    forms::ControlArray<forms::OptionButton>& Optton;
    forms::ListBox& List1;
    forms::TextBox& Text1;
    forms::CommandButton& Command1;
    forms::CommandButton& Command3;

    const StudyWindowSpec& member() const { return m_spec; }
    const QList<content::Catalogue::Chapter>& chapters() const { return chaptersOf(m_spec.subject); }
    // The chosen chapter (1-based; 0 when none) and section (ListIndex).
    int chapter() const;
    int section() const { return List1.listIndex(); }
    // "返回" and the close box lead to the practice subject chooser.
    void closeBox() override { Command3_Click(); }

    static forms::FormDesign design(const StudyWindowSpec& s);

protected:
    explicit StudyWindow(const StudyWindowSpec& s);
    void formLoad() override;

private:
    void Optton_Click(int index);
    void List1_Click();
    void Command1_Click();
    void Command3_Click();

    const StudyWindowSpec& m_spec;
};

const StudyWindowSpec& accountingBasicsStudy();
const StudyWindowSpec& financialRegulationsStudy();
const StudyWindowSpec& computerizedAccountingStudy();

class Form2 : public StudyWindow {
public:
    Form2() : StudyWindow(accountingBasicsStudy()) {}
};
class Form66 : public StudyWindow {
public:
    Form66() : StudyWindow(financialRegulationsStudy()) {}
};
class Form88 : public StudyWindow {
public:
    Form88() : StudyWindow(computerizedAccountingStudy()) {}
};

using AccountingBasicsStudyWindow = Form2;
using FinancialRegulationsStudyWindow = Form66;
using ComputerizedAccountingStudyWindow = Form88;

// The header text of a section in the practice window; two sections of the
// regulations subject are named there otherwise than in the list.
QString practiceSectionName(core::ExamSubject s, int chapter, int section, const QString& listItem);

} // namespace study
