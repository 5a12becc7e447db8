/*
 * Turns a FormDesign into a live Qt window and keeps the program-wide bookkeeping of windows.
 * Form::build creates the top-level FormWidget, a fixed-size client widget, the controls, tab
 * order and menus. Registry holds one instance per window class in a shared RegistryState and
 * moves unloaded instances to a discarded list. Every handler runs inside a Dispatch, whose
 * nesting depth decides when discarded windows are destroyed and when the program ends because its
 * last visible window went away. end() discards every loaded window at once and then runs the quit
 * hook.
 */
#include "forms/form.h"

#include "forms/services.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMenuBar>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>
#include <unordered_map>

namespace forms {

// ---- the top-level widget ---------------------------------------------------

class FormWidget : public QWidget {
public:
    // Made without a parent, so it is a top-level window; Form::m_window owns it rather than a Qt
    // parent.
    explicit FormWidget(Form& f) : QWidget(nullptr, Qt::Window), m_form(f) {}
    QWidget* client = nullptr;
    QPixmap picture;

protected:
    void closeEvent(QCloseEvent* e) override
    {
        // The close box is the window's own business; Qt closes nothing itself.
        e->ignore();
        // Once the window is discarded, or after end, the close box does nothing. Otherwise it
        // goes through closeBox inside a Dispatch, which unloads by default.
        if (m_form.m_discarded || hasEnded())
            return;
        m_form.userClosed();
    }

private:
    Form& m_form;
};

namespace {

// Paints the design's picture unscaled at the top-left corner, over the palette background that
// setBackColor sets. The pointer targets the picture field of its parent FormWidget, which lives
// at least as long as this child.
class ClientWidget : public QWidget {
public:
    explicit ClientWidget(QWidget* parent, const QPixmap* picture) : QWidget(parent), m_picture(picture) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        if (m_picture && !m_picture->isNull()) {
            QPainter p(this);
            p.drawPixmap(0, 0, *m_picture);
        }
    }

private:
    const QPixmap* m_picture;
};

// One of these serves the whole program. byType maps each window class to its live instance, and
// loaded and discarded own the instances. depth counts nested Dispatch scopes, and visibleAtStart
// records whether any window was visible when the outermost one opened. flushPosted keeps at most
// one flush queued.
struct RegistryState {
    std::unordered_map<std::type_index, Form*> byType;
    std::vector<std::unique_ptr<Form>> loaded; // in order of loading
    std::vector<std::unique_ptr<Form>> discarded;
    int depth = 0;
    bool visibleAtStart = false;
    bool ended = false;
    bool flushPosted = false;
};

// A function-local static built on first use, so it exists before the first window registers.
RegistryState& state()
{
    static RegistryState s;
    return s;
}

// Grows by one per countBoundsViolation call until resetControlViolations sets it back to 0;
// detail::controlViolations reads it.
long long g_controlViolations = 0;

// Windowless kinds lie beneath windowed ones, as the toolkit draws them.
bool windowless(Kind k)
{
    return k == Kind::Label || k == Kind::Image || k == Kind::Line || k == Kind::Shape;
}

} // namespace

// Records an out-of-range array index without stopping the program: it bumps the count and logs a
// warning with the operation, index and array name.
void countBoundsViolation(const char* what, const QString& name, int index)
{
    ++g_controlViolations;
    qWarning("%s: index %d of %s is out of bounds", what, index, qPrintable(name));
}

// ---- Form -------------------------------------------------------------------

Form::Form(const FormDesign& design)
{
    build(design);
}

// Timers stop first so none fires into a half-destroyed window. The lookup lists hold only raw
// pointers, so they are cleared before m_owned frees the controls. The window is hidden and handed
// to deleteLater, so Qt deletes it after the event now being delivered instead of during it.
Form::~Form()
{
    for (auto& c : m_owned)
        if (c->kind() == Kind::Timer)
            static_cast<Timer*>(c.get())->stop();
    m_menuItems.clear();
    m_menus.clear();
    m_arrays.clear();
    m_controls.clear();
    // Controls go before the widget tree they point into.
    m_owned.clear();
    if (m_window) {
        m_window->hide();
        m_window.release()->deleteLater();
    }
}

