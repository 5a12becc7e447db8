// The choice and true/false practice windows: entry, display, checks,
// stepping, analysis, type switching and return, on fixture sets.
#include "practice_fixture.h"

#include "shell/form09_analysis_window.h"

#include <tuple>

using namespace forms;
using namespace practice_test;
using practice::PracticeWindow;

namespace {

using PracticeWindowTest = PracticeTest;

} // namespace

// Chapter 2, section 3 of the fixtures lands on Form23 at item 1 of 3, with no option selected, no
// verdict and Command1 hidden. The own type button Command2 has the highlight colour 0xFFFF while
// Command3 keeps the system face colour, and the study window stays loaded behind it.
TEST_F(PracticeWindowTest, studyWindowOpensSingleChoiceOnItemOneWithTheSectionHeader)
{
    PracticeWindow& w = open("Form66", 2, 3);
    EXPECT_EQ(w.name(), "Form23");
    EXPECT_EQ(w.caption(), "考点练习—单项选择题");
    EXPECT_EQ(w.Label2.caption(), "财经法规与会计职业道德");
    EXPECT_EQ(w.Label5.caption(), content::catalogue()->chapterName(content::Subject::FinancialRegulations, 2));
    EXPECT_EQ(w.Label7.caption(), "票据结算概述");
    EXPECT_EQ(w.Text1.text(), "1.票据单选第1题（）。");
    EXPECT_EQ(w.Text1.fontSize(), 14);
    EXPECT_EQ(w.Text1.alignment(), Align::Left);
    EXPECT_EQ((*w.Optbutton)(0).caption(), "(A) 票据单选1A");
    EXPECT_EQ((*w.Optbutton)(3).caption(), "(D) 票据单选1D");
    for (int k = 0; k <= 3; ++k)
        EXPECT_FALSE((*w.Optbutton)(k).value());
    EXPECT_FALSE(w.Command1.visible());
    EXPECT_EQ(w.Label3->caption(), "");
    EXPECT_EQ(w.Command2.backColor(), 0xFFFFu);
    EXPECT_EQ(w.Command3.backColor(), sys::ButtonFace);
    EXPECT_EQ(current(), 1);
    EXPECT_EQ(count(), 3);
    EXPECT_TRUE(isLoadedNamed("Form66"));
}

// Every regulations section in the catalogue is opened in turn. Command6 must be visible on
// exactly the five listed sections, though its caption is the same everywhere. Command5 returns to
// the study window so the next open starts from there.
TEST_F(PracticeWindowTest, caseButtonIsOfferedExactlyOnTheFiveCaseSections)
{
    const content::Catalogue* cat = content::catalogue();
    ASSERT_NE(cat, nullptr);
    const auto fr = content::Subject::FinancialRegulations;
    const QList<QPair<int, int>> caseSections = {{1, 4}, {1, 5}, {2, 2}, {2, 3}, {4, 0}};
    int offered = 0;
    for (int k = 1; k <= cat->chapterCount(fr); ++k)
        for (int j = 0; j < cat->sectionCount(fr, k); ++j) {
            SCOPED_TRACE(QStringLiteral("(%1,%2)").arg(k).arg(j).toStdString());
            PracticeWindow& w = open("Form66", k, j);
            EXPECT_EQ(w.Command6.visible(), caseSections.contains({k, j}));
            EXPECT_EQ(w.Command6.caption(), "案例分析题");
            offered += w.Command6.visible();
            EXPECT_FALSE(w.Command1.visible());
            ASSERT_TRUE(ft::click(w.Command5));
        }
    EXPECT_EQ(offered, 5);
}

