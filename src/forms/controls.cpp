/*
 * Builds a Qt widget for each control kind from its ControlSpec row. The control object keeps
 * every property and stays the source of truth: each setter stores its value and then pushes it to
 * the widget through the apply and push methods. User input comes back through the forwarding
 * helpers and widget signals into the raise methods, which call the program's handlers unless
 * hasEnded() is true. While code writes to a widget, an m_pushing flag keeps that write from being
 * reported as a user edit. Timers can also run on a manual clock, and menu items become a QMenu
 * and QAction tree when build runs.
 */
#include "forms/controls.h"

#include "forms/form.h"
#include "forms/services.h"
#include "forms/widgets_p.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QProxyStyle>
#include <QScrollBar>
#include <QStyleOptionButton>
#include <QStyleOptionFocusRect>
#include <QTimer>

#include <algorithm>
#include <limits>

namespace forms {

namespace {

// This colour applies when the row has no BackColor: text, list and combo boxes and shapes get the
// window background, and every other kind gets the button face.
Color defaultBack(Kind k)
{
    switch (k) {
    case Kind::TextBox:
    case Kind::ListBox:
    case Kind::ComboBox: return sys::WindowBackground;
    case Kind::Shape: return sys::WindowBackground;
    default: return sys::ButtonFace;
    }
}

// This is the ForeColor used when the row has none; the edit, list, line and shape kinds take
// window text, and every other kind takes button text.
Color defaultFore(Kind k)
{
    switch (k) {
    case Kind::TextBox:
    case Kind::ListBox:
    case Kind::ComboBox: return sys::WindowText;
    case Kind::Line:
    case Kind::Shape: return sys::WindowText;
    default: return sys::ButtonText;
    }
}

// Left and any value other than Right or Center give left alignment; each caller adds its own
// vertical alignment.
Qt::Alignment qtAlign(Align a)
{
    switch (a) {
    case Align::Right: return Qt::AlignRight;
    case Align::Center: return Qt::AlignHCenter;
    default: return Qt::AlignLeft;
    }
}

// The button is given as a bit value: left 1, right 2, middle 4, and 0 for any other button.
int mouseButton(Qt::MouseButton b)
{
    switch (b) {
    case Qt::LeftButton: return 1;
    case Qt::RightButton: return 2;
    case Qt::MiddleButton: return 4;
    default: return 0;
    }
}

// The shift state is a sum of bits (Shift 1, Ctrl 2, Alt 4), so Ctrl+Shift gives 3.
int shiftState(Qt::KeyboardModifiers m)
{
    return (m & Qt::ShiftModifier ? 1 : 0) | (m & Qt::ControlModifier ? 2 : 0) | (m & Qt::AltModifier ? 4 : 0);
}

// A password box masks with the design's character; Qt's styles offer a bullet only.
class PasswordStyle : public QProxyStyle {
public:
    // The proxy wraps the application's current style by name, so every other hint and every
    // drawing stays as that style does it.
    explicit PasswordStyle(QChar mask) : QProxyStyle(QApplication::style()->name()), m_mask(mask) {}
    // Only the password-character hint is answered here, and the answer is the code of the stored
    // mask character.
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* ret) const override
    {
        if (hint == SH_LineEdit_PasswordCharacter)
            return m_mask.unicode();
        return QProxyStyle::styleHint(hint, option, widget, ret);
    }

private:
    QChar m_mask;
};

// A widget that paints a line or a shape and lets the mouse through.
class PaintedWidget : public QWidget {
public:
    // The callback runs on every repaint and reads the owning control's current fields, so a
    // changed property shows after update().
    explicit PaintedWidget(QWidget* parent, std::function<void(QPainter&)> paint)
        : QWidget(parent), m_paint(std::move(paint))
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        m_paint(p);
    }

private:
    std::function<void(QPainter&)> m_paint;
};

} // namespace

// ---- event forwarding -------------------------------------------------------

void forwardMouseDown(Control& c, QMouseEvent* e)
{
    // The handler receives positions in twips relative to the control: a press at 10.4 px, 3 px
    // becomes 156, 45, with any fraction cut off rather than rounded.
    const QPointF p = e->position();
    c.raiseMouseDown(mouseButton(e->button()), shiftState(e->modifiers()), static_cast<int>(p.x() * kTwipsPerPixel),
                     static_cast<int>(p.y() * kTwipsPerPixel));
}

// This does the same twip conversion as forwardMouseDown, but for the button release.
void forwardMouseUp(Control& c, QMouseEvent* e)
{
    const QPointF p = e->position();
    c.raiseMouseUp(mouseButton(e->button()), shiftState(e->modifiers()), static_cast<int>(p.x() * kTwipsPerPixel),
                   static_cast<int>(p.y() * kTwipsPerPixel));
}

// Passes one typed character to the KeyPress handler. The result tells whether the original event
// should still reach the widget.
bool forwardKeyPress(Control& c, QKeyEvent* e)
{
    const QString t = e->text();
    // A key that produces no text or several characters, such as an arrow key, skips the handler
    // and is let through.
    if (t.size() != 1)
        return true;
    int code = t.at(0).unicode();
    // Return and Enter both report 13, whatever text the platform attached to them.
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter)
        code = 13;
    const int before = code;
    // This is false when the handler set the code to 0, so the key is swallowed.
    if (!c.raiseKeyPress(code))
        return false;
    if (code == before)
        return true;
    // The handler changed the key: deliver the new character instead.
    if (c.widget()) {
        // The replacement event carries only the new character as its text, and the original event
        // is then swallowed.
        QKeyEvent changed(QEvent::KeyPress, 0, e->modifiers(), QString(QChar(code)));
        QCoreApplication::sendEvent(c.widget(), &changed);
    }
    return false;
}

template <class Base>
void Forwarding<Base>::focusInEvent(QFocusEvent* e)
{
    // The base class runs first, so the widget already shows focus when GotFocus runs; with no
    // control, only the base behaviour happens.
    Base::focusInEvent(e);
    if (m_control)
        m_control->raiseGotFocus();
}

template <class Base>
void Forwarding<Base>::focusOutEvent(QFocusEvent* e)
{
    // LostFocus runs after the base class has removed focus from the widget.
    Base::focusOutEvent(e);
    if (m_control)
        m_control->raiseLostFocus();
}

