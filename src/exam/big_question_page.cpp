/*
 * Sets up the shared mock-page chrome for the pages of questions 61 and 62, and adapts card state,
 * flagging, analysis and question text to questions of five parts each. Question 61 owns part
 * cells 61 to 65 and question 62 owns 66 to 70. A question's card colour comes from the states of
 * those part cells. Flagging colours the question's card cell and marks the state cell of its
 * first part.
 */
#include "exam/big_question_page.h"

#include "exam/mock_paper.h"

#include "core/module1.h"
#include "shell/form09_analysis_window.h"

namespace exam {

using namespace forms;

PageChrome bigQuestionChrome(const QString& name)
{
    PageChrome p;
    p.name = name;
    p.backColor = sys::ButtonFace;
    p.headerBand = "Label24";
    p.title1 = "Label14";
    p.title2 = "Label12";
    p.clockBox = "Label23";
    p.hours = "Label7";
    p.colon1 = "Label6";
    p.minutes = "Label10";
    p.colon2 = "Label11";
    p.seconds = "Label5";
    p.positionBand = "Label25";
    p.position = {"Label13", "Label15", "Label1", "Label17", "Label18", "Label19", "Label20", "Label21", "Label3", "Label22"};
    p.firstNumber = "61";
    p.sectionWord = "（计算分析 第";
    p.cardTitleBand = "Label26";
    p.ownTab = 3;
    p.tabTops = {2640, 3240, 3840, 4440};
    p.reminderTop = 5520;
    p.legendCaptions = {"Label36", "Label27", "Label64", "Label66"};
    p.legendSwatches = {"Label29", "Label28", "Label65", "Label67"};
    p.unansweredSwatch = 0xFFFFFF;
    p.frameHeight = 7695;
    p.textHeight = 4215;
    p.buttonTop = 7080;
    p.feedback = "Label16";
    p.ground = "Label2";
    p.backdrop = nullptr;
    return p;
}

std::vector<CardCell> bigQuestionCells() { return {{61, "Label62"}, {62, "Label63"}}; }

std::optional<Color> BigQuestionPage::stateOf(int question) const
{
    // Any question other than 61 is read as 62, so its parts are 66 to 70.
    const int first = question == 61 ? 61 : 66;
    bool answered = false;
    for (int part = first; part < first + 5; ++part) {
        Label* s = stateCell(part);
        // A part without a state cell is skipped, so a question with none reads unanswered.
        if (!s)
            continue;
        // Marked returns at once, so one flagged part outweighs any number of answered ones.
        if (s->backColor() == core::ColorMarked)
            return core::ColorMarked;
        answered = answered || s->backColor() == core::ColorAnswered;
    }
    return answered ? core::ColorAnswered : core::ColorUnanswered;
}

void BigQuestionPage::flag()
{
    const int n = currentQuestion();
    // A current question outside the page's range flags nothing.
    if (n < firstQuestion() || n > lastQuestion())
        return;
    if (Label* l = cell(n))
        l->setBackColor(core::ColorMarked);
    markStateCell(n == 61 ? 61 : 66);
}

void BigQuestionPage::analysis()
{
    auto& w = forms::form<shell::Form9>();
    // The analysis is read at the question's own index, for example 61, not at a part's index.
    w.Text1.setText(core::module1().Analysis(currentQuestion()).toText());
    w.show();
}

QString BigQuestionPage::questionText(int n) const { return core::module1().QuestionStem(n).toText(); }

} // namespace exam
