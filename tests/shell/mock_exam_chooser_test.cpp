/*
 * Checks the mock-exam chooser reached from the main menu's 模拟考试 button: its design, its two
 * independent option groups for subject and mode, the description that follows the mode, and the
 * ways back. subjectIn returns the chosen subject only when the requested mode is the selected
 * one, so one call checks both groups. Going forward to the paper-set chooser keeps this form
 * loaded with its choices. 返回 or the close box unloads it, so the next visit starts again on
 * regulations in training mode.
 */
#include "shell/form21_mock_exam_chooser.h"

#include "app/application.h"
#include "shell/form10_paper_set_chooser.h"
#include "shell/form59_main_menu.h"
#include "shell/settings.h"

#include "forms/testing/testing.h"

#include <gtest/gtest.h>

using namespace forms;
namespace ft = forms::testing;
using shell::MockExamChooser;

namespace {

const QString kTrainingText = "直接进入做题界面，不作时间限制，可随时查看试题评析。";
const QString kExamText = "完全模拟考试，以考试方式登录，有时间限制，交卷后方可查看得分情况及试题评析。";

// Opened as the user opens it: "模拟考试" of the main menu.
class MockExamChooserTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ft::resetAll();
        app::showStartWindow();
        ASSERT_TRUE(ft::click(form<shell::MainMenu>().Command4));
    }
    void TearDown() override { ft::resetAll(); }
    MockExamChooser& chooser() { return form<MockExamChooser>(); }
    ft::QuitRecorder m_quit;
};

} // namespace

TEST_F(MockExamChooserTest, mainMenuOpensItOnRegulationsInTraining)
{
    EXPECT_EQ(ft::visibleNames(), QStringList{"Form21"});
    EXPECT_EQ(chooser().caption(), "模拟考试");
    EXPECT_EQ(chooser().clientWidth(), 6210);
    EXPECT_EQ(chooser().clientHeight(), 4530);
    EXPECT_TRUE(chooser().Option1(1).value());
    EXPECT_FALSE(chooser().Option1(0).value());
    EXPECT_TRUE(chooser().Option2(0).value());
    EXPECT_FALSE(chooser().Option2(1).value());
    // Option1(1) is the default subject, FinancialRegulations.
    EXPECT_EQ(chooser().subjectIn(MockExamChooser::TrainingMode), core::ExamSubject::FinancialRegulations);
    EXPECT_EQ(chooser().Label2.caption(), kTrainingText);
    EXPECT_EQ(chooser().Label2.backColor(), 0x80FFFFu);
    EXPECT_EQ(chooser().Frame2.caption(), "考试科目");
    EXPECT_EQ(chooser().Frame1.caption(), "请选择练习模式");
    EXPECT_EQ(chooser().Option2(0).caption(), "训练模式");
    EXPECT_EQ(chooser().Option2(1).caption(), "考试模式");
    EXPECT_EQ(chooser().Command4.caption(), "进入模拟考试系统");
    EXPECT_EQ(chooser().Command4.backColor(), 0xC0FFFFu);
    EXPECT_EQ(chooser().Command1.caption(), "返回");
}

TEST_F(MockExamChooserTest, everySubjectIsVisibleAndChoosableApartFromTheMode)
{
    const struct {
        int index;
        const char* caption;
    } rows[] = {{0, "会计基础"}, {2, "初级会计电算化"}, {1, "财经法规与会计职业道德"}};
    // Option positions are relative to their frame, so the frame's own box starts at the origin.
    const QRect frame(0, 0, chooser().Frame2.width(), chooser().Frame2.height());
    for (const auto& r : rows) {
        SCOPED_TRACE(r.caption);
        OptionButton& o = chooser().Option1(r.index);
        EXPECT_EQ(o.caption(), QString::fromUtf8(r.caption));
        EXPECT_EQ(o.container(), &chooser().Frame2);
        EXPECT_TRUE(frame.contains(QRect(o.left(), o.top(), o.width(), o.height())));
        // If the click is refused, lastRefusal gives the reason as the failure message.
        ASSERT_TRUE(ft::click(o)) << ft::lastRefusal().toStdString();
        // Each subject click leaves the mode group on training and the description unchanged.
        EXPECT_EQ(chooser().subjectIn(MockExamChooser::TrainingMode), static_cast<core::ExamSubject>(r.index));
        // The subject and the mode are two groups.
        EXPECT_TRUE(chooser().Option2(0).value());
        EXPECT_EQ(chooser().Label2.caption(), kTrainingText);
    }
}

