/*
 * Checks menus built from W1's design: which entries show on the menu bar and in submenus, which
 * can be chosen, and that code changes to visibility, enabling, caption and check mark reach the
 * QActions. Items are named in the design and nested with under(). Several items share the name
 * mnuRecent with distinct indexes, forming an array reached as item(name, index), while other
 * items use index -1. A top-level item hidden in the design serves as a pop-up menu and stays off
 * the bar.
 */
#include "fixture.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

using namespace forms;
namespace ft = forms::testing;
using conformance::W1;

namespace {

class FormsMenuTest : public conformance::FormsTest {
protected:
    void SetUp() override
    {
        FormsTest::SetUp();
        // The caption "-" makes a separator. mnuRecent 2 is hidden, mnuLocked is disabled and
        // mnuMark is checked, and the hidden top-level mnuPop holds the pop-up items.
        FormDesign& d = W1::design;
        d.menu("mnuFile", "文件");
        d.menu("mnuOpen", "打开").under("mnuFile");
        d.menu("mnuSep", "-").under("mnuFile");
        d.menu("mnuRecent", "第一套", 1).under("mnuFile");
        d.menu("mnuRecent", "第二套", 2).under("mnuFile").hidden();
        d.menu("mnuRecent", "第三套", 3).under("mnuFile");
        d.menu("mnuLocked", "交卷").under("mnuFile").disabled();
        d.menu("mnuExit", "退出"); // acts directly from the menu bar
        d.menu("mnuPop", "右键").hidden();
        d.menu("mnuCopy", "复制").under("mnuPop");
        d.menu("mnuMark", "标记").under("mnuPop").checked();
        d.label("Label1").at(120, 120, 2400, 300).caption("题目");
    }
    W1& w() { return form<W1>(); }
    // The default index -1 reaches an item that isn't part of an array.
    MenuItem& item(const char* n, int i = -1) { return w().menuItem(n, i); }
    // Captions of the menu bar's entries the user sees.
    QStringList bar()
    {
        QStringList out;
        for (QAction* a : w().menuBar()->actions())
            if (a->isVisible())
                out << a->text();
        return out;
    }
};

} // namespace

TEST_F(FormsMenuTest, menuBarShowsTheVisibleTopLevelItems)
{
    w().show();
    EXPECT_EQ(bar(), (QStringList{"文件", "退出"}));
    QStringList items;
    for (QAction* a : item("mnuFile").menu()->actions())
        if (a->isVisible())
            items << (a->isSeparator() ? QStringLiteral("-") : a->text());
    // 第二套 is missing because it is hidden, while the disabled 交卷 still shows.
    EXPECT_EQ(items, (QStringList{"打开", "-", "第一套", "第三套", "交卷"}));
}

