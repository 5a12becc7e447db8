/*
 * Checks how frames, picture-less and picture images, shapes and lines behave on a W1 window:
 * where children sit, what they clip, which clicks they take or refuse, and which colour the
 * window shows at chosen pixels. Each fixture's SetUp adds controls to W1::design, and each test
 * adds any extra controls before it first reaches the form through form<W1>(). Design positions
 * are in twips, 15 to a pixel, as the traced coordinates below bear out. Colour numbers keep red
 * in the low byte, so 0xFF0000 paints blue.
 */
#include "fixture.h"

#include <QDir>
#include <QImage>
#include <QLabel>
#include <QTemporaryDir>

using namespace forms;
namespace ft = forms::testing;
using conformance::pixelOf;
using conformance::W1;

namespace {

// Window 320 x 240 pixels, green; a frame at (100, 100) px of 200 x 100 px.
class FormsFrameTest : public conformance::FormsTest {
protected:
    // In pixels the frame spans (100,100)-(300,200); Inside sits at (110,120); Straddling runs
    // from x 260 to 360, past the frame's right edge; Beyond starts at x 310, 10 px past that
    // edge; and Below starts at y 220, 20 px under the frame's bottom.
    void SetUp() override
    {
        FormsTest::SetUp();
        W1::design.backColor = 0x00FF00;
        W1::design.frame("Frame1").at(1500, 1500, 3000, 1500).caption("选项").back(0xFFFFFF);
        W1::design.option("Inside").at(150, 300, 1200, 300).caption("甲").in("Frame1");
        W1::design.option("Straddling").at(2400, 900, 1500, 300).caption("乙").in("Frame1");
        W1::design.option("Beyond").at(3150, 300, 1200, 300).caption("丙").in("Frame1");
        W1::design.option("Below").at(150, 1800, 1200, 300).caption("丁").in("Frame1");
    }
    W1& w() { return form<W1>(); }
    // Looks the control up by its design name and dereferences the result, so the name has to
    // exist in the design.
    Control& ctl(const char* n) { return *w().findControl(n); }
};

} // namespace

TEST_F(FormsFrameTest, frameIsTheOriginOfItsChildren)
{
    w().show();
    EXPECT_EQ(ctl("Inside").container(), &ctl("Frame1"));
    EXPECT_EQ(ctl("Inside").left(), 150);
    // 150 and 300 twips inside the frame are 10 and 20 px, which added to the frame's (100,100)
    // give (110,120), while left() stays in twips relative to the frame.
    EXPECT_EQ(ctl("Inside").widget()->mapTo(w().client(), QPoint(0, 0)), QPoint(110, 120));
    // The child keeps its own left of 150 twips, so only its client position shifts, to 0 + 10 =
    // 10.
    ctl("Frame1").setLeft(0);
    EXPECT_EQ(ctl("Inside").widget()->mapTo(w().client(), QPoint(0, 0)), QPoint(10, 120)) << "children move with their frame";
}

TEST_F(FormsFrameTest, frameClipsItsChildrenAndClicksOutsideItsAreaAreRefused)
{
    w().show();
    struct Row {
        const char* name;
        bool reachable;
    };
    // Straddling's left of 160 px fits inside the 200 px frame width, so it is reachable. Beyond
    // starts at 210 px and Below at 120 px down a 100 px tall frame, so both lie wholly outside
    // it.
    const Row rows[] = {{"Inside", true}, {"Straddling", true}, {"Beyond", false}, {"Below", false}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        int clicks = 0;
        ctl(r.name).onClick([&] { ++clicks; });
        // ft::click reports whether the click was delivered; a refused click leaves its reason in
        // ft::lastRefusal.
        EXPECT_EQ(ft::click(ctl(r.name)), r.reachable);
        EXPECT_EQ(clicks, r.reachable ? 1 : 0);
        if (!r.reachable) {
            EXPECT_TRUE(ft::lastRefusal().contains("outside")) << ft::lastRefusal().toStdString();
        }
    }
    // Where the straddling option runs past the frame the window shows, not the option.
    EXPECT_EQ(pixelOf(w().client(), QPoint(305, 165)), QColor(0, 255, 0));
}