TEST_F(PracticeWindowTest, singleChoiceJudgesTheSelectedOption)
{
    // With key C, option index 2 is right and indexes 0 and 1 are wrong. The sequence shows that a
    // check sets the verdict and can reveal Command1 but never hides it again.
    PracticeWindow& w = open("Form66", 2, 3); // item 1 is keyed "C"
    ASSERT_TRUE(ft::click((*w.Optbutton)(1)));
    EXPECT_EQ(w.Label3->caption(), "您的选择不正确，请重新选择！");
    EXPECT_FALSE(w.Command1.visible());
    ASSERT_TRUE(ft::click((*w.Optbutton)(2)));
    EXPECT_EQ(w.Label3->caption(), "恭喜您，选择正确！");
    EXPECT_TRUE(w.Command1.visible());
    ASSERT_TRUE(ft::click((*w.Optbutton)(0)));
    EXPECT_EQ(w.Label3->caption(), "您的选择不正确，请重新选择！");
    EXPECT_TRUE(w.Command1.visible()) << "a check never hides the analysis button";
    EXPECT_TRUE((*w.Optbutton)(0).value()) << "a wrong choice stays selected";
}

TEST_F(PracticeWindowTest, multipleChoiceFollowsTheSubsetRuleBoxByBox)
{
    PracticeWindow& single = open("Form66", 2, 3);
    ASSERT_TRUE(ft::click(single.Command3));
    PracticeWindow& w = shownPractice();
    ASSERT_EQ(w.name(), "Form26"); // item 1 is keyed "AC"
    EXPECT_EQ(w.Label3->fontName(), "宋体");

    // Each click toggles one box, and the verdict follows the boxes now ticked against key AC. A
    // alone is incomplete, A and C correct, adding B wrong, removing B correct again, then
    // unticking A and C leaves nothing ticked. Once shown, Command1 stays visible.
    const struct {
        int box;
        const char* verdict;
        bool analysis;
    } steps[] = {
        {1, "您的选择不全，请继续选择！", false},
        {3, "恭喜您，选择正确", true},
        {2, "您的选择不正确，请重新选择！", true},
        {2, "恭喜您，选择正确", true},
        {1, "您的选择不全，请继续选择！", true},
        {3, "您的选择不全，请继续选择！", true}, // nothing ticked: the last verdict stays
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.box);
        ASSERT_TRUE(ft::click((*w.Check2)(s.box)));
        EXPECT_EQ(w.Label3->caption(), QString::fromUtf8(s.verdict));
        EXPECT_EQ(w.Command1.visible(), s.analysis);
    }
}

TEST_F(PracticeWindowTest, trueFalseJudgesTickAndCross)
{
    // With the key a cross, the tick at index 0 is rejected and leaves Command1 hidden; the cross
    // at index 1 is accepted.
    ft::click(open("Form66", 2, 3).Command4);
    PracticeWindow& w = shownPractice(); // item 1 is keyed "×"
    ASSERT_EQ(w.name(), "Form27");
    EXPECT_EQ((*w.Option1)(0).caption(), "√");
    EXPECT_EQ((*w.Option1)(1).caption(), "×");
    ASSERT_TRUE(ft::click((*w.Option1)(0)));
    EXPECT_EQ(w.Label3->caption(), "您的判断不正确！");
    EXPECT_FALSE(w.Command1.visible());
    ASSERT_TRUE(ft::click((*w.Option1)(1)));
    EXPECT_EQ(w.Label3->caption(), "恭喜您，判断正确！");
    EXPECT_TRUE(w.Command1.visible());
}

