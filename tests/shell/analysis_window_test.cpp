/*
 * Checks the analysis pop-up shown over a page: its fixed layout and read-only text, its single
 * right-click item, and how it comes back hidden when a page writes new text after it was closed
 * or unloaded. SetUp shows the underlying page first and then the window with a sample answer and
 * analysis, so the window opens on top the way the pages open it.
 */
#include "shell/form09_analysis_window.h"

#include "forms/testing/testing.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QWidget>

#include "shell_stand_ins.h"

#include <gtest/gtest.h>

using namespace forms;
namespace ft = forms::testing;
using shell::AnalysisWindow;

namespace {

// The page under the window, on screen.
using Page = standins::UnderlyingPage;

class AnalysisWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ft::resetAll();
        // The page is shown before the window, so the visible order later reads Page, then Form9.
        form<Page>().show();
        // Shown over a page, as the pages' analysis buttons show it.
        window().Text1.setText("答案：B\r\n分析：本题考查会计法律制度的构成。");
        window().show();
    }
    void TearDown() override { ft::resetAll(); }
    AnalysisWindow& window() { return form<AnalysisWindow>(); }
    ft::QuitRecorder m_quit;
};

} // namespace

TEST_F(AnalysisWindowTest, aReadOnlyTextFillsTheWindow)
{
    EXPECT_EQ(window().caption(), "试题评析");
    EXPECT_EQ(window().clientWidth(), 6945);
    EXPECT_EQ(window().clientHeight(), 3000);
    EXPECT_EQ(window().backColor(), 0x80C0FFu);
    EXPECT_EQ(QRect(window().Text1.left(), window().Text1.top(), window().Text1.width(), window().Text1.height()),
              QRect(120, 120, 6735, 2775));
    EXPECT_TRUE(window().Text1.multiLine());
    EXPECT_TRUE(window().Text1.locked());
    EXPECT_EQ(window().Text1.scrollBars(), ScrollBars::Vertical);
    EXPECT_EQ(window().Text1.fontName(), "楷体_GB2312");
    // Passes when typing is refused or leaves no trace in the text; the text is checked too,
    // because a locked box may accept the key without changing anything.
    EXPECT_FALSE(ft::type(window().Text1, "改") && window().Text1.text().contains("改"));
    EXPECT_EQ(window().Text1.text(), "答案：B\r\n分析：本题考查会计法律制度的构成。");
    // The pop-up menu is not in a menu bar.
    EXPECT_EQ(window().menuBar()->height(), 0);
    EXPECT_FALSE(window().popmenu.visible());
}

TEST_F(AnalysisWindowTest, aRightClickOffersOnlyTheMenuThatSaysTheTextIsFixed)
{
    ft::PopupRecorder popups;
    ASSERT_TRUE(ft::rightClick(window().Text1));
    EXPECT_EQ(popups.shown(), QStringList{"popmenu"});
    EXPECT_EQ(window().popmenu.caption(), "快捷菜单");
    QStringList items;
    for (QAction* a : window().popmenu.menu()->actions())
        items << a->text();
    EXPECT_EQ(items, QStringList{"内容不可改动"});
    // The toolkit's own context menu is blocked, so the only pop-up recorded is the form's menu.
    EXPECT_EQ(window().Text1.widget()->contextMenuPolicy(), Qt::PreventContextMenu) << "no edit menu of the toolkit";
    EXPECT_TRUE(window().Text1.enabled());

    ASSERT_TRUE(ft::chooseMenu(window().neirong));
    EXPECT_EQ(window().Text1.text(), "答案：B\r\n分析：本题考查会计法律制度的构成。");
    // Choosing the item changes neither the text nor which windows are shown.
    EXPECT_EQ(ft::visibleNames(), (QStringList{"Page", "Form9"}));

    // The left button selects as usual and opens no menu.
    ASSERT_TRUE(ft::click(window().Text1));
    // The count stays at one because the left click added no pop-up to the record.
    EXPECT_EQ(popups.shown().size(), 1);
}

TEST_F(AnalysisWindowTest, closeBoxJustClosesAndTheNextWriteLoadsItHidden)
{
    ASSERT_TRUE(ft::closeBox(window()));
    ft::settle();
    // settle runs pending work so the close has finished before the load state is read.
    EXPECT_FALSE(isLoaded<AnalysisWindow>());
    EXPECT_EQ(ft::visibleNames(), QStringList{"Page"});
    EXPECT_FALSE(ft::ended());
    // Writing through window() loads the form again; it stays hidden and keeps the new text.
    window().Text1.setText("答案：A\r\n分析：");
    EXPECT_FALSE(window().isVisible());
    EXPECT_EQ(window().Text1.text(), "答案：A\r\n分析：");
}

// A page's move: hide and unload, then the new text loads it again, hidden.
TEST_F(AnalysisWindowTest, unloadedItComesBackHiddenWithTheNewText)
{
    window().hide();
    unload<AnalysisWindow>();
    // Reading the form after the unload loads a fresh copy, whose text is the design value "Text1"
    // rather than the last text written.
    EXPECT_EQ(form<AnalysisWindow>().Text1.text(), "Text1");
    window().Text1.setText("步骤：菜单：系统-新建账套 ");
    EXPECT_FALSE(window().isVisible());
    EXPECT_EQ(window().Text1.text(), "步骤：菜单：系统-新建账套 ");
}
