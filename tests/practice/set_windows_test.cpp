// The case window, the calculation windows and the practical-task window.
#include "practice_fixture.h"

#include "shell/form09_analysis_window.h"

using namespace forms;
using namespace practice_test;
using practice::PracticeWindow;

namespace {

using SetWindowTest = PracticeTest;

// Copies a list box's entries in index order, from 0 to listCount minus one.
QStringList entries(const ListBox& l)
{
    QStringList e;
    for (int i = 0; i < l.listCount(); ++i)
        e << l.list(i);
    return e;
}

// A report window of the simulated package as the practical window sees it.
template <int N, int Frames, bool LoadHides>
class ReportStandIn : public Form {
public:
    // Builds a form named FormN with Frame1 up to Frame<Frames>, all at one place and size, so
    // only their visibility tells which one is shown.
    static FormDesign design()
    {
        FormDesign d;
        d.name = QStringLiteral("Form%1").arg(N);
        d.caption = QStringLiteral("会计电算化报表");
        for (int f = 1; f <= Frames; ++f)
            d.frame(QStringLiteral("Frame%1").arg(f)).at(0, 0, 600, 600);
        return d;
    }
    ReportStandIn() : Form(design()) {}
    // Lists the numbers of the visible frames in ascending order; the report-task test compares
    // this with each task's expected frames.
    QList<int> shownFrames() const
    {
        QList<int> v;
        for (int f = 1; f <= Frames; ++f)
            if (static_cast<Frame*>(findControl(QStringLiteral("Frame%1").arg(f)))->visible())
                v << f;
        return v;
    }

protected:
    // When LoadHides is set, loading hides every frame but Frame1, so a freshly loaded Form120
    // shows only Frame1. Form121 keeps all its frames as designed.
    void formLoad() override
    {
        if (LoadHides)
            for (int f = 2; f <= Frames; ++f)
                findControl(QStringLiteral("Frame%1").arg(f))->setVisible(false);
    }
};

// An empty form named Form41 with a caption, enough for the practical window's Command7 to load
// and show.
class PackageStandIn : public Form {
public:
    static FormDesign design()
    {
        FormDesign d;
        d.name = QStringLiteral("Form41");
        d.caption = QStringLiteral("会计电算化模拟");
        return d;
    }
    PackageStandIn() : Form(design()) {}
};

using Form119 = ReportStandIn<119, 0, false>;
using Form120 = ReportStandIn<120, 6, true>;
using Form121 = ReportStandIn<121, 7, false>;

} // namespace

// Chapter 1, section 4 is a case section in the fixtures. Command6 replaces Form23 with Form28 on
// set 0 of two, with material in Text1, the first sub-question in Text2, and Command6 highlighted
// as the window's own type.
TEST_F(SetWindowTest, caseButtonOpensTheCaseWindowOnTheFirstSet)
{
    PracticeWindow& single = open("Form66", 1, 4);
    ASSERT_TRUE(single.Command6.visible());
    ASSERT_TRUE(ft::click(single.Command6));
    PracticeWindow& w = shownPractice();
    ASSERT_EQ(w.name(), "Form28");
    EXPECT_FALSE(isLoadedNamed("Form23"));
    EXPECT_EQ(w.caption(), "考点练习—案例分析题");
    EXPECT_EQ(entries(*w.List1), (QStringList{"第一套", "第二套"}));
    EXPECT_EQ(w.List1->listIndex(), 0);
    EXPECT_EQ(w.Text1.text(), "  1.甲案例材料。\r\n  根据材料，回答问题：");
    EXPECT_EQ(w.Text2->text(), "（1）甲案例第1小题（）。");
    EXPECT_EQ((*w.Check2)(4).caption(), "(D) 甲案例1D");
    EXPECT_TRUE(w.Command6.visible());
    EXPECT_FALSE(w.Command1.visible());
    EXPECT_EQ(w.Command6.backColor(), 0xFFFFu);
    EXPECT_EQ(w.Label7.caption(), "会计机构和会计人员");
    EXPECT_EQ(count(), 2);
    EXPECT_EQ(current(), 1);
}

