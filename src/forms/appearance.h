#pragma once

#include <QColor>
#include <QFont>
#include <QString>

#include <cstdint>

namespace forms {

// Twips are the unit of every position and size; 15 twips make one pixel.
constexpr int kTwipsPerPixel = 15;
int toPixels(int twips);

// A colour as the 32-bit &H00BBGGRR& value it was set with. Values with the
// high bit set (&H800000nn&) name system colours. Stored unchanged; turned
// into an RGB colour only to paint.
using Color = std::uint32_t;

namespace sys {
constexpr Color ScrollBars = 0x80000000;
constexpr Color Desktop = 0x80000001;
constexpr Color ActiveTitleBar = 0x80000002;
constexpr Color MenuBar = 0x80000004;
constexpr Color WindowBackground = 0x80000005;
constexpr Color WindowFrame = 0x80000006;
constexpr Color MenuText = 0x80000007;
constexpr Color WindowText = 0x80000008;
constexpr Color Highlight = 0x8000000D;
constexpr Color HighlightText = 0x8000000E;
constexpr Color ButtonFace = 0x8000000F;
constexpr Color ButtonShadow = 0x80000010;
constexpr Color GrayText = 0x80000011;
constexpr Color ButtonText = 0x80000012;
constexpr Color InfoText = 0x80000017;
constexpr Color InfoBackground = 0x80000018;
} // namespace sys

QColor toQColor(Color c);
// "&HC0FFFF&" notation, for messages and test output.
QString colorText(Color c);

struct FontSpec {
    const char* name = "宋体";
    double size = 9;
    bool bold = false;
    bool underline = false;
    bool italic = false;
    friend bool operator==(const FontSpec&, const FontSpec&);
};

// The installed family that stands for a design font name.
QString fontFamily(const QString& designName);
QFont toQFont(const QString& name, double size, bool bold, bool underline, bool italic);

} // namespace forms