// Works in a fixed order: window and flags; layout with the optional menu bar and the client;
// controls and stacking; tab order; menus; then position and size. The final fixed size needs the
// menu bar and client already in the layout.
void Form::build(const FormDesign& d)
{
    m_name = d.name;
    m_caption = d.caption;
    m_clientWidth = d.clientWidth;
    m_clientHeight = d.clientHeight;
    m_border = d.border;
    m_back = d.backColor;
    m_window = std::make_unique<FormWidget>(*this);
    m_window->setObjectName(m_name);
    m_window->setWindowTitle(m_caption);
    if (!d.picturePath.isEmpty())
        m_window->picture = QPixmap(d.picturePath);

    Qt::WindowFlags flags = Qt::Window;
    // Fixed borders never get a maximize box, and FixedSingle gets minimize only when the design
    // allows both minimize and maximize. Tool windows replace the flags wholesale, so they get a
    // close box whatever controlBox says.
    switch (d.border) {
    case BorderStyle::None: flags |= Qt::FramelessWindowHint; break;
    case BorderStyle::FixedSingle:
    case BorderStyle::FixedDialog:
        flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint;
        if (d.controlBox)
            flags |= Qt::WindowCloseButtonHint;
        if (d.border == BorderStyle::FixedSingle && d.minButton && d.maxButton)
            flags |= Qt::WindowMinimizeButtonHint;
        break;
    case BorderStyle::FixedToolWindow:
    case BorderStyle::SizableToolWindow: flags = Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint; break;
    case BorderStyle::Sizable:
        flags |= Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
        if (d.minButton)
            flags |= Qt::WindowMinimizeButtonHint;
        if (d.maxButton)
            flags |= Qt::WindowMaximizeButtonHint;
        break;
    }
    m_window->setWindowFlags(flags);

    auto* layout = new QVBoxLayout(m_window.get());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // The bar exists only when the design has menus. It is kept out of the platform's menu bar so
    // it sits in the layout above the client.
    if (!d.menus.empty()) {
        m_menuBar = new QMenuBar(m_window.get());
        m_menuBar->setNativeMenuBar(false);
        layout->setMenuBar(m_menuBar);
    }
    auto* client = new ClientWidget(m_window.get(), &m_window->picture);
    client->setObjectName(QStringLiteral("client"));
    // The client is fixed in pixels converted from the design's twips, and the window's size
    // follows from it plus the menu bar.
    client->setFixedSize(toPixels(m_clientWidth), toPixels(m_clientHeight));
    client->setAutoFillBackground(true);
    layout->addWidget(client);
    m_client = client;
    m_window->client = client;
    // The window font takes only the name, size and bold of the design's font.
    m_window->setFont(toQFont(QString::fromUtf8(d.fontSpec.name), d.fontSpec.size, d.fontSpec.bold, false, false));
    setBackColor(m_back);

    // Containers first, in design order, then everything else; within a
    // container windowless controls go beneath windowed ones.
    std::vector<const ControlSpec*> order;
    for (const ControlSpec& s : d.controls)
        if (s.kind == Kind::Frame)
            order.push_back(&s);
    // Pass 0 takes the windowless kinds and pass 1 the windowed ones, each in design order. With
    // frames first, the creation order is frames, then labels, images, lines and shapes, then the
    // rest.
    for (int pass = 0; pass < 2; ++pass)
        for (const ControlSpec& s : d.controls)
            if (s.kind != Kind::Frame && windowless(s.kind) == (pass == 0))
                order.push_back(&s);
    for (const ControlSpec* s : order) {
        switch (s->kind) {
        case Kind::CommandButton: addControl<CommandButton>(*s); break;
        case Kind::Label: addControl<Label>(*s); break;
        case Kind::TextBox: addControl<TextBox>(*s); break;
        case Kind::OptionButton: addControl<OptionButton>(*s); break;
        case Kind::CheckBox: addControl<CheckBox>(*s); break;
        case Kind::ListBox: addControl<ListBox>(*s); break;
        case Kind::ComboBox: addControl<ComboBox>(*s); break;
        case Kind::Frame: addControl<Frame>(*s); break;
        case Kind::Image: addControl<Image>(*s); break;
        case Kind::Line: addControl<Line>(*s); break;
        case Kind::Shape: addControl<Shape>(*s); break;
        case Kind::Timer: addControl<Timer>(*s); break;
        }
    }
    // Frames were made first so their children could find them; lift every
    // windowed control above the windowless ones of its container.
    for (Control* c : m_controls)
        if (c->widget() && !windowless(c->kind()))
            c->widget()->raise();
    // Tab order: by tab index where one is given, else design order.
    std::vector<Control*> tabbed;
    // Only controls whose widget accepts focus take part. A control with no tab index sorts as
    // 1<<20, after every given index, and stable_sort keeps design order among equals. Tab indexes
    // 2, -1 and 0 in design order give the order third, first, second.
    for (const ControlSpec& s : d.controls)
        if (Control* c = findControl(s.name, s.index); c && c->widget() && c->widget()->focusPolicy() != Qt::NoFocus)
            tabbed.push_back(c);
    std::stable_sort(tabbed.begin(), tabbed.end(), [](Control* a, Control* b) {
        const int ta = a->tabIndex() < 0 ? 1 << 20 : a->tabIndex();
        const int tb = b->tabIndex() < 0 ? 1 << 20 : b->tabIndex();
        return ta < tb;
    });
    // Each setTabOrder call puts the second widget right after the first, so linking every
    // neighbour pair builds the whole sequence.
    for (std::size_t i = 1; i < tabbed.size(); ++i)
        QWidget::setTabOrder(tabbed[i - 1]->widget(), tabbed[i]->widget());
    // Kept for focusFirstControl.
    m_tabOrder = tabbed;

    // Menus: items in design order under their parents.
    for (const MenuSpec& m : d.menus) {
        auto item = std::make_unique<MenuItem>(*this, m);
        // The parent is looked up among items already made, so it must come earlier in the design;
        // a missing one stops the program.
        if (!m.parent.isEmpty()) {
            MenuItem* parent = findMenu(m.parent, m.parentIndex);
            if (!parent)
                designFault(m.parent);
            item->m_parent = parent;
            parent->m_children.push_back(item.get());
        }
        m_menuItems.push_back(item.get());
        m_menus.push_back(std::move(item));
    }
    // Only top-level items are added to the bar; child items were linked to their parents in the
    // loop above.
    for (MenuItem* m : m_menuItems) {
        if (m->parentItem())
            continue;
        m->build(m_window.get());
        // Hidden ones too (pop-up menus), so showing one later puts it in the bar.
        m_menuBar->addAction(m->action());
    }

    // Without a primary screen, centring uses a 1280 by 800 area.
    const QRect screen = QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->availableGeometry()
                                                          : QRect(0, 0, 1280, 800);
    // w and h are the client size rounded to whole pixels and back to twips, matching the fixed
    // client. Centring clamps at 0 when the client is wider or taller than the screen. With k
    // twips per pixel, a 1280-pixel screen and w = 640k give left = (1280k - 640k) / 2 = 320k.
    const int w = toPixels(m_clientWidth) * kTwipsPerPixel, h = toPixels(m_clientHeight) * kTwipsPerPixel;
    m_left = d.left.value_or(std::max(0, (screen.width() * kTwipsPerPixel - w) / 2));
    m_top = d.top.value_or(std::max(0, (screen.height() * kTwipsPerPixel - h) / 2));
    applyGeometry();
    m_window->adjustSize();
    // Sizable and SizableToolWindow stay resizable; every other style is fixed at the size the
    // layout asks for.
    if (d.border != BorderStyle::Sizable && d.border != BorderStyle::SizableToolWindow)
        m_window->setFixedSize(m_window->sizeHint());
}

