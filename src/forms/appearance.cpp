/*
 * Converts stored design values into Qt values: twips into pixels, colour numbers into QColor and
 * "&H..&" text, and design font names and point sizes into a QFont. Callers keep values in their
 * design form and convert them only when they configure or paint a widget.
 */
#include "forms/appearance.h"

#include <QHash>

#include <cmath>
#include <cstring>

namespace forms {

// Rounds to the nearest pixel, so 100 twips (6.67) give 7 px and 22 twips (1.47) give 1 px.
int toPixels(int twips)
{
    return static_cast<int>(std::lround(twips / static_cast<double>(kTwipsPerPixel)));
}

QColor toQColor(Color c)
{
    // When the high bit is set, only the low byte picks the system colour, and an index with no
    // entry gets the default at the end.
    if (c & 0x80000000u) {
        // The classic desktop palette, so system colours look alike everywhere.
        switch (c & 0xFF) {
        case 0x00: return QColor(200, 200, 200);
        case 0x01: return QColor(58, 110, 165);
        case 0x02: return QColor(153, 180, 209);
        case 0x03: return QColor(191, 205, 219);
        case 0x04: return QColor(240, 240, 240);
        case 0x05: return QColor(255, 255, 255);
        case 0x06: return QColor(100, 100, 100);
        case 0x07: return QColor(0, 0, 0);
        case 0x08: return QColor(0, 0, 0);
        case 0x09: return QColor(0, 0, 0);
        case 0x0A: return QColor(180, 180, 180);
        case 0x0B: return QColor(244, 247, 252);
        case 0x0C: return QColor(171, 171, 171);
        case 0x0D: return QColor(51, 153, 255);
        case 0x0E: return QColor(255, 255, 255);
        case 0x0F: return QColor(240, 240, 240);
        case 0x10: return QColor(160, 160, 160);
        case 0x11: return QColor(109, 109, 109);
        case 0x12: return QColor(0, 0, 0);
        case 0x13: return QColor(67, 78, 84);
        case 0x14: return QColor(255, 255, 255);
        case 0x15: return QColor(105, 105, 105);
        case 0x16: return QColor(227, 227, 227);
        case 0x17: return QColor(0, 0, 0);
        case 0x18: return QColor(255, 255, 225);
        default: return QColor(240, 240, 240);
        }
    }
    // Otherwise the value is read as &H00BBGGRR&, with red in the low byte, so 0x00C0FFFF gives
    // red 255, green 255 and blue 192; the top byte is ignored.
    return QColor(static_cast<int>(c & 0xFF), static_cast<int>((c >> 8) & 0xFF), static_cast<int>((c >> 16) & 0xFF));
}

QString colorText(Color c)
{
    // The hex is not padded and is upper-cased, so 0xFF gives "&HFF&".
    return QStringLiteral("&H%1&").arg(c, 0, 16).toUpper();
}

bool operator==(const FontSpec& a, const FontSpec& b)
{
    // Names are compared by content, so two specs can be equal even when their name pointers
    // differ.
    return std::strcmp(a.name, b.name) == 0 && a.size == b.size && a.bold == b.bold && a.underline == b.underline
        && a.italic == b.italic;
}

QString fontFamily(const QString& designName)
{
    static const QHash<QString, QString> map = {
        {QStringLiteral("楷体_GB2312"), QStringLiteral("AR PL UKai CN")},
        {QStringLiteral("楷体"), QStringLiteral("AR PL UKai CN")},
        {QStringLiteral("宋体"), QStringLiteral("AR PL UMing CN")},
        {QStringLiteral("新宋体"), QStringLiteral("AR PL UMing CN")},
        {QStringLiteral("黑体"), QStringLiteral("Noto Sans CJK SC")},
    };
    // A name missing from the table is returned unchanged, and Qt's own font matching then chooses
    // the family.
    return map.value(designName, designName);
}

QFont toQFont(const QString& name, double size, bool bold, bool underline, bool italic)
{
    // For the pixel size below, 9 pt becomes 12 px; the 1 px floor keeps a zero or tiny size
    // valid.
    QFont f(fontFamily(name));
    // Points at 96 dots per inch, the density the twip layout assumes.
    f.setPixelSize(std::max(1, static_cast<int>(std::lround(size * 96.0 / 72.0))));
    f.setBold(bold);
    f.setUnderline(underline);
    f.setItalic(italic);
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}

} // namespace forms