TEST_F(FormsMenuTest, itemsAndMenuArraysRunTheirHandlers)
{
    QStringList log;
    item("mnuOpen").onClick([&] { log << "打开"; });
    for (int i : {1, 2, 3})
        item("mnuRecent", i).onClick([&log, i] { log << QStringLiteral("最近%1").arg(i); });
    item("mnuLocked").onClick([&] { log << "交卷"; });
    item("mnuExit").onClick([&] { log << "退出"; });
    w().show();

    struct Row {
        const char* name;
        int index;
        bool chosen;
    };
    const Row rows[] = {
        {"mnuOpen", -1, true}, {"mnuRecent", 3, true}, {"mnuRecent", 1, true},
        {"mnuRecent", 2, false}, // hidden
        {"mnuLocked", -1, false}, // disabled
        {"mnuExit", -1, true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(::testing::Message() << r.name << "(" << r.index << ")");
        EXPECT_EQ(ft::chooseMenu(item(r.name, r.index)), r.chosen);
    }
    EXPECT_EQ(log, (QStringList{"打开", "最近3", "最近1", "退出"}));
    // An array element reports the submenu it was placed under as its parent.
    EXPECT_EQ(item("mnuRecent", 2).parentItem(), &item("mnuFile"));

    // What code changes, the user sees.
    item("mnuRecent", 2).setVisible(true);
    item("mnuLocked").setEnabled(true);
    item("mnuOpen").setCaption("打开试卷");
    EXPECT_TRUE(ft::chooseMenu(item("mnuRecent", 2)));
    EXPECT_TRUE(ft::chooseMenu(item("mnuLocked")));
    EXPECT_EQ(item("mnuOpen").action()->text(), "打开试卷");
    // The first four entries come from the loop above, so mid(4) keeps only the two items that
    // became choosable since then.
    EXPECT_EQ(log.mid(4), (QStringList{"最近2", "交卷"}));
}

TEST_F(FormsMenuTest, aTopLevelItemWithoutChildrenActsDirectly)
{
    int clicks = 0;
    item("mnuExit").onClick([&] { ++clicks; });
    w().show();
    QAction* a = item("mnuExit").action();
    // With no submenu, the item's action sits on the menu bar itself.
    EXPECT_EQ(a->menu(), nullptr);
    EXPECT_TRUE(w().menuBar()->actions().contains(a));
    ASSERT_TRUE(ft::chooseMenu(item("mnuExit")));
    EXPECT_EQ(clicks, 1);
}

TEST_F(FormsMenuTest, popUpMenuOfAHiddenTopLevelMenu)
{
    ft::PopupRecorder popups;
    int copies = 0;
    item("mnuCopy").onClick([&] { ++copies; });
    // The button comes first among the MouseUp arguments. The right click below delivers 2, which
    // makes the handler open the hidden mnuPop as a pop-up.
    w().get<Label>("Label1").onMouseUp([&](int button, int, int, int) {
        if (button == 2)
            w().popupMenu(item("mnuPop"));
    });
    w().show();
    ASSERT_TRUE(ft::rightClick(w().get<Label>("Label1")));
    // The recorder lists each pop-up shown, by its design name.
    EXPECT_EQ(popups.shown(), QStringList{"mnuPop"});
    EXPECT_TRUE(item("mnuMark").checked());
    EXPECT_TRUE(item("mnuMark").action()->isChecked());
    EXPECT_TRUE(ft::chooseMenu(item("mnuCopy")));
    EXPECT_EQ(copies, 1);
    // Showing it as a pop-up doesn't put it on the menu bar.
    EXPECT_FALSE(bar().contains("右键"));
}

TEST_F(FormsMenuTest, aTopLevelMenuHiddenInTheDesignCanBeShownLater)
{
    w().show();
    item("mnuPop").setVisible(true);
    // Shown later, the item is added after the existing entries.
    EXPECT_EQ(bar(), (QStringList{"文件", "退出", "右键"}));
    item("mnuFile").setVisible(false);
    EXPECT_EQ(bar(), (QStringList{"退出", "右键"}));
}

TEST_F(FormsMenuTest, checkMarkChangesOnlyByCode)
{
    bool checkedInHandler = false;
    item("mnuMark").onClick([&] { checkedInHandler = item("mnuMark").checked(); });
    w().show();
    // Choosing a checked item leaves its mark set, both inside the handler and afterwards.
    ASSERT_TRUE(ft::chooseMenu(item("mnuMark")));
    EXPECT_TRUE(checkedInHandler);
    EXPECT_TRUE(item("mnuMark").checked());
    item("mnuMark").setChecked(false);
    EXPECT_FALSE(item("mnuMark").action()->isChecked());
}

TEST_F(FormsMenuTest, aWindowWhoseMenusAreAllHiddenShowsNoMenuBar)
{
    using conformance::W2;
    // 4500 x 3000 twips is a 300 x 200 px client.
    W2::design.clientWidth = 4500;
    W2::design.clientHeight = 3000;
    W2::design.menu("mnuPop", "右键").hidden();
    W2::design.menu("mnuCopy", "复制").under("mnuPop");
    form<W2>().show();
    ft::settle();
    // The client at the window's origin, with the window only as tall as the 200 px client, shows
    // that no menu bar takes space.
    EXPECT_EQ(form<W2>().client()->mapTo(form<W2>().window(), QPoint(0, 0)), QPoint(0, 0));
    EXPECT_EQ(form<W2>().window()->height(), 200);
}
