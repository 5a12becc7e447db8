/*
 * Runs questions 21 to 40 of a paper with four check boxes, A to D, and beside each a separate
 * letter label. Each click gathers the ticked letters in order, records them and, when some are
 * ticked, shows a verdict from judgeBoxes against the answer key. showStoredAnswer restores the
 * ticks only from stored text that is a valid set of letters in A to D order.
 */
#include "exam/form67_multiple_choice_page.h"

#include "exam/mock_paper.h"

#include "core/module1.h"
#include "practice/answer_checks.h"

namespace exam {

using namespace forms;

namespace {

const QString kLetters = QStringLiteral("ABCD");

const PageChrome& chrome()
{
    static const PageChrome c = [] {
        PageChrome p;
        p.name = QStringLiteral("Form67");
        p.backColor = 0xFFC0C0;
        p.headerBand = "Label4";
        p.position[9] = "Label1";
        p.firstNumber = "21";
        p.sectionWord = "（多选题 第";
        p.cardTitleBand = "Label10";
        p.cardTitle = "Label6";
        p.ownTab = 1;
        p.tabTops = {2520, 3120, 5640, 6240};
        p.reminderTop = 6720;
        p.unansweredSwatch = 0xFFFFFF;
        p.feedback = "Label12";
        p.ground = "Label11";
        p.backdrop = nullptr;
        return p;
    }();
    return c;
}

// Questions 21 to 32 go on Label36 to Label47, and 33 to 40 on Label13 to Label20.
std::vector<CardCell> cardCells() { return cardCellRuns(21, {{36, 47}, {13, 20}}); }

} // namespace

FormDesign Form67::design()
{
    FormDesign d;
    // Label2 is added after the chrome's Label30 at the same place, so Label2 is drawn over it.
    addPageChrome(d, chrome());
    // The heading of the candidate box is written twice, one label over the other.
    d.label("Label2").at(10440, 1200, 975, 255).caption("考生信息").font("宋体", 9, true).back(0xC0C000).fore(0x0)
        .alignment(Align::Center);
    const char* const letters[] = {"Label83", "Label84", "Label85", "Label86"};
    const int tabs[] = {2, 3, 4, 8};
    for (int i = 1; i <= 4; ++i) {
        const int left = 360 + 720 * (i - 1);
        // The box itself is only 255 wide; its letter stands in the next label, 255 to its right.
        d.checkBox("Check2", i).in("Frame1").at(left, 5160, 255, 375).back(0xFFFFFF).tabIndex(tabs[i - 1]);
        d.label(letters[i - 1]).in("Frame1").at(left + 255, 5220, 255, 255).caption(kLetters.mid(i - 1, 1)).back(0xFFFFFF);
    }
    // The card has six columns, 480 apart in each direction.
    addCardCells(d, cardCells(), {6, 10440, 3720, 480, 480});
    return d;
}

Form67::Form67() : MockPage(design(), chrome(), 21, 40, cardCells()), Check2(controlArray<CheckBox>("Check2"))
{
    Check2.onClick([this](int) { Check2_Click(); });
}

void Form67::showStoredAnswer(int n)
{
    const QString stored = core::module1().UserAnswer(n).toText();
    // A stored answer counts only if it has one to four letters from A to D, each after the one
    // before. For example, "BD" ticks B and D, while "DB" ticks nothing.
    bool valid = !stored.isEmpty() && stored.size() <= 4;
    for (qsizetype i = 0; valid && i < stored.size(); ++i)
        valid = kLetters.indexOf(stored.at(i)) >= 0 && (i == 0 || stored.at(i - 1) < stored.at(i));
    for (int i = 1; i <= 4; ++i)
        Check2(i).setValueSilently(valid && stored.contains(kLetters.at(i - 1)) ? 1 : 0);
}

void Form67::Check2_Click()
{
    const int n = currentQuestion();
    if (n < firstQuestion() || n > lastQuestion())
        return;
    if (Label* l = feedbackLine())
        l->setCaption(QString());
    // Letters are gathered in A to D order, so the recorded text passes the check in
    // showStoredAnswer.
    QString ticked;
    for (int i = 1; i <= 4; ++i)
        if (Check2(i).value() == 1)
            ticked += kLetters.at(i - 1);
    recordAnswer(n, ticked);
    // An empty set is recorded, clearing the answer, but draws no verdict.
    if (ticked.isEmpty())
        return;
    // Besides Correct and Incomplete, every other verdict is treated as wrong.
    switch (practice::judgeBoxes(ticked, core::module1().AnswerKey(n).toText())) {
    case practice::Verdict::Correct: showVerdict(QStringLiteral("恭喜您，选择正确")); break;
    case practice::Verdict::Incomplete: showVerdict(QStringLiteral("您的选择不全，请继续选择！")); break;
    default: showVerdict(QStringLiteral("您的选择不正确，请重新选择！")); break;
    }
}

} // namespace exam
