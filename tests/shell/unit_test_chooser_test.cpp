/*
 * Checks the unit chooser window, Form4, as reached from the main menu's Command2, which leaves
 * Form4 as the only loaded and visible window at the start of each test. The tests cover its
 * layout and defaults. They check that each subject option refills Combo1 with that subject's
 * units and selects the first one, and that Combo1 takes only listed entries. Return and the close
 * box must both bring back a fresh Form59. Command4 loads the banks Form77, Form78 and Form79 in a
 * fixed order and clears earlier answers before opening Form1 on the chosen unit.
 */
#include "shell/form04_unit_test_chooser.h"

#include "shell_stand_ins.h"

#include "app/application.h"
#include "shell/form09_analysis_window.h"
#include "shell/form59_main_menu.h"

#include <QApplication>

#include <gtest/gtest.h>

using namespace forms;
namespace ft = forms::testing;
using shell::UnitTestChooser;
using standins::controlIn;

namespace {

// Units per subject in Combo1's order; a row index passed to ft::choose counts into these lists
// from 0, so row 2 of kRegulationsUnits is "税收法律制度".
const QStringList kBasicsUnits{"总论",     "会计要素与会计等式", "会计科目与账户", "会计记账方法",
                               "借贷记账法下主要经济业务的账务处理", "会计凭证", "会计账簿",
                               "账务处理程序", "财产清查", "财务报表"};
const QStringList kRegulationsUnits{"会计法律制度", "结算法律制度", "税收法律制度", "财政法律制度", "会计职业道德"};
const QStringList kComputingUnits{"会计电算化概述", "会计软件的运行环境", "会计软件的应用", "电子表格软件在会计中的应用"};

// Copies entries 0 to listCount()-1 so a whole list compares in one EXPECT_EQ; an empty box gives
// an empty list.
QStringList listOf(const ComboBox& c)
{
    QStringList out;
    for (int i = 0; i < c.listCount(); ++i)
        out << c.list(i);
    return out;
}

// Opened as the user opens it: "单元通关" of the main menu.
class UnitTestChooserTest : public standins::RoadTest {
protected:
    // The base SetUp runs before the start window is shown, and the ASSERT stops the test if the
    // menu refuses the click, since no chooser would then exist.
    void SetUp() override
    {
        RoadTest::SetUp();
        app::showStartWindow();
        ASSERT_TRUE(ft::click(form<shell::MainMenu>().Command2));
    }
    UnitTestChooser& chooser() { return form<UnitTestChooser>(); }
};

} // namespace

// The menu opens the chooser on option 1, the regulations subject, not on option 0; Form4 being
// the only loaded name shows that the menu itself was unloaded.
TEST_F(UnitTestChooserTest, mainMenuOpensItOnTheRegulationsUnits)
{
    EXPECT_EQ(ft::visibleNames(), QStringList{"Form4"});
    EXPECT_EQ(ft::loadedNames(), QStringList{"Form4"}) << "the menu is unloaded";
    EXPECT_EQ(chooser().caption(), "单元通关");
    EXPECT_EQ(chooser().clientWidth(), 7590);
    EXPECT_EQ(chooser().clientHeight(), 4170);
    EXPECT_TRUE(chooser().Option1(1).value());
    EXPECT_FALSE(chooser().Option1(0).value());
    EXPECT_EQ(listOf(chooser().Combo1), kRegulationsUnits);
    EXPECT_EQ(chooser().Combo1.text(), "会计法律制度");
    EXPECT_EQ(chooser().Frame1.caption(), "考试科目");
    EXPECT_EQ(chooser().Frame3.caption(), "请选择单元");
    EXPECT_EQ(chooser().Command4.caption(), "进入单元通关系统");
    EXPECT_EQ(chooser().Command4.backColor(), 0xC0FFFFu);
    EXPECT_EQ(chooser().Command3.caption(), "返回");
    EXPECT_EQ(chooser().Command3.backColor(), 0x8080FFu);
    // Focus is read only after ft::settle(), so that the work queued by the click has run first.
    ft::settle();
    EXPECT_EQ(QApplication::focusWidget(), chooser().Command3.widget())
        << "返回 has the focus, not " << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString() : "none");
}

