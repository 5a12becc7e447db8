/*
 * Tests the alarm window shown over an empty underlying page: its design, and that closing it by
 * its button or by the close box unloads it. SetUp shows the page before the alarm, so
 * visibleNames lists "Page" first.
 */
#include "shell/form17_time_alarm.h"

#include "forms/testing/testing.h"

#include "shell_stand_ins.h"

#include <gtest/gtest.h>

using namespace forms;
namespace ft = forms::testing;
using shell::TimeAlarm;

namespace {

// The page under the window, on screen.
using Page = standins::UnderlyingPage;

class TimeAlarmTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ft::resetAll();
        form<Page>().show();
        alarm().show();
    }
    void TearDown() override { ft::resetAll(); }
    TimeAlarm& alarm() { return form<TimeAlarm>(); }
    ft::QuitRecorder m_quit;
};

} // namespace

TEST_F(TimeAlarmTest, warnsOfTheLastFiveMinutes)
{
    EXPECT_EQ(alarm().caption(), "报警");
    EXPECT_EQ(alarm().clientWidth(), 3960);
    EXPECT_EQ(alarm().clientHeight(), 1980);
    EXPECT_EQ(alarm().Label1.caption(), "  考试时间还有最后5分钟！");
    EXPECT_EQ(alarm().Label1.fontName(), "宋体");
    EXPECT_EQ(alarm().Command1.caption(), "关闭窗口");
    EXPECT_TRUE(ft::reachable(alarm().Command1));
}

TEST_F(TimeAlarmTest, closingUnloadsItAndTheNextAlarmLoadsItAfresh)
{
    for (bool byCloseBox : {false, true}) {
        SCOPED_TRACE(byCloseBox ? "close box" : "关闭窗口");
        // The changed caption is back to its design text after the next show, which proves the
        // window was unloaded and not just hidden.
        alarm().Label1.setCaption("changed");
        if (byCloseBox)
            ASSERT_TRUE(ft::closeBox(alarm()));
        else
            ASSERT_TRUE(ft::click(alarm().Command1));
        // Lets the unload that the close started finish before checking.
        ft::settle();
        EXPECT_FALSE(isLoaded<TimeAlarm>());
        EXPECT_EQ(ft::visibleNames(), QStringList{"Page"});
        EXPECT_FALSE(ft::ended());
        // The alarm minute comes again.
        alarm().show();
        EXPECT_EQ(alarm().Label1.caption(), "  考试时间还有最后5分钟！");
        EXPECT_EQ(ft::visibleNames(), (QStringList{"Page", "Form17"}));
    }
    // Showing it while it is on screen changes nothing.
    alarm().show();
    EXPECT_EQ(ft::visibleNames(), (QStringList{"Page", "Form17"}));
}
