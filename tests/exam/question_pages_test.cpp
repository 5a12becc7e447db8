/*
 * Walks the three question pages through the shared MockPage interface: Form16 for single choice,
 * Form67 for multiple choice and Form68 for true/false. The helpers find the one visible page,
 * read its question number and current cells, answer through the page's own controls and read the
 * stored answer back off the screen. Each test can then compare what a user sees with what the
 * model and the state card hold. Snapshot captures the answers and card colours of questions 1 to
 * 70, to show that moving between questions alone changes neither.
 */
#include "exam_fixture.h"

#include "exam/form67_multiple_choice_page.h"
#include "exam/form68_true_false_page.h"

using namespace forms;
using namespace exam_test;
using exam::Form67;
using exam::Form68;
using exam::MockPage;

namespace {

class QuestionPagesTest : public ExamTest {
protected:
    static Form67& mc() { return form<Form67>(); }
    static Form68& tf() { return form<Form68>(); }
    // Exactly one page is expected on screen. With none visible, value(0) gives an empty name, the
    // cast yields null, and the second check reports it.
    static MockPage& shown()
    {
        const QStringList v = ft::visibleNames();
        EXPECT_EQ(v.size(), 1) << v.join(' ').toStdString();
        auto* p = dynamic_cast<MockPage*>(formNamed(v.value(0)));
        EXPECT_NE(p, nullptr);
        return *p;
    }
    static QString number(MockPage& p) { return controlOf<Label>(&p, "Label73")->caption(); }
    // Collects every question whose cell on this page has the current colour; the tests expect
    // exactly one.
    static QList<int> currentOn(MockPage& p)
    {
        QList<int> cells;
        for (const auto& [q, l] : p.cells())
            if (l->backColor() == core::ColorCurrent)
                cells << q;
        return cells;
    }
    // What a user answers on the page on screen, by the page's own controls.
    static void give(int n, const QString& a)
    {
        // Questions 1 to 20 are single choice, 21 to 40 multiple choice and the rest true/false. A
        // letter maps to its control by its distance from 'A', so "A" is 1 and "D" is 4.
        if (n <= 20) {
            ASSERT_TRUE(ft::click(page().Option1(a.at(0).unicode() - 'A' + 1)));
        } else if (n <= 40) {
            // Each letter toggles its own box, so "ABD" ticks boxes 1, 2 and 4.
            for (QChar c : a)
                ASSERT_TRUE(ft::click(mc().Check2(c.unicode() - 'A' + 1)));
        } else {
            // The true/false page uses index 0 for √ and 1 for ×.
            ASSERT_TRUE(ft::click(tf().Option1(a == "√" ? 0 : 1)));
        }
    }
    // The stored answer as the page on screen shows it.
    static QString onScreen(int n)
    {
        QString s;
        const QString letters = "ABCD";
        if (n <= 20) {
            for (int i = 1; i <= 4; ++i)
                if (page().Option1(i).value())
                    s += letters.at(i - 1);
        } else if (n <= 40) {
            for (int i = 1; i <= 4; ++i)
                if (mc().Check2(i).value() == 1)
                    s += letters.at(i - 1);
        } else {
            // When neither option is set the result is empty, as for an unanswered question.
            s = tf().Option1(0).value() ? "√" : tf().Option1(1).value() ? "×" : "";
        }
        return s;
    }
    struct Snapshot {
        QStringList answers;
        QList<std::pair<forms::Color, forms::Color>> card;
        // Defaulted equality compares both lists element by element, so one changed answer or
        // colour makes two snapshots differ.
        bool operator==(const Snapshot&) const = default;
    };
    static Snapshot snapshot()
    {
        Snapshot s;
        for (int n = 1; n <= 70; ++n) {
            s.answers << m().UserAnswer(n).toText();
            s.card << std::pair{state(n).backColor(), state(n).foreColor()};
        }
        return s;
    }
};

} // namespace