TEST_F(SetWindowTest, caseSubQuestionsAreJudgedAndSteppedWithinTheSet)
{
    ft::click(open("Form66", 1, 4).Command6);
    // Sub-question 1 is keyed ACD: A alone is incomplete and adding B is wrong. A step moves only
    // Text2 on and clears the verdict. Sub-question 2 is keyed A, so one tick is correct, and a
    // step past it gives the closing choice message while keeping item 2.
    PracticeWindow& w = shownPractice(); // keys ACD, A
    ASSERT_TRUE(ft::click((*w.Check2)(1)));
    EXPECT_EQ(w.Label3->caption(), "您的选择不全，请继续选择！");
    ASSERT_TRUE(ft::click((*w.Check2)(2)));
    EXPECT_EQ(w.Label3->caption(), "您的选择不正确，请重新选择！");
    ASSERT_TRUE(ft::click((*w.cmd)(1)));
    EXPECT_EQ(w.Text2->fontSize(), 10);
    EXPECT_EQ(w.Text2->text(), "（2）甲案例第2小题（）。");
    EXPECT_EQ(w.Text1.text(), "  1.甲案例材料。\r\n  根据材料，回答问题：") << "the material stays";
    EXPECT_EQ(w.Label3->caption(), "");
    ASSERT_TRUE(ft::click((*w.Check2)(1))); // a one-letter key
    EXPECT_EQ(w.Label3->caption(), "恭喜您，选择正确");
    ASSERT_TRUE(ft::click(w.Command1));
    EXPECT_EQ(form<shell::Form9>().Text1.text(), "甲案例第2小题评析。");
    ASSERT_TRUE(ft::click((*w.cmd)(1)));
    ASSERT_EQ(m_boxes.shown().size(), 1u);
    EXPECT_EQ(m_boxes.shown()[0].prompt, "本套选择题完毕！");
    EXPECT_EQ(current(), 2);
}

// Choosing a set never judges the old boxes against the new set's keys.
TEST_F(SetWindowTest, choosingASetStartsItAfreshWithNothingTicked)
{
    // Ticks on item 2 show Command1. Choosing set 1 must then load three items, with key C at item
    // 1, and clear every box, the verdict and the analysis button, restarting at item 1.
    ft::click(open("Form66", 1, 4).Command6);
    PracticeWindow& w = shownPractice();
    ASSERT_TRUE(ft::click((*w.cmd)(1)));
    ASSERT_TRUE(ft::click((*w.Check2)(1)));
    ASSERT_TRUE(w.Command1.visible());
    ASSERT_TRUE(ft::click((*w.Check2)(3)));
    ASSERT_TRUE(ft::choose(*w.List1, 1));
    EXPECT_EQ(w.Text1.text(), "  2.乙案例材料。\r\n  根据以上资料，回答下列问题：");
    EXPECT_EQ(w.Text2->text(), "（1）乙案例第1小题（）。");
    for (int k = 1; k <= 4; ++k)
        EXPECT_EQ((*w.Check2)(k).value(), 0);
    EXPECT_EQ(w.Label3->caption(), "");
    EXPECT_FALSE(w.Command1.visible());
    EXPECT_EQ(current(), 1);
    EXPECT_EQ(count(), 3);
    EXPECT_EQ(core::module1().AnswerKey(1), "C");
}

TEST_F(SetWindowTest, aSectionWithOneCaseSetListsItAsTheOnlySet)
{
    // Chapter 2, section 3 has one case set, listed under a single entry that carries no set
    // number, and its keys are loaded into module1 on opening.
    ft::click(open("Form66", 2, 3).Command6);
    PracticeWindow& w = shownPractice();
    EXPECT_EQ(entries(*w.List1), QStringList{"共一套"});
    EXPECT_EQ(w.List1->listIndex(), 0);
    EXPECT_EQ(core::module1().AnswerKey(2), "BCD");
}