// Draws a radio or check indicator at the left, centred vertically, then the word-wrapped caption
// 5 px to its right. The background is filled only while auto fill is on, and the focus frame
// surrounds the text rather than the whole widget.
void paintChoice(QAbstractButton& b, bool radio)
{
    QPainter p(&b);
    QStyleOptionButton opt;
    opt.initFrom(&b);
    opt.state |= b.isChecked() ? QStyle::State_On : QStyle::State_Off;
    if (b.isDown())
        opt.state |= QStyle::State_Sunken;
    const QStyle* st = b.style();
    const int w = st->pixelMetric(radio ? QStyle::PM_ExclusiveIndicatorWidth : QStyle::PM_IndicatorWidth, &opt, &b);
    const int h = st->pixelMetric(radio ? QStyle::PM_ExclusiveIndicatorHeight : QStyle::PM_IndicatorHeight, &opt, &b);
    if (b.autoFillBackground())
        p.fillRect(b.rect(), b.palette().color(QPalette::Window));
    // A widget 20 px high with a 13 px indicator puts the indicator at y = 3, one pixel in from
    // the left.
    opt.rect = QRect(1, (b.height() - h) / 2, w, h);
    st->drawPrimitive(radio ? QStyle::PE_IndicatorRadioButton : QStyle::PE_IndicatorCheckBox, &opt, &p, &b);
    const QRect text = b.rect().adjusted(w + 5, 0, 0, 0);
    // A disabled button takes its text colour from the palette's disabled group.
    p.setPen(b.palette().color(b.isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    p.setFont(b.font());
    p.drawText(text, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, b.text());
    if (b.hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(&b);
        // The focus frame is the text's bounding box widened by one pixel on each side.
        focus.rect = p.boundingRect(text, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, b.text()).adjusted(-1, 0, 1, 0);
        st->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &p, &b);
    }
}

void FrameWidget::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), palette().color(QPalette::Window));
    const QFontMetrics fm(font());
    // With a title, the border starts half a text line down so the caption sits across its top
    // edge; a 14 px font height puts the top at y = 7.
    const int top = m_title.isEmpty() ? 0 : fm.height() / 2;
    if (m_border) {
        // An etched rectangle: a dark line with a light one inside it.
        const QRect r = rect().adjusted(0, top, -2, -2);
        p.setPen(QColor(160, 160, 160));
        p.drawRect(r);
        p.setPen(QColor(255, 255, 255));
        // The white copy one pixel lower and to the right gives the etched look, and the -2 inset
        // keeps that copy inside the widget.
        p.drawRect(r.translated(1, 1));
    }
    if (!m_title.isEmpty()) {
        // The title box starts 7 px in and is 4 px wider than the text; filling it with the window
        // colour erases the border behind the caption.
        const QRect t(7, 0, fm.horizontalAdvance(m_title) + 4, fm.height());
        p.fillRect(t, palette().color(QPalette::Window));
        p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
        p.drawText(t, Qt::AlignCenter, m_title);
    }
}

void ButtonWidget::paintEvent(QPaintEvent* e)
{
    // A non-graphical button keeps the style's own painting, while a graphical one is drawn by
    // hand below from the Button palette role, which carries BackColor.
    if (!graphical) {
        QPushButton::paintEvent(e);
        return;
    }
    QPainter p(this);
    const QRect r = rect();
    p.fillRect(r, palette().color(QPalette::Button));
    // Two-pixel edge: light above and left, dark below and right; swapped while pressed.
    const bool down = isDown() || isChecked();
    // A checked button counts as pressed, so a toggled button stays sunken.
    const QColor outerLight = down ? QColor(0, 0, 0) : QColor(255, 255, 255);
    const QColor outerDark = down ? QColor(255, 255, 255) : QColor(0, 0, 0);
    const QColor innerDark = QColor(128, 128, 128);
    p.setPen(outerLight);
    p.drawLine(r.topLeft(), r.topRight());
    p.drawLine(r.topLeft(), r.bottomLeft());
    p.setPen(outerDark);
    p.drawLine(r.bottomLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomRight());
    p.setPen(innerDark);
    if (down) {
        p.drawLine(r.left() + 1, r.top() + 1, r.right() - 1, r.top() + 1);
        p.drawLine(r.left() + 1, r.top() + 1, r.left() + 1, r.bottom() - 1);
    } else {
        p.drawLine(r.left() + 1, r.bottom() - 1, r.right() - 1, r.bottom() - 1);
        p.drawLine(r.right() - 1, r.top() + 1, r.right() - 1, r.bottom() - 1);
    }
    // The content area sits 3 px inside the edge and shifts one pixel right and down while
    // pressed, so the caption appears to move in.
    QRect inside = r.adjusted(3, 3, -3, -3);
    if (down)
        inside.translate(1, 1);
    // A picture sits centred above the caption.
    if (!icon().isNull()) {
        const QPixmap pm = icon().pixmap(iconSize(), isEnabled() ? QIcon::Normal : QIcon::Disabled);
        const int textHeight = text().isEmpty() ? 0 : fontMetrics().height();
        // The picture and caption are centred as one block: an inner height of 60, a text height
        // of 14 and a picture of 32 give y = top + 7. The text then starts below the picture, but
        // never later than one text line above the bottom.
        const int y = inside.top() + std::max(0, (inside.height() - textHeight - pm.height()) / 2);
        p.drawPixmap(inside.left() + (inside.width() - pm.width()) / 2, y, pm);
        if (textHeight)
            inside.setTop(std::min(inside.bottom() - textHeight, y + pm.height()));
    }
    p.setFont(font());
    p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    p.drawText(inside, Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic, text());
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        // The focus frame is inset 4 px, inside the two-pixel edge.
        focus.rect = r.adjusted(4, 4, -4, -4);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &p, this);
    }
}

void LineEditWidget::mouseReleaseEvent(QMouseEvent* e)
{
    Forwarding::mouseReleaseEvent(e);
    // Click is raised only for a left-button release inside the box, after the base class has
    // placed the cursor or finished the selection.
    if (m_control && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()))
        m_control->raiseClick();
}

void PlainTextWidget::mouseReleaseEvent(QMouseEvent* e)
{
    // Arrives from the viewport, in its coordinates.
    Forwarding::mouseReleaseEvent(e);
    // The test uses the viewport's rect, so a release dragged outside the text area does not count
    // as a click.
    if (m_control && e->button() == Qt::LeftButton && viewport()->rect().contains(e->position().toPoint()))
        m_control->raiseClick();
}

void ClickArea::mousePressEvent(QMouseEvent* e)
{
    // The press records whether the left button started it, so a release counts as a click only
    // when the press began here.
    m_pressed = e->button() == Qt::LeftButton;
    if (m_control)
        forwardMouseDown(*m_control, e);
}

void ClickArea::mouseReleaseEvent(QMouseEvent* e)
{
    // A click needs a left press followed by a left release inside the area; MouseUp is raised
    // before Click.
    const bool click = m_pressed && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint());
    m_pressed = false;
    // Without a control, the press state is still reset but no event is raised.
    if (!m_control)
        return;
    forwardMouseUp(*m_control, e);
    if (click)
        m_control->raiseClick();
}

void ClickArea::mouseDoubleClickEvent(QMouseEvent* e)
{
    // Qt delivers this in place of the second press, so m_pressed stays false and the release that
    // follows raises no second Click.
    if (m_control && e->button() == Qt::LeftButton)
        m_control->raiseDblClick();
}

// ---- Control ----------------------------------------------------------------