// Questions 1 to 60 answered by moves, every answer shown again on a walk
// back, and the walk changes neither the answers nor the card.
TEST_F(QuestionPagesTest, aPaperIsAnsweredAcrossItsPagesAndShowsEveryAnswerAgain)
{
    start(FinancialRegulations, Exam);
    QStringList given;
    for (int n = 1; n <= 60; ++n) {
        SCOPED_TRACE(n);
        MockPage& p = shown();
        EXPECT_EQ(current(), n);
        EXPECT_EQ(number(p), QString::number(n));
        EXPECT_EQ(currentOn(p), QList<int>{n});
        EXPECT_EQ(p.feedbackLine()->caption(), "");
        const QString key = m().AnswerKey(n).toText();
        // Every third question is answered off the key: D for single choice, A for multiple choice
        // and the opposite mark for true/false. That is six single-choice, seven multiple-choice
        // and seven true/false questions, and a D that matches its key is still right.
        const QString a = n % 3 == 0 ? (n <= 20 ? "D" : n <= 40 ? "A" : key == "√" ? "×" : "√") : key; // some wrong
        give(n, a);
        given << a;
        // Next; after question 60 it leads to the case sheet with 61 current.
        ASSERT_TRUE(ft::click(p.Command2(1)));
    }
    EXPECT_EQ(current(), 61);
    EXPECT_EQ(shown().name(), "Form136") << "after question 60 the case sheet";
    // Command2(0) on the case sheet goes back to question 60 on the true/false page.
    ASSERT_TRUE(ft::click(shown().Command2(0)));
    EXPECT_EQ(current(), 60);
    ASSERT_TRUE(ft::click(tf().Command1));
    const QString score = form<shell::ResultSheet>().Label2.caption();
    // Redo returns to the paper with its answers in place, and the snapshot taken after it is the
    // baseline for the walk back.
    ASSERT_TRUE(ft::click(form<shell::ResultSheet>().Command1)); // redo
    const Snapshot before = snapshot();

    // Walking back with Previous shows each stored answer again; on question 1 Previous is not
    // pressed.
    for (int n = 60; n >= 1; --n) {
        SCOPED_TRACE(n);
        MockPage& p = shown();
        EXPECT_EQ(current(), n);
        EXPECT_EQ(number(p), QString::number(n));
        EXPECT_EQ(currentOn(p), QList<int>{n}) << "one current cell on every arrival";
        EXPECT_EQ(onScreen(n), given[n - 1]);
        EXPECT_EQ(p.feedbackLine()->caption(), "");
        if (n > 1) {
            ASSERT_TRUE(ft::click(p.Command2(0)));
        }
    }
    EXPECT_TRUE(snapshot() == before) << "showing answers records nothing";
    // Each page is shown in turn, handed in from its own Command1 and hidden again, so the next
    // one is the only page on screen.
    for (MockPage* p : {static_cast<MockPage*>(&page()), static_cast<MockPage*>(&mc()), static_cast<MockPage*>(&tf())}) {
        SCOPED_TRACE(p->name().toStdString());
        p->show();
        ASSERT_TRUE(ft::click(p->Command1));
        EXPECT_EQ(form<shell::ResultSheet>().Label2.caption(), score) << "hand-in from any page gives the same score";
        p->hide();
    }
    // Wrong: questions 3, 6, 9, 18 (12 and 15 are keyed "D"), seven multiple-choice and seven true/false ones.
    EXPECT_EQ(score, "55");
}

TEST_F(QuestionPagesTest, multipleChoiceVerdictsFollowTheSubsetRule)
{
    start(AccountingBasics, Training);
    ASSERT_TRUE(ft::click(*controlOf<Label>(&page(), "Label35"))); // 多选题
    ASSERT_EQ(&shown(), &mc());
    ASSERT_TRUE(ft::click(*mc().cell(29))); // key "ABD"
    // The text is the stem and then the four lettered options, joined with CR LF.
    EXPECT_EQ(mc().Text1.text(), "第1套第29题（）。\r\nA.第1套第29题选项甲\r\nB.第1套第29题选项乙\r\nC.第1套第29题选项丙\r\nD.第1套第29题选项丁");
    Label& verdict = *mc().feedbackLine();
    const struct {
        int box;
        const char* stored;
        const char* said;
        bool right;
    } steps[] = {{1, "A", "您的选择不全，请继续选择！", false},
                 {2, "AB", "您的选择不全，请继续选择！", false},
                 {4, "ABD", "恭喜您，选择正确", true},
                 {2, "AD", "您的选择不全，请继续选择！", false},
                 {3, "ACD", "您的选择不正确，请重新选择！", false},
                 {2, "ABCD", "您的选择不正确，请重新选择！", false}};
    // The boxes toggle, and the stored answer lists the ticked letters in A to D order. Against
    // the key ABD, a proper subset is incomplete and the exact set is right. Any letter outside
    // the key makes it wrong, even with every key letter ticked.
    for (const auto& s : steps) {
        SCOPED_TRACE(s.stored);
        ASSERT_TRUE(ft::click(mc().Check2(s.box)));
        EXPECT_EQ(m().UserAnswer(29), s.stored);
        EXPECT_EQ(verdict.caption(), s.said);
        EXPECT_EQ(state(29).backColor(), core::ColorAnswered);
        EXPECT_EQ(state(29).foreColor() == core::ColorCorrect, s.right);
    }
    // After the last step all four boxes are ticked, so one click on each unticks them all.
    for (int box = 1; box <= 4; ++box)
        ASSERT_TRUE(ft::click(mc().Check2(box)));
    EXPECT_EQ(m().UserAnswer(29), "");
    EXPECT_EQ(state(29).backColor(), core::ColorUnanswered) << "clearing every box takes the answer back";
    EXPECT_EQ(verdict.caption(), "");
}