TEST_F(PracticeWindowTest, stepsStopAtBothEndsWithTheirMessages)
{
    // Each row is one window of the same section: Form23 itself (0), or the window reached by
    // Command3 or Command4. Each row resets the registry and the message record, so it opens from
    // the study window.
    const struct {
        int button; // Command3/4 from Form23, 0 for Form23 itself
        const char* end;
    } windows[] = {{0, "本套选择题完毕！"}, {3, "本套选择题完毕！"}, {4, "本套判断题完毕！"}};
    for (const auto& c : windows) {
        SCOPED_TRACE(c.button);
        ft::resetAll();
        practice::registerPracticeWindows();
        m_boxes.clear();
        PracticeWindow& first = open("Form66", 2, 3);
        if (c.button == 3) {
            ASSERT_TRUE(ft::click(first.Command3));
        } else if (c.button == 4) {
            ASSERT_TRUE(ft::click(first.Command4));
        }
        PracticeWindow& w = shownPractice();

        // Stepping back from item 1 shows one OK-only hint titled as a prompt and leaves item 1
        // current instead of wrapping.
        ASSERT_TRUE(ft::click((*w.cmd)(0)));
        ASSERT_EQ(m_boxes.shown().size(), 1u);
        EXPECT_EQ(m_boxes.shown()[0].prompt, "如果想重做本套题，请单击“下一题”按钮。");
        EXPECT_EQ(m_boxes.shown()[0].title, "提示");
        EXPECT_EQ(m_boxes.shown()[0].buttons, mb::OkOnly);
        EXPECT_EQ(current(), 1);

        const int n = count();
        // Forward steps move the current item up by one and put its number and a dot at the start
        // of Text1. No box appears until a step past item n, which shows the closing message and
        // keeps item n.
        for (int i = 2; i <= n; ++i) {
            ASSERT_TRUE(ft::click((*w.cmd)(1)));
            EXPECT_EQ(current(), i);
            EXPECT_TRUE(w.Text1.text().startsWith(QStringLiteral("%1.").arg(i)));
        }
        EXPECT_EQ(m_boxes.shown().size(), 1u);
        ASSERT_TRUE(ft::click((*w.cmd)(1)));
        ASSERT_EQ(m_boxes.shown().size(), 2u);
        EXPECT_EQ(m_boxes.shown()[1].prompt, QString::fromUtf8(c.end));
        EXPECT_EQ(m_boxes.shown()[1].title, "提示");
        EXPECT_EQ(current(), n);
        EXPECT_TRUE(w.Text1.text().startsWith(QStringLiteral("%1.").arg(n)));
    }
}

TEST_F(PracticeWindowTest, aOneItemSetMeetsBothEndsOnItemOne)
{
    // Chapter 2, section 4 holds a single item, offers no fourth type, and gives no wrap. Back and
    // forward from item 1 each hit an end, giving the two messages in that order without leaving
    // item 1.
    PracticeWindow& w = open("Form66", 2, 4);
    EXPECT_FALSE(w.Command6.visible());
    ASSERT_EQ(count(), 1);
    ASSERT_TRUE(ft::click((*w.cmd)(0)));
    ASSERT_TRUE(ft::click((*w.cmd)(1)));
    ASSERT_EQ(m_boxes.shown().size(), 2u);
    EXPECT_EQ(m_boxes.shown()[0].prompt, "如果想重做本套题，请单击“下一题”按钮。");
    EXPECT_EQ(m_boxes.shown()[1].prompt, "本套选择题完毕！");
    EXPECT_EQ(current(), 1);
    EXPECT_EQ(w.Text1.text(), "1.银行卡单选第1题（）。");
}

// A step clears the answer without judging it against the key being left,
// so neither a verdict nor the analysis button reaches the next question.
TEST_F(PracticeWindowTest, aStepClearsAnswersSilentlyAndHidesTheAnalysis)
{
    ft::click(open("Form66", 2, 3).Command3);
    PracticeWindow& w = shownPractice();
    // On item 2, keyed CD, ticking B, C and D is wrong and leaves Command1 hidden, which sets up
    // the silent clearing checked after the next step.
    ASSERT_TRUE(ft::click((*w.cmd)(1))); // item 2, key "CD"
    for (int box : {2, 3, 4})
        ASSERT_TRUE(ft::click((*w.Check2)(box)));
    EXPECT_EQ(w.Label3->caption(), "您的选择不正确，请重新选择！");
    EXPECT_FALSE(w.Command1.visible());
    // Unticking B first would leave C and D, this item's key.
    ASSERT_TRUE(ft::click((*w.cmd)(1)));
    for (int k = 1; k <= 4; ++k)
        EXPECT_EQ((*w.Check2)(k).value(), 0);
    EXPECT_EQ(w.Label3->caption(), "");
    EXPECT_FALSE(w.Command1.visible());
    EXPECT_EQ(w.Text1.text(), "3.票据多选第3题（）。");
    EXPECT_EQ((*w.Check2)(1).caption(), "(A) 票据多选3A");

    // Two steps back reach item 1, keyed AC. Ticking A alone there is judged incomplete, so no
    // earlier tick survived the steps.
    ASSERT_TRUE(ft::click((*w.cmd)(0)));
    ASSERT_TRUE(ft::click((*w.cmd)(0)));
    EXPECT_EQ(current(), 1);
    ASSERT_TRUE(ft::click((*w.Check2)(1)));
    EXPECT_EQ(w.Label3->caption(), "您的选择不全，请继续选择！");
}