template <class T>
void Form::addControl(const ControlSpec& row)
{
    // The Form owns the control through m_owned and lists a raw pointer in m_controls, both in
    // build order.
    auto c = std::make_unique<T>(*this, row);
    T* raw = c.get();
    m_controls.push_back(raw);
    m_owned.push_back(std::move(c));
    // A row with an index joins the ControlArray of its name, and the first element fixes the
    // array's element type. A later element of another type fails the any_cast and stops the
    // build, as with button Command5(0) followed by label Command5(1).
    if (row.index >= 0) {
        auto it = m_arrays.find(row.name);
        if (it == m_arrays.end())
            it = m_arrays.emplace(row.name, std::make_shared<ControlArray<T>>(row.name)).first;
        auto* arr = std::any_cast<std::shared_ptr<ControlArray<T>>>(&it->second);
        if (!arr)
            designFault(row.name);
        (*arr)->insert(row.index, raw, this, row);
    }
}

// Name lookups that do not match the design stop the program with qFatal, naming the window and
// the name that failed, instead of returning null.
void Form::designFault(const QString& name) const
{
    qFatal("window %s: no control or menu named %s of that kind in its design", qPrintable(m_name), qPrintable(name));
}

// A linear scan in build order matching both name and index. A single control has index -1, so
// findControl(name) never returns an array element.
Control* Form::findControl(const QString& name, int index) const
{
    for (Control* c : m_controls)
        if (c->index() == index && c->name() == name)
            return c;
    return nullptr;
}