Control::Control(Form& form, const ControlSpec& row)
    : m_form(form), m_kind(row.kind), m_name(row.name), m_index(row.index),
      m_container(row.container.isEmpty() ? nullptr : form.containerNamed(row.container, row.containerIndex)),
      m_left(row.left), m_top(row.top), m_width(row.width), m_height(row.height), m_visible(row.isVisible),
      m_enabled(row.isEnabled), m_tabIndex(row.tabIdx), m_back(row.backColor.value_or(defaultBack(row.kind))),
      m_fore(row.foreColor.value_or(defaultFore(row.kind))), m_designBack(m_back), m_designFore(m_fore),
      m_fontName(QString::fromUtf8(row.fontSpec.name)), m_fontSize(row.fontSpec.size), m_fontBold(row.fontSpec.bold),
      m_fontUnderline(row.fontSpec.underline), m_fontItalic(row.fontSpec.italic), m_handCursor(row.isHandCursor)
{
}

Control::~Control()
{
    // The widget belongs to the window's widget tree, which goes with the window.
}

// Gives the name used for objects and messages: "Name(3)" for element 3 of an array, or the bare
// name when the index is negative.
QString Control::objectNameWithIndex() const
{
    return m_index < 0 ? m_name : QStringLiteral("%1(%2)").arg(m_name).arg(m_index);
}

// A control inside a container whose widget already exists goes into that widget; otherwise it
// goes into the form's client area.
QWidget* Control::parentWidget() const
{
    if (m_container && m_container->widget())
        return m_container->widget();
    return m_form.client();
}

// Each constructor calls this once after building its widget. It pushes all stored properties and
// applies visibility last, so the widget first appears with its final geometry, font and colours.
void Control::attach(QWidget* w)
{
    m_widget = w;
    w->setObjectName(objectNameWithIndex());
    if (m_handCursor)
        w->setCursor(Qt::PointingHandCursor);
    applyGeometry();
    applyFont();
    applyColors();
    w->setEnabled(m_enabled);
    w->setVisible(m_visible);
}

// The values are stored in twips; Line overrides applyGeometry and reads these four values as two
// end points.
void Control::move(int left, int top, int width, int height)
{
    m_left = left;
    m_top = top;
    m_width = width;
    m_height = height;
    applyGeometry();
}

void Control::applyGeometry()
{
    // Position and size are rounded separately, so 100 twips left and 100 wide give x 7 and width
    // 7; a negative size becomes 0 px.
    if (m_widget)
        m_widget->setGeometry(toPixels(m_left), toPixels(m_top), std::max(0, toPixels(m_width)),
                              std::max(0, toPixels(m_height)));
}

void Control::setVisible(bool v)
{
    m_visible = v;
    if (m_widget)
        m_widget->setVisible(v);
}

void Control::setEnabled(bool e)
{
    m_enabled = e;
    if (m_widget)
        m_widget->setEnabled(e);
}

void Control::setBackColor(Color c)
{
    m_back = c;
    applyColors();
}

void Control::setForeColor(Color c)
{
    m_fore = c;
    applyColors();
}

// BackColor goes to the Window, Base and Button roles and ForeColor to the matching text roles, so
// the stored colours apply whichever role the widget paints with.
void Control::applyColors()
{
    if (!m_widget)
        return;
    QPalette p = m_widget->palette();
    p.setColor(QPalette::Window, toQColor(m_back));
    p.setColor(QPalette::Base, toQColor(m_back));
    p.setColor(QPalette::Button, toQColor(m_back));
    p.setColor(QPalette::WindowText, toQColor(m_fore));
    p.setColor(QPalette::Text, toQColor(m_fore));
    p.setColor(QPalette::ButtonText, toQColor(m_fore));
    m_widget->setPalette(p);
}

// Each font setter rebuilds the whole QFont from the five stored fields.
void Control::applyFont()
{
    if (m_widget)
        m_widget->setFont(toQFont(m_fontName, m_fontSize, m_fontBold, m_fontUnderline, m_fontItalic));
}

void Control::setFontName(const QString& n)
{
    m_fontName = n;
    applyFont();
}
void Control::setFontSize(double pt)
{
    m_fontSize = pt;
    applyFont();
}
void Control::setFontBold(bool b)
{
    m_fontBold = b;
    applyFont();
}
void Control::setFontUnderline(bool u)
{
    m_fontUnderline = u;
    applyFont();
}

void Control::setFocus()
{
    if (m_widget)
        m_widget->setFocus(Qt::OtherFocusReason);
}

namespace {
// This is the shared path for events without arguments: nothing runs after hasEnded() or without a
// handler, and otherwise the handler runs while a Dispatch object is held.
template <class F>
void dispatch(const F& f)
{
    if (hasEnded() || !f)
        return;
    Dispatch scope;
    f();
}
} // namespace

void Control::raiseClick() { dispatch(m_click); }
void Control::raiseDblClick() { dispatch(m_dblClick); }
void Control::raiseChange() { dispatch(m_change); }
void Control::raiseGotFocus() { dispatch(m_gotFocus); }
void Control::raiseLostFocus() { dispatch(m_lostFocus); }

// The handler may change keyAscii; the result is false when the code is 0 afterwards, which
// forwardKeyPress treats as a swallowed key.
bool Control::raiseKeyPress(int& keyAscii)
{
    if (!hasEnded() && m_keyPress) {
        Dispatch scope;
        m_keyPress(keyAscii);
    }
    return keyAscii != 0;
}

// MouseDown and MouseUp call their handlers directly because those handlers take arguments, but
// the same ended and no-handler checks apply.
void Control::raiseMouseDown(int button, int shift, int x, int y)
{
    if (!hasEnded() && m_mouseDown) {
        Dispatch scope;
        m_mouseDown(button, shift, x, y);
    }
}

void Control::raiseMouseUp(int button, int shift, int x, int y)
{
    if (!hasEnded() && m_mouseUp) {
        Dispatch scope;
        m_mouseUp(button, shift, x, y);
    }
}

// ---- CommandButton ----------------------------------------------------------

CommandButton::CommandButton(Form& form, const ControlSpec& row)
    : Control(form, row), m_caption(row.captionText), m_graphical(row.isGraphical)
{
    // StrongFocus lets both Tab and a click give the button focus.
    auto* w = new ButtonWidget(*this, parentWidget());
    w->graphical = m_graphical;
    w->setText(m_caption);
    w->setFocusPolicy(Qt::StrongFocus);
    // Qt's clicked fires for a release inside the button and for keyboard activation, and both
    // raise Click.
    connect(w, &QPushButton::clicked, this, [this] { raiseClick(); });
    attach(w);
    if (!row.picturePath.isEmpty())
        setPicture(row.picturePath);
}

void CommandButton::setCaption(const QString& c)
{
    m_caption = c;
    // Before the widget exists, only the stored caption changes.
    if (auto* w = static_cast<QPushButton*>(m_widget.data()))
        w->setText(c);
}

void CommandButton::setPicture(const QString& resourcePath)
{
    m_picture = resourcePath;
    if (auto* w = static_cast<QPushButton*>(m_widget.data())) {
        // The path is kept even when the picture fails to load; the icon is then cleared and the
        // icon size becomes 0 by 0.
        const QPixmap pm(resourcePath);
        w->setIcon(pm.isNull() ? QIcon() : QIcon(pm));
        w->setIconSize(pm.size());
    }
}

