#pragma once

#include "forms/control_array.h"
#include "forms/controls.h"
#include "forms/design.h"

#include <QString>

#include <any>
#include <map>
#include <memory>
#include <typeindex>
#include <vector>

class QWidget;
class QMenuBar;

namespace forms {

class FormWidget;
void end();
bool hasEnded();

// A window of the system. Each window class has exactly one instance, made
// on first reference through form<T>() (a read too), whose load handler runs
// inside that reference. Hide keeps every value; unload discards the window,
// and the next reference builds it afresh from its design.
class Form {
public:
    virtual ~Form();
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    const QString& name() const { return m_name; }
    QString caption() const { return m_caption; }
    void setCaption(const QString& c);
    int left() const { return m_left; }
    int top() const { return m_top; }
    void setLeft(int twips);
    void setTop(int twips);
    int clientWidth() const { return m_clientWidth; }
    int clientHeight() const { return m_clientHeight; }
    BorderStyle borderStyle() const { return m_border; }
    Color backColor() const { return m_back; }
    void setBackColor(Color c);
    void setEnabled(bool e);
    bool enabled() const { return m_enabled; }

    // Modeless show: loads if needed (no second load when loaded), raises and activates.
    void show();
    // Modal show: returns when the window is hidden or unloaded.
    void showModal();
    void hide();
    // Discards this window. From inside one of its own handlers the handler
    // runs on; the instance is destroyed once the outermost event returns.
    void unload();
    bool isVisible() const { return m_shown; }
    bool isModal() const { return m_modal; }
    // True once unloaded: the instance no longer answers to its name.
    bool isDiscarded() const { return m_discarded; }

    // Shows a menu that is not in the menu bar at the mouse position.
    void popupMenu(MenuItem& menu);

    const std::vector<Control*>& controls() const { return m_controls; }
    Control* findControl(const QString& name, int index = -1) const;
    const std::vector<MenuItem*>& menuItems() const { return m_menuItems; }
    MenuItem* findMenu(const QString& name, int index = -1) const;
    QWidget* window() const;
    QWidget* client() const;
    QMenuBar* menuBar() const { return m_menuBar; }
    Control* containerNamed(const QString& name, int index) const;

    // The title-bar close box. Unloads the window unless a window answers
    // it as its own "返回" or "关闭".
    virtual void closeBox() { unload(); }

protected:
    explicit Form(const FormDesign& design);
    virtual void formLoad() {}
    virtual void formUnload() {}

    template <class T>
    T& control(const QString& name)
    {
        Control* c = findControl(name);
        T* t = dynamic_cast<T*>(c);
        if (!t)
            designFault(name);
        return *t;
    }
    template <class T>
    ControlArray<T>& controlArray(const QString& name)
    {
        auto it = m_arrays.find(name);
        if (it == m_arrays.end())
            designFault(name);
        auto* a = std::any_cast<std::shared_ptr<ControlArray<T>>>(&it->second);
        if (!a)
            designFault(name);
        return **a;
    }
    CommandButton& button(const QString& n) { return control<CommandButton>(n); }
    Label& label(const QString& n) { return control<Label>(n); }
    TextBox& textBox(const QString& n) { return control<TextBox>(n); }
    OptionButton& option(const QString& n) { return control<OptionButton>(n); }
    CheckBox& checkBox(const QString& n) { return control<CheckBox>(n); }
    ListBox& listBox(const QString& n) { return control<ListBox>(n); }
    ComboBox& comboBox(const QString& n) { return control<ComboBox>(n); }
    Frame& frame(const QString& n) { return control<Frame>(n); }
    Image& image(const QString& n) { return control<Image>(n); }
    Line& line(const QString& n) { return control<Line>(n); }
    Shape& shape(const QString& n) { return control<Shape>(n); }
    Timer& timer(const QString& n) { return control<Timer>(n); }
    MenuItem& menu(const QString& n, int index = -1);

private:
    friend class Registry;
    friend class FormWidget;
    friend void end();
    [[noreturn]] void designFault(const QString& name) const;
    void build(const FormDesign& design);
    template <class T>
    void addControl(const ControlSpec& row);
    void runLoad();
    void discard(bool runUnloadHandler);
    void userClosed();
    void applyGeometry();
    void focusFirstControl();

    QString m_name;
    QString m_caption;
    int m_left = 0, m_top = 0, m_clientWidth = 0, m_clientHeight = 0;
    BorderStyle m_border = BorderStyle::Sizable;
    Color m_back = sys::ButtonFace;
    bool m_enabled = true;
    bool m_shown = false;
    bool m_modal = false;
    bool m_discarded = false;
    std::unique_ptr<FormWidget> m_window;
    QWidget* m_client = nullptr;
    QMenuBar* m_menuBar = nullptr;
    std::vector<std::unique_ptr<Control>> m_owned;
    std::vector<Control*> m_controls;
    std::vector<Control*> m_tabOrder;
    std::map<QString, std::any> m_arrays;
    std::vector<std::unique_ptr<MenuItem>> m_menus;
    std::vector<MenuItem*> m_menuItems;
};

// Every handler runs inside one: it counts nesting, defers the destruction
// of windows unloaded meanwhile, and once the outermost handler returns it
// ends the program when the last visible window has gone.
class Dispatch {
public:
    Dispatch();
    ~Dispatch();
    Dispatch(const Dispatch&) = delete;
    Dispatch& operator=(const Dispatch&) = delete;
    static int depth();
};

class Registry {
public:
    static Form* find(std::type_index t);
    static void add(std::type_index t, std::unique_ptr<Form> f);
    static void runLoad(Form& f) { f.runLoad(); }
    static void unload(std::type_index t);
    static std::vector<Form*> loaded(); // in order of loading
    static bool anyVisible();
    static void flushDiscarded();
};

template <class T>
T& form()
{
    if (Form* f = Registry::find(typeid(T)))
        return static_cast<T&>(*f);
    auto owned = std::make_unique<T>();
    T& ref = *owned;
    Registry::add(typeid(T), std::move(owned));
    Registry::runLoad(ref);
    return ref;
}

template <class T>
bool isLoaded()
{
    return Registry::find(typeid(T)) != nullptr;
}

// Unloading a window that is not loaded does nothing and creates nothing.
template <class T>
void unload()
{
    Registry::unload(typeid(T));
}

// Ends the program at once: every window closes without its unload handler
// and no further event is delivered.
void end();
bool hasEnded();

} // namespace forms