TEST_F(PracticeWindowTest, analysisShowsTheQuestionOnScreenAndOutlivesStepsAndReturn)
{
    // Command1 shows the analysis form Form9 with the current item's analysis, while the practice
    // window stays visible. Stepping does not refresh it. It changes only when Command1 is clicked
    // again on item 2, and Command5 leaves it loaded with that text.
    PracticeWindow& w = open("Form66", 2, 3);
    ASSERT_TRUE(ft::click((*w.Optbutton)(2)));
    ASSERT_TRUE(ft::click(w.Command1));
    auto& analysis = form<shell::Form9>();
    EXPECT_TRUE(analysis.isVisible());
    EXPECT_EQ(analysis.Text1.text(), "票据单选第1题评析。");
    EXPECT_TRUE(w.isVisible()) << "the analysis is modeless";

    ASSERT_TRUE(ft::click((*w.cmd)(1)));
    EXPECT_EQ(analysis.Text1.text(), "票据单选第1题评析。");
    ASSERT_TRUE(ft::click((*w.Optbutton)(0))); // item 2 is keyed "A"
    ASSERT_TRUE(ft::click(w.Command1));
    EXPECT_EQ(analysis.Text1.text(), "票据单选第2题评析。");

    ASSERT_TRUE(ft::click(w.Command5));
    EXPECT_TRUE(isLoaded<shell::Form9>());
    EXPECT_EQ(form<shell::Form9>().Text1.text(), "票据单选第2题评析。");
}

TEST_F(PracticeWindowTest, returnShowsTheStudyWindowAsLeftWithNoQuestionCurrent)
{
    // Command5 from item 2 clears CurrentQuestion to 0, unloads Form23 and shows only the study
    // window, still on chapter 2, section 3. A new open then starts at item 1.
    PracticeWindow& w = open("Form66", 2, 3);
    ASSERT_TRUE(ft::click((*w.cmd)(1)));
    ASSERT_TRUE(ft::click(w.Command5));
    EXPECT_EQ(current(), 0);
    EXPECT_EQ(ft::visibleNames(), QStringList{"Form66"});
    EXPECT_FALSE(isLoadedNamed("Form23"));
    auto& s = form<study::Form66>();
    EXPECT_EQ(s.chapter(), 2);
    EXPECT_EQ(s.section(), 3);

    // Opening again starts afresh.
    ASSERT_TRUE(ft::click(s.Command1));
    PracticeWindow& again = shownPractice();
    EXPECT_EQ(again.Text1.text(), "1.票据单选第1题（）。");
    EXPECT_EQ(current(), 1);
}

TEST_F(PracticeWindowTest, ownTypeButtonDoesNothing)
{
    PracticeWindow& w = open("Form66", 2, 3);
    ASSERT_TRUE(ft::click((*w.cmd)(1)));
    // Command2 is this window's own type, so clicking it neither reopens nor resets the window:
    // item 2 stays current.
    ASSERT_TRUE(ft::click(w.Command2));
    EXPECT_EQ(ft::visibleNames(), QStringList{"Form23"});
    EXPECT_EQ(current(), 2);
}