void CommandButton::applyColors()
{
    if (!m_widget)
        return;
    // Only the graphical style paints BackColor; the standard style keeps the
    // button face whatever colour is stored.
    QPalette p = m_widget->palette();
    p.setColor(QPalette::Button, toQColor(m_graphical ? m_back : sys::ButtonFace));
    // The caption colour stays the system button text, whatever ForeColor holds.
    p.setColor(QPalette::ButtonText, toQColor(sys::ButtonText));
    m_widget->setPalette(p);
    // Auto fill is on only in the graphical style, which matches the hand-painted face.
    m_widget->setAutoFillBackground(m_graphical);
}

// ---- Label ------------------------------------------------------------------

Label::Label(Form& form, const ControlSpec& row)
    : Control(form, row), m_caption(row.captionText), m_align(row.align), m_transparent(row.isTransparent),
      m_border(row.border)
{
    auto* w = new ClickArea(*this, parentWidget());
    // Plain-text format shows a caption with angle brackets literally instead of as rich text.
    w->setTextFormat(Qt::PlainText);
    w->setWordWrap(row.isWordWrap);
    w->setText(m_caption);
    // Label text always sits at the top; only the horizontal alignment comes from the row.
    w->setAlignment(qtAlign(m_align) | Qt::AlignTop);
    // A label with a border gets a plain box one line wide.
    if (m_border)
        w->setFrameStyle(QFrame::Box | QFrame::Plain);
    attach(w);
}

void Label::setCaption(const QString& c)
{
    m_caption = c;
    if (auto* w = static_cast<QLabel*>(m_widget.data()))
        w->setText(c);
}

void Label::setAlignment(Align a)
{
    m_align = a;
    if (auto* w = static_cast<QLabel*>(m_widget.data()))
        w->setAlignment(qtAlign(a) | Qt::AlignTop);
}

void Label::setTransparent(bool t)
{
    m_transparent = t;
    applyColors();
}

void Label::applyColors()
{
    Control::applyColors();
    // A transparent label fills no background, so whatever lies behind it shows through.
    if (m_widget)
        m_widget->setAutoFillBackground(!m_transparent);
}

// ---- TextBox ----------------------------------------------------------------

namespace {
// Stored text uses CR LF line breaks, but the editor is given bare LF.
QString toWidgetText(const QString& t)
{
    QString s = t;
    s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return s;
}
// Turns the editor's breaks back into CR LF. Paragraph separators and CR LF first become LF, then
// each LF becomes CR LF, so "a\nb" comes back as "a\r\nb" and no CR is doubled.
QString fromWidgetText(const QString& t)
{
    QString s = t;
    s.replace(QChar::ParagraphSeparator, u'\n');
    s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    s.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    return s;
}
} // namespace

