/*
 * Checks what the close box and the handlers do to the program's windows. By default the close box
 * unloads the window, but a window can handle it itself through W1::onCloseBox. The program ends,
 * with exactly one quit recorded, only when no window is visible once the outermost event has
 * returned. A loaded but hidden window does not keep the program running. The fixture gives W1 a
 * button whose click runs each row's handler and an option whose Click can run nested inside that
 * handler.
 */
#include "fixture.h"

using namespace forms;
namespace ft = forms::testing;
using conformance::W1;
using conformance::W2;
using conformance::W3;

namespace {

class FormsCloseBoxTest : public conformance::FormsTest {
protected:
    void SetUp() override
    {
        FormsTest::SetUp();
        // The designs are written before the first form<W1>() reference, since a window takes its
        // design when it is created.
        W1::design.button("Command1").at(120, 120, 1200, 400).caption("返回");
        W1::design.option("Option1").at(120, 600, 1200, 300).caption("甲");
    }
    CommandButton& button1() { return form<W1>().get<CommandButton>("Command1"); }
    // m_quit lives for the whole test, so rows that share it compare against the count taken
    // before they act.
    ft::QuitRecorder m_quit;
};

} // namespace

TEST_F(FormsCloseBoxTest, closeBoxUnloadsByDefault)
{
    form<W1>().show();
    form<W2>().show();
    // closeBox returns whether the window had a close box to use; it fails for a window that is
    // not shown.
    ASSERT_TRUE(ft::closeBox(form<W1>()));
    EXPECT_FALSE(isLoaded<W1>());
    EXPECT_EQ(W1::unloads, 1);
    EXPECT_EQ(ft::visibleNames(), QStringList{"W2"});
    EXPECT_FALSE(ft::ended());
    EXPECT_EQ(m_quit.count(), 0);
}

TEST_F(FormsCloseBoxTest, aWindowMayAnswerItsCloseBoxItself)
{
    // The hook hides the window instead of unloading it, so W1 stays loaded and its unload count
    // stays 0.
    W1::onCloseBox = [](W1& w) {
        w.hide();
        form<W2>().show();
    };
    form<W1>().show();
    ASSERT_TRUE(ft::closeBox(form<W1>()));
    EXPECT_TRUE(isLoaded<W1>());
    EXPECT_EQ(W1::unloads, 0);
    EXPECT_EQ(ft::visibleNames(), QStringList{"W2"});
    EXPECT_FALSE(ft::ended());
}

TEST_F(FormsCloseBoxTest, programEndsWhenTheLastVisibleWindowGoesAtTheEndOfTheOutermostEvent)
{
    struct Row {
        const char* what;
        std::function<void()> handler; // runs as the click of W1's Command1
        bool ends;
    };
    const Row rows[] = {
        {"hide the only window", [] { form<W1>().hide(); }, true},
        {"unload the only window", [] { form<W1>().unload(); }, true},
        {"unload while another is loaded but hidden", [] { (void)form<W3>(); form<W1>().unload(); }, true},
        {"hide one, show another", [] { form<W1>().hide(); form<W2>().show(); }, false},
        {"unload one, show another for the first time", [] { form<W1>().unload(); form<W2>().show(); }, false},
        {"show another, then unload this one", [] { form<W2>().show(); form<W1>().unload(); }, false},
        {"hide, let a nested event run, then show another",
         [] {
             form<W1>().hide();
             form<W1>().get<OptionButton>("Option1").setValue(true); // its Click runs nested
             form<W2>().show();
         },
         false},
        {"hide, then show the same window again", [] { form<W1>().hide(); form<W1>().show(); }, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        ft::resetAll();
        W1::unloads = 0;
        const int quitsBefore = m_quit.count();
        form<W1>().show();
        bool nestedSawEnd = false;
        // Records whether the program had already ended while the nested Click ran. Ending must
        // wait until the outer click returns, so this must stay false in every row.
        form<W1>().get<OptionButton>("Option1").onClick([&] { nestedSawEnd = ft::ended(); });
        button1().onClick(r.handler);
        ASSERT_TRUE(ft::click(button1()));
        EXPECT_EQ(ft::ended(), r.ends);
        // Quits are counted against quitsBefore because m_quit keeps counting across the rows.
        EXPECT_EQ(m_quit.count() - quitsBefore, r.ends ? 1 : 0);
        EXPECT_FALSE(nestedSawEnd) << "the program ended inside a nested event";
    }
}

TEST_F(FormsCloseBoxTest, closingTheLastVisibleWindowEndsTheProgramOnce)
{
    form<W1>().show();
    (void)form<W2>(); // loaded, never shown: does not keep the program alive
    ASSERT_TRUE(ft::closeBox(form<W1>()));
    EXPECT_TRUE(ft::ended());
    EXPECT_TRUE(forms::hasEnded());
    EXPECT_EQ(m_quit.count(), 1);
    // Ending the program leaves no window loaded, yet W2's formUnload hook is not counted.
    EXPECT_TRUE(ft::loadedNames().isEmpty());
    EXPECT_EQ(W2::unloads, 0);
}

TEST_F(FormsCloseBoxTest, closingOneOfTwoWindowsDoesNotEnd)
{
    form<W1>().show();
    form<W2>().show();
    ASSERT_TRUE(ft::closeBox(form<W2>()));
    EXPECT_FALSE(ft::ended());
    ASSERT_TRUE(ft::closeBox(form<W1>()));
    EXPECT_TRUE(ft::ended());
    EXPECT_EQ(m_quit.count(), 1);
}

TEST_F(FormsCloseBoxTest, aHiddenWindowHasNoCloseBoxToUse)
{
    (void)form<W1>();
    // A window that is loaded but never shown refuses the close box and records a reason, and it
    // stays loaded.
    EXPECT_FALSE(ft::closeBox(form<W1>()));
    EXPECT_FALSE(ft::lastRefusal().isEmpty());
    EXPECT_TRUE(isLoaded<W1>());
}
