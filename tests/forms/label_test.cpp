/*
 * Checks labels on a W1 window: caption, alignment, border, colours, font and clicks, each
 * compared with what the underlying QLabel holds or with pixels read from the shown window. The
 * fixture places an opaque label with a blue back colour, and a transparent caption label that
 * overlaps its right half. Tests trace pixels and clicks in the overlap, in each label alone and
 * outside both. Colour numbers keep red in the low byte, so fore(0x0000FF) comes out as
 * QColor(255,0,0).
 */
#include "fixture.h"

#include <QFontInfo>
#include <QLabel>

using namespace forms;
namespace ft = forms::testing;
using conformance::pixelOf;
using conformance::W1;

namespace {

class FormsLabelTest : public conformance::FormsTest {
protected:
    // In pixels Box spans (20,20)-(220,120), Caption spans (120,60)-(320,160) and Plain spans
    // (20,160)-(180,180). The first two therefore overlap over x 120-220, y 60-120.
    void SetUp() override
    {
        FormsTest::SetUp();
        W1::design.backColor = 0x00FF00;
        // A box label with a transparent caption label over its right half and beyond.
        W1::design.label("Box").at(300, 300, 3000, 1500).borderStyle(1).back(0xFF0000);
        W1::design.label("Caption").at(1800, 900, 3000, 1500).caption("题目").transparent().fore(0x0000FF);
        W1::design.label("Plain").at(300, 2400, 2400, 300).caption("说明");
    }
    W1& w() { return form<W1>(); }
    Label& label(const char* n) { return w().get<Label>(n); }
    // The cast relies on every label's widget being a QLabel.
    QLabel* widget(const char* n) { return static_cast<QLabel*>(label(n).widget()); }
};

} // namespace

TEST_F(FormsLabelTest, captionAsDesignedAndAsSet)
{
    EXPECT_EQ(label("Plain").caption(), "说明");
    EXPECT_EQ(widget("Plain")->text(), "说明");
    // The double space and the digits have to survive unchanged both in the property and in the
    // widget's text.
    label("Plain").setCaption("第 1 题  共 70 题");
    EXPECT_EQ(label("Plain").caption(), "第 1 题  共 70 题");
    EXPECT_EQ(widget("Plain")->text(), "第 1 题  共 70 题");
}

TEST_F(FormsLabelTest, alignment)
{
    struct Row {
        Align align;
        Qt::Alignment horizontal;
    };
    const Row rows[] = {{Align::Left, Qt::AlignLeft}, {Align::Right, Qt::AlignRight}, {Align::Center, Qt::AlignHCenter}};
    for (const Row& r : rows) {
        SCOPED_TRACE(static_cast<int>(r.align));
        label("Plain").setAlignment(r.align);
        EXPECT_EQ(label("Plain").alignment(), r.align);
        // Only the horizontal bits are compared, so any vertical alignment the label also sets
        // doesn't matter.
        EXPECT_EQ(widget("Plain")->alignment() & Qt::AlignHorizontal_Mask, r.horizontal);
    }
}

TEST_F(FormsLabelTest, borderStyleDrawsABoxOrNothing)
{
    EXPECT_EQ(label("Box").borderStyle(), 1);
    EXPECT_EQ(widget("Box")->frameShape(), QFrame::Box);
    EXPECT_EQ(label("Plain").borderStyle(), 0);
    EXPECT_EQ(widget("Plain")->frameShape(), QFrame::NoFrame);
    w().show();
    // The box's outline is drawn in its own corner, its inside in the back colour.
    EXPECT_NE(pixelOf(widget("Box"), QPoint(0, 0)), QColor(0, 0, 255));
    // (10,10) lies well inside the 200 x 100 px box, clear of its outline.
    EXPECT_EQ(pixelOf(widget("Box"), QPoint(10, 10)), QColor(0, 0, 255));
}

