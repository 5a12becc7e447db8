/*
 * Checks window lifetime: loading on any first reference, one instance per class, modeless and
 * modal showing, state kept through hide, and unload discarding state so the next reference
 * rebuilds from the design. It also covers unload inside the window's own handler, unloading what
 * is not loaded, and end closing everything at once. The fixture designs W1 with several controls
 * and records quit requests. Later tests check that positions and sizes are in twips at 15 per
 * pixel and that a menu bar leaves the client area whole. They also cover the title, border styles
 * and first focus by tab index.
 */
#include "fixture.h"

#include <QApplication>
#include <QLineEdit>
#include <QMenuBar>
#include <QMetaObject>
#include <QPointer>

using namespace forms;
namespace ft = forms::testing;
using conformance::W1;
using conformance::W2;
using conformance::W3;

namespace {

class FormsWindowsTest : public conformance::FormsTest {
protected:
    void SetUp() override
    {
        FormsTest::SetUp();
        W1::design.label("Label1").at(120, 120, 2400, 300).caption("设计标题");
        W1::design.textBox("Text1").at(120, 600, 2400, 300).text("设计文字");
        // Option1 starts chosen by design value 1, which the rebuild test expects to come back.
        W1::design.option("Option1").at(120, 1000, 1200, 300).caption("甲").value(1);
        W1::design.option("Option2").at(1320, 1000, 1200, 300).caption("乙");
        W1::design.listBox("List1").at(120, 1400, 2400, 900).items({"一", "二"});
        W1::design.button("Command1").at(120, 2400, 1200, 400).caption("确定");
    }
    // Counts quit requests; the end test expects exactly one.
    ft::QuitRecorder m_quit;
};

// One way to reference W1 for the first time, and whether that way leaves it shown.
struct Reference {
    const char* what;
    std::function<void()> touch;
    bool shows;
};

} // namespace

TEST_F(FormsWindowsTest, firstReferenceOfAnyKindLoadsOnceAndSynchronously)
{
    // Each touch is the first reference after resetAll. The read rows expect 载入后, which only
    // onLoad sets, so Load must have finished before the reference returned.
    const Reference refs[] = {
        {"read of a property", [] { EXPECT_EQ(form<W1>().caption(), "载入后"); }, false},
        {"write of a property", [] { form<W1>().setCaption("写入"); }, false},
        {"read of a control", [] { EXPECT_EQ(form<W1>().get<Label>("Label1").caption(), "载入后"); }, false},
        {"write of a control", [] { form<W1>().get<TextBox>("Text1").setText("x"); }, false},
        {"show", [] { form<W1>().show(); }, true},
        {"hide", [] { form<W1>().hide(); }, false},
    };
    for (const Reference& r : refs) {
        SCOPED_TRACE(r.what);
        ft::resetAll();
        W1::loads = 0;
        QStringList loadedDuringLoad;
        // Records which windows count as loaded while Load runs; W1 must already be among them.
        W1::onLoad = [&](W1& w) {
            loadedDuringLoad = ft::loadedNames();
            w.setCaption("载入后");
            w.get<Label>("Label1").setCaption("载入后");
        };
        ASSERT_FALSE(isLoaded<W1>());
        r.touch();
        EXPECT_EQ(W1::loads, 1);
        EXPECT_EQ(loadedDuringLoad, QStringList{"W1"});
        EXPECT_EQ(ft::loadedNames(), QStringList{"W1"});
        // Only show leaves the window visible; hide as a first reference still loads it.
        EXPECT_EQ(form<W1>().isVisible(), r.shows);
        EXPECT_EQ(form<W1>().window()->isVisible(), r.shows);
        EXPECT_EQ(W1::loads, 1) << "a later reference loaded again";
    }
}

TEST_F(FormsWindowsTest, oneInstancePerWindowClass)
{
    W1& a = form<W1>();
    W1& b = form<W1>();
    EXPECT_EQ(&a, &b);
    // Casting to Form* lets instances of different classes be compared.
    EXPECT_NE(static_cast<Form*>(&form<W2>()), static_cast<Form*>(&a));
    // Names are listed in load order, and loading W1 and W2 shows neither.
    EXPECT_EQ(ft::loadedNames(), (QStringList{"W1", "W2"}));
    EXPECT_EQ(W1::loads, 1);
    EXPECT_TRUE(ft::visibleNames().isEmpty());
}

