/*
 * Describes a window's design as plain data that form.cpp turns into widgets. A FormDesign holds
 * the window's own settings plus deques of ControlSpec and MenuSpec rows. Its add and menu methods
 * append a row and hand back a reference for a setter chain, and each setter writes one or two
 * fields and returns *this. A control copies the design's font at the moment it is added, so
 * fontSpec must be set on the design before the rows that should inherit it.
 */
#pragma once

#include "forms/appearance.h"

#include <QString>

#include <deque>
#include <optional>
#include <vector>

namespace forms {

// Kind picks the class form.cpp builds for a row. Label, Image, Line and Shape count there as
// windowless and are stacked beneath the other kinds.
enum class Kind { CommandButton, Label, TextBox, OptionButton, CheckBox, ListBox, ComboBox, Frame, Image, Line, Shape, Timer };

enum class Align { Left = 0, Right = 1, Center = 2 };
enum class ScrollBars { None = 0, Horizontal = 1, Vertical = 2, Both = 3 };
enum class ComboStyle { DropDownCombo = 0, SimpleCombo = 1, DropDownList = 2 };
enum class ShapeKind { Rectangle = 0, Square = 1, Oval = 2, Circle = 3, RoundedRectangle = 4, RoundedSquare = 5 };
// Only Sizable and SizableToolWindow leave the built window resizable; every other style fixes it
// at its size hint.
enum class BorderStyle { None = 0, FixedSingle = 1, Sizable = 2, FixedDialog = 3, FixedToolWindow = 4, SizableToolWindow = 5 };

// One control of a window's design, written as a chain of setters so a
// window's table reads line by line like its design:
//   d.button("Command5").at(1080, 6000, 1095, 495).caption("考试大纲").font(kKai12).back(0xC0FFFF).graphical();
struct ControlSpec {
    // Label is only the default: FormDesign::add overwrites it with the kind asked for.
    Kind kind = Kind::Label;
    QString name;
    // Rows with the same name and an index of 0 or more form one control array in form.cpp. Its
    // elements must all be of one Kind or the build stops.
    int index = -1; // -1: a single control, otherwise an element of the array `name`
    QString container; // frame name, empty for the window itself
    int containerIndex = -1;
    // For a line, from(0, 600).to(4800, 600) stores left 0, top 600, width 4800 and height 600.
    // That is a horizontal line across 4800 twips, not a 600-twip-tall box.
    int left = 0, top = 0, width = 0, height = 0; // lines: x1, y1, x2, y2
    QString captionText; // caption, or the text of a text box or combo box
    FontSpec fontSpec;
    std::optional<Color> backColor, foreColor, fillColor;
    bool isGraphical = false, isVisible = true, isEnabled = true, isTransparent = false;
    bool isMultiLine = false, isLocked = false, isStretch = false, isAutoSize = false, isHandCursor = false;
    bool isWordWrap = true;
    bool isBorderless = false; // frames have a border unless told otherwise
    int tabIdx = -1;
    Align align = Align::Left;
    // borderStyle keeps this and isBorderless in step. borderStyle(1) clears a noBorder() given
    // before it, and borderStyle(0) sets it.
    int border = 0; // labels, text boxes, frames: 0 none, 1 fixed single; shapes and lines: width in pixels
    ScrollBars scroll = ScrollBars::None;
    // Stays the null QChar until passwordChar is called.
    QChar password;
    int maxLen = 0;
    int initialValue = 0;
    ComboStyle combo = ComboStyle::DropDownCombo;
    std::vector<QString> listItems;
    QString picturePath;
    ShapeKind shapeKind = ShapeKind::Rectangle;
    // fillColour also sets this to 0, so giving a fill colour makes the fill solid.
    int fill = 1; // 0 solid, 1 transparent
    int intervalMs = 0;

