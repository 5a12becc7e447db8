#pragma once

#include "forms/design.h"

#include <QObject>
#include <QPointer>
#include <QWidget>
#include <QString>
#include <QStringList>

#include <functional>

class QWidget;
class QTimer;
class QAction;
class QMenu;

namespace forms {

class Form;

// What every control shares: its name and index, its place in twips, the
// colours as set (and as designed), font, visibility and the events the
// windows answer. Events raised here run inside a dispatch scope, so an
// unload from within a handler is deferred until the handler returns.
class Control : public QObject {
public:
    Control(Form& form, const ControlSpec& row);
    ~Control() override;

    Kind kind() const { return m_kind; }
    const QString& name() const { return m_name; }
    int index() const { return m_index; }
    QString objectNameWithIndex() const;
    Form& form() const { return m_form; }
    QWidget* widget() const { return m_widget; }
    Control* container() const { return m_container; }

    int left() const { return m_left; }
    int top() const { return m_top; }
    int width() const { return m_width; }
    int height() const { return m_height; }
    void setLeft(int twips) { move(twips, m_top, m_width, m_height); }
    void setTop(int twips) { move(m_left, twips, m_width, m_height); }
    void setWidth(int twips) { move(m_left, m_top, twips, m_height); }
    void setHeight(int twips) { move(m_left, m_top, m_width, twips); }
    virtual void move(int left, int top, int width, int height);

    bool visible() const { return m_visible; }
    virtual void setVisible(bool v);
    bool enabled() const { return m_enabled; }
    virtual void setEnabled(bool e);
    int tabIndex() const { return m_tabIndex; }
    void setTabIndex(int i) { m_tabIndex = i; }

    Color backColor() const { return m_back; }
    Color foreColor() const { return m_fore; }
    Color designBackColor() const { return m_designBack; }
    Color designForeColor() const { return m_designFore; }
    void setBackColor(Color c);
    void setForeColor(Color c);

    QString fontName() const { return m_fontName; }
    double fontSize() const { return m_fontSize; }
    bool fontBold() const { return m_fontBold; }
    bool fontUnderline() const { return m_fontUnderline; }
    void setFontName(const QString& n);
    void setFontSize(double pt);
    void setFontBold(bool b);
    void setFontUnderline(bool u);

    void setFocus();

    // Handlers. Array elements get theirs through ControlArray, which passes the index.
    void onClick(std::function<void()> f) { m_click = std::move(f); }
    void onDblClick(std::function<void()> f) { m_dblClick = std::move(f); }
    void onChange(std::function<void()> f) { m_change = std::move(f); }
    void onGotFocus(std::function<void()> f) { m_gotFocus = std::move(f); }
    void onLostFocus(std::function<void()> f) { m_lostFocus = std::move(f); }
    // KeyPress gets the character code and may change it; 0 swallows the key.
    void onKeyPress(std::function<void(int&)> f) { m_keyPress = std::move(f); }
    // MouseDown and MouseUp: button (1 left, 2 right, 4 middle), shift state, x and y in twips.
    void onMouseDown(std::function<void(int, int, int, int)> f) { m_mouseDown = std::move(f); }
    void onMouseUp(std::function<void(int, int, int, int)> f) { m_mouseUp = std::move(f); }

    // Raise an event as the toolkit does. Public so the widgets and test
    // support reach them; windows use the controls' own setters instead.
    void raiseClick();
    void raiseDblClick();
    void raiseChange();
    void raiseGotFocus();
    void raiseLostFocus();
    bool raiseKeyPress(int& keyAscii);
    void raiseMouseDown(int button, int shift, int x, int y);
    void raiseMouseUp(int button, int shift, int x, int y);

protected:
    void attach(QWidget* w);
    virtual void applyColors();
    virtual void applyFont();
    virtual void applyGeometry();
    QWidget* parentWidget() const;

