/*
 * Checks the main menu as the start window shows it: its size and place, the row of activity
 * buttons with their fonts and colours, and the lines drawn round them. It also checks the two
 * link labels that hand an address to the shell and the two ways of ending the program. Each test
 * starts with the start window shown and ends with a reset. kButtons keeps each button's expected
 * design values in one row, so the geometry, colour and font checks run once per button.
 */
#include "shell/form59_main_menu.h"

#include "app/application.h"
#include "shell/settings.h"

#include "forms/testing/testing.h"

#include <QFontInfo>
#include <QWidget>

#include <gtest/gtest.h>

using namespace forms;
namespace ft = forms::testing;
using shell::MainMenu;

namespace {

class MainMenuTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ft::resetAll();
        app::showStartWindow();
    }
    void TearDown() override { ft::resetAll(); }
    MainMenu& menu() { return form<MainMenu>(); }
    // Read by the exit tests, which expect exactly one quit.
    ft::QuitRecorder m_quit;
};

struct ButtonRow {
    const char* name;
    const char* caption;
    int left, top, width, height;
    Color back;
    double fontSize;
};

// The four activity buttons share top 6000 and size 1095 by 495, stepping 1200 to the right from
// 1080 to 4680; 退出 sits lower, is smaller and uses a 9-point font.
const ButtonRow kButtons[] = {
    {"Command5", "考试大纲", 1080, 6000, 1095, 495, 0xC0FFFF, 12},
    {"Command1", "考点练习", 2280, 6000, 1095, 495, 0xC0FFFF, 12},
    {"Command2", "单元通关", 3480, 6000, 1095, 495, 0xC0FFFF, 12},
    {"Command4", "模拟考试", 4680, 6000, 1095, 495, 0xC0FFFF, 12},
    {"Command3", "退出", 6240, 6600, 735, 375, 0x80FF, 9},
};

} // namespace

TEST_F(MainMenuTest, startShowsTheMenuAloneAsDesigned)
{
    EXPECT_EQ(ft::loadedNames(), QStringList{"Form59"});
    EXPECT_EQ(ft::visibleNames(), QStringList{"Form59"});
    EXPECT_EQ(menu().caption(), "全国会计从业资格无纸化考试练习系统");
    EXPECT_EQ(menu().window()->windowTitle(), "全国会计从业资格无纸化考试练习系统");
    EXPECT_EQ(menu().clientWidth(), 7260);
    EXPECT_EQ(menu().clientHeight(), 7230);
    EXPECT_EQ(menu().left(), 3555);
    EXPECT_EQ(menu().top(), 1650);
    // The expected pixels follow from the design size: 7260 and 7230 divided by 15 give 484 and
    // 482.
    EXPECT_EQ(menu().client()->size(), QSize(484, 482));
    EXPECT_EQ(menu().borderStyle(), BorderStyle::Sizable);
}

TEST_F(MainMenuTest, buttonsStandInOneRowWithKaiCaptions)
{
    for (const ButtonRow& row : kButtons) {
        SCOPED_TRACE(row.name);
        auto* b = dynamic_cast<CommandButton*>(menu().findControl(row.name));
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->caption(), QString::fromUtf8(row.caption));
        EXPECT_EQ(QRect(b->left(), b->top(), b->width(), b->height()),
                  QRect(row.left, row.top, row.width, row.height));
        // The same rectangle is checked again on the widget in pixels, so the stored design values
        // and the placed widget must agree.
        EXPECT_EQ(b->widget()->geometry(), QRect(toPixels(row.left), toPixels(row.top), toPixels(row.width),
                                                 toPixels(row.height)));
        EXPECT_TRUE(b->graphical());
        EXPECT_EQ(b->backColor(), row.back);
        EXPECT_EQ(b->widget()->palette().color(QPalette::Button), toQColor(row.back));
        EXPECT_EQ(b->fontName(), "楷体_GB2312");
        EXPECT_EQ(b->fontSize(), row.fontSize);
        // QFontInfo reports the family actually resolved for the widget's font, which can differ
        // from the design font name checked just above.
        EXPECT_EQ(QFontInfo(b->widget()->font()).family(), "AR PL UKai CN");
        EXPECT_TRUE(ft::reachable(*b)) << ft::whyUnreachable(*b).toStdString();
    }
}