    ControlSpec& at(int l, int t, int w, int h) { left = l; top = t; width = w; height = h; return *this; }
    ControlSpec& from(int x1, int y1) { left = x1; top = y1; return *this; }
    // to() writes the end point into width and height, so it belongs with from() on lines; boxes
    // use at().
    ControlSpec& to(int x2, int y2) { width = x2; height = y2; return *this; }
    ControlSpec& in(const QString& frame, int frameIndex = -1) { container = frame; containerIndex = frameIndex; return *this; }
    ControlSpec& caption(const QString& c) { captionText = c; return *this; }
    ControlSpec& text(const QString& t) { captionText = t; return *this; }
    ControlSpec& font(const FontSpec& f) { fontSpec = f; return *this; }
    // Builds a FontSpec from the name, size, bold and underline given, with its fifth field false.
    ControlSpec& font(const char* n, double size, bool bold = false, bool underline = false)
    {
        fontSpec = FontSpec{n, size, bold, underline, false};
        return *this;
    }
    ControlSpec& back(Color c) { backColor = c; return *this; }
    ControlSpec& fore(Color c) { foreColor = c; return *this; }
    ControlSpec& fillColour(Color c) { fillColor = c; fill = 0; return *this; }
    ControlSpec& graphical() { isGraphical = true; return *this; }
    ControlSpec& hidden() { isVisible = false; return *this; }
    ControlSpec& disabled() { isEnabled = false; return *this; }
    ControlSpec& transparent() { isTransparent = true; return *this; }
    // The only setter that sets scroll bars, and they come together with multi-line.
    ControlSpec& multiLine(ScrollBars s = ScrollBars::None) { isMultiLine = true; scroll = s; return *this; }
    ControlSpec& locked() { isLocked = true; return *this; }
    ControlSpec& stretch() { isStretch = true; return *this; }
    ControlSpec& autoSize() { isAutoSize = true; return *this; }
    ControlSpec& noWordWrap() { isWordWrap = false; return *this; }
    ControlSpec& handCursor() { isHandCursor = true; return *this; }
    ControlSpec& tabIndex(int i) { tabIdx = i; return *this; }
    ControlSpec& alignment(Align a) { align = a; return *this; }
    ControlSpec& borderStyle(int b) { border = b; isBorderless = b == 0; return *this; }
    ControlSpec& noBorder() { isBorderless = true; return *this; }
    ControlSpec& passwordChar(QChar c) { password = c; return *this; }
    ControlSpec& maxLength(int n) { maxLen = n; return *this; }
    ControlSpec& value(int v) { initialValue = v; return *this; }
    ControlSpec& style(ComboStyle s) { combo = s; return *this; }
    // The list is taken by value and moved in, so a temporary list passed here is not copied
    // again.
    ControlSpec& items(std::vector<QString> list) { listItems = std::move(list); return *this; }
    ControlSpec& picture(const QString& resourcePath) { picturePath = resourcePath; return *this; }
    ControlSpec& shape(ShapeKind s) { shapeKind = s; return *this; }
    ControlSpec& interval(int ms) { intervalMs = ms; return *this; }
};

// A menu row names its parent by name and index. form.cpp links it only to rows made before it, so
// a parent must come earlier in the design or the build stops.
struct MenuSpec {
    QString name;
    int index = -1;
    QString parent; // empty: a top-level menu
    int parentIndex = -1;
    QString caption;
    bool isVisible = true, isEnabled = true, isChecked = false;

    MenuSpec& under(const QString& p, int pIndex = -1) { parent = p; parentIndex = pIndex; return *this; }
    MenuSpec& hidden() { isVisible = false; return *this; }
    MenuSpec& disabled() { isEnabled = false; return *this; }
    MenuSpec& checked() { isChecked = true; return *this; }
};

struct FormDesign {
    QString name; // "Form59"
    QString caption;
    // Used when a design gives no size; the menu bar and window frame come on top of this client
    // area.
    int clientWidth = 4800, clientHeight = 3600; // twips
    std::optional<int> left, top; // screen twips; unset: centred on the screen
    BorderStyle border = BorderStyle::Sizable;
    bool minButton = true, maxButton = true, controlBox = true;
    Color backColor = sys::ButtonFace;
    QString picturePath;
    FontSpec fontSpec;
    std::deque<ControlSpec> controls; // deque: adding never moves earlier specs
    std::deque<MenuSpec> menus;

    // Sets kind, name and index and copies the design's current font into the row. A later change
    // to the design's fontSpec does not reach rows already added.
    ControlSpec& add(Kind k, const QString& name, int index = -1)
    {
        ControlSpec& s = controls.emplace_back();
        s.kind = k;
        s.name = name;
        s.index = index;
        s.fontSpec = fontSpec;
        return s;
    }
    ControlSpec& button(const QString& n, int i = -1) { return add(Kind::CommandButton, n, i); }
    ControlSpec& label(const QString& n, int i = -1) { return add(Kind::Label, n, i); }
    ControlSpec& textBox(const QString& n, int i = -1) { return add(Kind::TextBox, n, i); }
    ControlSpec& option(const QString& n, int i = -1) { return add(Kind::OptionButton, n, i); }
    ControlSpec& checkBox(const QString& n, int i = -1) { return add(Kind::CheckBox, n, i); }
    ControlSpec& listBox(const QString& n, int i = -1) { return add(Kind::ListBox, n, i); }
    ControlSpec& comboBox(const QString& n, int i = -1) { return add(Kind::ComboBox, n, i); }
    ControlSpec& frame(const QString& n, int i = -1) { return add(Kind::Frame, n, i); }
    ControlSpec& image(const QString& n, int i = -1) { return add(Kind::Image, n, i); }
    ControlSpec& line(const QString& n, int i = -1) { return add(Kind::Line, n, i); }
    ControlSpec& shape(const QString& n, int i = -1) { return add(Kind::Shape, n, i); }
    ControlSpec& timer(const QString& n, int i = -1) { return add(Kind::Timer, n, i); }
    // Unlike a control, a menu takes its caption up front; its parent and flags follow through the
    // MenuSpec setters.
    MenuSpec& menu(const QString& n, const QString& caption, int i = -1)
    {
        MenuSpec& m = menus.emplace_back();
        m.name = n;
        m.index = i;
        m.caption = caption;
        return m;
    }
};

} // namespace forms
