// The regulations single-choice, multiple-choice and true/false banks as a user meets them:
// every section opens in its window, every item steps into view and every
// key is judged right.

#include "practice/practice_window.h"
#include "study/study_window.h"

#include "app/application.h"
#include "content/content.h"
#include "core/module1.h"
#include "forms/named.h"
#include "forms/testing/testing.h"

#include <gtest/gtest.h>

#include <functional>

using namespace forms;
namespace ft = forms::testing;
using content::Subject;

namespace {
// The regulations study window on (k, j), then "本章节同步习题训练".
practice::PracticeWindow* openSingleChoice(int k, int j)
{
    // The regulations study window is shown, then chapter option k, section row j and Command1 are
    // used in that order. The first refused step ends the chain, its refusal text is reported, and
    // nullptr tells the caller to skip the section.
    auto& study = form<study::Form66>();
    study.show();
    if (!ft::click(study.Optton(k)) || !ft::choose(study.List1, j) || !ft::click(study.Command1)) {
        ADD_FAILURE() << ft::lastRefusal().toStdString();
        return nullptr;
    }
    // The practice window is looked up by the name Form23 after the click. A missing registration,
    // or a form of another class under that name, gives nullptr here.
    return dynamic_cast<practice::PracticeWindow*>(formNamed("Form23"));
}

// Every section of the subject that has a set of `type`: the set, opened in
// its window (reached from the single-choice window by `typeButton`, or that
// window itself), then `run` steps through it; the set's closing message is
// checked. Returns the number of sets met.
int forEachSet(content::QuestionType type, const char* windowName, const char* closing,
               const std::function<void(practice::PracticeWindow&, const content::QuestionSet&)>& run,
               practice::PracticeWindow* (*typeButton)(practice::PracticeWindow&) = nullptr)
{
    // The registry is reset again before each section in the inner loop, so every set is opened
    // from the study window with nothing else loaded.
    ft::resetAll();
    app::registerWindows();
    const content::Catalogue* cat = content::catalogue();
    EXPECT_NE(cat, nullptr);
    int sets = 0;
    // Chapters are counted from 1 and sections from 0, the numbering openSingleChoice passes to
    // Optton and List1. The cat test ends the walk at once when the catalogue is null, which the
    // line above already reports.
    for (int k = 1; cat && k <= cat->chapterCount(Subject::FinancialRegulations); ++k) {
        for (int j = 0; j < cat->sectionCount(Subject::FinancialRegulations, k); ++j) {
            SCOPED_TRACE(std::to_string(k) + "," + std::to_string(j));
            const content::QuestionSet* set = content::questionSet(Subject::FinancialRegulations, type, k, j);
            if (!set)
                continue; // counted by the caller
            ft::resetAll();
            // Created after the reset, so it records only this set's message boxes. After run, the
            // last box must be the set's closing message, which run provokes by stepping past the
            // last item.
            ft::MessageScript boxes;
            auto* single = openSingleChoice(k, j);
            if (!single)
                continue;
            // Without typeButton, the single-choice window is the one under test. Otherwise the
            // helper switches from it, and a wrong name or a hidden window fails only this
            // section.
            practice::PracticeWindow* w = typeButton ? typeButton(*single) : single;
            if (!w || w->name() != windowName || !w->isVisible()) {
                ADD_FAILURE() << "no " << windowName;
                continue;
            }
            // The shared QuestionCount must already equal the set's size on arrival, which shows
            // this set was loaded rather than leftover contents.
            EXPECT_EQ(core::module1().QuestionCount.toInt(), set->count());
            run(*w, *set);
            EXPECT_FALSE(boxes.shown().empty());
            if (!boxes.shown().empty()) {
                EXPECT_EQ(boxes.shown().back().prompt, closing);
            }
            ++sets;
        }
    }
    EXPECT_EQ(ft::boundsViolations(), 0);
    ft::resetAll();
    return sets;
}

// Clicks a type button in the current window and returns the window now registered under target,
// or nullptr with the refusal reported.
practice::PracticeWindow* clickType(CommandButton& button, const char* target)
{
    if (!ft::click(button)) {
        ADD_FAILURE() << ft::lastRefusal().toStdString();
        return nullptr;
    }
    return dynamic_cast<practice::PracticeWindow*>(formNamed(target));
}
} // namespace