// The program's own case sets, as the case window lists and loads them.
TEST_F(SetWindowTest, theRegulationsCaseSetsOfTheFiveSections)
{
    // With the library cleared for the rest of the test, the lists and keys below describe the
    // built-in sets, one inner list per set in list order.
    practice::setLibrary(nullptr);
    const struct {
        int k, j;
        QStringList entries;
        std::vector<std::vector<const char*>> keys;
    } sections[] = {
        {1, 4, {"第一套", "第二套", "第三套"}, {{"ACD", "BD", "A", "A"}, {"C", "D", "CD", "ABD", "A"},
                                                {"ABCD", "BD", "ABCD", "ABCD", "ACD"}}},
        {1, 5, {"共一套"}, {{"B", "BC", "C", "BD", "ABCD"}}},
        {2, 2, {"共一套"}, {{"B", "A", "B", "ABCD", "AD"}}},
        {2, 3, {"共一套"}, {{"BC", "BCD", "BC", "BC", "BC"}}},
        {4, 0, {"共一套"}, {{"B", "ABCD", "ABCD", "ABCD", "ABCD"}}},
    };
    for (const auto& s : sections) {
        SCOPED_TRACE(QStringLiteral("(%1,%2)").arg(s.k).arg(s.j).toStdString());
        ft::resetAll();
        practice::registerPracticeWindows();
        ft::click(open("Form66", s.k, s.j).Command6);
        PracticeWindow& w = shownPractice();
        ASSERT_EQ(w.name(), "Form28");
        EXPECT_EQ(entries(*w.List1), s.entries);
        // Each set is chosen in turn, and its loaded count and keys are compared with the table.
        // Every sub-question is then answered by ticking its key's letters in order, A giving box
        // 1, and stepped on.
        for (int set = 0; set < w.List1->listCount(); ++set) {
            SCOPED_TRACE(set);
            ASSERT_TRUE(ft::choose(*w.List1, set));
            const auto& keys = s.keys[static_cast<std::size_t>(set)];
            ASSERT_EQ(count(), static_cast<int>(keys.size()));
            EXPECT_TRUE(w.Text1.text().startsWith(QStringLiteral("  ")));
            EXPECT_TRUE(w.Text2->text().startsWith(QStringLiteral("（1）")));
            for (int i = 1; i <= count(); ++i)
                EXPECT_EQ(core::module1().AnswerKey(i), QString::fromLatin1(keys[static_cast<std::size_t>(i - 1)]));
            // Each sub-question is answered by ticking its key's boxes.
            for (int i = 1; i <= count(); ++i) {
                for (QChar c : QString::fromLatin1(keys[static_cast<std::size_t>(i - 1)]))
                    ASSERT_TRUE(ft::click((*w.Check2)(c.unicode() - 'A' + 1)));
                EXPECT_EQ(w.Label3->caption(), "恭喜您，选择正确");
                ASSERT_TRUE(ft::click((*w.cmd)(1)));
            }
        }
    }
}