// Rows run 0, 2, 1, starting from option 1, so every click changes the subject and must refill the
// list.
TEST_F(UnitTestChooserTest, everySubjectLiesInsideItsFrameAndListsItsUnits)
{
    const struct {
        int index;
        const char* caption;
        const QStringList& units;
    } rows[] = {
        {0, "会计基础", kBasicsUnits},
        {2, "会计电算化", kComputingUnits},
        {1, "财经法规与会计职业道德", kRegulationsUnits},
    };
    // Built at 0,0 because an option's left and top are measured inside its container, Frame1, not
    // on the window.
    const QRect frame(0, 0, chooser().Frame1.width(), chooser().Frame1.height());
    for (const auto& r : rows) {
        SCOPED_TRACE(r.caption);
        OptionButton& o = chooser().Option1(r.index);
        EXPECT_EQ(o.caption(), QString::fromUtf8(r.caption));
        EXPECT_EQ(o.container(), &chooser().Frame1);
        EXPECT_TRUE(frame.contains(QRect(o.left(), o.top(), o.width(), o.height())));
        ASSERT_TRUE(ft::click(o)) << ft::lastRefusal().toStdString();
        EXPECT_TRUE(o.value());
        EXPECT_EQ(listOf(chooser().Combo1), r.units);
        EXPECT_EQ(chooser().Combo1.text(), r.units.first());
    }
}

// Typing is refused, while ft::choose picks row 4, "会计职业道德"; setText with a name missing from the
// list then leaves that choice unchanged.
TEST_F(UnitTestChooserTest, theUnitBoxIsListOnly)
{
    EXPECT_FALSE(ft::typeInto(chooser().Combo1, "会计职业道德 "));
    ASSERT_TRUE(ft::choose(chooser().Combo1, 4));
    EXPECT_EQ(chooser().Combo1.text(), "会计职业道德");
    chooser().Combo1.setText("不存在的单元");
    EXPECT_EQ(chooser().Combo1.text(), "会计职业道德");
}

// Return runs first; the close-box pass must reopen the chooser through Command2, because Return
// has unloaded it. Both passes must end with only Form59 loaded and the program still running.
TEST_F(UnitTestChooserTest, returnAndCloseBoxBringBackTheMenuAsAtStart)
{
    for (bool byCloseBox : {false, true}) {
        SCOPED_TRACE(byCloseBox ? "close box" : "返回");
        if (byCloseBox) {
            ASSERT_TRUE(ft::click(form<shell::MainMenu>().Command2));
            ASSERT_TRUE(ft::closeBox(chooser()));
        } else {
            ASSERT_TRUE(ft::click(chooser().Command3));
        }
        ft::settle();
        EXPECT_EQ(ft::loadedNames(), QStringList{"Form59"});
        EXPECT_EQ(ft::visibleNames(), QStringList{"Form59"});
        EXPECT_EQ(form<shell::MainMenu>().Command2.caption(), "单元通关");
        EXPECT_FALSE(ft::ended());
    }
}

// Row 2 is "税收法律制度". Only Form78 gets a "write" entry in the journal, because only it holds that
// unit.
TEST_F(UnitTestChooserTest, startLoadsTheChosenUnitAndOpensItsFirstPage)
{
    ASSERT_TRUE(ft::choose(chooser().Combo1, 2));
    ASSERT_TRUE(ft::click(chooser().Command4));

    // Each bank is loaded, shown and hidden, in the fixed order; only the
    // regulations bank holds the unit.
    EXPECT_EQ(standins::journal().mid(0, 10),
              (QStringList{"load Form77", "show Form77", "hide Form77", "load Form78", "write Form78", "show Form78",
                           "hide Form78", "load Form79", "show Form79", "hide Form79"}));
    EXPECT_EQ(ft::visibleNames(), QStringList{"Form1"});
    // Form1 is the only visible window, while the chooser stays loaded behind it.
    EXPECT_TRUE(isLoaded<UnitTestChooser>()) << "the chooser holds the unit while the test runs";
    EXPECT_EQ(controlIn<Label>("Form1", "Label6").caption(), "财经法规与会计职业道德");
    EXPECT_EQ(controlIn<Label>("Form1", "Label4").caption(), "税收法律制度");
    EXPECT_EQ(controlIn<TextBox>("Form1", "Text1").text(), standins::unitStem("税收法律制度"));
    const QStringList options{"甲", "乙", "丙", "丁"};
    for (int i = 1; i <= 4; ++i) {
        EXPECT_EQ(controlIn<OptionButton>("Form1", "Option1", i).caption(), options[i - 1]);
        EXPECT_FALSE(controlIn<OptionButton>("Form1", "Option1", i).value());
    }
    // The first question's Label10 is marked with core::ColorCurrent, and Form1's answer options
    // all start unset.
    EXPECT_EQ(controlIn<Label>("Form1", "Label10").backColor(), core::ColorCurrent);
    ASSERT_TRUE(isLoaded<shell::AnalysisWindow>());
    EXPECT_FALSE(form<shell::AnalysisWindow>().isVisible());
    EXPECT_EQ(form<shell::AnalysisWindow>().Text1.text(),
              "答案：B\r\n分析：" + standins::unitStem("税收法律制度") + " 评析");
}

