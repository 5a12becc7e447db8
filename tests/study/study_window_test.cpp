/*
 * Checks study::StudyWindow as used by Form2, Form66 and Form88, each tied to one ExamSubject and
 * listed in kMembers. Each chapter has an Optton button numbered from 1, and List1 lists its
 * sections counted from 0. The section chosen puts its content::outline lines, joined by CRLF,
 * into the locked Text1. The fixture registers PracticeStandIn forms under the names of the
 * practice windows Form6, Form29, Form23 and Form32, so Command1 opens a window whose labels can
 * be read back. TearDown must restore the real windows. Other tests follow the roads in and out:
 * the main menu, the subject chooser Form65, Return and the close boxes.
 */
#include "study/study_window.h"

#include "app/application.h"
#include "shell/form59_main_menu.h"
#include "shell/form65_practice_subject_chooser.h"

#include "core/module1.h"
#include "forms/named.h"
#include "forms/testing/testing.h"

#include <gtest/gtest.h>

using namespace forms;
namespace ft = forms::testing;
using core::ExamSubject;

namespace {

// A practice window as the study window sees it: the controls it writes.
template <int N>
class PracticeStandIn : public Form {
public:
    // The window name comes from N, so PracticeStandIn<23> is named "Form23". It holds only
    // Command2 and the three labels that the study window writes.
    static FormDesign design()
    {
        FormDesign d;
        d.name = QStringLiteral("Form%1").arg(N);
        d.caption = QStringLiteral("考点练习—单项选择题");
        d.button("Command2").at(0, 0, 1200, 375).caption("单项选择题").back(0xFFFF).graphical();
        d.label("Label2").at(0, 400, 3000, 255);
        d.label("Label5").at(0, 700, 3000, 255);
        d.label("Label7").at(0, 1000, 3000, 255);
        return d;
    }
    PracticeStandIn() : Form(design()) {}
    // Raised by one in formLoad on each load of this window.
    int loads = 0;

protected:
    void formLoad() override { ++loads; }
};

class StudyWindowTest : public ::testing::Test {
protected:
    // ft::resetAll() runs before registering, so that no window loaded under these names by an
    // earlier test survives the change of class.
    void SetUp() override
    {
        ft::resetAll();
        registerForm<PracticeStandIn<6>>("Form6");
        registerForm<PracticeStandIn<29>>("Form29");
        registerForm<PracticeStandIn<23>>("Form23");
        registerForm<PracticeStandIn<32>>("Form32");
    }
    // Windows are cleared before their names are dropped, and app::registerWindows() then binds
    // the names back for the tests that follow.
    void TearDown() override
    {
        ft::resetAll();
        for (const char* n : {"Form6", "Form29", "Form23", "Form32"})
            unregisterFormName(n);
        // The real practice windows answer to these names again.
        app::registerWindows();
    }
    ft::QuitRecorder m_quit;
    // Records the message boxes shown during a test; shown() lists each one's prompt, title and
    // buttons.
    ft::MessageScript m_boxes;
};

// sectionsPerChapter[i] is List1's entry count for chapter i+1, and its size is the number of
// Optton buttons.
struct Member {
    const char* name;
    ExamSubject subject;
    int clientWidth, clientHeight;
    const char* frame2Caption;
    std::vector<int> sectionsPerChapter;
    Color returnColor;
};

// For example, Form2 has 10 chapters, and chapter 7 has 5 sections, rows 0 to 4.
const Member kMembers[] = {
    {"Form2", ExamSubject::AccountingBasics, 11760, 6495, "选择练习章节", {5, 2, 2, 2, 8, 4, 5, 4, 3, 3}, 0x8080FF},
    {"Form66", ExamSubject::FinancialRegulations, 11685, 6450, "选择学习章节", {6, 6, 3, 3, 5}, 0x8080FF},
    {"Form88", ExamSubject::ComputerizedAccounting, 11775, 6600, "选择学习章节", {3, 4, 8, 4}, 0x80FF},
};

// Looks the window up by name, shows it and returns it to the test.
study::StudyWindow& open(const char* name)
{
    auto* w = dynamic_cast<study::StudyWindow*>(formNamed(name));
    EXPECT_NE(w, nullptr);
    w->show();
    return *w;
}

} // namespace