TEST_F(QuestionPagesTest, trueFalseRecordsItsMarks)
{
    start(FinancialRegulations, Training);
    ASSERT_TRUE(ft::click(*controlOf<Label>(&page(), "Label48"))); // 判断题 box
    ASSERT_EQ(&shown(), &tf());
    EXPECT_EQ(tf().Text1.text(), "第1套第41题的判断。") << "a statement alone";
    ASSERT_TRUE(ft::click(tf().Option1(0))); // key √
    EXPECT_EQ(m().UserAnswer(41), "√");
    EXPECT_EQ(tf().feedbackLine()->caption(), "恭喜您，判断正确！");
    EXPECT_EQ(state(41).foreColor(), core::ColorCorrect);
    ASSERT_TRUE(ft::click(tf().Option1(1)));
    EXPECT_EQ(m().UserAnswer(41), "×");
    EXPECT_EQ(tf().feedbackLine()->caption(), "您的判断不正确！");
    // A wrong mark puts the cell back to its design colour rather than keeping the correct colour.
    EXPECT_EQ(state(41).foreColor(), state(41).designForeColor());
}

TEST_F(QuestionPagesTest, sectionTabsLeadToTheFirstQuestionOfTheirSection)
{
    start(FinancialRegulations, Training);
    ASSERT_TRUE(ft::click(*page().cell(7)));
    // The value is set directly rather than clicked, and the later check shows it is stored as B
    // after the trip around the tabs.
    page().Option1(2).setValue(true); // answered "B", wrong
    ASSERT_TRUE(ft::click(page().Command4));

    const struct {
        const char* from;
        const char* tab;
        const char* to;
        int n;
    } rows[] = {{"Form16", "Label35", "Form67", 21}, {"Form67", "Label49", "Form68", 41}, {"Form68", "Label34", "Form67", 21},
                {"Form67", "Label8", "Form16", 1},   {"Form16", "Label49", "Form68", 41}, {"Form68", "Label9", "Form16", 1}};
    // Each row is one tab click: the page it starts from, the tab label, the page expected and the
    // first question of that tab's section.
    for (const auto& r : rows) {
        SCOPED_TRACE(std::string(r.from) + " " + r.tab);
        MockPage& from = shown();
        ASSERT_EQ(from.name(), r.from);
        ASSERT_TRUE(ft::click(*controlOf<Label>(&from, r.tab)));
        MockPage& to = shown();
        EXPECT_EQ(to.name(), r.to);
        EXPECT_EQ(current(), r.n);
        EXPECT_EQ(number(to), QString::number(r.n));
        EXPECT_EQ(currentOn(to), QList<int>{r.n});
        EXPECT_TRUE(currentOn(from).isEmpty()) << "the page left matches the state card";
    }
    // The flag put on question 7 lasts through six page changes.
    EXPECT_EQ(page().cell(7)->backColor(), core::ColorMarked);
    EXPECT_EQ(m().UserAnswer(7), "B");

    // The tab of the page's own section does nothing.
    for (const char* own : {"Label8", "Label9"}) {
        ASSERT_TRUE(ft::click(*controlOf<Label>(&page(), own)));
        EXPECT_EQ(&shown(), &page());
    }
}

TEST_F(QuestionPagesTest, flagsOnTheMultipleChoicePageLastUntilAnswered)
{
    start(FinancialRegulations, Exam);
    ASSERT_TRUE(ft::click(*controlOf<Label>(&page(), "Label34")));
    ASSERT_TRUE(ft::click(*mc().cell(25)));
    // Command4 flags question 25. Moving to 30 and back keeps the flag, and only an answer
    // replaces it with the answered colour.
    ASSERT_TRUE(ft::click(mc().Command4));
    EXPECT_EQ(mc().cell(25)->backColor(), core::ColorMarked);
    EXPECT_EQ(state(25).backColor(), core::ColorMarked);
    ASSERT_TRUE(ft::click(*mc().cell(30)));
    ASSERT_TRUE(ft::click(*mc().cell(25)));
    EXPECT_EQ(state(25).backColor(), core::ColorMarked);
    ASSERT_TRUE(ft::click(mc().Check2(2)));
    EXPECT_EQ(state(25).backColor(), core::ColorAnswered);
    EXPECT_EQ(mc().feedbackLine()->caption(), "") << "no verdict in exam mode";
}