TEST_F(MockExamChooserTest, theModeOptionsWriteTheirDescription)
{
    ASSERT_TRUE(ft::click(chooser().Option2(1)));
    EXPECT_EQ(chooser().Label2.caption(), kExamText);
    EXPECT_EQ(chooser().subjectIn(MockExamChooser::ExamMode), core::ExamSubject::FinancialRegulations);
    // With exam mode selected, asking for the training-mode subject yields nothing.
    EXPECT_FALSE(chooser().subjectIn(MockExamChooser::TrainingMode));
    ASSERT_TRUE(ft::click(chooser().Option2(0)));
    EXPECT_EQ(chooser().Label2.caption(), kTrainingText);
}

TEST_F(MockExamChooserTest, thePaperSetChooserLeadsBackWithTheChoiceKept)
{
    ASSERT_TRUE(ft::click(chooser().Option1(2)));
    ASSERT_TRUE(ft::click(chooser().Option2(1)));
    ASSERT_TRUE(ft::click(chooser().Command4));
    EXPECT_EQ(ft::visibleNames(), QStringList{"Form10"});
    // Going forward hides the chooser but keeps it loaded, which is why its choices survive the
    // return.
    EXPECT_TRUE(isLoaded<MockExamChooser>());

    ASSERT_TRUE(ft::click(form<shell::PaperSetChooser>().Command1));
    EXPECT_EQ(ft::visibleNames(), QStringList{"Form21"});
    // 返回 on the paper-set chooser unloads it and shows this form again.
    EXPECT_FALSE(isLoaded<shell::PaperSetChooser>());
    EXPECT_TRUE(chooser().Option1(2).value());
    EXPECT_TRUE(chooser().Option2(1).value());
    EXPECT_EQ(chooser().Label2.caption(), kExamText);
}

TEST_F(MockExamChooserTest, returnAndCloseBoxLeadToTheMenuAndANewVisitStartsInTraining)
{
    for (bool byCloseBox : {false, true}) {
        SCOPED_TRACE(byCloseBox ? "close box" : "返回");
        ASSERT_TRUE(ft::click(chooser().Option2(1)));
        if (byCloseBox)
            ASSERT_TRUE(ft::closeBox(chooser()));
        else
            ASSERT_TRUE(ft::click(chooser().Command1));
        // settle runs pending work so the unload has finished before the loaded forms are listed.
        ft::settle();
        EXPECT_EQ(ft::loadedNames(), QStringList{"Form59"});
        EXPECT_EQ(ft::visibleNames(), QStringList{"Form59"});
        EXPECT_FALSE(ft::ended());
        ASSERT_TRUE(ft::click(form<shell::MainMenu>().Command4));
        // The exam mode chosen before leaving is not kept; the form was unloaded, so this visit
        // starts on the defaults.
        EXPECT_TRUE(chooser().Option2(0).value());
        EXPECT_TRUE(chooser().Option1(1).value());
        EXPECT_EQ(chooser().Label2.caption(), kTrainingText);
    }
}

TEST_F(MockExamChooserTest, theDescriptionOpensTheWebAddress)
{
    ft::ShellRecorder shellOpen;
    ASSERT_TRUE(ft::click(chooser().Label2));
    // Clicking the description opens the web address and leaves the form and its caption as they
    // were.
    EXPECT_EQ(shellOpen.opened(), QStringList{"http://" + shell::contactWebAddress()});
    EXPECT_EQ(ft::visibleNames(), QStringList{"Form21"});
    EXPECT_EQ(chooser().Label2.caption(), kTrainingText);
}