// Each round shows the chooser again and unloads Form1, picks the subject and the row, and clears
// the journal so that exactly one "write" counts for this start alone. For the subjects other than
// regulations, Label6 must name the subject itself.
TEST_F(UnitTestChooserTest, theHiddenSubjectsNameThemselvesOnThePage)
{
    const struct {
        int option;
        int row;
        const char* label6;
        const char* unit;
    } rows[] = {
        {2, 3, "会计电算化", "电子表格软件在会计中的应用"},
        {0, 9, "会计基础", "财务报表"},
        {0, 0, "会计基础", "总论"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.unit);
        // Back from the test as its exits do: the chooser shows again with the same choice.
        form<UnitTestChooser>().show();
        unloadNamed("Form1");
        ASSERT_TRUE(ft::click(chooser().Option1(r.option)));
        ASSERT_TRUE(ft::choose(chooser().Combo1, r.row));
        standins::journal().clear();
        ASSERT_TRUE(ft::click(chooser().Command4));
        EXPECT_EQ(controlIn<Label>("Form1", "Label6").caption(), QString::fromUtf8(r.label6));
        EXPECT_EQ(controlIn<Label>("Form1", "Label4").caption(), QString::fromUtf8(r.unit));
        EXPECT_EQ(core::module1().QuestionStem(1).toText(), standins::unitStem(QString::fromUtf8(r.unit)));
        EXPECT_EQ(standins::entries("write").size(), 1);
    }
}

// Clean start and loaders run afresh: nothing of an earlier test or paper
// stays, even when a bank was left loaded.
TEST_F(UnitTestChooserTest, everyStartBeginsCleanAndLoadsAfresh)
{
    // Leaves the state of an earlier run behind: all 70 answers set to "A", card 7 of Form76
    // colored, and Form78 still loaded. Starting must undo all of this.
    core::Module1& m = core::module1();
    for (int i = 1; i <= 70; ++i)
        m.UserAnswer.set(i, "A");
    controlIn<Label>("Form76", "Label10", 7).setBackColor(core::ColorAnswered);
    controlIn<Label>("Form76", "Label10", 7).setForeColor(core::ColorCorrect);
    standins::named("Form78");
    ASSERT_TRUE(isLoadedNamed("Form78"));
    standins::journal().clear();

    ASSERT_TRUE(ft::choose(chooser().Combo1, 1));
    ASSERT_TRUE(ft::click(chooser().Command4));

    for (int i = 1; i <= 70; ++i)
        EXPECT_EQ(m.UserAnswer(i), "") << i;
    EXPECT_EQ(standins::entries("write"), QStringList{"Form78"});
    EXPECT_EQ(m.QuestionStem(1).toText(), standins::unitStem("结算法律制度"));
    EXPECT_FALSE(isLoadedNamed("Form76")) << "the unit card of the earlier test is discarded";
    // Form76 was shown to be unloaded just above, so this read sees ColorUnanswered rather than
    // the ColorAnswered set before the start.
    EXPECT_EQ(controlIn<Label>("Form76", "Label10", 7).backColor(), core::ColorUnanswered);
    EXPECT_EQ(ft::boundsViolations(), 0);
}

// After standins::All::remove(), Command4 changes nothing: Form4 stays the only loaded and visible
// window, and the program does not end.
TEST_F(UnitTestChooserTest, withoutUnitPagesTheChooserStays)
{
    standins::All::remove();
    ASSERT_TRUE(ft::click(chooser().Command4));
    EXPECT_EQ(ft::visibleNames(), QStringList{"Form4"});
    EXPECT_EQ(ft::loadedNames(), QStringList{"Form4"});
    EXPECT_FALSE(ft::ended());
}
