#pragma once

// Test support: drive windows as a user does, script message boxes and the
// shell, run timers on demand, and ask which windows are loaded and shown.

#include "forms/form.h"
#include "forms/services.h"

#include <QString>
#include <QStringList>

#include <deque>
#include <vector>

namespace forms::testing {

// Back to the state of a fresh program: every window gone, shared state
// emptied, no end recorded, real services and the manual clock kept.
void resetAll();
// Lets deferred work happen: destruction of unloaded windows, activation
// and focus changes the window system delivers later.
void settle();

// Whether a user could reach the control: its window is shown, it and every
// container are visible and enabled, and it lies at least partly inside the
// visible area of each container.
bool reachable(const Control& c);
QString whyUnreachable(const Control& c);

// User actions. Each refuses (returns false and reports why) when the
// control is out of the user's reach, as the user could not do it either.
bool click(Control& c);
bool doubleClick(Control& c);
bool rightClick(Control& c);
// A left click at a point of the window's client area, in twips, that goes
// where the user's would: to the topmost control there that takes the
// mouse. Refused when the window is out of reach or nothing lies there.
bool clickAt(Form& f, int xTwips, int yTwips);
bool type(TextBox& t, const QString& text); // keys at the end of the text
bool replaceText(TextBox& t, const QString& text); // select all, then type
bool choose(ListBox& l, int row);
bool doubleClickItem(ListBox& l, int row);
bool choose(ComboBox& c, int row);
bool typeInto(ComboBox& c, const QString& text);
bool chooseMenu(MenuItem& m);
bool closeBox(Form& f);
QString lastRefusal();

// Message boxes: records every box and answers from a script.
struct ShownBox {
    QString prompt;
    int buttons;
    QString title;
};
class MessageScript : public MessageService {
public:
    MessageScript();
    ~MessageScript() override;
    void answerNext(int answer) { m_answers.push_back(answer); }
    int show(const QString& prompt, int buttons, const QString& title) override;
    const std::vector<ShownBox>& shown() const { return m_shown; }
    void clear() { m_shown.clear(); }

private:
    MessageService* m_previous;
    std::deque<int> m_answers;
    std::vector<ShownBox> m_shown;
};

// Records every address handed to the shell instead of opening it.
class ShellRecorder {
public:
    ShellRecorder();
    ~ShellRecorder();
    const QStringList& opened() const { return m_opened; }

private:
    UrlOpener m_previous;
    QStringList m_opened;
};

// Records what "end" would do instead of quitting the event loop.
class QuitRecorder {
public:
    QuitRecorder();
    ~QuitRecorder();
    int count() const { return m_count; }

private:
    QuitHook m_previous;
    int m_count = 0;
};

// Records pop-up menus instead of running them.
class PopupRecorder {
public:
    PopupRecorder();
    ~PopupRecorder();
    const QStringList& shown() const { return m_shown; }

private:
    PopupPresenter m_previous;
    QStringList m_shown;
};

// A clock that delivers timer ticks only when told, in loading order of the
// windows and design order of their timers.
class FakeClock {
public:
    FakeClock();
    ~FakeClock();
    void advance(int ms);
    void advanceSeconds(int s) { advance(s * 1000); }
};

std::vector<Form*> loadedForms();
QStringList loadedNames();
QStringList visibleNames();
bool ended();

// Offenders against bounds since the last reset.
long long boundsViolations();

} // namespace forms::testing
