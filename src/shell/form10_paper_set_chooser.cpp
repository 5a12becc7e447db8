/*
 * Builds the paper-set chooser and starts a training paper from it. On load, the introduction
 * fills Label2 and Combo1 lists the twenty sets. 确定 reruns the paper loaders for the chosen set
 * and then reads the mode from the mock-exam chooser Form21. In training mode it starts the paper
 * here through TrainingModeStart; in exam mode it hands over to the notice Form143. 返回 unloads
 * this window and shows Form21 again.
 */
#include "shell/form10_paper_set_chooser.h"

#include "shell/exam_windows.h"
#include "shell/form09_analysis_window.h"
#include "shell/form143_exam_notice.h"
#include "shell/form21_mock_exam_chooser.h"
#include "shell/form71_result_sheet.h"

#include "content/content.h"
#include "core/module1.h"
#include "forms/named.h"

namespace shell {

using namespace forms;

namespace {
const FontSpec kKai12{"楷体_GB2312", 12};
// Sets are numbered 1 to kPaperSets, and these numbers are passed to paperSetName.
const int kPaperSets = 20;

} // namespace

QString Form10::introduction()
{
    // Joined with a line feed alone, unlike every other text of several lines.
    return QStringList{
        QStringLiteral("   1、考试方式：采用无纸化考试，上机操作。"),
        QStringLiteral("    2、试卷分数：满分100分。"),
        QStringLiteral("    3、考试时间：60分钟。"),
        QStringLiteral("    4、考查项目：单选题（20分）"),
        QStringLiteral("                 多选题（40分）"),
        QStringLiteral("                 判断题（20分）"),
        QStringLiteral("                 案例分析题（20分）"),
    }.join(QLatin1Char('\n'));
}

FormDesign Form10::design()
{
    FormDesign d;
    d.name = QStringLiteral("Form10");
    d.caption = QStringLiteral("全国会计从业资格无纸化考试");
    d.clientWidth = 10200;
    d.clientHeight = 6600;
    d.fontSpec = kKai12;

    d.label("Label1").at(2040, 120, 6135, 375).caption("全国会计从业资格无纸化考试考试方式简介").fore(0xC00000)
        .font("楷体_GB2312", 14.25, true).alignment(Align::Center);
    d.label("Label2").at(120, 600, 9855, 3975).caption("Label2").back(0xFFFFFF).fore(0xFF0000).font("宋体", 14.25);
    // The four lines draw a rectangle from (480, 4920) to (1680, 6240) around Label3 and Label4.
    d.line("Line1").from(480, 4920).to(1680, 4920);
    d.line("Line2").from(1680, 4920).to(1680, 6240);
    d.line("Line3").from(480, 6240).to(1680, 6240);
    d.line("Line4").from(480, 4920).to(480, 6240);
    d.label("Label3").at(600, 5040, 975, 495).caption("模拟").fore(0xFF).font("黑体", 18).alignment(Align::Center);
    d.label("Label4").at(600, 5640, 975, 495).caption("考试").fore(0xFF).font("黑体", 18).alignment(Align::Center);
    d.frame("Frame2").at(1800, 4680, 7455, 1695);
    d.frame("Frame3").in("Frame2").at(840, 240, 4575, 1335).caption("请选择试题套数");
    // List-only, so its text always names a set.
    d.comboBox("Combo1").in("Frame3").at(480, 480, 3495, 300).text("Combo1").style(ComboStyle::DropDownList);
    d.button("Command2").in("Frame2").at(6000, 720, 735, 375).caption("确定").font("宋体", 10.5);
    d.button("Command1").at(9480, 6000, 615, 375).caption("返回").graphical().back(0x8080FF);
    return d;
}

Form10::Form10()
    : Form(design()), Label1(label("Label1")), Label2(label("Label2")), Label3(label("Label3")), Label4(label("Label4")),
      Frame2(frame("Frame2")), Frame3(frame("Frame3")), Combo1(comboBox("Combo1")), Command2(button("Command2")),
      Command1(button("Command1"))
{
    Command1.onClick([this] { Command1_Click(); });
    Command2.onClick([this] { Command2_Click(); });
}

void Form10::formLoad()
{
    Label2.setCaption(introduction());
    for (int n = 1; n <= kPaperSets; ++n)
        Combo1.addItem(content::paperSetName(n));
    // Set 1 is selected on each load.
    Combo1.setText(content::paperSetName(1));
}

void Form10::Command1_Click()
{
    // Unloading drops the chosen set before Form21 returns.
    hide();
    unload();
    form<Form21>().show();
}

void Form10::Command2_Click()
{
    // The loaders run in both modes and before either start, so the chosen set is written first.
    runLoaders(paperLoaders());
    Form21& chooser = form<Form21>();
    // If neither mode option is set, nothing follows the loaders.
    if (const auto s = chooser.subjectIn(Form21::TrainingMode)) {
        TrainingModeStart(*s);
    } else if (chooser.Option2(Form21::ExamMode).value()) {
        form<Form143>().showNotice();
        // This window is only hidden; the notice's close box shows it again.
        hide();
    }
}

void Form10::TrainingModeStart(core::ExamSubject s)
{
    const PaperRoad& road = paperRoad(s);
    // Until the paper's pages are part of the program the chooser stays as it is.
    if (!isFormNameRegistered(road.firstPage))
        return;
    // A training paper starts from empty answers and a fresh card too.
    clearUserAnswers();
    forms::unload<Form71>();

    nameSubjectOnPages(road);
    // The hand-in button of a training paper leaves it instead of grading it.
    for (const QString& page : road.trainingReturn)
        if (auto* b = namedControl<CommandButton>(page, QStringLiteral("Command1")))
            b->setCaption(QStringLiteral("返回"));
    // Set before the first page is shown, so the current question matches question 1 on screen.
    core::module1().CurrentQuestion = 1;
    Form* first = formNamed(road.firstPage);
    // A training paper switches off Timer2 on its first page; ExamModeStart does not touch that
    // timer.
    if (auto* t = controlOf<Timer>(first, QStringLiteral("Timer2")))
        t->setEnabled(false);
    showFirstQuestion(first, road);
    // Only the AccountingBasics row lists self-showing pages. They show themselves on load and are
    // hidden again here.
    for (const QString& page : road.selfShown)
        if (Form* f = formNamed(page))
            f->hide();
    hide();
}

} // namespace shell
