/*
 * Checks font handling. Design font names map to installed families, and the family actually drawn
 * with is that one rather than a fallback. A label's size, bold and underline reach its widget,
 * with points converted to pixels. The window's design font becomes the default for its controls.
 * In 宋体, each CJK character is exactly two ASCII columns wide.
 */
#include "fixture.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>

using namespace forms;
using conformance::W1;

namespace {

using FormsFontTest = conformance::FormsTest;

} // namespace

TEST_F(FormsFontTest, designNamesMapToInstalledFamilies)
{
    struct Row {
        const char* design;
        const char* family;
    };
    const Row rows[] = {
        {"楷体_GB2312", "AR PL UKai CN"},
        {"宋体", "AR PL UMing CN"},
        {"黑体", "Noto Sans CJK SC"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.design);
        EXPECT_EQ(fontFamily(QString::fromUtf8(r.design)), r.family);
        EXPECT_TRUE(QFontDatabase::hasFamily(r.family)) << "not installed";
        // The family actually drawn with, not a fallback.
        EXPECT_EQ(QFontInfo(toQFont(QString::fromUtf8(r.design), 9, false, false, false)).family(), r.family);
    }
}

TEST_F(FormsFontTest, sizeBoldAndUnderlineOfAControl)
{
    struct Row {
        double points;
        int pixels;
        bool bold, underline;
    };
    // Pixels are points × 4/3: 10.5 points become 14 pixels and 15 points become 20.
    const Row rows[] = {{9, 12, false, false}, {10.5, 14, true, false}, {12, 16, false, true}, {15, 20, true, true}};
    W1::design.label("Label1").at(120, 120, 3000, 600).caption("会计");
    for (const Row& r : rows) {
        SCOPED_TRACE(r.points);
        Label& l = form<W1>().get<Label>("Label1");
        l.setFontName("宋体");
        l.setFontSize(r.points);
        l.setFontBold(r.bold);
        l.setFontUnderline(r.underline);
        EXPECT_EQ(l.fontName(), "宋体");
        EXPECT_EQ(l.fontSize(), r.points);
        EXPECT_EQ(l.fontBold(), r.bold);
        EXPECT_EQ(l.fontUnderline(), r.underline);
        const QFont f = l.widget()->font();
        EXPECT_EQ(f.pixelSize(), r.pixels);
        EXPECT_EQ(f.bold(), r.bold);
        EXPECT_EQ(f.underline(), r.underline);
        EXPECT_EQ(QFontInfo(f).family(), "AR PL UMing CN");
    }
}

TEST_F(FormsFontTest, theWindowsDesignFontIsEveryControlsDefault)
{
    // The button sets no font of its own, so it takes the window's design font.
    W1::design.fontSpec = FontSpec{"楷体_GB2312", 12, true};
    W1::design.button("Command1").at(120, 120, 1200, 450).caption("确定");
    const QFont f = form<W1>().get<CommandButton>("Command1").widget()->font();
    EXPECT_EQ(QFontInfo(f).family(), "AR PL UKai CN");
    EXPECT_EQ(f.pixelSize(), 16);
    EXPECT_TRUE(f.bold());
}

// Ruled text tables line up Chinese text with ASCII rules and digits only
// where a Chinese character is exactly two ASCII columns wide.
TEST_F(FormsFontTest, aCjkCharacterIsTwoAsciiColumnsWideInSongTi)
{
    for (double points : {9.0, 10.5}) {
        SCOPED_TRACE(points);
        const QFontMetrics fm(toQFont(QStringLiteral("宋体"), points, false, false, false));
        // The width of '0' serves as one column.
        const int column = fm.horizontalAdvance(QLatin1Char('0'));
        ASSERT_GT(column, 0);
        // Every printable ASCII character from ' ' to '~' must be exactly one column wide.
        for (char c = ' '; c <= '~'; ++c)
            EXPECT_EQ(fm.horizontalAdvance(QLatin1Char(c)), column) << "ASCII '" << c << "' is not one column";
        // CJK characters, full-width punctuation, the ideographic space and box-drawing characters
        // must each be two columns wide.
        for (QChar c : QStringLiteral("借贷资产负债合计，。：（）全角\u3000─│┼"))
            EXPECT_EQ(fm.horizontalAdvance(c), 2 * column) << "U+" << std::hex << static_cast<int>(c.unicode());
        // Six CJK characters at two columns each plus two ASCII spaces make 14 columns.
        EXPECT_EQ(fm.horizontalAdvance(QStringLiteral("会计科目  借方")), 14 * column);
    }
}
