/*
 * Checks control and window colours. Any colour, including system colour values, reads back
 * exactly as it was set. Design colours stay available after run-time changes. Values are stored
 * as BGR, so 0xFF0000 paints blue. Pixels are grabbed from the rendered widgets to confirm what
 * the user actually sees, for controls and for the window's client area.
 */
#include "fixture.h"

#include <QLineEdit>

using namespace forms;
namespace ft = forms::testing;
using conformance::pixelOf;
using conformance::W1;

namespace {

class FormsColourTest : public conformance::FormsTest {
protected:
    void SetUp() override
    {
        FormsTest::SetUp();
        // The window's design back colour is the system button-face value, as
        // colorText(sys::ButtonFace) giving "&H8000000F&" below shows.
        W1::design.backColor = 0x8000000F;
        W1::design.label("Label1").at(120, 120, 1500, 600).back(0xC0FFFF).fore(0x800000);
        W1::design.textBox("Text1").at(120, 900, 1500, 600).multiLine();
        W1::design.option("Option1").at(120, 1800, 1500, 300).back(0xFFC0C0);
        W1::design.button("Command1").at(120, 2400, 1500, 450).back(0x80FF).graphical();
    }
    W1& w() { return form<W1>(); }
};

// Mixes plain BGR values with system colour values; every one must survive a round trip unchanged.
const Color kColours[] = {0x000000, 0xFFFFFF, 0xFF0000, 0x00FF00, 0x0000FF, 0xC0FFFF, 0x80FF, 0xE0E0E0,
                          sys::ButtonFace, sys::WindowBackground, sys::WindowText, sys::ButtonText, sys::Highlight,
                          0x80000018};

} // namespace

TEST_F(FormsColourTest, coloursReadBackExactlyAsSetSystemColoursIncluded)
{
    for (Color c : kColours) {
        SCOPED_TRACE(colorText(c).toStdString());
        for (const char* n : {"Label1", "Text1", "Option1", "Command1"}) {
            Control& ctl = *w().findControl(n);
            ctl.setBackColor(c);
            ctl.setForeColor(c);
            EXPECT_EQ(ctl.backColor(), c) << n;
            EXPECT_EQ(ctl.foreColor(), c) << n;
        }
        w().setBackColor(c);
        EXPECT_EQ(w().backColor(), c);
    }
}

TEST_F(FormsColourTest, designColoursAreKeptAfterChanges)
{
    // Controls without a design fore colour default to a system colour. Text1 defaults to the
    // window background and text colours, and the option and the button default to ButtonText.
    const struct {
        const char* name;
        Color back, fore;
    } rows[] = {
        {"Label1", 0xC0FFFF, 0x800000},
        {"Text1", sys::WindowBackground, sys::WindowText},
        {"Option1", 0xFFC0C0, sys::ButtonText},
        {"Command1", 0x80FF, sys::ButtonText},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        Control& c = *w().findControl(r.name);
        EXPECT_EQ(c.backColor(), r.back);
        EXPECT_EQ(c.foreColor(), r.fore);
        c.setBackColor(0x123456);
        c.setForeColor(0x654321);
        EXPECT_EQ(c.designBackColor(), r.back);
        EXPECT_EQ(c.designForeColor(), r.fore);
        // Setting a control back to its design colour restores the original reading.
        c.setBackColor(c.designBackColor());
        EXPECT_EQ(c.backColor(), r.back);
    }
}

TEST_F(FormsColourTest, theValueIsBgrSoHFF0000PaintsBlue)
{
    // toQColor reads the low byte as red and the high byte as blue. For example, 0x80FF gives red
    // 0xFF, green 0x80 and blue 0, which is (255,128,0). colorText writes the hex value between
    // "&H" and "&".
    EXPECT_EQ(toQColor(0xFF0000), QColor(0, 0, 255));
    EXPECT_EQ(toQColor(0x0000FF), QColor(255, 0, 0));
    EXPECT_EQ(toQColor(0xC0FFFF), QColor(255, 255, 192));
    EXPECT_EQ(toQColor(0x80FF), QColor(255, 128, 0));
    EXPECT_EQ(colorText(0xC0FFFF), "&HC0FFFF&");
    EXPECT_EQ(colorText(sys::ButtonFace), "&H8000000F&");

    w().show();
    struct Row {
        Color c;
        QColor painted;
    };
    // sys::WindowBackground is expected to paint pure white.
    const Row rows[] = {
        {0xFF0000, QColor(0, 0, 255)},
        {0x0000FF, QColor(255, 0, 0)},
        {0xC0FFFF, QColor(255, 255, 192)},
        {sys::ButtonFace, toQColor(sys::ButtonFace)},
        {sys::WindowBackground, QColor(255, 255, 255)},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(colorText(r.c).toStdString());
        w().findControl("Label1")->setBackColor(r.c);
        w().findControl("Text1")->setBackColor(r.c);
        w().setBackColor(r.c);
        // The sample points lie inside each widget, away from any caption or text.
        EXPECT_EQ(pixelOf(w().findControl("Label1")->widget(), QPoint(50, 20)), r.painted) << "label";
        EXPECT_EQ(pixelOf(w().findControl("Text1")->widget(), QPoint(50, 25)), r.painted) << "text box";
        EXPECT_EQ(pixelOf(w().client(), QPoint(300, 220)), r.painted) << "window";
    }
}

TEST_F(FormsColourTest, designBackColourOfTheWindowIsPainted)
{
    // Changing the design after SetUp still takes effect, because form<W1>() has not been
    // referenced yet.
    W1::design.backColor = 0xFFC0C0;
    w().show();
    EXPECT_EQ(w().backColor(), 0xFFC0C0u);
    // 0xFFC0C0 as BGR is red 0xC0, green 0xC0 and blue 0xFF.
    EXPECT_EQ(pixelOf(w().client(), QPoint(300, 220)), QColor(0xC0, 0xC0, 0xFF));
    EXPECT_EQ(pixelOf(w().findControl("Label1")->widget(), QPoint(50, 20)), QColor(255, 255, 192));
}