TEST_F(FormsFrameTest, frameMayHaveANegativeTop)
{
    // In pixels Frame2 sits at (400,-40) and is 80 x 160, so its top 40 px are above the client
    // area. A clientWidth of 7500 twips (500 px) leaves room for its right edge at 480.
    W1::design.frame("Frame2").at(6000, -600, 1200, 2400).back(0xFFFFFF);
    // 150 twips puts Hidden at frame y 10, which is client y -30. Its 20 px height ends at -10,
    // wholly above the client area.
    W1::design.option("Hidden").at(60, 150, 1000, 300).caption("看不见").in("Frame2");
    // 1200 twips gives frame y 80, client y 40, which the mapping below checks as (404,40).
    W1::design.option("Shown").at(60, 1200, 1000, 300).caption("看得见").in("Frame2");
    W1::design.clientWidth = 7500;
    w().show();
    EXPECT_EQ(ctl("Frame2").top(), -600);
    // top() keeps the designed twips, while the widget holds the pixel value, -600 / 15 = -40.
    EXPECT_EQ(ctl("Frame2").widget()->y(), -40);
    EXPECT_EQ(ctl("Shown").widget()->mapTo(w().client(), QPoint(0, 0)), QPoint(404, 40));
    EXPECT_TRUE(ft::click(ctl("Shown")));
    EXPECT_FALSE(ft::click(ctl("Hidden"))) << "above the window's client area";
}

TEST_F(FormsFrameTest, aHiddenOrDisabledFrameTakesItsChildrenWithIt)
{
    w().show();
    ctl("Frame1").setVisible(false);
    EXPECT_FALSE(ctl("Inside").widget()->isVisible());
    EXPECT_TRUE(ctl("Inside").visible()) << "the child's own property is untouched";
    EXPECT_FALSE(ft::click(ctl("Inside")));
    // (150,150) lies in the frame's area (x 100-300, y 100-200), so with the frame hidden the
    // green window shows there.
    EXPECT_EQ(pixelOf(w().client(), QPoint(150, 150)), QColor(0, 255, 0));
    ctl("Frame1").setVisible(true);
    EXPECT_TRUE(ft::click(ctl("Inside")));
    // Disabling only the frame is enough to refuse the child's click.
    ctl("Frame1").setEnabled(false);
    EXPECT_FALSE(ft::click(ctl("Inside")));
}

TEST_F(FormsFrameTest, frameCaption)
{
    auto& f = w().get<Frame>("Frame1");
    EXPECT_EQ(f.caption(), "选项");
    f.setCaption("第二题");
    EXPECT_EQ(f.caption(), "第二题");
}

namespace {

// Writes a 20 x 10 px solid red PNG into a temporary directory. In pixels it lays out a white
// label Under at (0,0) sized 200 x 100, a picture-less image HotSpot at (50,20) sized 100 x 50
// over it, and Picture at about (20,133) sized 40 x 40. It also places a shape Box over a white
// label with the same rectangle, at about (200,133) sized 100 x 60, and a line Rule across y 220.
class FormsImageTest : public conformance::FormsTest {
protected:
    void SetUp() override
    {
        FormsTest::SetUp();
        // The picture tests need the file, so the test stops here if the directory or the PNG
        // can't be made.
        ASSERT_TRUE(m_dir.isValid());
        QImage red(20, 10, QImage::Format_RGB32);
        red.fill(QColor(255, 0, 0));
        m_picture = m_dir.filePath("red.png");
        ASSERT_TRUE(red.save(m_picture));
        W1::design.backColor = 0x00FF00;
        W1::design.label("Under").at(0, 0, 3000, 1500).back(0xFFFFFF);
        W1::design.image("HotSpot").at(750, 300, 1500, 750);
        W1::design.image("Picture").at(300, 2000, 600, 600);
        W1::design.label("UnderShape").at(3000, 2000, 1500, 900).back(0xFFFFFF);
        W1::design.shape("Box").at(3000, 2000, 1500, 900).back(0xFF0000);
        W1::design.line("Rule").from(0, 3300).to(4800, 3300);
    }
    W1& w() { return form<W1>(); }
    Control& ctl(const char* n) { return *w().findControl(n); }
    // Owns the temporary directory for the fixture's lifetime, which keeps m_picture a valid path
    // throughout each test.
    QTemporaryDir m_dir;
    QString m_picture;
};

} // namespace