// One section, every type of its subject in turn and back to single choice.
TEST_F(PracticeWindowTest, typeButtonsMoveAmongAllWindowsOfOneSection)
{
    // Each road opens a study window on one section, then presses type buttons by number. From the
    // captions checked elsewhere, 2 is single choice, 3 multiple choice, 4 true/false and 6 the
    // fourth type, with every target and every return visited.
    const struct {
        const char* study;
        int k, j;
        const char* first;
        std::vector<std::pair<int, const char*>> chain; // button, window reached
    } roads[] = {
        {"Form66", 2, 3, "Form23", {{3, "Form26"}, {4, "Form27"}, {6, "Form28"}, {2, "Form23"}, {6, "Form28"},
                                     {3, "Form26"}, {6, "Form28"}, {4, "Form27"}, {2, "Form23"}}},
        {"Form2", 9, 2, "Form29", {{3, "Form3"}, {4, "Form8"}, {6, "Form135"}, {3, "Form3"}, {6, "Form135"},
                                    {4, "Form8"}, {3, "Form3"}, {2, "Form29"}, {6, "Form135"}, {2, "Form29"}}},
        {"Form2", 4, 1, "Form6", {{3, "Form7"}, {4, "Form8"}, {6, "Form11"}, {3, "Form7"}, {6, "Form11"},
                                   {4, "Form8"}, {2, "Form6"}, {6, "Form11"}, {2, "Form6"}}},
        {"Form88", 3, 7, "Form32", {{3, "Form33"}, {4, "Form34"}, {6, "Form35"}, {2, "Form32"}, {6, "Form35"},
                                     {3, "Form33"}, {6, "Form35"}, {4, "Form34"}, {2, "Form32"}}},
    };
    for (const auto& road : roads) {
        SCOPED_TRACE(road.first);
        ft::resetAll();
        practice::registerPracticeWindows();
        PracticeWindow& first = open(road.study, road.k, road.j);
        ASSERT_EQ(first.name(), road.first);
        const QString subject = first.Label2.caption(), chapter = first.Label5.caption(),
                      section = first.Label7.caption();
        EXPECT_FALSE(subject.isEmpty());
        for (const auto& [button, target] : road.chain) {
            SCOPED_TRACE(target);
            PracticeWindow& from = shownPractice();
            // Buttons are found by the name Command<n>, so one loop serves every window. Each
            // switch must unload the window left, keep the three header labels, restart at item 1
            // and highlight the target's own button, whose number comes from its member spec.
            Control* typeButton = from.findControl(QStringLiteral("Command%1").arg(button));
            ASSERT_NE(typeButton, nullptr);
            ASSERT_TRUE(ft::click(*typeButton)) << ft::lastRefusal().toStdString();
            PracticeWindow& to = shownPractice();
            ASSERT_EQ(to.name(), target);
            EXPECT_FALSE(isLoadedNamed(from.name())) << "the window left is unloaded";
            EXPECT_EQ(to.Label2.caption(), subject);
            EXPECT_EQ(to.Label5.caption(), chapter);
            EXPECT_EQ(to.Label7.caption(), section);
            EXPECT_EQ(current(), 1);
            const auto& own = *to.findControl(QStringLiteral("Command%1").arg(to.member().ownType));
            EXPECT_EQ(own.backColor(), 0xFFFFu);
            EXPECT_TRUE(to.Command6.visible());
            // On arrival, Command1 is visible only in the calculation and practical variants,
            // where analysis needs no answer first.
            const bool setOrTask = to.member().variant == practice::Variant::Calculation
                                   || to.member().variant == practice::Variant::Practical;
            EXPECT_EQ(to.Command1.visible(), setOrTask);
        }
        // Command5 from the last window reached returns to the road's study window and clears the
        // current item.
        ASSERT_TRUE(ft::click(shownPractice().Command5));
        EXPECT_EQ(ft::visibleNames(), QStringList{road.study});
        EXPECT_EQ(current(), 0);
    }
}