TEST(FinancialRegulationsSingleChoiceBank, everySetOpensStepsAndJudgesEveryKey)
{
    int items = 0;
    const int sets = forEachSet(content::QuestionType::SingleChoice, "Form23", "本套选择题完毕！",
                                [&](practice::PracticeWindow& w, const content::QuestionSet& set) {
        for (int i = 1; i <= set.count(); ++i) {
            SCOPED_TRACE(i);
            const content::QuestionRecord& item = set.items[i - 1];
            EXPECT_EQ(w.Text1.text(), item.stem);
            EXPECT_EQ(core::module1().CurrentQuestion.toInt(), i);
            // Only the key's first character is used, mapped to a zero-based option index: key C
            // gives 2, the third Optbutton.
            const int letter = item.key.at(0).unicode() - 'A';
            ASSERT_TRUE(letter >= 0 && letter <= 3);
            EXPECT_EQ((*w.Optbutton)(letter).caption(), item.option(letter));
            ASSERT_TRUE(ft::click((*w.Optbutton)(letter)));
            EXPECT_EQ(w.Label3->caption(), "恭喜您，选择正确！");
            // A correct answer shows the analysis button Command1. cmd(1) then steps on, and on
            // the last item the same click raises the closing message that forEachSet checks.
            EXPECT_TRUE(w.Command1.visible());
            ASSERT_TRUE(ft::click((*w.cmd)(1)));
            ++items;
        }
    });
    EXPECT_EQ(sets, 23);
    EXPECT_EQ(items, 170 + 196);
}

TEST(FinancialRegulationsTrueFalseBank, everySetOpensStepsAndJudgesEveryKey)
{
    int trueKeys = 0, falseKeys = 0;
    const int sets = forEachSet(content::QuestionType::TrueFalse, "Form27", "本套判断题完毕！",
                                [&](practice::PracticeWindow& w, const content::QuestionSet& set) {
        for (int i = 1; i <= set.count(); ++i) {
            SCOPED_TRACE(i);
            const content::QuestionRecord& item = set.items[i - 1];
            EXPECT_EQ(w.Text1.text(), item.stem);
            ASSERT_TRUE(item.key == "√" || item.key == "×");
            // Each key must be a tick or a cross. The tick picks Option1(0) and the cross
            // Option1(1), and the totals below check the bank's mix of both.
            ++(item.key == "√" ? trueKeys : falseKeys);
            ASSERT_TRUE(ft::click((*w.Option1)(item.key == "√" ? 0 : 1)));
            EXPECT_EQ(w.Label3->caption(), "恭喜您，判断正确！");
            ASSERT_TRUE(ft::click((*w.cmd)(1)));
        }
    }, [](practice::PracticeWindow& single) { return clickType(single.Command4, "Form27"); });
    EXPECT_EQ(sets, 23);
    EXPECT_EQ(trueKeys, 98);
    EXPECT_EQ(falseKeys, 186);
}

// Every key is ticked letter by letter: each proper part is incomplete, the
// whole key is right, and no single tick completes an item.
TEST(FinancialRegulationsMultipleChoiceBank, everySetOpensStepsAndJudgesEveryKey)
{
    int items = 0;
    const int sets = forEachSet(content::QuestionType::MultipleChoice, "Form26", "本套选择题完毕！",
                                [&](practice::PracticeWindow& w, const content::QuestionSet& set) {
        for (int i = 1; i <= set.count(); ++i) {
            SCOPED_TRACE(i);
            const content::QuestionRecord& item = set.items[i - 1];
            EXPECT_EQ(w.Text1.text(), item.stem);
            for (int b = 1; b <= 4; ++b)
                EXPECT_EQ((*w.Check2)(b).caption(), item.option(b - 1));
            ASSERT_GE(item.key.size(), 2);
            for (qsizetype c = 0; c < item.key.size(); ++c) {
                // Check2 is indexed from 1, unlike Optbutton: key letter B gives box 2.
                const int box = item.key.at(c).unicode() - 'A' + 1;
                ASSERT_TRUE(box >= 1 && box <= 4);
                ASSERT_TRUE(ft::click((*w.Check2)(box)));
                // Letters are ticked in key order, so before the last letter the ticked boxes are
                // a proper part of the key and read as incomplete. Only the final tick gives the
                // multiple-choice correct message, which lacks the single-choice one's closing
                // exclamation mark.
                EXPECT_EQ(w.Label3->caption(), c + 1 < item.key.size() ? "您的选择不全，请继续选择！" : "恭喜您，选择正确");
            }
            ASSERT_TRUE(ft::click((*w.cmd)(1)));
            ++items;
        }
    }, [](practice::PracticeWindow& single) { return clickType(single.Command3, "Form26"); });
    EXPECT_EQ(sets, 23);
    EXPECT_EQ(items, 170 + 179);
}
