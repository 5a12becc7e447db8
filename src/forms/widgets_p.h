#pragma once

// Qt widgets behind the controls: each forwards the user's input to its
// control, which raises the events. Private to the window layer.

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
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
    Forwarding(Control& c, QWidget* parent) : Base(parent), m_control(c) {}

protected:
    void mousePressEvent(QMouseEvent* e) override
    {
        forwardMouseDown(m_control, e);
        Base::mousePressEvent(e);
    }
    void mouseReleaseEvent(QMouseEvent* e) override
    {
        Base::mouseReleaseEvent(e);
        forwardMouseUp(m_control, e);
    }
    void keyPressEvent(QKeyEvent* e) override
    {
        if (forwardKeyPress(m_control, e))
            Base::keyPressEvent(e);
    }
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    Control& m_control;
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

class ButtonWidget : public Forwarding<QPushButton> {
public:
    using Forwarding::Forwarding;
};

class RadioWidget : public Forwarding<QRadioButton> {
public:
    using Forwarding::Forwarding;

protected:
    // Exclusivity is the control's business, so the group may be all off;
    // a click never takes a selected option off.
    void nextCheckState() override { this->setChecked(true); }
};

class CheckWidget : public Forwarding<QCheckBox> {
public:
    using Forwarding::Forwarding;
};

class LineEditWidget : public Forwarding<QLineEdit> {
public:
    using Forwarding::Forwarding;
};

class PlainTextWidget : public Forwarding<QPlainTextEdit> {
public:
    using Forwarding::Forwarding;
};

class ListWidget : public Forwarding<QListWidget> {
public:
    using Forwarding::Forwarding;
};

class ComboWidget : public Forwarding<QComboBox> {
public:
    using Forwarding::Forwarding;
};

class FrameWidget : public Forwarding<QGroupBox> {
public:
    using Forwarding::Forwarding;
};

} // namespace forms