TEST_F(PracticeWindowTest, aSwitchStartsTheTargetAfreshOnItsOwnSet)
{
    // On single-choice item 2, a correct answer shows Command1. Switching to multiple choice loads
    // that set: 3 items, item 1 keyed AC. Switching back reloads single choice at item 1 with no
    // selection, verdict or analysis button carried over.
    PracticeWindow& single = open("Form66", 2, 3);
    ASSERT_TRUE(ft::click((*single.cmd)(1)));
    ASSERT_TRUE(ft::click((*single.Optbutton)(0)));
    ASSERT_TRUE(single.Command1.visible());
    ASSERT_TRUE(ft::click(single.Command3));
    EXPECT_EQ(count(), 3);
    EXPECT_EQ(core::module1().AnswerKey(1), "AC");
    ASSERT_TRUE(ft::click(shownPractice().Command2));
    PracticeWindow& back = shownPractice();
    EXPECT_EQ(back.Text1.text(), "1.票据单选第1题（）。");
    EXPECT_FALSE(back.Command1.visible());
    EXPECT_EQ(back.Label3->caption(), "");
    for (int k = 0; k <= 3; ++k)
        EXPECT_FALSE((*back.Optbutton)(k).value());
}

TEST_F(PracticeWindowTest, trueFalseSetKeepsTheOptionsOfTheLastChoiceSet)
{
    // The true/false set has two items. OptionA(1) still holds the single-choice option text, and
    // QuestionStem(3), past the set's end, still holds single-choice item 3.
    ft::click(open("Form66", 2, 3).Command4);
    EXPECT_EQ(count(), 2);
    EXPECT_EQ(core::module1().OptionA(1), "(A) 票据单选1A");
    EXPECT_EQ(core::module1().QuestionStem(3), "3.票据单选第3题（）。") << "items beyond the set keep older contents";
}

TEST_F(PracticeWindowTest, aTargetNotYetInTheProgramLeavesTheWindowAsItIs)
{
    PracticeWindow& w = open("Form66", 2, 3);
    ASSERT_TRUE(ft::click((*w.cmd)(1)));
    // With Form26 unregistered, Command3 has no target: Form23 stays the only visible window and
    // item 2 remains current.
    unregisterFormName("Form26");
    ASSERT_TRUE(ft::click(w.Command3));
    EXPECT_EQ(ft::visibleNames(), QStringList{"Form23"});
    EXPECT_EQ(current(), 2);
}

TEST_F(PracticeWindowTest, everyMemberHasItsCaptionOwnButtonAndAnswerControls)
{
    // Each member spec is loaded by name into a fresh registry and checked against the spec:
    // caption, client width, the fixed type and return captions, and exactly one of the four type
    // buttons highlighted. Answer controls exist only for the matching variant, and cmd is absent
    // only for calculation.
    for (const practice::MemberSpec* s : practice::members()) {
        SCOPED_TRACE(s->name.toStdString());
        ft::resetAll();
        practice::registerPracticeWindows();
        auto* w = dynamic_cast<PracticeWindow*>(formNamed(s->name));
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->caption(), s->caption);
        EXPECT_EQ(w->clientWidth(), s->clientWidth);
        EXPECT_EQ(w->Command2.caption(), "单项选择题");
        EXPECT_EQ(w->Command3.caption(), "多项选择题");
        EXPECT_EQ(w->Command4.caption(), "判断题");
        EXPECT_EQ(w->Command6.caption(), s->fourthCaption);
        EXPECT_EQ(w->Command5.caption(), "返回");
        int yellow = 0;
        for (auto* b : {&w->Command2, &w->Command3, &w->Command4, &w->Command6})
            yellow += b->backColor() == 0xFFFFu;
        EXPECT_EQ(yellow, 1);
        EXPECT_EQ(w->Optbutton != nullptr, s->variant == practice::Variant::SingleChoice);
        EXPECT_EQ(w->Check2 != nullptr,
                  s->variant == practice::Variant::MultipleChoice || s->variant == practice::Variant::Case);
        EXPECT_EQ(w->Option1 != nullptr, s->variant == practice::Variant::TrueFalse);
        EXPECT_EQ(w->cmd != nullptr, s->variant != practice::Variant::Calculation);
    }
}

