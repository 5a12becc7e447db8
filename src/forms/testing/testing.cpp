/*
 * Drives windows from tests the way a user would. Every action first checks whyUnreachable, then
 * sends real Qt mouse or key events, or the button's own click. A refused action stores its reason
 * for lastRefusal and returns false. The recorder classes and MessageScript install replacement
 * services in their constructors and restore the previous ones in their destructors, so nested
 * recorders must end in reverse order. FakeClock switches timers to the manual clock for its
 * lifetime and feeds them ticks in slices. resetAll uses end, settle and the counters' resets to
 * return to a fresh state between tests.
 */
#include "forms/testing/testing.h"

#include "core/module1.h"
#include "core/value.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTest>

namespace forms {
namespace detail {
// Counters and the end mark that resetAll clears and boundsViolations reads.
void resetEnded();
long long controlViolations();
void resetControlViolations();
} // namespace detail
} // namespace forms

namespace forms::testing {

namespace {
// Set only by refusals and cleared only by resetAll, so an action that succeeds leaves an earlier
// refusal in place.
QString g_refusal;

// Always returns false, so a caller can refuse and fail in one statement.
bool refuse(const QString& why)
{
    g_refusal = why;
    return false;
}

QRect visiblePart(const Control& c);
} // namespace

void settle()
{
    // Window-system events too (activation, focus), which the platform delivers queued.
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents();
    Registry::flushDiscarded();
    // Runs last, so deletions posted by the steps above, flushDiscarded included, happen before
    // settle returns.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void resetAll()
{
    // Discard every window as "end" does, then forget that the program ended.
    QuitHook previous = setQuitHook([] {});
    // The quit hook is a no-op during this call, so end discards the windows without quitting the
    // test's event loop.
    if (!Registry::loaded().empty() || !hasEnded())
        end();
    setQuitHook(std::move(previous));
    settle();
    // Cleared after end has run, because end itself records that the program ended.
    detail::resetEnded();
    core::module1().reset();
    core::ValueArray::resetBoundsViolations();
    detail::resetControlViolations();
    g_refusal.clear();
}

// Checks the window first, then the widget, then each container up to the window, then the
// geometry. The first failure found is reported, and an empty string means the control is
// reachable.
QString whyUnreachable(const Control& c)
{
    const Form& f = c.form();
    if (f.isDiscarded())
        return QStringLiteral("%1 is unloaded").arg(f.name());
    if (!f.isVisible())
        return QStringLiteral("%1 is not shown").arg(f.name());
    if (!f.enabled())
        return QStringLiteral("%1 is disabled").arg(f.name());
    if (!c.widget())
        return QStringLiteral("%1 has no widget").arg(c.objectNameWithIndex());
    // isHidden reports only an explicit hide of that one widget, which is why every ancestor below
    // the window is tested in turn.
    for (const QWidget* w = c.widget(); w && w != f.window(); w = w->parentWidget()) {
        if (w->isHidden())
            return QStringLiteral("%1 is hidden (at %2)").arg(c.objectNameWithIndex(), w->objectName());
        if (!w->isEnabled())
            return QStringLiteral("%1 is disabled (at %2)").arg(c.objectNameWithIndex(), w->objectName());
    }
    if (visiblePart(c).isEmpty())
        return QStringLiteral("%1 lies outside the visible area of its container").arg(c.objectNameWithIndex());
    return {};
}

bool reachable(const Control& c) { return whyUnreachable(c).isEmpty(); }

QString lastRefusal() { return g_refusal; }

namespace {
bool checkReach(const Control& c)
{
    const QString why = whyUnreachable(c);
    if (!why.isEmpty())
        return refuse(why);
    return true;
}

// The part of the control inside every container, in its own coordinates.
QRect visiblePart(const Control& c)
{
    const QWidget* w = c.widget();
    // Starts from the control's own rectangle and cuts it by each ancestor's rectangle, mapped
    // into the control's coordinates, up to and including the window. For example, a control 50 px
    // wide at x = 80 inside a 100 px parent keeps x 0 to 19, so 20 px are visible.
    QRect vis = w->rect();
    for (const QWidget* p = w->parentWidget(); p; p = p->parentWidget()) {
        vis &= QRect(w->mapFrom(p, QPoint(0, 0)), p->size());
        if (p == c.form().window())
            break;
    }
    return vis;
}

QPoint visibleCenter(const Control& c)
{
    const QRect vis = visiblePart(c);
    // A control with nothing visible gets (0, 0); the actions check reach first, so they normally
    // see a valid centre.
    return vis.isValid() ? vis.center() : QPoint(0, 0);
}

// Keys go to the control with the focus, so typing takes it first, as the
// user's click or Tab would.
void focusForTyping(QWidget* w)
{
    if (!w->hasFocus())
        w->setFocus(Qt::MouseFocusReason);
}

// Typed characters as key events carrying their text, which reaches
// non-Latin characters too.
void sendText(QWidget* w, const QString& text)
{
    // '\r' is dropped and '\n' becomes a Return key, so "\r\n" types a single Return. Every other
    // character is sent as a press and a release with key code 0 that carry the text.
    for (QChar ch : text) {
        if (ch == u'\r')
            continue;
        if (ch == u'\n') {
            QTest::keyClick(w, Qt::Key_Return);
            continue;
        }
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
        QCoreApplication::sendEvent(w, &press);
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(ch));
        QCoreApplication::sendEvent(w, &release);
    }
}
} // namespace

bool click(Control& c)
{
    if (!checkReach(c))
        return false;
    QWidget* w = c.widget();
    switch (c.kind()) {
    case Kind::CommandButton:
    case Kind::OptionButton:
    case Kind::CheckBox:
        // QAbstractButton::click emits the button's signals without mouse events, so the forwarded
        // mouse down and mouse up are not raised for these kinds.
        static_cast<QAbstractButton*>(w)->click();
        return true;
    case Kind::Line:
    case Kind::Shape:
    case Kind::Timer:
        return refuse(QStringLiteral("%1 takes no clicks").arg(c.objectNameWithIndex()));
    default:
        break;
    }
    QWidget* target = w;
    // Scroll areas take their mouse input on the viewport, not on the frame.
    if (auto* area = qobject_cast<QAbstractScrollArea*>(w))
        target = area->viewport();
    QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, visibleCenter(c));
    return true;
}