TEST_F(FormsImageTest, aPictureLessImageIsATransparentHotSpotThatTakesClicks)
{
    QStringList clicks;
    ctl("Under").onClick([&] { clicks << "Under"; });
    ctl("HotSpot").onClick([&] { clicks << "HotSpot"; });
    w().show();
    // (100,40) lies inside HotSpot (x 50-150, y 20-70) and also on Under, so white shows that the
    // image paints nothing of its own.
    EXPECT_EQ(pixelOf(w().client(), QPoint(100, 40)), QColor(255, 255, 255)) << "the label beneath shows through";
    ASSERT_TRUE(ft::click(ctl("HotSpot")));
    // clickAt takes twips. (1500,600) is (100,40) px, inside HotSpot; the next click at (150,150)
    // is (10,10) px, on Under alone.
    ASSERT_TRUE(ft::clickAt(w(), 1500, 600));
    ASSERT_TRUE(ft::clickAt(w(), 150, 150));
    EXPECT_EQ(clicks, (QStringList{"HotSpot", "HotSpot", "Under"}));
}

TEST_F(FormsImageTest, pictureAtItsOwnSizeOrStretched)
{
    auto& img = w().get<Image>("Picture");
    int clicks = 0;
    img.onClick([&] { ++clicks; });
    w().show();
    img.setPicture(m_picture);
    EXPECT_EQ(img.picture(), m_picture);
    // Without stretch, the 20 x 10 px picture resizes the control to 300 x 150 twips, replacing
    // the designed 600 x 600.
    EXPECT_EQ(img.width(), 300) << "without stretch the image takes the picture's size";
    EXPECT_EQ(img.height(), 150);
    // The control now covers x 20-40 and y about 133-143, so (25,136) lies inside it and (25,150)
    // lies below it.
    EXPECT_EQ(pixelOf(w().client(), QPoint(25, 136)), QColor(255, 0, 0));
    EXPECT_EQ(pixelOf(w().client(), QPoint(25, 150)), QColor(0, 255, 0));

    img.setStretch(true);
    // With stretch on, 900 x 600 twips gives 60 x 40 px and the picture scales to fill it. That
    // makes (75,170), near the bottom-right corner of x 20-80 and y 133-173, red.
    img.move(300, 2000, 900, 600);
    EXPECT_TRUE(img.stretch());
    EXPECT_EQ(img.widget()->size(), QSize(60, 40));
    EXPECT_EQ(pixelOf(w().client(), QPoint(75, 170)), QColor(255, 0, 0)) << "stretched over the whole control";
    ASSERT_TRUE(ft::click(img));
    EXPECT_EQ(clicks, 1);

    // A null path drops the picture, and the same pixel shows the window again.
    img.setPicture(QString());
    EXPECT_EQ(pixelOf(w().client(), QPoint(75, 170)), QColor(0, 255, 0));
}

TEST_F(FormsImageTest, linesAndShapesPaintTheirColourAndTakeNoClicks)
{
    QStringList clicks;
    ctl("UnderShape").onClick([&] { clicks << "UnderShape"; });
    w().show();
    auto& rule = w().get<Line>("Rule");
    auto& box = w().get<Shape>("Box");
    // Before any change the rule reports its designed default border colour.
    EXPECT_EQ(rule.borderColor(), 0x80000008u);
    rule.setBorderColor(0xFF0000);
    EXPECT_EQ(rule.borderColor(), 0xFF0000u);
    // (160,220) lies on the rule, which is drawn across y 3300 / 15 = 220, and 0xFF0000 comes out
    // blue.
    EXPECT_EQ(pixelOf(w().client(), QPoint(160, 220)), QColor(0, 0, 255));
    box.setBorderColor(0x0000FF);
    // (200,133) is the shape's top-left corner, so the outline takes 0x0000FF, which is red.
    EXPECT_EQ(pixelOf(w().client(), QPoint(200, 133)), QColor(255, 0, 0)) << "the shape's outline";

    EXPECT_FALSE(ft::click(rule));
    EXPECT_FALSE(ft::click(box));
    // (3750,2450) twips is (250, about 163) px, inside both Box and UnderShape, so the click
    // passes through the shape to the label.
    ASSERT_TRUE(ft::clickAt(w(), 3750, 2450)) << "a click on a shape reaches what lies beneath";
    EXPECT_EQ(clicks, QStringList{"UnderShape"});

    rule.setVisible(false);
    box.setVisible(false);
    EXPECT_FALSE(rule.visible());
    // With both hidden, the rule's pixel shows the window and the shape's corner shows the white
    // label beneath it.
    EXPECT_EQ(pixelOf(w().client(), QPoint(160, 220)), QColor(0, 255, 0));
    EXPECT_EQ(pixelOf(w().client(), QPoint(200, 133)), QColor(255, 255, 255));
}
