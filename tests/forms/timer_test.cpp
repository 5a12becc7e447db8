/*
 * Checks timers driven by a fake clock. The tests cover how many ticks an interval yields over
 * time, enabled and interval changed at run time, and ticking while the window is hidden. They
 * also cover timers stopping with an unloaded window, coming back from the design on rebuild, and
 * tick handlers that stop their timer or unload their window. The fixture designs W1 with a 1000
 * ms timer, a 300 ms timer and a disabled one. Its onLoad attaches to each a handler that appends
 * the timer's name to m_ticks, so every load, including a rebuild, reports ticks the same way.
 */
#include "fixture.h"

using namespace forms;
namespace ft = forms::testing;
using conformance::W1;
using conformance::W2;

namespace {

class FormsTimerTest : public conformance::FormsTest {
protected:
    void SetUp() override
    {
        FormsTest::SetUp();
        W1::design.timer("Timer1").interval(1000);
        W1::design.timer("Fast").interval(300);
        W1::design.timer("Off").interval(1000).disabled();
        W1::onLoad = [this](W1& w) {
            for (const char* n : {"Timer1", "Fast", "Off"})
                w.get<Timer>(n).onTimer([this, n] { m_ticks << n; });
        };
    }
    Timer& timer(const char* n) { return form<W1>().get<Timer>(n); }
    int ticksOf(const char* n) const { return static_cast<int>(m_ticks.count(n)); }
    ft::FakeClock m_clock; // before any window, so no timer starts a real one
    // Timer names in the order their ticks ran; ticksOf counts one name.
    QStringList m_ticks;
};

} // namespace

TEST_F(FormsTimerTest, ticksAsOftenAsItsIntervalFitsWhileEnabled)
{
    form<W1>().show();
    EXPECT_EQ(timer("Timer1").interval(), 1000);
    m_clock.advanceSeconds(3);
    EXPECT_EQ(ticksOf("Timer1"), 3);
    // 3000 ms holds 3000 / 1000 = 3 ticks of Timer1 and 3000 / 300 = 10 of Fast.
    EXPECT_EQ(ticksOf("Fast"), 10);
    EXPECT_EQ(ticksOf("Off"), 0);
    m_clock.advance(200);
    // At 3200 ms, Fast's eleventh tick, due at 3300, has not come; the next 100 ms reaches it.
    EXPECT_EQ(ticksOf("Fast"), 10);
    m_clock.advance(100);
    EXPECT_EQ(ticksOf("Fast"), 11) << "elapsed time carries over between advances";
    // The list has Timer1's first tick ahead of Fast's ticks at 300, 600 and 900 ms, then Timer1's
    // second tick.
    EXPECT_EQ(m_ticks.mid(0, 5), (QStringList{"Timer1", "Fast", "Fast", "Fast", "Timer1"}));
}

TEST_F(FormsTimerTest, enabledAndIntervalAtRunTime)
{
    (void)form<W1>();
    timer("Off").setEnabled(true);
    timer("Timer1").setEnabled(false);
    timer("Fast").setInterval(0);
    m_clock.advanceSeconds(2);
    // Off, turned on, ticks 2000 / 1000 = 2 times in two seconds; Timer1, turned off, ticks none.
    EXPECT_EQ(ticksOf("Off"), 2);
    EXPECT_EQ(ticksOf("Timer1"), 0);
    EXPECT_EQ(ticksOf("Fast"), 0) << "interval 0 never ticks";
    // Interval 0 stopped Fast without disabling it. An interval of 500 now gives 1000 / 500 = 2
    // ticks in the next second.
    timer("Fast").setInterval(500);
    m_clock.advanceSeconds(1);
    EXPECT_EQ(ticksOf("Fast"), 2);
    EXPECT_EQ(timer("Fast").interval(), 500);
    EXPECT_TRUE(timer("Off").enabled());
}

TEST_F(FormsTimerTest, ticksWhileItsWindowIsHidden)
{
    (void)form<W1>(); // loaded, never shown
    m_clock.advanceSeconds(1);
    EXPECT_EQ(ticksOf("Timer1"), 1);
    // W2 is shown first, so hiding W1 leaves a window open, and the hidden W1's timer keeps
    // ticking.
    form<W2>().show();
    form<W1>().show();
    form<W1>().hide();
    m_clock.advanceSeconds(1);
    EXPECT_EQ(ticksOf("Timer1"), 2);
}

TEST_F(FormsTimerTest, diesWithItsWindowAndARebuiltWindowHasItsDesignTimer)
{
    form<W2>().show();
    // timer() loads W1, and Fast is disabled, so only Timer1 ticks in the first second.
    timer("Fast").setEnabled(false);
    m_clock.advanceSeconds(1);
    unload<W1>();
    m_clock.advanceSeconds(5);
    EXPECT_EQ(ticksOf("Timer1"), 1);
    ft::settle();
    m_clock.advanceSeconds(5);
    // No tick comes after the unload, neither at once nor after pending events have run.
    EXPECT_EQ(ticksOf("Timer1"), 1);

    (void)form<W1>();
    EXPECT_TRUE(timer("Fast").enabled()) << "rebuilt from the design";
    m_clock.advanceSeconds(1);
    EXPECT_EQ(ticksOf("Timer1"), 2);
    // Rebuilt from the design, Fast ticks 1000 / 300 = 3 times in one second, with none before.
    EXPECT_EQ(ticksOf("Fast"), 3);
}

TEST_F(FormsTimerTest, aTickMayStopItsTimerOrUnloadItsWindow)
{
    form<W2>().show();
    (void)form<W1>();
    int fast = 0;
    // These handlers replace the ones onLoad attached, so m_ticks is not used here.
    timer("Fast").onTimer([&] {
        if (++fast == 2)
            timer("Fast").setEnabled(false);
    });
    int slow = 0;
    timer("Timer1").onTimer([&] {
        if (++slow == 2)
            form<W1>().unload();
    });
    // Fast stops itself after its second tick, within the first second. Timer1 unloads W1 at its
    // second tick, at 2000 ms. Neither timer ticks in the remaining time.
    m_clock.advanceSeconds(4);
    EXPECT_EQ(fast, 2);
    EXPECT_EQ(slow, 2);
    EXPECT_FALSE(isLoaded<W1>());
    // W2 stays shown, so unloading W1 from its own timer does not end the program.
    EXPECT_FALSE(ft::ended());
}