TEST_F(MainMenuTest, linkLabelsShowAddressesAndOpenThemThroughTheShell)
{
    ft::ShellRecorder shellOpen;
    EXPECT_EQ(menu().Label2.caption(), "青禾网址：" + shell::contactWebAddress());
    EXPECT_EQ(menu().Label5.caption(), "联系邮箱：" + shell::contactMailAddress());
    EXPECT_EQ(menu().Label2.backColor(), 0xFFC0C0u);
    EXPECT_EQ(menu().Label2.foreColor(), 0xFF0000u);
    EXPECT_EQ(menu().Label5.foreColor(), 0xC00000u);
    EXPECT_TRUE(menu().Label2.fontUnderline());
    EXPECT_EQ(QFontInfo(menu().Label2.widget()->font()).family(), "AR PL UMing CN");
    EXPECT_EQ(menu().Label2.widget()->cursor().shape(), Qt::PointingHandCursor);

    ASSERT_TRUE(ft::click(menu().Label2));
    ASSERT_TRUE(ft::click(menu().Label5));
    EXPECT_EQ(shellOpen.opened(), (QStringList{"http://" + shell::contactWebAddress(),
                                               "mailto:" + shell::contactMailAddress()}));
    // The menu stays as it was.
    EXPECT_EQ(ft::visibleNames(), QStringList{"Form59"});
    EXPECT_FALSE(ft::ended());
}

TEST_F(MainMenuTest, addressesAreNotSchemed)
{
    // The captions show the bare addresses, so neither may carry a scheme of its own; a web
    // address containing "://" would be opened with two schemes.
    EXPECT_FALSE(shell::contactWebAddress().contains("://"));
    EXPECT_TRUE(shell::contactMailAddress().contains('@'));
}

TEST_F(MainMenuTest, exitEndsTheProgramAtOnce)
{
    ASSERT_TRUE(ft::click(menu().Command3));
    EXPECT_TRUE(ft::ended());
    EXPECT_EQ(m_quit.count(), 1);
    // Exit also unloads every form, so nothing stays loaded after the quit.
    EXPECT_TRUE(ft::loadedNames().isEmpty());
}

TEST_F(MainMenuTest, closeBoxOfTheLastWindowEndsTheProgram)
{
    ASSERT_TRUE(ft::closeBox(menu()));
    EXPECT_TRUE(ft::ended());
    EXPECT_EQ(m_quit.count(), 1);
}

TEST_F(MainMenuTest, reloadedMenuLooksExactlyAsAtStart)
{
    menu().Command1.setBackColor(0x00FF00);
    menu().Label2.setCaption("x");
    unload<MainMenu>();
    EXPECT_FALSE(isLoaded<MainMenu>());
    // Changes made before the unload are gone: reading the menu loads it again from design values,
    // and the reload leaves it hidden.
    EXPECT_EQ(menu().Command1.backColor(), 0xC0FFFFu);
    EXPECT_EQ(menu().Label2.caption(), "青禾网址：" + shell::contactWebAddress());
    EXPECT_FALSE(menu().isVisible());
}

TEST_F(MainMenuTest, linesFrameTheActivityButtons)
{
    const struct {
        const char* name;
        int x1, y1, x2, y2;
    } lines[] = {
        {"Line1", 0, 0, 7920, 0},
        {"Line2", 960, 5760, 5880, 5760},
        {"Line3", 5880, 5760, 5880, 6720},
        {"Line4", 960, 6720, 5880, 6720},
        {"Line5", 960, 5760, 960, 6720},
    };
    for (const auto& l : lines) {
        SCOPED_TRACE(l.name);
        auto* line = dynamic_cast<Line*>(menu().findControl(l.name));
        ASSERT_NE(line, nullptr);
        // Building a QRect from the two end points compares both points in one check.
        EXPECT_EQ(QRect(QPoint(line->x1(), line->y1()), QPoint(line->x2(), line->y2())),
                  QRect(QPoint(l.x1, l.y1), QPoint(l.x2, l.y2)));
        EXPECT_TRUE(line->visible());
    }
    EXPECT_EQ(menu().Image1.width(), 7230);
    EXPECT_EQ(menu().Image1.height(), 7230);
    EXPECT_FALSE(menu().Image1.picture().isEmpty());
}