TEST_F(PracticeWindowTest, closeBoxReturnsToTheStudyWindow)
{
    // The close box acts like Command5: Form88 is shown again, Form32 unloaded, the current item
    // cleared, and the program not ended.
    PracticeWindow& w = open("Form88", 1, 0);
    ASSERT_TRUE(ft::closeBox(w));
    EXPECT_EQ(ft::visibleNames(), QStringList{"Form88"});
    EXPECT_FALSE(isLoadedNamed("Form32"));
    EXPECT_EQ(current(), 0);
    EXPECT_FALSE(ft::ended());
}

TEST_F(PracticeWindowTest, fourthTypeButtonFollowsEachSubjectsSections)
{
    // For Form88 and Form2, the fourth type button depends on the section. Form2 opens Form6 or
    // Form29 as its single-choice window depending on the chapter, and each case starts from a
    // fresh registry.
    const struct {
        const char* study;
        int k, j;
        const char* window;
        bool offered;
    } cases[] = {
        {"Form88", 1, 0, "Form32", false}, {"Form88", 3, 0, "Form32", false}, {"Form88", 3, 1, "Form32", true},
        {"Form88", 3, 7, "Form32", true},  {"Form2", 1, 0, "Form6", false},   {"Form2", 4, 1, "Form6", true},
        {"Form2", 5, 7, "Form6", true},    {"Form2", 5, 0, "Form6", false},   {"Form2", 9, 2, "Form29", true},
        {"Form2", 9, 0, "Form29", false},  {"Form2", 7, 0, "Form29", false},  {"Form2", 10, 2, "Form29", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 (%2,%3)").arg(c.study).arg(c.k).arg(c.j).toStdString());
        ft::resetAll();
        practice::registerPracticeWindows();
        PracticeWindow& w = open(c.study, c.k, c.j);
        EXPECT_EQ(w.name(), c.window);
        EXPECT_EQ(w.Command6.visible(), c.offered);
        EXPECT_FALSE(w.Command1.visible());
    }
}

TEST_F(PracticeWindowTest, switchesIntoTheSetWindowsPutTheKeyboardInText2)
{
    // For a case window and a calculation window, Text2 must hold keyboard focus once ft::settle
    // has run after the Command6 switch.
    for (const auto& [study, k, j] : {std::tuple{"Form66", 2, 3}, std::tuple{"Form2", 9, 2}}) {
        SCOPED_TRACE(study);
        ft::resetAll();
        practice::registerPracticeWindows();
        ASSERT_TRUE(ft::click(open(study, k, j).Command6));
        ft::settle();
        PracticeWindow& w = shownPractice();
        ASSERT_NE(w.Text2, nullptr);
        EXPECT_TRUE(w.Text2->widget()->hasFocus());
    }
}

// A section without a set of this type opens on what the arrays hold.
TEST_F(PracticeWindowTest, aSectionWithoutASetShowsTheOlderContents)
{
    // Leaving chapter 2, section 3 keeps its single-choice set in module1. Chapter 1, section 0
    // has no such set in the fixtures, so the window opens on those three items and accepts option
    // index 2 against the leftover key C.
    ASSERT_TRUE(ft::click(open("Form66", 2, 3).Command5));
    PracticeWindow& w = open("Form66", 1, 0);
    EXPECT_EQ(count(), 3);
    EXPECT_EQ(w.Text1.text(), "1.票据单选第1题（）。");
    EXPECT_EQ(current(), 1);
    ASSERT_TRUE(ft::click((*w.Optbutton)(2)));
    EXPECT_EQ(w.Label3->caption(), "恭喜您，选择正确！");
}