    Form& m_form;
    Kind m_kind;
    QString m_name;
    int m_index;
    Control* m_container = nullptr;
    QPointer<QWidget> m_widget;
    int m_left, m_top, m_width, m_height;
    bool m_visible, m_enabled;
    int m_tabIndex;
    Color m_back, m_fore, m_designBack, m_designFore;
    QString m_fontName;
    double m_fontSize;
    bool m_fontBold, m_fontUnderline, m_fontItalic;
    bool m_handCursor;

private:
    std::function<void()> m_click, m_dblClick, m_change, m_gotFocus, m_lostFocus;
    std::function<void(int&)> m_keyPress;
    std::function<void(int, int, int, int)> m_mouseDown, m_mouseUp;
};

class CommandButton : public Control {
public:
    CommandButton(Form& form, const ControlSpec& row);
    QString caption() const { return m_caption; }
    void setCaption(const QString& c);
    bool graphical() const { return m_graphical; }
    QString picture() const { return m_picture; }
    void setPicture(const QString& resourcePath);

protected:
    void applyColors() override;

private:
    QString m_caption;
    bool m_graphical;
    QString m_picture;
};

class Label : public Control {
public:
    Label(Form& form, const ControlSpec& row);
    QString caption() const { return m_caption; }
    void setCaption(const QString& c);
    Align alignment() const { return m_align; }
    void setAlignment(Align a);
    bool transparent() const { return m_transparent; }
    void setTransparent(bool t);
    int borderStyle() const { return m_border; }

protected:
    void applyColors() override;

private:
    QString m_caption;
    Align m_align;
    bool m_transparent;
    int m_border;
};

class TextBox : public Control {
public:
    TextBox(Form& form, const ControlSpec& row);
    // The text exactly as set or typed; line breaks typed by the user read as CR LF.
    QString text() const { return m_text; }
    void setText(const QString& t);
    bool multiLine() const { return m_multiLine; }
    bool locked() const { return m_locked; }
    void setLocked(bool l);
    Align alignment() const { return m_align; }
    void setAlignment(Align a);
    QChar passwordChar() const { return m_password; }
    int maxLength() const { return m_maxLength; }
    int selStart() const;
    int selLength() const;
    void setSelStart(int s);
    void setSelLength(int n);
    ScrollBars scrollBars() const { return m_scroll; }

    // Called by the widget when the user edits.
    void userEdited(const QString& widgetText);

protected:
    void applyColors() override;

private:
    void pushToWidget();
    QString m_text;
    bool m_multiLine;
    bool m_locked;
    Align m_align;
    QChar m_password;
    int m_maxLength;
    ScrollBars m_scroll;
    bool m_pushing = false;
};

class OptionButton : public Control {
public:
    OptionButton(Form& form, const ControlSpec& row);
    QString caption() const { return m_caption; }
    void setCaption(const QString& c);
    bool value() const { return m_value; }
    // True from False selects it, clears the others of its group and raises
    // Click inside this call; False clears it and raises nothing.
    void setValue(bool v);
    // The same without any event: a state put back for display only.
    void setValueSilently(bool v);
    // The user's click: selects and always raises Click.
    void userClicked();

protected:
    void applyColors() override;

private:
    void select(bool v);
    QString m_caption;
    bool m_value;
};

class CheckBox : public Control {
public:
    CheckBox(Form& form, const ControlSpec& row);
    QString caption() const { return m_caption; }
    void setCaption(const QString& c);
    int value() const { return m_value; }
    // Any change of value raises Click, from code as from the user.
    void setValue(int v);
    void setValueSilently(int v);
    void userClicked();

protected:
    void applyColors() override;

private:
    void apply();
    QString m_caption;
    int m_value;
};

class ListBox : public Control {
public:
    ListBox(Form& form, const ControlSpec& row);
    int listCount() const { return static_cast<int>(m_items.size()); }
    QString list(int i) const;
    void setList(int i, const QString& text);
    void addItem(const QString& text, int at = -1);
    void removeItem(int i);
    void clear();
    int listIndex() const { return m_listIndex; }
    // Raises Click, as the toolkit does for every assignment from code.
    void setListIndex(int i);
    void setListIndexSilently(int i);
    QString text() const { return list(m_listIndex); }

    void userSelected(int row);

protected:
    void applyColors() override;

private:
    void pushSelection();
    std::vector<QString> m_items;
    int m_listIndex = -1;
    bool m_pushing = false;
};

class ComboBox : public Control {
public:
    ComboBox(Form& form, const ControlSpec& row);
    ComboStyle style() const { return m_style; }
    int listCount() const { return static_cast<int>(m_items.size()); }
    QString list(int i) const;
    void addItem(const QString& text, int at = -1);
    void removeItem(int i);
    void clear();
    int listIndex() const { return m_listIndex; }
    void setListIndex(int i);
    void setListIndexSilently(int i);
    // Any string for the editable kind, read back literally. A list-only
    // combo box takes only the text of one of its items.
    QString text() const { return m_text; }
    void setText(const QString& t);

