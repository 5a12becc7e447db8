/*
 * Runs questions 41 to 60 as true/false, with two option buttons recording "√" or "×". The
 * question text comes from the stem alone instead of choiceText. The chrome names every header,
 * clock, legend and feedback label of this page explicitly.
 */
#include "exam/form68_true_false_page.h"

#include "exam/mock_paper.h"

#include "core/module1.h"

namespace exam {

using namespace forms;

namespace {

const QString kMarks[] = {QStringLiteral("√"), QStringLiteral("×")};

const PageChrome& chrome()
{
    static const PageChrome c = [] {
        PageChrome p;
        p.name = QStringLiteral("Form68");
        p.backColor = sys::ButtonFace;
        p.headerBand = "Label15";
        p.title1 = "Label14";
        p.title2 = "Label12";
        p.clockBox = "Label13";
        p.hours = "Label7";
        p.colon1 = "Label6";
        p.minutes = "Label10";
        p.colon2 = "Label11";
        p.seconds = "Label5";
        p.positionBand = "Label3";
        p.position[9] = "Label1";
        p.firstNumber = "41";
        p.sectionWord = "（判断题 第";
        p.cardTitleBand = "Label18";
        p.cardTitle = "Label4";
        p.ownTab = 2;
        p.tabTops = {2520, 3120, 3720, 6120};
        p.reminderTop = 6720;
        p.reminder = "Label16";
        p.legendCaptions = {"Label36", "Label62", "Label64", "Label66"};
        p.legendSwatches = {"Label29", "Label63", "Label65", "Label67"};
        p.unansweredSwatch = 0xFFFFFF;
        p.feedback = "Label17";
        p.ground = "Label2";
        p.backdrop = nullptr;
        return p;
    }();
    return c;
}

// Questions 41 to 50 go on Label50 to Label59, and 51 to 60 on Label19 to Label28.
std::vector<CardCell> cardCells() { return cardCellRuns(41, {{50, 59}, {19, 28}}); }

} // namespace

FormDesign Form68::design()
{
    FormDesign d;
    addPageChrome(d, chrome());
    // The option indexes 0 and 1 double as indexes into kMarks.
    d.option("Option1", 0).in("Frame1").at(360, 5040, 1095, 375).caption("正确").back(0xFFFFFF).tabIndex(2);
    d.option("Option1", 1).in("Frame1").at(360, 5520, 1095, 375).caption("错误").back(0xFFFFFF).tabIndex(3);
    addCardCells(d, cardCells(), {6, 10440, 4320, 480, 480});
    return d;
}

Form68::Form68() : MockPage(design(), chrome(), 41, 60, cardCells()), Option1(controlArray<OptionButton>("Option1"))
{
    Option1.onClick([this](int i) { Option1_Click(i); });
}

// Only the question stem is shown on this page.
QString Form68::questionText(int n) const { return core::module1().QuestionStem(n).toText(); }

void Form68::showStoredAnswer(int n)
{
    const QString stored = core::module1().UserAnswer(n).toText();
    // Any stored text other than exactly one of the two marks clears both options.
    Option1(0).setValueSilently(stored == kMarks[0]);
    Option1(1).setValueSilently(stored == kMarks[1]);
}

void Form68::Option1_Click(int index)
{
    const int n = currentQuestion();
    // The index check keeps kMarks[index] in bounds.
    if (n < firstQuestion() || n > lastQuestion() || index < 0 || index > 1)
        return;
    const bool right = recordAnswer(n, kMarks[index]);
    showVerdict(right ? QStringLiteral("恭喜您，判断正确！") : QStringLiteral("您的判断不正确！"));
}

} // namespace exam
