/*
 * Shows the candidate's notice before an exam-mode paper and starts the paper from it. notice
 * builds a thirteen-line text from a per-subject table, and showNotice writes it for the subject
 * Form21 holds at that moment. 进入考试 runs ExamModeStart, which reads the subject again, clears what
 * an earlier paper left, sets up the subject's first page and hides the analysis buttons of the
 * pages in use. The close box returns to the paper-set chooser instead.
 */
#include "shell/form143_exam_notice.h"

#include "shell/exam_windows.h"
#include "shell/form09_analysis_window.h"
#include "shell/form10_paper_set_chooser.h"
#include "shell/form21_mock_exam_chooser.h"
#include "shell/form71_result_sheet.h"

#include "core/module1.h"
#include "forms/named.h"

namespace shell {

using namespace forms;

namespace {

// Lines 2 and 5 to 8, per subject; the blanks line the columns up.
struct SubjectLines {
    const char* subject;
    const char* single;
    const char* multiple;
    const char* trueFalse;
    const char* last;
};
// Rows are read by the subject's enum value, so they keep the same order as the PaperRoad rows.
const SubjectLines kSubjectLines[] = {
    {"考试科目：  会计基础", "考试内容：  单选题         20题       20分", "            多选题         20题       40分",
     "            判断题         20题       20分", "            计算分析题      2题       20分"},
    {"考试科目：  财经法规与会计职业道德", "考试内容：  单选题         20题       20分",
     "            多选题         20题       40分", "            判断题         20题       20分",
     "            案例分析题      2题       20分"},
    {"考试科目：  会计电算化", "考试内容：  单选题         10题       10分", "            多选题         10题       20分",
     "            判断题         10题       10分", "            实务操作题     15题       60分"},
};

} // namespace

QString Form143::notice(std::optional<core::ExamSubject> s)
{
    // Thirteen empty strings: with no subject, the join gives twelve CR LF pairs and nothing else.
    QStringList lines(13);
    if (s) {
        const SubjectLines& v = kSubjectLines[static_cast<int>(*s)];
        lines = QStringList{
            QStringLiteral("                   考生须知"),
            QString::fromUtf8(v.subject),
            QStringLiteral("考试时间：  60分钟"),
            QStringLiteral("总    分：  100分"),
            QString::fromUtf8(v.single),
            QString::fromUtf8(v.multiple),
            QString::fromUtf8(v.trueFalse),
            QString::fromUtf8(v.last),
            QStringLiteral("注意事项：  1.考生进入考场后不得自带文稿、笔记、教材及辅导材料、书包等其它与考试无关的物品；"),
            QStringLiteral("            2.如有个人物品请在进入考场之前将其存放在指定的安全的个人物品存放区（除贵重物品）；"),
            QStringLiteral("            3.考场内请保持安静，不得讨论考试内容与走动，考场内只允许容纳考生与监考老师；"),
            QStringLiteral("            4.不得参阅其他人屏幕上的答案；"),
            QStringLiteral("            5.在考试过程中如遇（停电、机器故障）等问题，请立即示意监考老师为其解决。"),
        };
    }
    return lines.join(QStringLiteral("\r\n"));
}

FormDesign Form143::design()
{
    FormDesign d;
    d.name = QStringLiteral("Form143");
    d.caption = QStringLiteral("会计从业资格无纸化考试");
    d.clientWidth = 11490;
    d.clientHeight = 7680;

    d.label("Label1").at(0, 0, 11535, 855).back(0xFFFFFF);
    d.label("Label5").at(240, 240, 1935, 375).caption("会计从业资格").back(0xFFFFFF).fore(0x80FF)
        .font("黑体", 15.75, true);
    d.label("Label3").at(2160, 240, 2055, 375).caption("无纸化考试").back(0xFFFFFF).font("黑体", 15.75, true);
    d.shape("Shape1").at(1080, 960, 9615, 975).fillColour(0xE0E0E0);
    d.label("Label2").at(1200, 1320, 9255, 255).caption("考生须知").fore(0x808000).font("宋体", 12, true)
        .alignment(Align::Center).transparent();
    d.textBox("Text1").at(1080, 2040, 9615, 2834).multiLine(ScrollBars::Vertical).font("宋体", 10.5);
    d.button("Command1").at(5160, 6960, 1575, 375).caption("进入考试").graphical().back(0x80FF).font("宋体", 10.5);
    return d;
}

Form143::Form143()
    : Form(design()), Label1(label("Label1")), Label5(label("Label5")), Label3(label("Label3")), Shape1(shape("Shape1")),
      Label2(label("Label2")), Text1(textBox("Text1")), Command1(button("Command1"))
{
    Command1.onClick([this] { Command1_Click(); });
}

void Form143::showNotice()
{
    // subjectIn(ExamMode) is empty when training mode is selected, which gives the blank notice.
    Text1.setText(notice(form<Form21>().subjectIn(Form21::ExamMode)));
    show();
}

void Form143::closeBox()
{
    // The notice is only hidden, so it keeps its text until the next showNotice.
    form<Form10>().show();
    hide();
}

void Form143::Command1_Click() { ExamModeStart(); }

void Form143::ExamModeStart()
{
    const std::optional<core::ExamSubject> s = form<Form21>().subjectIn(Form21::ExamMode);
    // Until the paper's pages are part of the program the notice stays as it is.
    if (s && !isFormNameRegistered(paperRoad(*s).firstPage))
        return;

    // Nothing of an earlier paper or unit test carries over.
    forms::unload<Form71>();
    clearUserAnswers();

    if (s) {
        const PaperRoad& road = paperRoad(*s);
        nameSubjectOnPages(road);
        core::module1().CurrentQuestion = 1;
        // Unlike the training start, this leaves Timer2 on the first page as it is.
        showFirstQuestion(formNamed(road.firstPage), road);
        for (const QString& page : road.selfShown)
            if (Form* f = formNamed(page))
                f->hide();
        hide();
    }

    // No analysis before the paper is handed in.
    for (Form* page : pagesInUse(s))
        if (auto* b = controlOf<CommandButton>(page, QStringLiteral("Command3")))
            b->setVisible(false);
}

} // namespace shell