// Fatal unless the name resolves to a Frame, which is why build makes frames before any other
// control.
Control* Form::containerNamed(const QString& name, int index) const
{
    Control* c = findControl(name, index);
    if (!c || c->kind() != Kind::Frame)
        designFault(name);
    return c;
}

MenuItem* Form::findMenu(const QString& name, int index) const
{
    for (MenuItem* m : m_menuItems)
        if (m->index() == index && m->name() == name)
            return m;
    return nullptr;
}

// Like control<T>(), a wrong name stops the program instead of returning null.
MenuItem& Form::menu(const QString& n, int index)
{
    MenuItem* m = findMenu(n, index);
    if (!m)
        designFault(n);
    return *m;
}

QWidget* Form::window() const { return m_window.get(); }
QWidget* Form::client() const { return m_client; }

void Form::setCaption(const QString& c)
{
    m_caption = c;
    if (m_window)
        m_window->setWindowTitle(c);
}

// Left and top stay in twips and are converted on every move, so m_left and m_top keep their exact
// values even when pixels round.
void Form::applyGeometry()
{
    if (m_window)
        m_window->move(toPixels(m_left), toPixels(m_top));
}

void Form::setLeft(int twips)
{
    m_left = twips;
    applyGeometry();
}

void Form::setTop(int twips)
{
    m_top = twips;
    applyGeometry();
}

// Only the client's palette changes; the menu bar and window frame keep their own. build calls
// this once the client exists, so the design's colour reaches the palette.
void Form::setBackColor(Color c)
{
    m_back = c;
    if (m_client) {
        QPalette p = m_client->palette();
        p.setColor(QPalette::Window, toQColor(c));
        m_client->setPalette(p);
    }
}

// Disabling the client disables every control on it. The menu bar lies outside the client and
// stays usable.
void Form::setEnabled(bool e)
{
    m_enabled = e;
    if (m_client)
        m_client->setEnabled(e);
}

// Does nothing for a discarded window or after end, so an instance made after end never runs its
// load handler.
void Form::runLoad()
{
    if (m_discarded || hasEnded())
        return;
    Dispatch scope;
    formLoad();
}