TEST_F(FormsWindowsTest, showIsModelessLoadsOnceAndActivates)
{
    form<W1>().show();
    EXPECT_TRUE(form<W1>().isVisible());
    EXPECT_FALSE(form<W1>().isModal());
    form<W2>().show();
    // settle lets activation happen before activeWindow is read.
    ft::settle();
    EXPECT_EQ(QApplication::activeWindow(), form<W2>().window());

    // Showing a loaded, visible window again brings it to the front without a second load.
    form<W1>().show();
    ft::settle();
    EXPECT_EQ(QApplication::activeWindow(), form<W1>().window());
    EXPECT_EQ(W1::loads, 1);
    EXPECT_EQ(W2::loads, 1);
    EXPECT_EQ(ft::visibleNames(), (QStringList{"W1", "W2"}));
}

TEST_F(FormsWindowsTest, showModalReturnsOnceTheWindowIsHidden)
{
    form<W1>().show();
    bool modalWhileShown = false;
    // The queued call runs only once showModal's loop processes events. It sees W2 modal and
    // shown, then hides it, which lets showModal return.
    QMetaObject::invokeMethod(
        qApp,
        [&] {
            modalWhileShown = form<W2>().isModal() && form<W2>().isVisible();
            form<W2>().hide();
        },
        Qt::QueuedConnection);
    form<W2>().showModal();
    EXPECT_TRUE(modalWhileShown);
    // After the return W2 is neither modal nor shown, and with W1 still shown the program has not
    // ended.
    EXPECT_FALSE(form<W2>().isModal());
    EXPECT_FALSE(form<W2>().isVisible());
    EXPECT_FALSE(ft::ended());
}

TEST_F(FormsWindowsTest, hideKeepsEveryValue)
{
    form<W2>().show(); // so hiding W1 leaves a window and the program runs on
    W1& w = form<W1>();
    w.show();
    w.setCaption("改过");
    w.setBackColor(0xC0FFFF);
    w.get<Label>("Label1").setCaption("改过");
    w.get<TextBox>("Text1").setText("改过的文字");
    w.get<OptionButton>("Option2").setValue(true);
    w.get<ListBox>("List1").addItem("三");
    w.get<ListBox>("List1").setListIndex(2);
    w.get<CommandButton>("Command1").setEnabled(false);

    w.hide();
    EXPECT_FALSE(w.window()->isVisible());
    // Showing again after hide reuses the same instance without a second load, so every change
    // made above must still be there.
    form<W1>().show();

    EXPECT_EQ(&form<W1>(), &w);
    EXPECT_EQ(W1::loads, 1);
    EXPECT_EQ(w.caption(), "改过");
    EXPECT_EQ(w.window()->windowTitle(), "改过");
    EXPECT_EQ(w.backColor(), 0xC0FFFFu);
    EXPECT_EQ(w.get<Label>("Label1").caption(), "改过");
    EXPECT_EQ(w.get<TextBox>("Text1").text(), "改过的文字");
    EXPECT_FALSE(w.get<OptionButton>("Option1").value());
    EXPECT_TRUE(w.get<OptionButton>("Option2").value());
    EXPECT_EQ(w.get<ListBox>("List1").listCount(), 3);
    EXPECT_EQ(w.get<ListBox>("List1").listIndex(), 2);
    EXPECT_FALSE(w.get<CommandButton>("Command1").enabled());
}