    void userPicked(int row);
    void userEdited(const QString& t);

protected:
    void applyColors() override;

private:
    void pushToWidget();
    ComboStyle m_style;
    std::vector<QString> m_items;
    int m_listIndex = -1;
    QString m_text;
    bool m_pushing = false;
};

class Frame : public Control {
public:
    Frame(Form& form, const ControlSpec& row);
    QString caption() const { return m_caption; }
    void setCaption(const QString& c);

protected:
    void applyColors() override;

private:
    QString m_caption;
    int m_border;
};

class Image : public Control {
public:
    Image(Form& form, const ControlSpec& row);
    QString picture() const { return m_picture; }
    // A resource path; empty leaves a transparent area that still takes clicks.
    void setPicture(const QString& resourcePath);
    bool stretch() const { return m_stretch; }
    void setStretch(bool s);

private:
    void apply();
    QString m_picture;
    bool m_stretch;
};

// Lines and shapes take no mouse input; they only paint.
class Line : public Control {
public:
    Line(Form& form, const ControlSpec& row);
    int x1() const { return m_left; }
    int y1() const { return m_top; }
    int x2() const { return m_width; }
    int y2() const { return m_height; }
    void setEnds(int x1, int y1, int x2, int y2) { move(x1, y1, x2, y2); }
    Color borderColor() const { return m_fore; }
    void setBorderColor(Color c) { setForeColor(c); }
    int borderWidth() const { return m_borderWidth; }

protected:
    void applyGeometry() override;
    void applyColors() override;

private:
    int m_borderWidth;
};

class Shape : public Control {
public:
    Shape(Form& form, const ControlSpec& row);
    ShapeKind shape() const { return m_shape; }
    Color borderColor() const { return m_fore; }
    void setBorderColor(Color c) { setForeColor(c); }
    Color fillColor() const { return m_fillColor; }
    void setFillColor(Color c);
    int fillStyle() const { return m_fillStyle; }
    void setFillStyle(int s);
    int borderWidth() const { return m_borderWidth; }

protected:
    void applyColors() override;

private:
    ShapeKind m_shape;
    bool m_transparentBack = true;
    Color m_fillColor;
    int m_fillStyle;
    int m_borderWidth;
};

// A timer ticks every `interval` ms while enabled and its window is loaded,
// hidden or not. No tick runs while a message box is open.
class Timer : public Control {
public:
    Timer(Form& form, const ControlSpec& row);
    ~Timer() override;
    int interval() const { return m_interval; }
    void setInterval(int ms);
    void setEnabled(bool e) override;
    void onTimer(std::function<void()> f) { m_tick = std::move(f); }
    void tick(); // one tick as the clock delivers it
    // The manual clock moved on by `ms`: ticks as often as the interval fits.
    void advanceManual(int ms);
    void stop(); // the window is gone
    void move(int, int, int, int) override {}
    void setVisible(bool) override {}

private:
    void restart();
    int m_interval;
    bool m_dead = false;
    int m_manualElapsed = 0;
    QTimer* m_timer = nullptr;
    std::function<void()> m_tick;
};

class MenuItem : public QObject {
public:
    MenuItem(Form& form, const MenuSpec& row);
    const QString& name() const { return m_name; }
    int index() const { return m_index; }
    MenuItem* parentItem() const { return m_parent; }
    const std::vector<MenuItem*>& children() const { return m_children; }
    QString caption() const { return m_caption; }
    void setCaption(const QString& c);
    bool visible() const { return m_visible; }
    void setVisible(bool v);
    bool enabled() const { return m_enabled; }
    void setEnabled(bool e);
    bool checked() const { return m_checked; }
    void setChecked(bool c);
    void onClick(std::function<void()> f) { m_click = std::move(f); }
    void raiseClick();
    QAction* action() const { return m_action; }
    QMenu* menu() const { return m_menu; }

private:
    friend class Form;
    void build(QWidget* owner);
    Form& m_form;
    QString m_name;
    int m_index;
    MenuItem* m_parent = nullptr;
    std::vector<MenuItem*> m_children;
    QString m_caption;
    bool m_visible, m_enabled, m_checked;
    QAction* m_action = nullptr;
    QMenu* m_menu = nullptr;
    std::function<void()> m_click;
};

} // namespace forms