// Calculation windows are reached by Command6 from Form2's single-choice window, Form29 or Form6
// depending on the chapter. They have no cmd buttons and show Command1 at once, whose analysis is
// the chosen exercise's answer. Fixture texts embed k then j, so section (9,2) gives texts
// containing 92.
TEST_F(SetWindowTest, calculationWindowListsTheSectionsExercises)
{
    const struct {
        int k, j;
        const char* from; // the single-choice window its 计算分析题 is pressed in
        const char* window;
        QStringList entries;
    } cases[] = {
        {9, 2, "Form29", "Form135", {"第一套", "第二套", "第三套"}},
        {8, 3, "Form29", "Form135", {"共一套"}},
        {4, 1, "Form6", "Form11", {"第一套", "第二套"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.window);
        ft::resetAll();
        practice::registerPracticeWindows();
        PracticeWindow& single = open("Form2", c.k, c.j);
        ASSERT_EQ(single.name(), c.from);
        ASSERT_TRUE(ft::click(single.Command6));
        PracticeWindow& w = shownPractice();
        ASSERT_EQ(w.name(), c.window);
        EXPECT_EQ(w.caption(), "考点练习—计算分析题");
        EXPECT_EQ(entries(*w.List1), c.entries);
        EXPECT_EQ(w.List1->listIndex(), 0);
        EXPECT_EQ(w.Text1.text(), QStringLiteral("1.计算%1%2第1套。\r\n要求：编制会计分录。").arg(c.k).arg(c.j));
        EXPECT_TRUE(w.Command1.visible());
        EXPECT_EQ(w.cmd, nullptr);
        EXPECT_EQ(current(), 1);
        ASSERT_TRUE(ft::click(w.Command1));
        EXPECT_EQ(form<shell::Form9>().Text1.text(), QStringLiteral("计算%1%2第1套答案。").arg(c.k).arg(c.j));
    }
}

// Text typed into Text2 leaves Text1 unchanged. Choosing exercise index 2 empties Text2, shows
// exercise 3 and points Command1 at its answer. Command5 returns to Form2, leaves Form9 visible
// and clears the current item.
TEST_F(SetWindowTest, choosingAnExerciseEmptiesTheAnswerBox)
{
    ft::click(open("Form2", 9, 2).Command6);
    PracticeWindow& w = shownPractice();
    ASSERT_TRUE(ft::type(*w.Text2, QStringLiteral("借：待处理财产损溢")));
    EXPECT_EQ(w.Text1.text(), "1.计算92第1套。\r\n要求：编制会计分录。") << "typing changes nothing else";
    ASSERT_TRUE(ft::choose(*w.List1, 2));
    EXPECT_EQ(w.Text2->text(), "");
    EXPECT_EQ(w.Text1.text(), "3.计算92第3套。\r\n要求：编制会计分录。");
    ASSERT_TRUE(ft::click(w.Command1));
    EXPECT_EQ(form<shell::Form9>().Text1.text(), "计算92第3套答案。");
    ASSERT_TRUE(ft::click(w.Command5));
    QStringList shown = ft::visibleNames();
    shown.sort();
    EXPECT_EQ(shown, (QStringList{"Form2", "Form9"}));
    EXPECT_EQ(current(), 0);
}

TEST_F(SetWindowTest, practicalWindowStepsTasksWithAnalysisAlwaysAvailable)
{
    // Form35 has no verdict label, and Command1 is visible from the start. In this two-task set, a
    // second forward step gives the practical closing message and stays on task 2.
    ft::click(open("Form88", 3, 1).Command6);
    PracticeWindow& w = shownPractice();
    ASSERT_EQ(w.name(), "Form35");
    EXPECT_EQ(w.caption(), "实务操作题");
    EXPECT_TRUE(w.Command1.visible());
    EXPECT_EQ(w.Label3, nullptr);
    EXPECT_EQ(w.Text1.text(), "1.账务任务1。");
    ASSERT_TRUE(ft::click(w.Command1));
    EXPECT_EQ(form<shell::Form9>().Text1.text(), "账务任务1步骤。");
    ASSERT_TRUE(ft::click((*w.cmd)(1)));
    ASSERT_TRUE(ft::click((*w.cmd)(1)));
    ASSERT_EQ(m_boxes.shown().size(), 1u);
    EXPECT_EQ(m_boxes.shown()[0].prompt, "本套操作题完毕！");
    EXPECT_EQ(w.Text1.text(), "2.账务任务2。");
    EXPECT_TRUE(w.Command1.visible());
}

TEST_F(SetWindowTest, startOpensThePackageOutsideTheReportSection)
{
    // Form41 is registered only for this test and removed at its end. On task 2 of chapter 3,
    // section 1, Command7 loads and shows it while the practical window stays visible.
    registerForm<PackageStandIn>("Form41");
    ft::click(open("Form88", 3, 1).Command6);
    PracticeWindow& w = shownPractice();
    ASSERT_TRUE(ft::click((*w.cmd)(1)));
    ASSERT_TRUE(ft::click(*w.Command7));
    EXPECT_TRUE(isLoaded<PackageStandIn>());
    EXPECT_TRUE(form<PackageStandIn>().isVisible());
    EXPECT_TRUE(w.isVisible()) << "the practical window stays open behind it";
    unregisterFormName("Form41");
}

TEST_F(SetWindowTest, startOpensEachReportTaskInTheStateItNeeds)
{
    // Three report forms are registered for chapter 3, section 7, and the current task is moved
    // with cmd(1) or cmd(0). Command7 must show the task's report form with only the listed frames
    // visible, even when Form120 is still loaded on another task's frame. Form41 is never loaded,
    // and the names are unregistered at the end.
    registerForm<Form119>("Form119");
    registerForm<Form120>("Form120");
    registerForm<Form121>("Form121");
    ft::click(open("Form88", 3, 7).Command6);
    PracticeWindow& w = shownPractice();
    // Tasks in an order that leaves Form120 loaded on another task's frame.
    const struct {
        int task;
        const char* window;
        QList<int> frames;
    } tasks[] = {
        {3, "Form120", {4}}, {2, "Form120", {1}}, {4, "Form120", {5}}, {2, "Form120", {1}},
        {6, "Form121", {5}}, {1, "Form119", {}},  {5, "Form119", {}},
    };
    for (const auto& t : tasks) {
        SCOPED_TRACE(t.task);
        while (current() < t.task)
            ASSERT_TRUE(ft::click((*w.cmd)(1)));
        while (current() > t.task)
            ASSERT_TRUE(ft::click((*w.cmd)(0)));
        ASSERT_TRUE(ft::click(*w.Command7));
        Form* report = formNamed(QString::fromLatin1(t.window));
        ASSERT_NE(report, nullptr);
        EXPECT_TRUE(report->isVisible());
        // Form119 has no frames, so only its visibility is checked.
        if (t.window == QLatin1String("Form120")) {
            EXPECT_EQ(form<Form120>().shownFrames(), t.frames);
        } else if (t.window == QLatin1String("Form121")) {
            EXPECT_EQ(form<Form121>().shownFrames(), t.frames);
        }
        EXPECT_TRUE(w.isVisible());
    }
    EXPECT_FALSE(isLoadedNamed("Form41"));
    for (const char* n : {"Form119", "Form120", "Form121"})
        unregisterFormName(n);
}