TEST_F(FormsWindowsTest, unloadDiscardsAndTheNextReferenceRebuildsFromTheDesign)
{
    // loads is already incremented when onLoad runs, so the second load captions the label 第2次载入.
    W1::onLoad = [](W1& w) { w.get<Label>("Label1").setCaption(QStringLiteral("第%1次载入").arg(W1::loads)); };
    form<W1>().show();
    form<W2>().show();
    W1& old = form<W1>();
    // Changes made to the old instance, none of which may reach the rebuilt window.
    old.setCaption("改过");
    old.setLeft(9000);
    old.get<TextBox>("Text1").setText("改过的文字");
    old.get<OptionButton>("Option2").setValue(true);
    old.get<ListBox>("List1").clear();

    unload<W1>();
    EXPECT_FALSE(isLoaded<W1>());
    // The old reference still names an object, but it is marked discarded and is no longer the
    // loaded W1.
    EXPECT_TRUE(old.isDiscarded());
    EXPECT_EQ(W1::unloads, 1);
    EXPECT_EQ(ft::loadedNames(), QStringList{"W2"});
    // Pending events run before W1 is referenced again.
    ft::settle();

    W1& fresh = form<W1>();
    EXPECT_EQ(W1::loads, 2);
    EXPECT_FALSE(fresh.isVisible()) << "a rebuilt window is hidden until shown";
    // Caption W1, left 1500, Option1 chosen, two items and no selection are the expected fresh
    // values, not the ones set on the old instance.
    EXPECT_EQ(fresh.caption(), "W1");
    EXPECT_EQ(fresh.left(), 1500);
    EXPECT_EQ(fresh.get<Label>("Label1").caption(), "第2次载入");
    EXPECT_EQ(fresh.get<TextBox>("Text1").text(), "设计文字");
    EXPECT_TRUE(fresh.get<OptionButton>("Option1").value());
    EXPECT_FALSE(fresh.get<OptionButton>("Option2").value());
    EXPECT_EQ(fresh.get<ListBox>("List1").listCount(), 2);
    EXPECT_EQ(fresh.get<ListBox>("List1").listIndex(), -1);
}

TEST_F(FormsWindowsTest, unloadFromItsOwnHandlerIsDeferredAndTheHandlerRunsOn)
{
    form<W1>().show();
    W1& w = form<W1>();
    // QPointer becomes null when the widget is destroyed, so it shows when the window actually
    // goes.
    QPointer<QWidget> widget = w.window();
    bool ranOn = false;
    w.get<CommandButton>("Command1").onClick([&] {
        // Inside its own handler the unload takes effect for isLoaded at once, while the widget's
        // destruction waits until the event is over.
        w.unload();
        EXPECT_TRUE(w.isDiscarded());
        EXPECT_FALSE(isLoaded<W1>());
        // The discarded instance still answers its own handler.
        w.get<Label>("Label1").setCaption("仍在运行");
        EXPECT_EQ(w.get<Label>("Label1").caption(), "仍在运行");
        EXPECT_EQ(w.get<TextBox>("Text1").text(), "设计文字");
        EXPECT_FALSE(widget.isNull());
        // Showing W2 keeps a window open, so the program does not end once W1 is gone.
        form<W2>().show();
        ranOn = true;
    });
    ASSERT_TRUE(ft::click(w.get<CommandButton>("Command1")));
    EXPECT_TRUE(ranOn);
    EXPECT_EQ(W1::unloads, 1);
    EXPECT_EQ(ft::loadedNames(), QStringList{"W2"});
    EXPECT_FALSE(ft::ended());
    ft::settle();
    EXPECT_TRUE(widget.isNull()) << "the discarded window is destroyed once the event is over";
    // Referencing W1 after the deferred destruction builds a second instance with the design
    // caption.
    EXPECT_EQ(form<W1>().get<Label>("Label1").caption(), "设计标题");
    EXPECT_EQ(W1::loads, 2);
}

TEST_F(FormsWindowsTest, unloadingAWindowThatIsNotLoadedDoesNothing)
{
    form<W2>().show();
    // W1 was never referenced, so unload neither loads it nor runs its unload handler.
    unload<W1>();
    EXPECT_FALSE(isLoaded<W1>());
    EXPECT_EQ(W1::loads, 0);
    EXPECT_EQ(W1::unloads, 0);
    EXPECT_EQ(ft::loadedNames(), QStringList{"W2"});

    // Twice in a row: the second finds nothing.
    unload<W2>();
    unload<W2>();
    EXPECT_EQ(W2::unloads, 1);
    EXPECT_EQ(W2::loads, 1);
}