TEST_F(StudyWindowTest, eachMemberOpensOnChapterOneSectionZero)
{
    for (const Member& m : kMembers) {
        SCOPED_TRACE(m.name);
        // Each member starts from a full reset, so the chapter choice of the member before cannot
        // carry over.
        ft::resetAll();
        study::StudyWindow& w = open(m.name);
        EXPECT_EQ(w.caption(), "学习科目");
        EXPECT_EQ(w.clientWidth(), m.clientWidth);
        EXPECT_EQ(w.clientHeight(), m.clientHeight);
        EXPECT_EQ(w.Frame2.caption(), QString::fromUtf8(m.frame2Caption));
        EXPECT_EQ(w.Frame1.caption(), "考点概述");
        EXPECT_EQ(w.Command1.caption(), "本章节同步习题训练");
        EXPECT_EQ(w.Command3.backColor(), m.returnColor);
        EXPECT_EQ(w.Optton.lowerBound(), 1);
        EXPECT_EQ(w.Optton.upperBound(), static_cast<int>(m.sectionsPerChapter.size()));
        EXPECT_TRUE(w.Optton(1).value());
        EXPECT_EQ(w.chapter(), 1);
        EXPECT_EQ(w.List1.listIndex(), 0);
        EXPECT_EQ(w.List1.listCount(), m.sectionsPerChapter[0]);
        EXPECT_TRUE(w.Command1.enabled());
        EXPECT_TRUE(w.Text1.locked());
    }
}

TEST_F(StudyWindowTest, everyChapterIsReachableAndListsItsSections)
{
    for (const Member& m : kMembers) {
        SCOPED_TRACE(m.name);
        ft::resetAll();
        study::StudyWindow& w = open(m.name);
        // Goes from the last chapter down to 1, starting from chapter 1, so each click is a real
        // change of chapter and List1 must refill each time.
        for (int k = static_cast<int>(m.sectionsPerChapter.size()); k >= 1; --k) {
            SCOPED_TRACE(k);
            ASSERT_TRUE(ft::click(w.Optton(k))) << ft::lastRefusal().toStdString();
            EXPECT_EQ(w.chapter(), k);
            // chapters() counts from 0 while Optton counts from 1, so chapter k is entry k-1.
            const auto& chapter = w.chapters()[k - 1];
            ASSERT_EQ(w.List1.listCount(), m.sectionsPerChapter[static_cast<std::size_t>(k - 1)]);
            for (int j = 0; j < w.List1.listCount(); ++j)
                EXPECT_EQ(w.List1.list(j), chapter.sections[j]);
            EXPECT_EQ(w.List1.listIndex(), 0);
            EXPECT_EQ(w.Optton(k).caption(), chapter.name);
        }
    }
}

// In Form66 chapter 2, row 3 reads "票据结算方式" and section() returns that same 3. Form2's chapter 7
// has 5 sections, so row 5 is refused.
TEST_F(StudyWindowTest, sectionPairsCountChaptersFromOneAndSectionsFromZero)
{
    study::StudyWindow& fr = open("Form66");
    ASSERT_TRUE(ft::click(fr.Optton(2)));
    ASSERT_TRUE(ft::choose(fr.List1, 3));
    EXPECT_EQ(fr.List1.text(), "票据结算方式");
    EXPECT_EQ(fr.section(), 3);

    study::StudyWindow& ab = open("Form2");
    ASSERT_TRUE(ft::click(ab.Optton(10)));
    ASSERT_TRUE(ft::choose(ab.List1, 2));
    EXPECT_EQ(ab.List1.text(), "利润表");
    ASSERT_TRUE(ft::click(ab.Optton(7)));
    EXPECT_EQ(ab.List1.listCount(), 5);
    EXPECT_FALSE(ft::choose(ab.List1, 5));
}

