#pragma once

// Qt widgets behind the controls: each forwards the user's input to its
// control, which raises the events. Private to the window layer.

#include "forms/controls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>

namespace forms {

class Control;

// Mouse and focus events that every kind forwards the same way.
void forwardMouseDown(Control& c, QMouseEvent* e);
void forwardMouseUp(Control& c, QMouseEvent* e);
bool forwardKeyPress(Control& c, QKeyEvent* e);

template <class Base>
class Forwarding : public Base {
public:
    Forwarding(Control& c, QWidget* parent) : Base(parent), m_control(&c) {}

protected:
    void mousePressEvent(QMouseEvent* e) override
    {
        if (m_control)
            forwardMouseDown(*m_control, e);
        Base::mousePressEvent(e);
    }
    void mouseReleaseEvent(QMouseEvent* e) override
    {
        Base::mouseReleaseEvent(e);
        if (m_control)
            forwardMouseUp(*m_control, e);
    }
    void keyPressEvent(QKeyEvent* e) override
    {
        if (m_control && forwardKeyPress(*m_control, e))
            Base::keyPressEvent(e);
    }
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    // Guarded: an unloaded window's widgets are deleted later than its
    // controls and may still get events (activation, focus) meanwhile.
    QPointer<Control> m_control;
};

// Labels and images: a click is a left press and release inside the control.
class ClickArea : public Forwarding<QLabel> {
public:
    using Forwarding::Forwarding;

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;

private:
    bool m_pressed = false;
};

// The graphical style paints its BackColor flat inside a 3D edge, as the
// classic toolkit does; the style's own button tints the colour it is given.
class ButtonWidget : public Forwarding<QPushButton> {
public:
    using Forwarding::Forwarding;
    bool graphical = false;

protected:
    void paintEvent(QPaintEvent* e) override;
};

// Option and check boxes paint their caption wrapped within their width, as
// the classic toolkit does, and take clicks anywhere on their area.
void paintChoice(QAbstractButton& b, bool radio);

class RadioWidget : public Forwarding<QRadioButton> {
public:
    using Forwarding::Forwarding;

protected:
    // Exclusivity is the control's business, so the group may be all off;
    // a click never takes a selected option off.
    void nextCheckState() override { this->setChecked(true); }
    bool hitButton(const QPoint& p) const override { return rect().contains(p); }
    void paintEvent(QPaintEvent*) override { paintChoice(*this, true); }
};

class CheckWidget : public Forwarding<QCheckBox> {
public:
    using Forwarding::Forwarding;

protected:
    bool hitButton(const QPoint& p) const override { return rect().contains(p); }
    void paintEvent(QPaintEvent*) override { paintChoice(*this, false); }
};

// Text boxes: a click is a left release inside the box; Qt has no signal for it.
class LineEditWidget : public Forwarding<QLineEdit> {
public:
    using Forwarding::Forwarding;

protected:
    void mouseReleaseEvent(QMouseEvent* e) override;
};

class PlainTextWidget : public Forwarding<QPlainTextEdit> {
public:
    using Forwarding::Forwarding;

protected:
    void mouseReleaseEvent(QMouseEvent* e) override;
};

class ListWidget : public Forwarding<QListWidget> {
public:
    using Forwarding::Forwarding;
};

class ComboWidget : public Forwarding<QComboBox> {
public:
    using Forwarding::Forwarding;
};

// A frame: its back colour, an etched border and the caption set into the
// top edge. Children are placed from its top left corner and clipped to it.
class FrameWidget : public Forwarding<QWidget> {
public:
    using Forwarding::Forwarding;
    void setTitle(const QString& t)
    {
        m_title = t;
        update();
    }
    const QString& title() const { return m_title; }
    void setBorder(bool b)
    {
        m_border = b;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QString m_title;
    bool m_border = true;
};

} // namespace forms