TEST_F(FormsWindowsTest, endClosesEverythingAtOnceAndRunsNoFurtherHandler)
{
    // The fake clock is created before the windows, so W2's timer runs on it.
    ft::FakeClock clock;
    W2::design.timer("Timer1").interval(1000);
    int ticks = 0;
    int changes = 0;
    form<W1>().show();
    form<W2>().show();
    (void)form<W3>(); // loaded, hidden
    form<W2>().get<Timer>("Timer1").onTimer([&] { ++ticks; });
    W1& w = form<W1>();
    w.get<TextBox>("Text1").onChange([&] { ++changes; });
    bool ranOn = false;
    w.get<CommandButton>("Command1").onClick([&] {
        forms::end();
        // What follows in the handler reaches no handler any more.
        w.get<TextBox>("Text1").setText("之后");
        (void)form<W3>().caption();
        // Referencing and showing W3 after end must neither load it again nor leave it listed as
        // loaded or visible.
        form<W3>().show();
        ranOn = true;
    });
    // Pointers to both shown windows, to see whether end destroyed them once events have run.
    const QPointer<QWidget> w1 = form<W1>().window(), w2 = form<W2>().window();

    ASSERT_TRUE(ft::click(w.get<CommandButton>("Command1")));
    EXPECT_TRUE(ranOn);
    EXPECT_TRUE(ft::ended());
    EXPECT_EQ(m_quit.count(), 1);
    EXPECT_TRUE(ft::loadedNames().isEmpty());
    EXPECT_TRUE(ft::visibleNames().isEmpty());
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(W1::unloads + W2::unloads + W3::unloads, 0) << "end runs no unload handler";
    EXPECT_EQ(W3::loads, 1) << "a reference after end loaded the window again";
    // Five seconds of fake time give W2's 1000 ms timer no tick after end.
    clock.advanceSeconds(5);
    EXPECT_EQ(ticks, 0);
    ft::settle();
    EXPECT_TRUE(w1.isNull());
    EXPECT_TRUE(w2.isNull());
}

struct Placement {
    int left, top, clientWidth, clientHeight;
    QPoint pos;
    QSize client;
};

TEST_F(FormsWindowsTest, positionsAndClientSizesAreInTwips)
{
    // At 15 twips per pixel, 1500, 3000 becomes (100, 200) and 4500 × 3000 becomes 300 × 200, and
    // 15 twips is one pixel. In the last row, fractions under half a pixel drop: 7 / 15 and 22 /
    // 15 give 0 and 1, 4807 / 15 = 320.47 gives 320, and 3592 / 15 = 239.47 gives 239.
    const Placement rows[] = {
        {1500, 3000, 4500, 3000, {100, 200}, {300, 200}},
        {3555, 1650, 7260, 7230, {237, 110}, {484, 482}},
        {0, 0, 15, 15, {0, 0}, {1, 1}},
        {7, 22, 4807, 3592, {0, 1}, {320, 239}},
    };
    for (const Placement& r : rows) {
        SCOPED_TRACE(::testing::Message() << r.left << "," << r.top << " " << r.clientWidth << "x" << r.clientHeight);
        ft::resetAll();
        W1::reset();
        W1::design.left = r.left;
        W1::design.top = r.top;
        W1::design.clientWidth = r.clientWidth;
        W1::design.clientHeight = r.clientHeight;
        // Read back before show, the values must be the twip values as designed.
        W1& w = form<W1>();
        EXPECT_EQ(w.left(), r.left);
        EXPECT_EQ(w.top(), r.top);
        EXPECT_EQ(w.clientWidth(), r.clientWidth);
        EXPECT_EQ(w.clientHeight(), r.clientHeight);
        w.show();
        ft::settle();
        EXPECT_EQ(w.window()->pos(), r.pos);
        // Both pos and the frame's top-left must match, so the position places the outer frame,
        // not the client area.
        EXPECT_EQ(w.window()->frameGeometry().topLeft(), r.pos);
        EXPECT_EQ(w.client()->size(), r.client);
    }
}