// Main menu Command1 opens Form66 and unloads the menu. Form66's Return leads to Form65, not back
// to the menu, and unloads Form66.
TEST_F(StudyWindowTest, mainMenuOpensRegulationsStudyAndItsReturnLeadsToTheChooser)
{
    app::showStartWindow();
    ASSERT_TRUE(ft::click(form<shell::MainMenu>().Command1));
    EXPECT_EQ(ft::visibleNames(), QStringList{"Form66"});
    EXPECT_FALSE(isLoaded<shell::MainMenu>());

    ASSERT_TRUE(ft::click(form<study::Form66>().Command3));
    EXPECT_EQ(ft::visibleNames(), QStringList{"Form65"});
    EXPECT_FALSE(isLoaded<study::Form66>());
    EXPECT_FALSE(ft::ended());
}

// The chooser must come back on option 0 after each study window returns, and all three options
// must stay reachable. Its own Return then leads to Form59.
TEST_F(StudyWindowTest, theChooserReachesEveryStudyWindowAndOpensOnAccountingBasics)
{
    const struct {
        int option;
        const char* window;
    } roads[] = {{0, "Form2"}, {1, "Form66"}, {2, "Form88"}};
    form<shell::PracticeSubjectChooser>().show();
    for (const auto& road : roads) {
        SCOPED_TRACE(road.window);
        auto& chooser = form<shell::PracticeSubjectChooser>();
        EXPECT_TRUE(chooser.Option1(0).value());
        for (int i = 0; i <= 2; ++i)
            EXPECT_TRUE(ft::reachable(chooser.Option1(i))) << ft::whyUnreachable(chooser.Option1(i)).toStdString();
        ASSERT_TRUE(ft::click(chooser.Option1(road.option)));
        ASSERT_TRUE(ft::click(chooser.Command4));
        EXPECT_EQ(ft::visibleNames(), QStringList{road.window});
        EXPECT_FALSE(isLoaded<shell::PracticeSubjectChooser>());
        auto* study = dynamic_cast<study::StudyWindow*>(formNamed(road.window));
        ASSERT_TRUE(ft::click(study->Command3));
        EXPECT_FALSE(isLoadedNamed(road.window));
    }
    ASSERT_TRUE(ft::click(form<shell::PracticeSubjectChooser>().Command3));
    EXPECT_EQ(ft::visibleNames(), QStringList{"Form59"});
}

TEST_F(StudyWindowTest, closeBoxesActAsReturn)
{
    study::StudyWindow& w = open("Form88");
    ASSERT_TRUE(ft::closeBox(w));
    EXPECT_EQ(ft::visibleNames(), QStringList{"Form65"});
    ASSERT_TRUE(ft::closeBox(form<shell::PracticeSubjectChooser>()));
    EXPECT_EQ(ft::visibleNames(), QStringList{"Form59"});
    EXPECT_FALSE(ft::ended());
}

// Reading through formNamed alone, without show(), must leave the window hidden on chapter 1,
// section 0.
TEST_F(StudyWindowTest, readingAnUnloadedStudyWindowLoadsItHiddenOnTheFirstSection)
{
    auto* w = dynamic_cast<study::StudyWindow*>(formNamed("Form88"));
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(w->chapter(), 1);
    EXPECT_EQ(w->section(), 0);
}

// With Text1 empty, Command1 only shows one OkOnly box with the application title; Form66 stays in
// front and Form23 is not loaded.
TEST_F(StudyWindowTest, emptyOutlineAsksForASectionWithTheApplicationTitle)
{
    study::StudyWindow& w = open("Form66");
    w.Text1.setText(QString());
    ASSERT_TRUE(ft::click(w.Command1));
    ASSERT_EQ(m_boxes.shown().size(), 1u);
    EXPECT_EQ(m_boxes.shown()[0].prompt, "请先选择学习章节");
    EXPECT_EQ(m_boxes.shown()[0].title, applicationTitle());
    EXPECT_EQ(m_boxes.shown()[0].buttons, mb::OkOnly);
    EXPECT_EQ(ft::visibleNames(), QStringList{"Form66"});
    EXPECT_FALSE(isLoadedNamed("Form23"));
}

