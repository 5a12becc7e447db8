/*
 * Checks command buttons. The caption reaches the QPushButton text. A click runs the handler only
 * while the button is visible and enabled. BackColor is stored for every button but painted only
 * in the graphical style. A graphical caption is drawn in black. Design font names and point sizes
 * map to installed families and pixel sizes. Tab indexes order both the focus chain and the first
 * focus. The fixture's tab indexes put Command2 first, then Command3, Command1 and Text1, with
 * Command4 last because it has no index set.
 */
#include "fixture.h"

#include <QApplication>
#include <QFontInfo>
#include <QPushButton>

using namespace forms;
namespace ft = forms::testing;
using conformance::pixelOf;
using conformance::W1;

namespace {

class FormsCommandButtonTest : public conformance::FormsTest {
protected:
    void SetUp() override
    {
        FormsTest::SetUp();
        W1::design.button("Command1").at(120, 120, 1200, 450).caption("考试大纲").tabIndex(2);
        // Command2 and Command3 share the back colour 0xFF0000 but differ only in graphical(),
        // which decides whether that colour is painted.
        W1::design.button("Command2").at(1500, 120, 1200, 450).caption("退出").graphical().back(0xFF0000).tabIndex(0);
        W1::design.button("Command3").at(2900, 120, 1200, 450).caption("取消").back(0xFF0000).tabIndex(1);
        W1::design.textBox("Text1").at(120, 900, 2400, 300).tabIndex(3);
        W1::design.button("Command4").at(120, 1500, 1200, 450).caption("提交").font("楷体_GB2312", 12, true, true);
    }
    W1& w() { return form<W1>(); }
    CommandButton& button(const char* n) { return w().get<CommandButton>(n); }
};

// The controls' object names along the focus chain from `from`, as Tab visits them.
QStringList tabOrder(QWidget* from, int count)
{
    QStringList names;
    // Walks nextInFocusChain from `from` and keeps only widgets that take Tab focus and carry an
    // object name, so unnamed inner widgets are skipped.
    for (QWidget* w = from; names.size() < count; w = w->nextInFocusChain()) {
        if (w->focusPolicy() & Qt::TabFocus && !w->objectName().isEmpty())
            names << w->objectName();
        // Stops when the chain is about to wrap back to `from`, so a chain shorter than count ends
        // instead of repeating names.
        if (w->nextInFocusChain() == from)
            break;
    }
    return names;
}

} // namespace

TEST_F(FormsCommandButtonTest, captionAsDesignedAndAsSet)
{
    // The cast relies on a command button's widget being a QPushButton.
    auto* widget = static_cast<QPushButton*>(button("Command1").widget());
    EXPECT_EQ(button("Command1").caption(), "考试大纲");
    EXPECT_EQ(widget->text(), "考试大纲");
    button("Command1").setCaption("下一题");
    EXPECT_EQ(button("Command1").caption(), "下一题");
    EXPECT_EQ(widget->text(), "下一题");
}

TEST_F(FormsCommandButtonTest, clickRunsTheHandlerOnlyWhileTheUserCanReachTheButton)
{
    struct Row {
        const char* what;
        bool visible, enabled, accepted;
    };
    const Row rows[] = {
        {"visible and enabled", true, true, true},
        {"hidden", false, true, false},
        {"disabled", true, false, false},
        {"hidden and disabled", false, false, false},
    };
    w().show();
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        int clicks = 0;
        CommandButton& b = button("Command1");
        b.onClick([&] { ++clicks; });
        b.setVisible(r.visible);
        b.setEnabled(r.enabled);
        EXPECT_EQ(b.visible(), r.visible);
        EXPECT_EQ(b.enabled(), r.enabled);
        EXPECT_EQ(b.widget()->isVisible(), r.visible);
        EXPECT_EQ(b.widget()->isEnabled(), r.enabled);
        // ft::click returns whether the click was accepted; a rejected click must not reach the
        // handler.
        EXPECT_EQ(ft::click(b), r.accepted);
        EXPECT_EQ(clicks, r.accepted ? 1 : 0);
    }
}

TEST_F(FormsCommandButtonTest, backColorIsPaintedOnlyInTheGraphicalStyle)
{
    w().show();
    // Both store the colour as set.
    EXPECT_EQ(button("Command2").backColor(), 0xFF0000u);
    EXPECT_EQ(button("Command3").backColor(), 0xFF0000u);
    EXPECT_TRUE(button("Command2").graphical());
    EXPECT_FALSE(button("Command3").graphical());

    // A point inside the bevel, clear of the caption.
    const QPoint face(6, 6);
    // Command2's 0xFF0000 is BGR, so the graphical button paints pure blue (0,0,255).
    EXPECT_EQ(pixelOf(button("Command2").widget(), face), QColor(0, 0, 255));
    const QColor standard = pixelOf(button("Command3").widget(), face);
    // A blue-minus-red difference below 20 shows the standard button did not take on its blue
    // BackColor.
    EXPECT_LT(standard.blue() - standard.red(), 20) << "a standard button painted its BackColor";

    // A colour set at run time is painted too.
    button("Command2").setBackColor(0xC0FFFF);
    EXPECT_EQ(pixelOf(button("Command2").widget(), face), QColor(255, 255, 192));
}

TEST_F(FormsCommandButtonTest, graphicalCaptionIsPaintedInTheButtonTextColour)
{
    // The full-block caption makes the glyphs cover many pixels, so the scan along the middle row
    // can find the black caption colour against the white face.
    W1::design.button("Command5").at(120, 2100, 1200, 450).caption("██").graphical().back(0xFFFFFF);
    w().show();
    const QImage img = button("Command5").widget()->grab().toImage();
    bool sawText = false;
    for (int x = 0; x < img.width(); ++x)
        sawText |= img.pixelColor(x, img.height() / 2) == QColor(0, 0, 0);
    EXPECT_TRUE(sawText);
}

TEST_F(FormsCommandButtonTest, fontByNameSizeBoldAndUnderline)
{
    CommandButton& b = button("Command4");
    EXPECT_EQ(b.fontName(), "楷体_GB2312");
    EXPECT_EQ(b.fontSize(), 12);
    EXPECT_TRUE(b.fontBold());
    EXPECT_TRUE(b.fontUnderline());
    const QFont f = b.widget()->font();
    EXPECT_EQ(QFontInfo(f).family(), "AR PL UKai CN");
    // 12 points become 16 pixels and 9 points become 12 pixels, a ratio of 4/3.
    EXPECT_EQ(f.pixelSize(), 16);
    EXPECT_TRUE(f.bold());
    EXPECT_TRUE(f.underline());

    b.setFontName("黑体");
    b.setFontSize(9);
    b.setFontBold(false);
    b.setFontUnderline(false);
    const QFont g = b.widget()->font();
    EXPECT_EQ(QFontInfo(g).family(), "Noto Sans CJK SC");
    EXPECT_EQ(g.pixelSize(), 12);
    EXPECT_FALSE(g.bold());
    EXPECT_FALSE(g.underline());
}

TEST_F(FormsCommandButtonTest, tabIndexOrdersTheFocusAndTheFirstFocus)
{
    EXPECT_EQ(button("Command1").tabIndex(), 2);
    EXPECT_EQ(tabOrder(button("Command2").widget(), 5),
              (QStringList{"Command2", "Command3", "Command1", "Text1", "Command4"}));
    w().show();
    // settle lets pending events run so focus has been assigned before it is checked.
    ft::settle();
    EXPECT_EQ(QApplication::focusWidget(), button("Command2").widget()) << "focus starts at tab index 0";
}