TEST_F(FormsWindowsTest, positionSetAtRunTimeMovesTheWindow)
{
    W1& w = form<W1>();
    w.show();
    w.setLeft(4500);
    w.setTop(750);
    ft::settle();
    EXPECT_EQ(w.left(), 4500);
    EXPECT_EQ(w.top(), 750);
    // 4500 / 15 = 300 and 750 / 15 = 50.
    EXPECT_EQ(w.window()->pos(), QPoint(300, 50));
}

TEST_F(FormsWindowsTest, aMenuBarTakesNothingFromTheClientArea)
{
    W1::design.clientWidth = 4500;
    W1::design.clientHeight = 3000;
    W1::design.menu("mnuFile", "文件");
    W1::design.menu("mnuExit", "退出").under("mnuFile");
    W1& w = form<W1>();
    w.show();
    ft::settle();
    // 4500 × 3000 twips is 300 × 200 pixels even with the menu bar, and the client area starts
    // just below the bar.
    EXPECT_EQ(w.client()->size(), QSize(300, 200));
    EXPECT_GT(w.menuBar()->height(), 0);
    EXPECT_EQ(w.client()->mapTo(w.window(), QPoint(0, 0)).y(), w.menuBar()->height());
}

TEST_F(FormsWindowsTest, captionIsTheWindowTitle)
{
    W1::design.caption = "全国会计从业资格无纸化考试练习系统";
    W1& w = form<W1>();
    EXPECT_EQ(w.caption(), "全国会计从业资格无纸化考试练习系统");
    EXPECT_EQ(w.window()->windowTitle(), "全国会计从业资格无纸化考试练习系统");
    w.setCaption("第一章  总论");
    EXPECT_EQ(w.caption(), "第一章  总论");
    EXPECT_EQ(w.window()->windowTitle(), "第一章  总论");
}

TEST_F(FormsWindowsTest, borderStyles)
{
    struct Row {
        const char* what;
        BorderStyle border;
        bool minButton, maxButton;
        bool resizable, hasMin, hasMax;
    };
    const Row rows[] = {
        {"sizable", BorderStyle::Sizable, true, true, true, true, true},
        {"fixed single without min and max", BorderStyle::FixedSingle, false, false, false, false, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        ft::resetAll();
        W1::reset();
        W1::design.border = r.border;
        W1::design.minButton = r.minButton;
        W1::design.maxButton = r.maxButton;
        W1& w = form<W1>();
        w.show();
        ft::settle();
        EXPECT_EQ(w.borderStyle(), r.border);
        const QWidget* win = w.window();
        // Resizable means minimum and maximum size differ; a fixed window has them equal.
        EXPECT_EQ(win->minimumSize() != win->maximumSize(), r.resizable);
        const Qt::WindowFlags f = win->windowFlags();
        EXPECT_EQ(f.testFlag(Qt::WindowMinimizeButtonHint), r.hasMin);
        EXPECT_EQ(f.testFlag(Qt::WindowMaximizeButtonHint), r.hasMax);
        // Every border style keeps the close button and the title.
        EXPECT_TRUE(f.testFlag(Qt::WindowCloseButtonHint));
        EXPECT_TRUE(f.testFlag(Qt::WindowTitleHint));
        // The border changes the client size in neither row.
        EXPECT_EQ(w.client()->size(), QSize(320, 240));
    }
}

TEST_F(FormsWindowsTest, theKeyboardStartsAtTheLowestTabIndexEvenInsideAFrame)
{
    W2::design.button("Command1").at(120, 120, 1200, 400).caption("前").tabIndex(2);
    W2::design.frame("Frame1").at(120, 600, 3000, 1500).caption("框");
    W2::design.option("Option1").in("Frame1").at(120, 300, 1200, 300).caption("甲").tabIndex(1);
    // Tab indexes: Command2 is 0 but disabled, Option1 is 1 inside Frame1, and Command1 is 2.
    W2::design.button("Command2").at(120, 2200, 1200, 400).caption("后").tabIndex(0).disabled();
    form<W2>().show();
    ft::settle();
    // The disabled lowest index is passed over for the next one, which sits in the frame.
    EXPECT_EQ(form<W2>().window()->focusWidget(), form<W2>().findControl("Option1")->widget());
}