// The practice window depends on the study window and the chapter: Form2 chapter 6 opens Form6,
// while chapters 7 and 10 open Form29. Before each case, CurrentQuestion is set to 7 so that its
// reset to 1 can be seen. The study window must stay loaded with its chapter and section kept.
TEST_F(StudyWindowTest, openPracticeLabelsThePracticeWindowAndKeepsTheSectionHolder)
{
    const struct {
        const char* study;
        int chapter, section;
        const char* practice;
        const char* subject;
        const char* chapterName;
        const char* sectionName;
    } cases[] = {
        {"Form66", 1, 4, "Form23", "财经法规与会计职业道德", "会计法律制度", "会计机构和会计人员"},
        {"Form66", 2, 3, "Form23", "财经法规与会计职业道德", "结算法律制度", "票据结算概述"},
        {"Form66", 5, 4, "Form23", "财经法规与会计职业道德", "会计职业道德", "会计职业道德的检查与奖惩"},
        {"Form2", 6, 1, "Form6", "会计基础", "会计凭证", "原始凭证"},
        {"Form2", 7, 0, "Form29", "会计基础", "会计账簿", "会计账簿概述"},
        {"Form2", 10, 2, "Form29", "会计基础", "财务报表", "利润表"},
        {"Form88", 3, 7, "Form32", "会计电算化", "会计软件的应用", "报表管理模块的应用"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.study) + " " + std::to_string(c.chapter) + "," + std::to_string(c.section));
        ft::resetAll();
        core::module1().CurrentQuestion = 7;
        study::StudyWindow& w = open(c.study);
        ASSERT_TRUE(ft::click(w.Optton(c.chapter)));
        ASSERT_TRUE(ft::choose(w.List1, c.section));
        // Makes sure this case takes the practice path, not the empty-outline message.
        ASSERT_FALSE(w.Text1.text().isEmpty()) << "no outline for this section";
        ASSERT_TRUE(ft::click(w.Command1));
        EXPECT_EQ(ft::visibleNames(), QStringList{c.practice});
        Form* p = formNamed(c.practice);
        EXPECT_EQ(controlOf<Label>(p, "Label2")->caption(), QString::fromUtf8(c.subject));
        EXPECT_EQ(controlOf<Label>(p, "Label5")->caption(), QString::fromUtf8(c.chapterName));
        EXPECT_EQ(controlOf<Label>(p, "Label7")->caption(), QString::fromUtf8(c.sectionName));
        EXPECT_EQ(controlOf<CommandButton>(p, "Command2")->backColor(), 0xFFFFu);
        EXPECT_EQ(core::module1().CurrentQuestion.toInt(), 1);
        EXPECT_TRUE(isLoadedNamed(c.study));
        EXPECT_EQ(w.chapter(), c.chapter);
        EXPECT_EQ(w.section(), c.section);
    }
}

// The first regulations outline has 5 CRLF separators, so 6 lines, and no CRLF after its last
// line.
TEST_F(StudyWindowTest, regulationsPracticeOpensOnTheFirstOutline)
{
    app::showStartWindow();
    ASSERT_TRUE(ft::click(form<shell::MainMenu>().Command1));
    const QString text = form<study::Form66>().Text1.text();
    EXPECT_EQ(text.count("\r\n"), 5);
    EXPECT_TRUE(text.endsWith("\r\n    （四）地方性会计法规"));
    EXPECT_FALSE(text.endsWith("\r\n"));
}

TEST_F(StudyWindowTest, everySectionShowsItsOutlineAndTypingChangesNothing)
{
    for (const Member& m : kMembers) {
        SCOPED_TRACE(m.name);
        ft::resetAll();
        study::StudyWindow& w = open(m.name);
        for (int k = 1; k <= static_cast<int>(m.sectionsPerChapter.size()); ++k) {
            ASSERT_TRUE(ft::click(w.Optton(k)));
            for (int j = 0; j < w.List1.listCount(); ++j) {
                SCOPED_TRACE(std::to_string(k) + "," + std::to_string(j));
                ASSERT_TRUE(ft::choose(w.List1, j));
                const content::Outline* o = content::outline(m.subject, k, j);
                ASSERT_NE(o, nullptr);
                // Every section's text equals its outline lines joined by CRLF, and each outline
                // has at least two lines.
                EXPECT_EQ(w.Text1.text(), o->lines.join("\r\n"));
                EXPECT_GE(o->lines.size(), 2);
            }
        }
        const QString before = w.Text1.text();
        // Text1 is locked, so the typed text must leave the outline as it was.
        ft::type(w.Text1, "改动");
        EXPECT_EQ(w.Text1.text(), before);
    }
}