TextBox::TextBox(Form& form, const ControlSpec& row)
    : Control(form, row), m_text(row.captionText), m_multiLine(row.isMultiLine), m_locked(row.isLocked),
      m_align(row.align), m_password(row.password), m_maxLength(row.maxLen), m_scroll(row.scroll)
{
    // A multi-line box uses a plain text editor and a single-line box uses a line edit; the two
    // read text and selection differently, so the methods below branch on m_multiLine.
    if (m_multiLine) {
        auto* w = new PlainTextWidget(*this, parentWidget());
        // The vertical scroll bar is either always on or always off, never shown as needed.
        w->setVerticalScrollBarPolicy(m_scroll == ScrollBars::Vertical || m_scroll == ScrollBars::Both
                                          ? Qt::ScrollBarAlwaysOn
                                          : Qt::ScrollBarAlwaysOff);
        const bool horizontal = m_scroll == ScrollBars::Horizontal || m_scroll == ScrollBars::Both;
        w->setHorizontalScrollBarPolicy(horizontal ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
        // Without a horizontal scroll bar long lines wrap at word boundaries.
        w->setLineWrapMode(horizontal ? QPlainTextEdit::NoWrap : QPlainTextEdit::WidgetWidth);
        w->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        w->setReadOnly(m_locked);
        w->setTextInteractionFlags(m_locked ? Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard
                                            : Qt::TextEditorInteraction);
        // Tab moves the focus on instead of inserting a tab character.
        w->setTabChangesFocus(true);
        connect(w, &QPlainTextEdit::textChanged, this, [this, w] {
            // Text written by pushToWidget sets m_pushing, so it is not reported back as a user
            // edit.
            if (!m_pushing)
                userEdited(w->toPlainText());
        });
        attach(w);
    } else {
        auto* w = new LineEditWidget(*this, parentWidget());
        w->setReadOnly(m_locked);
        // A null mask character means an ordinary box; the mask style is parented to the widget,
        // so it is deleted along with it.
        if (!m_password.isNull()) {
            w->setEchoMode(QLineEdit::Password);
            auto* mask = new PasswordStyle(m_password);
            mask->setParent(w);
            w->setStyle(mask);
        }
        // No MaxLength means none: Qt's own default would cut long text at 32767.
        w->setMaxLength(m_maxLength > 0 ? m_maxLength : std::numeric_limits<int>::max());
        w->setFrame(true);
        // textEdited fires only for user typing and not for setText, so this connection needs no
        // m_pushing guard.
        connect(w, &QLineEdit::textEdited, this, [this](const QString& t) { userEdited(t); });
        attach(w);
    }
    // Alignment and text are applied after attach, once the widget exists.
    setAlignment(m_align);
    pushToWidget();
}

void TextBox::pushToWidget()
{
    if (!m_widget)
        return;
    // The flag is raised only for the duration of the write, so that the editor's change signal
    // caused by the write is ignored.
    m_pushing = true;
    if (m_multiLine)
        static_cast<QPlainTextEdit*>(m_widget.data())->setPlainText(toWidgetText(m_text));
    else
        static_cast<QLineEdit*>(m_widget.data())->setText(m_text);
    m_pushing = false;
}

void TextBox::setText(const QString& t)
{
    QString v = t;
    // MaxLength also cuts text set by code: with MaxLength 4, "abcdef" is stored as "abcd", and
    // setting the same text again raises no Change.
    if (m_maxLength > 0 && v.size() > m_maxLength)
        v.truncate(m_maxLength);
    if (v == m_text)
        return;
    m_text = v;
    pushToWidget();
    // Change is raised only after the widget already shows the new text.
    raiseChange();
}

// Receives text from the widget signals. The text is converted to CR LF before the comparison, so
// an edit that leaves the stored text the same raises no Change.
void TextBox::userEdited(const QString& widgetText)
{
    const QString t = m_multiLine ? fromWidgetText(widgetText) : widgetText;
    if (t == m_text)
        return;
    m_text = t;
    raiseChange();
}

void TextBox::setLocked(bool l)
{
    m_locked = l;
    if (m_multiLine) {
        auto* w = static_cast<QPlainTextEdit*>(m_widget.data());
        w->setReadOnly(l);
        // A locked box stays selectable by mouse and keyboard but cannot be edited.
        w->setTextInteractionFlags(l ? Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard
                                     : Qt::TextEditorInteraction);
    } else {
        static_cast<QLineEdit*>(m_widget.data())->setReadOnly(l);
    }
}

void TextBox::setAlignment(Align a)
{
    m_align = a;
    if (m_multiLine) {
        auto* w = static_cast<QPlainTextEdit*>(m_widget.data());
        QTextOption opt = w->document()->defaultTextOption();
        opt.setAlignment(qtAlign(a));
        w->document()->setDefaultTextOption(opt);
    } else {
        static_cast<QLineEdit*>(m_widget.data())->setAlignment(qtAlign(a) | Qt::AlignVCenter);
    }
}

// Positions count characters from 0. With no selection, a line edit reports its cursor position;
// with a selection, it reports the start, whichever end the cursor is at.
int TextBox::selStart() const
{
    if (m_multiLine)
        return static_cast<QPlainTextEdit*>(m_widget.data())->textCursor().selectionStart();
    auto* w = static_cast<QLineEdit*>(m_widget.data());
    return w->hasSelectedText() ? w->selectionStart() : w->cursorPosition();
}

int TextBox::selLength() const
{
    if (m_multiLine) {
        const QTextCursor c = static_cast<QPlainTextEdit*>(m_widget.data())->textCursor();
        return c.selectionEnd() - c.selectionStart();
    }
    // For a line edit, the selection length is the length of the selected text.
    return static_cast<int>(static_cast<QLineEdit*>(m_widget.data())->selectedText().size());
}

void TextBox::setSelStart(int s)
{
    if (m_multiLine) {
        auto* w = static_cast<QPlainTextEdit*>(m_widget.data());
        QTextCursor c = w->textCursor();
        // The document counts one extra character after the last, so characterCount() - 1 is the
        // highest position and any value past the end is clamped to it.
        c.setPosition(std::clamp(s, 0, static_cast<int>(w->document()->characterCount() - 1)));
        w->setTextCursor(c);
    } else {
        auto* w = static_cast<QLineEdit*>(m_widget.data());
        // Line-edit positions are clamped to the range 0 to the text length.
        w->setCursorPosition(std::clamp(s, 0, static_cast<int>(w->text().size())));
    }
}

void TextBox::setSelLength(int n)
{
    // The selection keeps its current start and extends n characters forward; a negative n gives
    // an empty selection.
    const int start = selStart();
    if (m_multiLine) {
        auto* w = static_cast<QPlainTextEdit*>(m_widget.data());
        QTextCursor c = w->textCursor();
        c.setPosition(start);
        // With 10 characters of text, a start of 8 and n = 5, the end clamps to 10, so two
        // characters are selected.
        c.setPosition(std::clamp(start + n, start, static_cast<int>(w->document()->characterCount() - 1)),
                      QTextCursor::KeepAnchor);
        w->setTextCursor(c);
    } else {
        auto* w = static_cast<QLineEdit*>(m_widget.data());
        // With the text "abcdef", a start of 4 and n = 10, the length clamps to 2.
        w->setSelection(start, std::clamp(n, 0, static_cast<int>(w->text().size()) - start));
    }
}

void TextBox::applyColors()
{
    Control::applyColors();
}

// ---- OptionButton -----------------------------------------------------------

OptionButton::OptionButton(Form& form, const ControlSpec& row)
    : Control(form, row), m_caption(row.captionText), m_value(row.initialValue != 0)
{
    auto* w = new RadioWidget(*this, parentWidget());
    // Qt's auto-exclusion is turned off because select() keeps only one option per container on by
    // itself.
    w->setAutoExclusive(false);
    w->setText(m_caption);
    w->setChecked(m_value);
    // clicked fires only on user action, so code that calls setChecked does not come back through
    // userClicked.
    connect(w, &QRadioButton::clicked, this, [this] { userClicked(); });
    attach(w);
}

void OptionButton::setCaption(const QString& c)
{
    m_caption = c;
    if (auto* w = static_cast<QRadioButton*>(m_widget.data()))
        w->setText(c);
}

void OptionButton::select(bool v)
{
    // The model is updated first and then the widget. Turning this option on turns off every other
    // option on the form that shares its container, without raising any events for them.
    m_value = v;
    if (auto* w = static_cast<QRadioButton*>(m_widget.data()))
        w->setChecked(v);
    if (!v)
        return;
    // A stand-in for a missing array element is in no group.
    const auto& all = m_form.controls();
    if (std::find(all.begin(), all.end(), this) == all.end())
        return;
    // One group per container: the other options beside this one go off.
    for (Control* c : all) {
        // Options placed directly on the form share a null container, so they form one group.
        if (c != this && c->kind() == Kind::OptionButton && c->container() == m_container) {
            auto* o = static_cast<OptionButton*>(c);
            if (o->m_value) {
                o->m_value = false;
                if (auto* w = static_cast<QRadioButton*>(o->m_widget.data()))
                    w->setChecked(false);
            }
        }
    }
}

// Click is raised only when the option goes from off to on; setting an option that is already on,
// or turning one off, raises nothing.
void OptionButton::setValue(bool v)
{
    const bool wasOn = m_value;
    select(v);
    if (v && !wasOn)
        raiseClick();
}

void OptionButton::setValueSilently(bool v) { select(v); }

// A user click on an option that is already on still raises Click.
void OptionButton::userClicked()
{
    select(true);
    raiseClick();
}

void OptionButton::applyColors()
{
    Control::applyColors();
    // Choice widgets always fill their background, so BackColor shows behind the indicator and
    // caption.
    if (m_widget)
        m_widget->setAutoFillBackground(true);
}

// ---- CheckBox ---------------------------------------------------------------

CheckBox::CheckBox(Form& form, const ControlSpec& row)
    : Control(form, row), m_caption(row.captionText), m_value(row.initialValue)
{
    auto* w = new CheckWidget(*this, parentWidget());
    w->setText(m_caption);
    connect(w, &QCheckBox::clicked, this, [this] { userClicked(); });
    attach(w);
    // apply() runs after attach so the initial value, including grey, reaches the widget.
    apply();
}

void CheckBox::setCaption(const QString& c)
{
    m_caption = c;
    if (auto* w = static_cast<QCheckBox*>(m_widget.data()))
        w->setText(c);
}

void CheckBox::apply()
{
    if (auto* w = static_cast<QCheckBox*>(m_widget.data())) {
        // Values are 0 unchecked, 1 checked and 2 grey. Tristate is on only while the value is 2,
        // so the user's clicks never cycle into grey.
        w->setTristate(m_value == 2);
        w->setCheckState(m_value == 1 ? Qt::Checked : m_value == 2 ? Qt::PartiallyChecked : Qt::Unchecked);
    }
}

void CheckBox::setValue(int v)
{
    // Out-of-range values are clamped (5 becomes 2, -1 becomes 0), and no Click is raised when the
    // clamped value is unchanged.
    v = std::clamp(v, 0, 2);
    if (v == m_value)
        return;
    m_value = v;
    apply();
    raiseClick();
}

void CheckBox::setValueSilently(int v)
{
    m_value = std::clamp(v, 0, 2);
    apply();
}

// A click turns a grey box (2) into a checked one (1), as it does an unchecked one, and a checked
// box into an unchecked one; apply() then brings the widget back in line.
void CheckBox::userClicked()
{
    // The widget has toggled already; the stored value follows it.
    m_value = m_value == 1 ? 0 : 1;
    apply();
    raiseClick();
}

void CheckBox::applyColors()
{
    Control::applyColors();
    if (m_widget)
        m_widget->setAutoFillBackground(true);
}

// ---- ListBox ----------------------------------------------------------------

ListBox::ListBox(Form& form, const ControlSpec& row) : Control(form, row), m_items(row.listItems)
{
    auto* w = new ListWidget(*this, parentWidget());
    // The list allows a single selection and has no horizontal bar; the row's items are copied
    // into both the stored list and the widget.
    w->setSelectionMode(QAbstractItemView::SingleSelection);
    w->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    for (const QString& s : m_items)
        w->addItem(s);
    connect(w, &QListWidget::itemSelectionChanged, this, [this, w] {
        // Selection changes made by code under m_pushing are ignored.
        if (m_pushing)
            return;
        const auto sel = w->selectedItems();
        if (sel.isEmpty()) {
            // Clicking beside the items never takes the choice away.
            pushSelection();
            return;
        }
        // The first selected row becomes the new ListIndex.
        userSelected(w->row(sel.first()));
    });
    connect(w, &QListWidget::itemDoubleClicked, this, [this] { raiseDblClick(); });
    attach(w);
}

QString ListBox::list(int i) const
{
    // An index out of range gives an empty string and is not counted as a bounds violation.
    if (i < 0 || i >= listCount())
        return {};
    return m_items[static_cast<std::size_t>(i)];
}

void ListBox::setList(int i, const QString& text)
{
    // A write to an index out of range is ignored.
    if (i < 0 || i >= listCount())
        return;
    m_items[static_cast<std::size_t>(i)] = text;
    if (auto* w = static_cast<QListWidget*>(m_widget.data()))
        w->item(i)->setText(text);
}

void ListBox::addItem(const QString& text, int at)
{
    // An index below 0 or past the end appends the item. A selected item at or after the insertion
    // point moves down, so with ListIndex 2, inserting at 1 makes it 3.
    if (at < 0 || at > listCount())
        at = listCount();
    m_items.insert(m_items.begin() + at, text);
    if (m_listIndex >= at)
        ++m_listIndex;
    m_pushing = true;
    if (auto* w = static_cast<QListWidget*>(m_widget.data()))
        w->insertItem(at, text);
    m_pushing = false;
}

void ListBox::removeItem(int i)
{
    if (i < 0 || i >= listCount())
        return;
    m_items.erase(m_items.begin() + i);
    // Removing the selected item leaves nothing selected, while removing one above it moves
    // ListIndex up by one; pushSelection then brings the widget in line.
    if (m_listIndex == i)
        m_listIndex = -1;
    else if (m_listIndex > i)
        --m_listIndex;
    m_pushing = true;
    if (auto* w = static_cast<QListWidget*>(m_widget.data()))
        delete w->takeItem(i);
    m_pushing = false;
    pushSelection();
}

void ListBox::clear()
{
    m_items.clear();
    // Clearing resets ListIndex to -1 and raises neither Click nor Change.
    m_listIndex = -1;
    m_pushing = true;
    if (auto* w = static_cast<QListWidget*>(m_widget.data()))
        w->clear();
    m_pushing = false;
}

void ListBox::pushSelection()
{
    auto* w = static_cast<QListWidget*>(m_widget.data());
    if (!w)
        return;
    m_pushing = true;
    // ListIndex -1 leaves no row selected; any other value selects that row and scrolls it into
    // view.
    w->clearSelection();
    if (m_listIndex >= 0) {
        w->setCurrentRow(m_listIndex, QItemSelectionModel::ClearAndSelect);
        w->scrollToItem(w->item(m_listIndex));
    }
    m_pushing = false;
}

void ListBox::setListIndex(int i)
{
    setListIndexSilently(i);
    // Click is raised for every value in range, including -1 and the current index; a value out of
    // range is counted and raises nothing.
    if (i >= -1 && i < listCount())
        raiseClick();
}

void ListBox::setListIndexSilently(int i)
{
    if (i < -1 || i >= listCount()) {
        countBoundsViolation("ListIndex", objectNameWithIndex(), i);
        return;
    }
    m_listIndex = i;
    pushSelection();
}

void ListBox::userSelected(int row)
{
    // Choosing the row that is already selected raises nothing.
    if (row == m_listIndex)
        return;
    m_listIndex = row;
    raiseClick();
}

void ListBox::applyColors() { Control::applyColors(); }

// ---- ComboBox ---------------------------------------------------------------

ComboBox::ComboBox(Form& form, const ControlSpec& row)
    : Control(form, row), m_style(row.combo), m_items(row.listItems), m_text(row.captionText)
{
    auto* w = new ComboWidget(*this, parentWidget());
    // The DropDownList style is not editable, and every other style gets a line edit for typed
    // text.
    w->setEditable(m_style != ComboStyle::DropDownList);
    // The text is what the user typed: no completion from the items.
    if (w->isEditable())
        w->setCompleter(nullptr);
    w->setInsertPolicy(QComboBox::NoInsert);
    w->setMaxVisibleItems(12);
    for (const QString& s : m_items)
        w->addItem(s);
    // A drop-down list shows no text of its own until an item is picked, so the design caption is
    // dropped.
    if (m_style == ComboStyle::DropDownList)
        m_text.clear();
    // activated fires only when the user picks an item, not for setCurrentIndex calls.
    connect(w, &QComboBox::activated, this, [this](int picked) { userPicked(picked); });
    // Only the editable styles have a line edit to listen to.
    if (w->lineEdit())
        connect(w->lineEdit(), &QLineEdit::textEdited, this, [this](const QString& t) { userEdited(t); });
    attach(w);
    pushToWidget();
}

QString ComboBox::list(int i) const
{
    if (i < 0 || i >= listCount())
        return {};
    return m_items[static_cast<std::size_t>(i)];
}

void ComboBox::addItem(const QString& text, int at)
{
    if (at < 0 || at > listCount())
        at = listCount();
    m_items.insert(m_items.begin() + at, text);
    if (m_listIndex >= at)
        ++m_listIndex;
    m_pushing = true;
    if (auto* w = static_cast<QComboBox*>(m_widget.data()))
        w->insertItem(at, text);
    m_pushing = false;
    // QComboBox makes the first item inserted into an empty list current by itself; pushToWidget
    // restores the stored index and text.
    pushToWidget();
}

void ComboBox::removeItem(int i)
{
    if (i < 0 || i >= listCount())
        return;
    m_items.erase(m_items.begin() + i);
    if (m_listIndex == i) {
        m_listIndex = -1;
        // In the DropDownList style the text goes with the removed selection, while the editable
        // styles keep whatever was typed.
        if (m_style == ComboStyle::DropDownList)
            m_text.clear();
    } else if (m_listIndex > i) {
        --m_listIndex;
    }
    m_pushing = true;
    if (auto* w = static_cast<QComboBox*>(m_widget.data()))
        w->removeItem(i);
    m_pushing = false;
    pushToWidget();
}

void ComboBox::clear()
{
    m_items.clear();
    m_listIndex = -1;
    // In the editable styles, clearing the list keeps the typed text.
    if (m_style == ComboStyle::DropDownList)
        m_text.clear();
    m_pushing = true;
    if (auto* w = static_cast<QComboBox*>(m_widget.data()))
        w->clear();
    m_pushing = false;
    pushToWidget();
}

void ComboBox::pushToWidget()
{
    auto* w = static_cast<QComboBox*>(m_widget.data());
    if (!w)
        return;
    m_pushing = true;
    // Index -1 shows no item. Because setCurrentIndex replaces an editable combo's text with the
    // item text, the stored text is written back afterwards.
    w->setCurrentIndex(m_listIndex);
    if (w->isEditable())
        w->setEditText(m_text);
    m_pushing = false;
}

void ComboBox::setListIndex(int i)
{
    setListIndexSilently(i);
    if (i >= -1 && i < listCount())
        raiseClick();
}

void ComboBox::setListIndexSilently(int i)
{
    if (i < -1 || i >= listCount()) {
        countBoundsViolation("ListIndex", objectNameWithIndex(), i);
        return;
    }
    m_listIndex = i;
    // The text follows the chosen item, and index -1 gives an empty text because list(-1) is
    // empty.
    m_text = list(i);
    pushToWidget();
}

void ComboBox::setText(const QString& t)
{
    // A drop-down list accepts only an exact item text and selects that item; any other text is
    // ignored and raises no Change.
    if (m_style == ComboStyle::DropDownList) {
        const auto it = std::find(m_items.begin(), m_items.end(), t);
        if (it == m_items.end())
            return;
        m_listIndex = static_cast<int>(it - m_items.begin());
        m_text = t;
    } else {
        m_text = t;
        const auto it = std::find(m_items.begin(), m_items.end(), t);
        // The editable styles take any text and select the first equal item, or none. Change is
        // raised even when the text is unchanged.
        m_listIndex = it == m_items.end() ? -1 : static_cast<int>(it - m_items.begin());
    }
    pushToWidget();
    raiseChange();
}

// Picking an item sets both the index and the text and raises Click, not Change.
void ComboBox::userPicked(int row)
{
    if (row < 0 || row >= listCount())
        return;
    m_listIndex = row;
    m_text = list(row);
    pushToWidget();
    raiseClick();
}

void ComboBox::userEdited(const QString& t)
{
    // Writes made by pushToWidget are ignored here.
    if (m_pushing)
        return;
    m_text = t;
    const auto it = std::find(m_items.begin(), m_items.end(), t);
    // Typed text that equals an item selects its first occurrence, so with the items A, B, A,
    // typing A gives ListIndex 0.
    m_listIndex = it == m_items.end() ? -1 : static_cast<int>(it - m_items.begin());
    raiseChange();
}

void ComboBox::applyColors() { Control::applyColors(); }

// ---- Frame ------------------------------------------------------------------

Frame::Frame(Form& form, const ControlSpec& row)
    : Control(form, row), m_caption(row.captionText), m_border(row.isBorderless ? 0 : 1)
{
    auto* w = new FrameWidget(*this, parentWidget());
    w->setTitle(m_caption);
    // A borderless row gives 0 and any other row gives 1; the widget only sees zero versus
    // non-zero.
    w->setBorder(m_border != 0);
    attach(w);
}

void Frame::setCaption(const QString& c)
{
    m_caption = c;
    if (auto* w = static_cast<FrameWidget*>(m_widget.data()))
        w->setTitle(c);
}

void Frame::applyColors()
{
    Control::applyColors();
    if (m_widget)
        m_widget->setAutoFillBackground(true);
}

// ---- Image ------------------------------------------------------------------

Image::Image(Form& form, const ControlSpec& row) : Control(form, row), m_picture(row.picturePath), m_stretch(row.isStretch)
{
    auto* w = new ClickArea(*this, parentWidget());
    // The image paints no background of its own, so only the picture and whatever lies behind it
    // show.
    w->setAttribute(Qt::WA_TranslucentBackground);
    attach(w);
    w->setAutoFillBackground(false);
    apply();
}

void Image::setPicture(const QString& resourcePath)
{
    m_picture = resourcePath;
    apply();
}

void Image::setStretch(bool s)
{
    m_stretch = s;
    apply();
}

void Image::apply()
{
    auto* w = static_cast<QLabel*>(m_widget.data());
    if (!w)
        return;
    // An empty path clears the picture and keeps the control's size; a picture that fails to load
    // also shows nothing and keeps the size.
    if (m_picture.isEmpty()) {
        w->setPixmap(QPixmap());
        return;
    }
    const QPixmap pm(m_picture);
    w->setScaledContents(m_stretch);
    w->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // When the control is resized to the picture, a 32 by 20 px picture gives a size of 480 by 300
    // twips.
    w->setPixmap(pm);
    // Without stretch the control takes the picture's own size.
    if (!m_stretch && !pm.isNull())
        Control::move(m_left, m_top, pm.width() * kTwipsPerPixel, pm.height() * kTwipsPerPixel);
}

// ---- Line -------------------------------------------------------------------

Line::Line(Form& form, const ControlSpec& row) : Control(form, row), m_borderWidth(std::max(1, row.border))
{
    // A line keeps one end in left and top and the other in width and height, all in twips.
    auto* w = new PaintedWidget(parentWidget(), [this](QPainter& p) {
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setPen(QPen(toQColor(m_fore), m_borderWidth));
        const QPoint o = m_widget->pos();
        // The widget's origin is subtracted, because the painter draws in widget coordinates.
        p.drawLine(QPoint(toPixels(m_left), toPixels(m_top)) - o, QPoint(toPixels(m_width), toPixels(m_height)) - o);
    });
    attach(w);
}

void Line::applyGeometry()
{
    if (!m_widget)
        return;
    // The widget covers the box spanned by the two ends, grown by the pen width on every side so a
    // thick or edge-on line is not clipped. Ends at (150,150) and (1500,150) twips with width 1
    // give x 9 to 101 and y 9 to 11.
    const int x1 = toPixels(m_left), y1 = toPixels(m_top), x2 = toPixels(m_width), y2 = toPixels(m_height);
    const QRect r = QRect(QPoint(std::min(x1, x2), std::min(y1, y2)), QPoint(std::max(x1, x2), std::max(y1, y2)))
                        .adjusted(-m_borderWidth, -m_borderWidth, m_borderWidth, m_borderWidth);
    m_widget->setGeometry(r);
    m_widget->update();
}

void Line::applyColors()
{
    // A colour change only needs a repaint, because the paint callback reads m_fore directly.
    if (m_widget)
        m_widget->update();
}

// ---- Shape ------------------------------------------------------------------

Shape::Shape(Form& form, const ControlSpec& row)
    : Control(form, row), m_shape(row.shapeKind), m_fillColor(row.fillColor.value_or(0)), m_fillStyle(row.fill),
      m_borderWidth(std::max(1, row.border))
{
    auto* w = new PaintedWidget(parentWidget(), [this](QPainter& p) {
        // The rect is pulled in one pixel at the right and bottom so the pen's outline stays
        // inside the widget.
        const QRect r = m_widget->rect().adjusted(0, 0, -1, -1);
        // A transparent shape leaves the area behind it unpainted.
        if (!m_transparentBack)
            p.fillRect(r, toQColor(m_back));
        p.setPen(QPen(toQColor(m_fore), m_borderWidth));
        // Fill style 0 fills the shape with FillColor; every other style leaves the interior
        // empty.
        p.setBrush(m_fillStyle == 0 ? QBrush(toQColor(m_fillColor)) : QBrush(Qt::NoBrush));
        QRect s = r;
        if (m_shape == ShapeKind::Square || m_shape == ShapeKind::Circle || m_shape == ShapeKind::RoundedSquare) {
            // Squares, circles and rounded squares use the largest centred square, so a 100 by 60
            // rect gives a 60 px square.
            const int side = std::min(r.width(), r.height());
            s = QRect(r.center().x() - side / 2, r.center().y() - side / 2, side, side);
        }
        switch (m_shape) {
        case ShapeKind::Oval:
        case ShapeKind::Circle: p.drawEllipse(s); break;
        case ShapeKind::RoundedRectangle:
        // Both rounded kinds use a fixed corner radius of 6 px.
        case ShapeKind::RoundedSquare: p.drawRoundedRect(s, 6, 6); break;
        default: p.drawRect(s); break;
        }
    });
    // The flag is set before attach shows the widget; a row with no BackColor gives a transparent
    // shape.
    m_transparentBack = !row.backColor.has_value() || row.isTransparent;
    attach(w);
}

void Shape::setFillColor(Color c)
{
    m_fillColor = c;
    applyColors();
}

void Shape::setFillStyle(int s)
{
    m_fillStyle = s;
    applyColors();
}

void Shape::applyColors()
{
    if (m_widget)
        m_widget->update();
}

// ---- Timer ------------------------------------------------------------------

Timer::Timer(Form& form, const ControlSpec& row) : Control(form, row), m_interval(row.intervalMs)
{
    // The QTimer is parented to the control, and the precise timer type keeps ticks close to the
    // interval.
    m_timer = new QTimer(this);
    m_timer->setTimerType(Qt::PreciseTimer);
    connect(m_timer, &QTimer::timeout, this, [this] { tick(); });
    restart();
}

// stop() marks the timer dead, so no tick runs while it is being destroyed.
Timer::~Timer() { stop(); }

void Timer::setInterval(int ms)
{
    // A negative interval becomes 0, and an interval of 0 stops ticking.
    m_interval = std::max(0, ms);
    restart();
}

void Timer::setEnabled(bool e)
{
    // For a timer, Enabled only controls ticking, and every change restarts the count from zero.
    m_enabled = e;
    restart();
}

void Timer::restart()
{
    // Every change of interval or enablement starts a full interval again. Under manualClock() the
    // QTimer stays stopped, and time passes only through advanceManual.
    m_manualElapsed = 0;
    m_timer->stop();
    if (!m_dead && m_enabled && m_interval > 0 && !manualClock())
        m_timer->start(m_interval);
}

void Timer::stop()
{
    // Stopping is permanent: once the timer is dead, restart never starts the QTimer again.
    m_dead = true;
    if (m_timer)
        m_timer->stop();
}

void Timer::advanceManual(int ms)
{
    if (m_dead || !m_enabled || m_interval <= 0)
        return;
    // Elapsed time accumulates and fires one tick per whole interval, so an interval of 100 with
    // 250 ms advanced runs two ticks and carries 50 ms over.
    m_manualElapsed += ms;
    // The state is checked again after each tick because the handler may stop, disable or change
    // the timer.
    while (m_manualElapsed >= m_interval && !m_dead && m_enabled && m_interval > 0) {
        m_manualElapsed -= m_interval;
        tick();
    }
}

// A tick is also dropped when the timer is dead or disabled, the program has ended, or no handler
// is set; a dropped tick is never made up later.
void Timer::tick()
{
    // A tick never re-enters a handler behind an open message box.
    if (m_dead || !m_enabled || m_interval <= 0 || modalBoxOpen() || hasEnded() || !m_tick)
        return;
    Dispatch scope;
    m_tick();
}

// ---- MenuItem ---------------------------------------------------------------

MenuItem::MenuItem(Form& form, const MenuSpec& row)
    : m_form(form), m_name(row.name), m_index(row.index), m_caption(row.caption), m_visible(row.isVisible),
      m_enabled(row.isEnabled), m_checked(row.isChecked)
{
}

void MenuItem::build(QWidget* owner)
{
    // An item with children becomes a submenu whose own action stands for it, and each child is
    // built into that menu before being added.
    if (!m_children.empty()) {
        m_menu = new QMenu(m_caption, owner);
        m_menu->setObjectName(m_index < 0 ? m_name : QStringLiteral("%1(%2)").arg(m_name).arg(m_index));
        m_action = m_menu->menuAction();
        for (MenuItem* c : m_children) {
            c->build(m_menu);
            m_menu->addAction(c->m_action);
        }
    } else {
        m_action = new QAction(m_caption, owner);
        // A caption of "-" turns a leaf item into a separator.
        if (m_caption == QStringLiteral("-"))
            m_action->setSeparator(true);
        connect(m_action, &QAction::triggered, this, [this] { raiseClick(); });
    }
    m_action->setObjectName(m_index < 0 ? m_name : QStringLiteral("%1(%2)").arg(m_name).arg(m_index));
    m_action->setVisible(m_visible);
    m_action->setEnabled(m_enabled);
    // An item starts checkable only when it is designed checked; setChecked makes it checkable
    // later.
    m_action->setCheckable(m_checked);
    m_action->setChecked(m_checked);
}

void MenuItem::setCaption(const QString& c)
{
    m_caption = c;
    if (m_action)
        m_action->setText(c);
}

void MenuItem::setVisible(bool v)
{
    m_visible = v;
    if (m_action)
        m_action->setVisible(v);
}

void MenuItem::setEnabled(bool e)
{
    m_enabled = e;
    if (m_action)
        m_action->setEnabled(e);
}

void MenuItem::setChecked(bool c)
{
    m_checked = c;
    if (m_action) {
        m_action->setCheckable(true);
        m_action->setChecked(c);
    }
}

void MenuItem::raiseClick()
{
    // Qt toggles a checkable action when it is triggered, so restoring m_checked undoes that
    // toggle before the handler runs.
    if (m_action && m_action->isCheckable())
        m_action->setChecked(m_checked); // the check mark changes only by code
    // When the program has ended or no handler is set, nothing more happens after the check mark
    // is restored.
    if (hasEnded() || !m_click)
        return;
    Dispatch scope;
    m_click();
}

} // namespace forms