TEST_F(FormsLabelTest, opaqueLabelPaintsItsBackColourATransparentOneLetsTheWindowThrough)
{
    w().show();
    // Opaque: its own colour. Transparent: what lies beneath (the box, then the window).
    EXPECT_EQ(pixelOf(w().client(), QPoint(30, 30)), QColor(0, 0, 255));
    // (200,90) lies in the overlap, where the transparent caption shows the box's blue. (300,150)
    // lies under the caption alone, over the window.
    EXPECT_EQ(pixelOf(w().client(), QPoint(200, 90)), QColor(0, 0, 255));
    EXPECT_EQ(pixelOf(w().client(), QPoint(300, 150)), QColor(0, 255, 0));
    EXPECT_TRUE(label("Caption").transparent());

    // Once opaque and white, the caption covers both spots, including the part over the box.
    label("Caption").setTransparent(false);
    label("Caption").setBackColor(0xFFFFFF);
    EXPECT_EQ(pixelOf(w().client(), QPoint(300, 150)), QColor(255, 255, 255));
    EXPECT_EQ(pixelOf(w().client(), QPoint(200, 90)), QColor(255, 255, 255));
}

TEST_F(FormsLabelTest, foreColourIsTheTextColour)
{
    EXPECT_EQ(label("Caption").foreColor(), 0x0000FFu);
    // The designed 0x0000FF reaches the palette as red, the low byte.
    EXPECT_EQ(widget("Caption")->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    label("Caption").setForeColor(0xC00000);
    EXPECT_EQ(widget("Caption")->palette().color(QPalette::WindowText), QColor(0, 0, 0xC0));
}

TEST_F(FormsLabelTest, fontAsDesignedAndAsSet)
{
    // 10.5 points become 10.5 * 4 / 3 = 14 px, and the 12 points set below become 16 px.
    W1::design.label("Title").at(300, 3000, 3000, 400).caption("会计基础").font("黑体", 10.5, true);
    Label& t = label("Title");
    // QFontInfo reports the family actually matched, which here differs from the requested name.
    EXPECT_EQ(QFontInfo(t.widget()->font()).family(), "Noto Sans CJK SC");
    EXPECT_EQ(t.widget()->font().pixelSize(), 14);
    EXPECT_TRUE(t.widget()->font().bold());
    t.setFontSize(12);
    t.setFontUnderline(true);
    EXPECT_EQ(t.widget()->font().pixelSize(), 16);
    EXPECT_TRUE(t.widget()->font().underline());
    // fontSize() keeps points even though the widget's font holds pixels.
    EXPECT_EQ(t.fontSize(), 12);
}

TEST_F(FormsLabelTest, eachOfTwoOverlappingLabelsTakesTheClicksOnItsOwnAreaTheTopOneWhereTheyOverlap)
{
    QStringList clicks;
    label("Box").onClick([&] { clicks << "Box"; });
    label("Caption").onClick([&] { clicks << "Caption"; });
    w().show();
    struct Row {
        const char* where;
        int x, y; // twips in the window
        const char* takes;
    };
    // Dividing twips by 15 gives pixels. (40,40) is on the box alone, (160,80) is in the overlap
    // where the caption on top takes the click, and (280,140) is on the caption alone.
    const Row rows[] = {
        {"box alone", 600, 600, "Box"},
        {"overlap", 2400, 1200, "Caption"},
        {"caption alone", 4200, 2100, "Caption"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.where);
        clicks.clear();
        ASSERT_TRUE(ft::clickAt(w(), r.x, r.y)) << ft::lastRefusal().toStdString();
        EXPECT_EQ(clicks, QStringList{r.takes});
    }
    // (4500,3300) is (300,220) px, below both labels and right of Plain, so nothing takes the
    // click.
    EXPECT_FALSE(ft::clickAt(w(), 4500, 3300)) << "nothing lies there but the window";
}

TEST_F(FormsLabelTest, clickOnALabel)
{
    int clicks = 0;
    label("Plain").onClick([&] { ++clicks; });
    w().show();
    ASSERT_TRUE(ft::click(label("Plain")));
    EXPECT_EQ(clicks, 1);
    // A disabled label refuses the click and its handler doesn't run.
    label("Plain").setEnabled(false);
    EXPECT_FALSE(ft::click(label("Plain")));
    EXPECT_EQ(clicks, 1);
}