bool doubleClick(Control& c)
{
    if (!checkReach(c))
        return false;
    QWidget* target = c.widget();
    if (auto* area = qobject_cast<QAbstractScrollArea*>(target))
        target = area->viewport();
    QTest::mouseDClick(target, Qt::LeftButton, Qt::NoModifier, visibleCenter(c));
    return true;
}

bool rightClick(Control& c)
{
    if (!checkReach(c))
        return false;
    QWidget* target = c.widget();
    if (auto* area = qobject_cast<QAbstractScrollArea*>(target))
        target = area->viewport();
    QTest::mouseClick(target, Qt::RightButton, Qt::NoModifier, visibleCenter(c));
    return true;
}

bool clickAt(Form& f, int xTwips, int yTwips)
{
    if (f.isDiscarded())
        return refuse(QStringLiteral("%1 is unloaded").arg(f.name()));
    if (!f.isVisible())
        return refuse(QStringLiteral("%1 is not shown").arg(f.name()));
    if (!f.enabled())
        return refuse(QStringLiteral("%1 is disabled").arg(f.name()));
    // The point is found in the client area's pixels; childAt then picks the deepest child widget
    // there.
    const QPoint p(toPixels(xTwips), toPixels(yTwips));
    // childAt skips hidden widgets and those transparent for the mouse, as the window system does.
    QWidget* target = f.client()->childAt(p);
    if (!target)
        return refuse(QStringLiteral("no control of %1 lies at %2, %3").arg(f.name()).arg(xTwips).arg(yTwips));
    if (!target->isEnabled())
        return refuse(QStringLiteral("%1 is disabled").arg(target->objectName()));
    // The point is mapped into the target's coordinates, so the click lands where the user's
    // would.
    QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, target->mapFrom(f.client(), p));
    return true;
}

bool type(TextBox& t, const QString& text)
{
    if (!checkReach(t))
        return false;
    focusForTyping(t.widget());
    // Multi-line boxes use QPlainTextEdit and the others QLineEdit. The cursor moves to the end
    // without selecting, so the text is appended.
    if (t.multiLine()) {
        auto* w = static_cast<QPlainTextEdit*>(t.widget());
        w->moveCursor(QTextCursor::End);
        sendText(w, text);
        return true;
    }
    auto* w = static_cast<QLineEdit*>(t.widget());
    w->end(false);
    sendText(w, text);
    return true;
}

bool replaceText(TextBox& t, const QString& text)
{
    if (!checkReach(t))
        return false;
    focusForTyping(t.widget());
    if (t.multiLine())
        static_cast<QPlainTextEdit*>(t.widget())->selectAll();
    else
        static_cast<QLineEdit*>(t.widget())->selectAll();
    // With empty text, Delete removes the selected text and nothing is typed.
    if (text.isEmpty()) {
        QTest::keyClick(t.widget(), Qt::Key_Delete);
        return true;
    }
    // Typed straight over the selection: type() would first move to the end.
    sendText(t.widget(), text);
    return true;
}

bool choose(ListBox& l, int row)
{
    if (!checkReach(l))
        return false;
    auto* w = static_cast<QListWidget*>(l.widget());
    if (row < 0 || row >= w->count())
        return refuse(QStringLiteral("%1 has no row %2").arg(l.objectNameWithIndex()).arg(row));
    // Scrolled into view first, so the item's rectangle lies inside the viewport where the click
    // is sent.
    w->scrollToItem(w->item(row));
    const QRect r = w->visualItemRect(w->item(row));
    QTest::mouseClick(w->viewport(), Qt::LeftButton, Qt::NoModifier, r.center());
    return true;
}