// Sets m_shown before the Qt window appears, because the end-of-program check in Dispatch reads
// m_shown through isVisible.
void Form::show()
{
    if (m_discarded || hasEnded())
        return;
    Dispatch scope;
    m_shown = true;
    m_window->show();
    focusFirstControl();
    // Also for a window already shown: it comes to the front and takes the
    // keyboard. The offscreen platform of the tests has no stacking, and says
    // so on every raise.
    if (QGuiApplication::platformName() != QLatin1String("offscreen"))
        m_window->raise();
    m_window->activateWindow();
}

void Form::focusFirstControl()
{
    // A window takes the keyboard at its lowest tab index that can take it,
    // wherever that control sits; Qt alone would start at the first child made.
    if (m_window->focusWidget())
        return;
    // Hidden or disabled controls are skipped in favour of the next in tab order. If none
    // qualifies, Qt's own choice stands.
    for (Control* c : m_tabOrder) {
        QWidget* w = c->widget();
        if (w && w->isVisibleTo(m_window.get()) && w->isEnabled()) {
            w->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

// ApplicationModal blocks input to other windows while the nested loop runs. The loop rechecks
// after each batch of events, so it returns as soon as a handler hides or unloads the window or
// ends the program.
void Form::showModal()
{
    if (m_discarded || hasEnded())
        return;
    Dispatch scope;
    m_modal = true;
    m_window->setWindowModality(Qt::ApplicationModal);
    show();
    QEventLoop loop;
    QObject guard;
    // Hide, unload and end all leave the loop.
    while (m_shown && !m_discarded && !hasEnded())
        loop.processEvents(QEventLoop::WaitForMoreEvents);
    // A discarded window keeps its modality, since it is never shown again.
    if (!m_discarded && m_window)
        m_window->setWindowModality(Qt::NonModal);
    m_modal = false;
}

// Hiding keeps the instance and every value. Because it runs inside a Dispatch, hiding the last
// visible window still ends the program when the outermost handler returns.
void Form::hide()
{
    if (m_discarded)
        return;
    Dispatch scope;
    m_shown = false;
    m_window->hide();
}

// Finds its own class by scanning byType for this pointer. An instance not registered there, such
// as one made after end, is left as it is.
void Form::unload()
{
    if (m_discarded)
        return;
    for (auto it = state().byType.begin(); it != state().byType.end(); ++it) {
        if (it->second == this) {
            Registry::unload(it->first);
            return;
        }
    }
}

// With runUnloadHandler false, as end() calls it, formUnload never runs. The window is only hidden
// here; destruction waits for flushDiscarded.
void Form::discard(bool runUnloadHandler)
{
    if (runUnloadHandler) {
        Dispatch scope;
        formUnload();
    }
    m_discarded = true;
    m_shown = false;
    for (Control* c : m_controls)
        if (c->kind() == Kind::Timer)
            static_cast<Timer*>(c)->stop();
    if (m_window)
        m_window->hide();
}

// Runs the close box in its own Dispatch. Closing the only visible window therefore ends the
// program: visibleAtStart is true, unload hides the window, and at depth 0 anyVisible is false.
void Form::userClosed()
{
    Dispatch scope;
    closeBox();
}

// An item without a menu() shows nothing.
void Form::popupMenu(MenuItem& m)
{
    if (!m.menu())
        return;
    Dispatch scope;
    presentPopup(*m.menu(), m_window.get());
}

// ---- Registry ---------------------------------------------------------------

Form* Registry::find(std::type_index t)
{
    auto it = state().byType.find(t);
    return it == state().byType.end() ? nullptr : it->second;
}

// After end, the new instance is marked discarded and never entered in byType, so runLoad and show
// do nothing for it.
void Registry::add(std::type_index t, std::unique_ptr<Form> f)
{
    if (state().ended) {
        // A reference after end, from the rest of the handler that ended the
        // program: it gets a window that is already gone and never loads.
        f->m_discarded = true;
        state().discarded.push_back(std::move(f));
        return;
    }
    state().byType[t] = f.get();
    state().loaded.push_back(std::move(f));
}

// An unknown or already unloaded class returns at once, so a second unload does nothing. The
// instance moves to discarded instead of being destroyed, because the caller may still be running
// one of its handlers. The outermost Dispatch queues its destruction.
void Registry::unload(std::type_index t)
{
    RegistryState& s = state();
    auto it = s.byType.find(t);
    if (it == s.byType.end())
        return;
    Form* f = it->second;
    {
        Dispatch scope;
        f->discard(true);
        // The unload handler may have reached the window again; only this
        // instance leaves.
        auto again = s.byType.find(t);
        if (again != s.byType.end() && again->second == f)
            s.byType.erase(again);
        auto owned = std::find_if(s.loaded.begin(), s.loaded.end(), [f](const auto& p) { return p.get() == f; });
        if (owned != s.loaded.end()) {
            s.discarded.push_back(std::move(*owned));
            s.loaded.erase(owned);
        }
    }
}

std::vector<Form*> Registry::loaded()
{
    std::vector<Form*> out;
    for (const auto& f : state().loaded)
        out.push_back(f.get());
    return out;
}

bool Registry::anyVisible()
{
    // Reads each loaded window's m_shown flag, not Qt's visibility, so a window counts from show()
    // until it is hidden or discarded.
    return std::any_of(state().loaded.begin(), state().loaded.end(), [](const auto& f) { return f->isVisible(); });
}

// Returns early while any handler still runs, with the flag already cleared so the next outermost
// Dispatch can queue another flush. The list is moved out before the forms are destroyed, so a
// destructor that touches the registry finds discarded already empty.
void Registry::flushDiscarded()
{
    RegistryState& s = state();
    s.flushPosted = false;
    if (s.depth > 0)
        return;
    auto gone = std::move(s.discarded);
    s.discarded.clear();
    gone.clear();
}

// ---- Dispatch ---------------------------------------------------------------

Dispatch::Dispatch()
{
    // Only the outermost scope samples visibility. A program that loads its first window without
    // showing it has visibleAtStart false, so it is not ended.
    RegistryState& s = state();
    if (s.depth++ == 0)
        s.visibleAtStart = Registry::anyVisible();
}

Dispatch::~Dispatch()
{
    RegistryState& s = state();
    if (--s.depth > 0)
        return;
    // The last visible window has gone and nothing took its place.
    if (s.visibleAtStart && !s.ended && !Registry::anyVisible())
        end();
    if (!s.discarded.empty() && !s.flushPosted) {
        // Destroy after Qt has finished delivering the event that got us here.
        s.flushPosted = true;
        // Queued, so it runs from the event loop after the current event has been fully delivered.
        QMetaObject::invokeMethod(qApp, [] { Registry::flushDiscarded(); }, Qt::QueuedConnection);
    }
}

int Dispatch::depth() { return state().depth; }

// ---- end --------------------------------------------------------------------

void end()
{
    // A second call returns at once. Windows are discarded newest first without their unload
    // handlers, removed from byType and kept in discarded for a later flush; then the quit hook
    // runs.
    RegistryState& s = state();
    if (s.ended)
        return;
    s.ended = true;
    while (!s.loaded.empty()) {
        Form* f = s.loaded.back().get();
        f->discard(false);
        for (auto it = s.byType.begin(); it != s.byType.end(); ++it)
            if (it->second == f) {
                s.byType.erase(it);
                break;
            }
        s.discarded.push_back(std::move(s.loaded.back()));
        s.loaded.pop_back();
    }
    runQuitHook();
}

bool hasEnded() { return state().ended; }

namespace detail {
// Clears only the flag; windows already discarded stay discarded.
void resetEnded() { state().ended = false; }
long long controlViolations() { return g_controlViolations; }
void resetControlViolations() { g_controlViolations = 0; }
} // namespace detail

} // namespace forms