bool doubleClickItem(ListBox& l, int row)
{
    // The single click of choose comes first, as a user's double click does; a refusal from choose
    // is already recorded.
    if (!choose(l, row))
        return false;
    auto* w = static_cast<QListWidget*>(l.widget());
    QTest::mouseDClick(w->viewport(), Qt::LeftButton, Qt::NoModifier, w->visualItemRect(w->item(row)).center());
    return true;
}

bool choose(ComboBox& c, int row)
{
    if (!checkReach(c))
        return false;
    auto* w = static_cast<QComboBox*>(c.widget());
    if (row < 0 || row >= w->count())
        return refuse(QStringLiteral("%1 has no row %2").arg(c.objectNameWithIndex()).arg(row));
    // What the drop-down does when the user picks a row.
    w->setCurrentIndex(row);
    emit w->activated(row);
    return true;
}

bool typeInto(ComboBox& c, const QString& text)
{
    if (!checkReach(c))
        return false;
    auto* w = static_cast<QComboBox*>(c.widget());
    // Only an editable combo box has a line edit.
    if (!w->lineEdit())
        return refuse(QStringLiteral("%1 is list-only").arg(c.objectNameWithIndex()));
    focusForTyping(w);
    w->lineEdit()->selectAll();
    if (text.isEmpty())
        QTest::keyClick(w->lineEdit(), Qt::Key_Delete);
    else
        sendText(w->lineEdit(), text);
    return true;
}

bool chooseMenu(MenuItem& m)
{
    // Menu items are not Controls, so they get their own checks here: the item itself, then the
    // enabled state of every parent item.
    if (!m.action() || !m.visible() || !m.enabled())
        return refuse(QStringLiteral("menu %1 cannot be chosen").arg(m.name()));
    for (MenuItem* p = m.parentItem(); p; p = p->parentItem())
        if (!p->enabled())
            return refuse(QStringLiteral("menu %1 is under a disabled menu").arg(m.name()));
    m.action()->trigger();
    return true;
}

bool closeBox(Form& f)
{
    if (!f.isVisible())
        return refuse(QStringLiteral("%1 is not shown").arg(f.name()));
    // close sends a close event, which the window may refuse; the action still reports success.
    f.window()->close();
    return true;
}

// The previous service is null when the default was installed, and the destructor restores it
// either way.
MessageScript::MessageScript() : m_previous(setMessageService(this)) {}
MessageScript::~MessageScript() { setMessageService(m_previous); }

int MessageScript::show(const QString& prompt, int buttons, const QString& title)
{
    m_shown.push_back({prompt, buttons, title});
    // Scripted answers are used in the order given. Once they run out, Yes and No boxes answer Yes
    // (buttons 36 gives 36 & 7 = 4) and all other boxes answer Ok.
    if (!m_answers.empty()) {
        const int a = m_answers.front();
        m_answers.pop_front();
        return a;
    }
    switch (buttons & 7) {
    case mb::YesNo:
    case mb::YesNoCancel: return answer::Yes;
    default: return answer::Ok;
    }
}

ShellRecorder::ShellRecorder() : m_previous(setUrlOpener([this](const QString& u) { m_opened << u; })) {}
ShellRecorder::~ShellRecorder() { setUrlOpener(std::move(m_previous)); }

QuitRecorder::QuitRecorder() : m_previous(setQuitHook([this] { ++m_count; })) {}
QuitRecorder::~QuitRecorder() { setQuitHook(std::move(m_previous)); }

PopupRecorder::PopupRecorder()
    : m_previous(setPopupPresenter([this](QMenu& m, QWidget*) { m_shown << m.objectName(); }))
{
}
PopupRecorder::~PopupRecorder() { setPopupPresenter(std::move(m_previous)); }

FakeClock::FakeClock() { setManualClock(true); }
// Turns the manual clock off, whatever its state before.
FakeClock::~FakeClock() { setManualClock(false); }

void FakeClock::advance(int ms)
{
    // Whole seconds (or any interval) at a time, so each tick sees the
    // windows as the previous one left them.
    const int step = 1000;
    // The interval is cut into slices of at most 1000 ms, so advance(2500) gives 1000, 1000 and
    // 500. Each slice reaches every loaded window's timers before the next one starts, and zero or
    // less does nothing.
    for (int done = 0; done < ms; done += step) {
        const int slice = std::min(step, ms - done);
        // isDiscarded is checked for each timer, so once a tick unloads a window, that window's
        // remaining timers get no more ticks in that slice.
        for (Form* f : Registry::loaded())
            for (Control* c : f->controls())
                if (c->kind() == Kind::Timer && !f->isDiscarded())
                    static_cast<Timer*>(c)->advanceManual(slice);
    }
}

std::vector<Form*> loadedForms() { return Registry::loaded(); }

QStringList loadedNames()
{
    QStringList out;
    for (Form* f : Registry::loaded())
        out << f->name();
    return out;
}

QStringList visibleNames()
{
    QStringList out;
    for (Form* f : Registry::loaded())
        if (f->isVisible())
            out << f->name();
    return out;
}

bool ended() { return hasEnded(); }

// The sum of both counters; resetAll clears each of them.
long long boundsViolations() { return core::ValueArray::boundsViolations() + detail::controlViolations(); }

} // namespace forms::testing
