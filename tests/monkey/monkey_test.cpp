// Seeded random user actions across every window that is loaded and shown.
//
//   KJ_MONKEY_SEED     seeds to run: "7", "1-20" or "1,4,9"   (default 1-3)
//   KJ_MONKEY_ACTIONS  actions per seed                        (default 400)
//   KJ_MONKEY_VERBOSE  when set, every action is printed as it ends
//
// The monkey knows the main menu only, as the window it starts from; every
// other window is found at run time, so it widens as windows are added. A
// failure or crash prints the seed and the last actions; the same seed with
// at least as many actions replays it.

#include "shell/form59_main_menu.h"

#include "forms/form.h"
#include "forms/testing/testing.h"

#include <QApplication>
#include <QComboBox>
#include <QTimer>

#include <gtest/gtest.h>

#include <array>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#endif

using namespace forms;
using namespace std::string_literals;
namespace ft = forms::testing;

namespace {

// ---- the action log ---------------------------------------------------------

// The last actions, kept as ready-made lines so a crash handler can write
// them without allocating.
class ActionLog {
public:
    static constexpr int kLines = 30;

    // Starts the line of an action and returns its number for note() and line().
    long long begin(std::string line)
    {
        m_next = (m_next + 1) % kLines;
        m_lines[m_next] = std::move(line);
        return ++m_count;
    }
    // Appends to the line of the innermost action in progress, or of the
    // action numbered `entry` (actions run inside a modal window's loop may
    // have begun lines of their own meanwhile).
    void note(const std::string& s, long long entry = 0)
    {
        if (entry != 0 && m_count - entry >= kLines)
            return;
        std::string& l = entry == 0 ? m_lines[m_next] : m_lines[slot(entry)];
        if (l.size() < 2000)
            l += " | " + s;
    }
    const std::string& line(long long entry) const { return m_lines[slot(entry)]; }
    void setHeader(std::string h) { m_header = std::move(h); }
    void clear()
    {
        for (std::string& l : m_lines)
            l.clear();
        m_count = 0;
    }

    std::string text() const
    {
        std::string out = m_header + "\nlast actions, oldest first:\n";
        for (int i = 1; i <= kLines; ++i) {
            const std::string& l = m_lines[(m_next + i) % kLines];
            if (!l.empty())
                out += "  " + l + "\n";
        }
        return out;
    }

    // Async-signal-safe: write(2) only.
    void writeTo(int fd) const
    {
        const auto put = [fd](const std::string& s) {
            if (write(fd, s.data(), s.size()) < 0)
                return;
        };
        put("\n*** kj_monkey crashed ***\n");
        put(m_header);
        put("\nlast actions, oldest first (the last one was in progress):\n");
        for (int i = 1; i <= kLines; ++i) {
            const std::string& l = m_lines[(m_next + i) % kLines];
            if (!l.empty()) {
                put("  ");
                put(l);
                put("\n");
            }
        }
    }

private:
    int slot(long long entry) const
    {
        return static_cast<int>(((m_next - (m_count - entry)) % kLines + kLines) % kLines);
    }

    std::array<std::string, kLines> m_lines;
    int m_next = 0;
    long long m_count = 0;
    std::string m_header;
};

ActionLog g_log;

constexpr std::array kFatalSignals = {SIGSEGV, SIGABRT, SIGFPE, SIGBUS, SIGILL};
struct sigaction g_previous[kFatalSignals.size()];

void onFatalSignal(int sig)
{
    g_log.writeTo(STDERR_FILENO);
    // Hand over to whoever was there before (the sanitizer's report, or the
    // default action) by re-raising with their handler in place.
    for (std::size_t i = 0; i < kFatalSignals.size(); ++i)
        if (kFatalSignals[i] == sig)
            sigaction(sig, &g_previous[i], nullptr);
    raise(sig);
}

void installCrashReport()
{
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    struct sigaction sa {};
    sa.sa_handler = onFatalSignal;
    sigemptyset(&sa.sa_mask);
    for (std::size_t i = 0; i < kFatalSignals.size(); ++i)
        sigaction(kFatalSignals[i], &sa, &g_previous[i]);
#if defined(__SANITIZE_ADDRESS__)
    // Sanitizer reports that are no signal end through here.
    __sanitizer_set_death_callback([] { g_log.writeTo(STDERR_FILENO); });
#endif
}

QtMessageHandler g_previousHandler = nullptr;

// Qt's warnings go with the action that caused them; only the severe ones
// are printed as well.
void recordQtMessage(QtMsgType type, const QMessageLogContext& context, const QString& msg)
{
    g_log.note("qt: "s + msg.left(200).toStdString());
    if ((type == QtCriticalMsg || type == QtFatalMsg) && g_previousHandler)
        g_previousHandler(type, context, msg);
}

// ---- randomness -------------------------------------------------------------

// The engine's output is fixed by the standard; the distributions are not,
// so indices come from plain modulo to replay alike everywhere.
class Rng {
public:
    explicit Rng(std::uint64_t seed) : m_engine(seed) {}
    int below(int n) { return n <= 0 ? 0 : static_cast<int>(m_engine() % static_cast<std::uint64_t>(n)); }
    bool percent(int p) { return below(100) < p; }
    template <class T>
    const T& pick(const std::vector<T>& v)
    {
        return v[static_cast<std::size_t>(below(static_cast<int>(v.size())))];
    }

private:
    std::mt19937_64 m_engine;
};

// Pieces a user might type, or paste: numbers as people write them, wide
// forms, line breaks, quotes and escapes, and characters beyond the BMP.
const std::vector<QString>& textPieces()
{
    static const std::vector<QString> pieces = {
        QStringLiteral("0"), QStringLiteral("7"), QStringLiteral("42"), QStringLiteral("100"),
        QStringLiteral("-1"), QStringLiteral("-"), QStringLiteral("--5"), QStringLiteral("-0"),
        QStringLiteral("3.14"), QStringLiteral("1e308"), QStringLiteral("99999999999999999999"),
        QStringLiteral("2147483648"), QStringLiteral("32768"), QStringLiteral("１２３"), QStringLiteral("－５"),
        QStringLiteral("−1"), QStringLiteral("０．５"), QStringLiteral("\u3000"), QStringLiteral(" "),
        QStringLiteral("\r\n"), QStringLiteral("\t"), QStringLiteral("😀"), QStringLiteral("👍🏽"),
        QStringLiteral("\""), QStringLiteral("'"), QStringLiteral("\\"), QStringLiteral("\\n"),
        QStringLiteral("%s%n"), QStringLiteral("&H80000000&"), QStringLiteral("<b>x</b>"),
        QStringLiteral("借：银行存款"), QStringLiteral("贷：库存现金 5000"), QStringLiteral("Ａ"),
        QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("abcd"), QStringLiteral("ABCD"),
        QStringLiteral("A,B"), QStringLiteral("√"), QStringLiteral("×"), QStringLiteral("，"),
        QStringLiteral("。"), QStringLiteral("¥"), QStringLiteral("ÿ"),
    };
    return pieces;
}

QString randomText(Rng& rng)
{
    const int mode = rng.below(100);
    if (mode < 10)
        return {};
    const int pieces = mode < 18 ? 150 + rng.below(150) : 1 + rng.below(4);
    QString t;
    for (int i = 0; i < pieces; ++i)
        t += rng.pick(textPieces());
    return t;
}

std::string quoted(const QString& s, int max = 24)
{
    QString t = s.left(max);
    t.replace(QLatin1Char('\r'), QStringLiteral("\\r")).replace(QLatin1Char('\n'), QStringLiteral("\\n"));
    std::string out = "\""s + t.toStdString() + "\"";
    if (s.size() > max)
        out += "...("s + std::to_string(s.size()) + " chars)";
    return out;
}

std::string describe(const Control& c)
{
    std::string d = c.form().name().toStdString() + "." + c.objectNameWithIndex().toStdString();
    QString caption;
    if (auto* b = dynamic_cast<const CommandButton*>(&c))
        caption = b->caption();
    else if (auto* l = dynamic_cast<const Label*>(&c))
        caption = l->caption();
    else if (auto* o = dynamic_cast<const OptionButton*>(&c))
        caption = o->caption();
    else if (auto* k = dynamic_cast<const CheckBox*>(&c))
        caption = k->caption();
    if (!caption.isEmpty())
        d += " "s + quoted(caption, 16);
    return d;
}

std::string menuPath(const Form& f, const MenuItem& m)
{
    std::string p = m.caption().toStdString();
    for (const MenuItem* up = m.parentItem(); up; up = up->parentItem())
        p = up->caption().toStdString() + " > " + p;
    return f.name().toStdString() + " menu " + p;
}

QString objectName(const MenuItem& m)
{
    return m.index() < 0 ? m.name() : QStringLiteral("%1(%2)").arg(m.name()).arg(m.index());
}

// ---- message boxes ----------------------------------------------------------

// Answers each box with one of the answers its buttons offer.
class RandomAnswers : public ft::MessageScript {
public:
    explicit RandomAnswers(Rng& rng) : m_rng(rng) {}
    int show(const QString& prompt, int buttons, const QString& title) override
    {
        int a = answer::Ok;
        switch (buttons & 7) {
        case mb::OkCancel: a = m_rng.percent(60) ? answer::Ok : answer::Cancel; break;
        case mb::YesNo: a = m_rng.percent(50) ? answer::Yes : answer::No; break;
        case mb::YesNoCancel: a = std::array{answer::Yes, answer::No, answer::Cancel}[m_rng.below(3)]; break;
        default: break;
        }
        ++m_count;
        g_log.note("box "s + quoted(prompt, 30) + " -> " + std::to_string(a));
        answerNext(a);
        return MessageScript::show(prompt, buttons, title);
    }
    int count() const { return m_count; }

private:
    Rng& m_rng;
    int m_count = 0;
};

// ---- the monkey -------------------------------------------------------------

struct Summary {
    int actions = 0;
    int restarts = 0;
    int refusals = 0;
    int boxes = 0;
    int popups = 0;
    QStringList windows; // every window seen shown
};

class Monkey {
public:
    Monkey(std::uint64_t seed, int budget, bool verbose)
        : m_seed(seed), m_budget(budget), m_verbose(verbose), m_rng(seed), m_answers(m_rng)
    {
    }

    // The failure, or empty when every invariant held throughout.
    std::string run()
    {
        g_log.clear();
        g_log.setHeader("kj_monkey seed "s + std::to_string(m_seed) + "; replay: KJ_MONKEY_SEED=" +
                        std::to_string(m_seed) + " KJ_MONKEY_ACTIONS=" + std::to_string(m_budget) + " kj_monkey");
        restart();
        while (m_done < m_budget && m_failure.empty()) {
            if (hasEnded())
                restart();
            else
                step();
        }
        ft::resetAll();
        return m_failure;
    }

    Summary summary() const
    {
        Summary s = m_summary;
        s.actions = m_done;
        s.boxes = m_answers.count();
        s.popups = static_cast<int>(m_popups.shown().size());
        return s;
    }

private:
    enum class Act { Click, DoubleClick, RightClick, Type, ComboChoose, ComboType, ListChoose, ListDoubleClick, Menu,
                     PopupItem, CloseBox, Clock };

    // The windows a user can act on now: the shown ones, or only the modal
    // window when one is up.
    static std::vector<Form*> interactiveForms()
    {
        QWidget* modal = QApplication::activeModalWidget();
        std::vector<Form*> out;
        for (Form* f : ft::loadedForms())
            if (f->isVisible() && !f->isDiscarded() && (!modal || f->window() == modal))
                out.push_back(f);
        return out;
    }

    static bool clickable(Kind k) { return k != Kind::Line && k != Kind::Shape && k != Kind::Timer; }

    // Leaf items whose whole path can be opened (menu bar or pop-up root).
    static bool choosable(const MenuItem& m, const MenuItem* popupRoot)
    {
        if (!m.children().empty() || m.caption() == QStringLiteral("-"))
            return false;
        for (const MenuItem* p = &m; p; p = p->parentItem()) {
            if (p == popupRoot)
                return true;
            if (!p->visible() || !p->enabled())
                return false;
        }
        return popupRoot == nullptr;
    }

    void restart()
    {
        ++m_summary.restarts;
        ++m_done;
        const long long entry = g_log.begin("#"s + std::to_string(m_done) + " start: resetAll, show the main menu");
        ft::resetAll();
        m_pendingPopup = {};
        perform([] {
            form<shell::MainMenu>().show();
            return true;
        });
        check(entry);
    }

    void step()
    {
        ++m_done;
        const std::vector<Form*> forms = interactiveForms();
        std::vector<Control*> controls;
        std::vector<TextBox*> texts;
        std::vector<ComboBox*> combos, editableCombos;
        std::vector<ListBox*> lists;
        std::vector<std::pair<Form*, MenuItem*>> menus, popupItems;
        const MenuItem* popupRoot = pendingPopup();
        for (Form* f : forms) {
            for (Control* c : f->controls()) {
                if (!clickable(c->kind()) || !ft::reachable(*c))
                    continue;
                controls.push_back(c);
                if (auto* t = dynamic_cast<TextBox*>(c)) {
                    texts.push_back(t);
                } else if (auto* cb = dynamic_cast<ComboBox*>(c)) {
                    combos.push_back(cb);
                    if (cb->style() != ComboStyle::DropDownList)
                        editableCombos.push_back(cb);
                } else if (auto* l = dynamic_cast<ListBox*>(c)) {
                    lists.push_back(l);
                }
            }
            for (MenuItem* m : f->menuItems()) {
                if (choosable(*m, nullptr))
                    menus.push_back({f, m});
                if (popupRoot && choosable(*m, popupRoot))
                    popupItems.push_back({f, m});
            }
        }
        m_pendingPopup = {};

        std::vector<std::pair<Act, int>> weights = {{Act::Clock, 6}};
        if (!controls.empty())
            weights.insert(weights.end(), {{Act::Click, 34}, {Act::DoubleClick, 6}, {Act::RightClick, 5}});
        if (!texts.empty())
            weights.push_back({Act::Type, 16});
        if (!combos.empty())
            weights.push_back({Act::ComboChoose, 6});
        if (!editableCombos.empty())
            weights.push_back({Act::ComboType, 4});
        if (!lists.empty())
            weights.insert(weights.end(), {{Act::ListChoose, 7}, {Act::ListDoubleClick, 3}});
        if (!menus.empty())
            weights.push_back({Act::Menu, 6});
        if (!popupItems.empty())
            weights.push_back({Act::PopupItem, 60});
        if (!forms.empty())
            weights.push_back({Act::CloseBox, 3});
        int total = 0;
        for (const auto& w : weights)
            total += w.second;
        int r = m_rng.below(total);
        Act act = weights.front().first;
        for (const auto& w : weights) {
            if (r < w.second) {
                act = w.first;
                break;
            }
            r -= w.second;
        }

        // Actions inside a modal window's loop are marked with one '>' per level.
        const std::string n = std::string(static_cast<std::size_t>(m_nesting), '>') + "#" + std::to_string(m_done) + " ";
        const qsizetype popupsBefore = m_popups.shown().size();
        long long entry = 0;
        bool done = true;
        switch (act) {
        case Act::Click: {
            Control* c = m_rng.pick(controls);
            entry = g_log.begin(n + "click " + describe(*c));
            done = perform([c] { return ft::click(*c); });
            break;
        }
        case Act::DoubleClick: {
            Control* c = m_rng.pick(controls);
            entry = g_log.begin(n + "double-click " + describe(*c));
            done = perform([c] { return ft::doubleClick(*c); });
            break;
        }
        case Act::RightClick: {
            Control* c = m_rng.pick(controls);
            entry = g_log.begin(n + "right-click " + describe(*c));
            done = perform([c] { return ft::rightClick(*c); });
            break;
        }
        case Act::Type: {
            TextBox* t = m_rng.pick(texts);
            const QString text = randomText(m_rng);
            const bool replace = m_rng.percent(50);
            entry = g_log.begin(n + (replace ? "replace text of " : "type into ") + describe(*t) + " " + quoted(text));
            done = perform([t, text, replace] { return replace ? ft::replaceText(*t, text) : ft::type(*t, text); });
            break;
        }
        case Act::ComboChoose: {
            ComboBox* c = m_rng.pick(combos);
            const int row = m_rng.below(c->listCount());
            entry = g_log.begin(n + "choose row " + std::to_string(row) + " of " + describe(*c));
            done = perform([c, row] { return ft::choose(*c, row); });
            break;
        }
        case Act::ComboType: {
            ComboBox* c = m_rng.pick(editableCombos);
            const QString text = randomText(m_rng);
            entry = g_log.begin(n + "type into " + describe(*c) + " " + quoted(text));
            done = perform([c, text] { return ft::typeInto(*c, text); });
            break;
        }
        case Act::ListChoose:
        case Act::ListDoubleClick: {
            ListBox* l = m_rng.pick(lists);
            const int row = m_rng.below(l->listCount());
            const bool twice = act == Act::ListDoubleClick;
            entry = g_log.begin(n + (twice ? "double-click row " : "choose row ") + std::to_string(row) + " of " +
                        describe(*l));
            done = perform([l, row, twice] { return twice ? ft::doubleClickItem(*l, row) : ft::choose(*l, row); });
            break;
        }
        case Act::Menu:
        case Act::PopupItem: {
            const auto [f, m] = m_rng.pick(act == Act::Menu ? menus : popupItems);
            entry = g_log.begin(n + (act == Act::Menu ? "choose " : "choose from pop-up ") + menuPath(*f, *m));
            done = perform([m] { return ft::chooseMenu(*m); });
            break;
        }
        case Act::CloseBox: {
            Form* f = m_rng.pick(forms);
            entry = g_log.begin(n + "close box of " + f->name().toStdString());
            done = perform([f] { return ft::closeBox(*f); });
            break;
        }
        case Act::Clock: {
            const int r2 = m_rng.below(100);
            const int seconds = r2 < 60 ? 1 + m_rng.below(5)
                                : r2 < 88 ? 6 + m_rng.below(115)
                                : r2 < 98 ? 121 + m_rng.below(900)
                                          : 3600 + m_rng.below(1800);
            entry = g_log.begin(n + "clock +" + std::to_string(seconds) + " s");
            done = perform([this, seconds] {
                m_clock.advanceSeconds(seconds);
                return true;
            });
            break;
        }
        }
        if (!done) {
            ++m_summary.refusals;
            g_log.note("refused: "s + ft::lastRefusal().toStdString(), entry);
        }
        if (m_popups.shown().size() > popupsBefore) {
            const QString menu = m_popups.shown().back();
            g_log.note("pop-up "s + menu.toStdString(), entry);
            m_pendingPopup = menu;
        }
        if (hasEnded())
            g_log.note("program ended", entry);
        check(entry);
    }

    // The pop-up still on screen from the previous action, if its window is.
    const MenuItem* pendingPopup() const
    {
        if (m_pendingPopup.isEmpty())
            return nullptr;
        for (Form* f : interactiveForms())
            for (MenuItem* m : f->menuItems())
                if (objectName(*m) == m_pendingPopup && !m->children().empty())
                    return m;
        return nullptr;
    }

    // Runs one user action. Should it open a modal window, the action waits
    // in that window's loop; the pump then goes on acting as the user there
    // until the window goes.
    bool perform(const std::function<bool()>& action)
    {
        QWidget* modalBefore = QApplication::activeModalWidget();
        QTimer pump;
        pump.setInterval(0);
        QObject::connect(&pump, &QTimer::timeout, [this, modalBefore] { actInModal(modalBefore); });
        pump.start();
        const bool done = action();
        pump.stop();
        if (Dispatch::depth() == 0)
            ft::settle();
        return done;
    }

    void actInModal(QWidget* modalBefore)
    {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || modal == modalBefore || hasEnded())
            return;
        bool ours = false;
        for (Form* f : ft::loadedForms())
            ours = ours || f->window() == modal;
        if (!ours) {
            // A dialog outside the window layer: no test could answer it.
            fail("a modal " + std::string(modal->metaObject()->className()) + " outside the window layer is open");
            modal->close();
            return;
        }
        if (m_failure.empty() && m_done < m_budget) {
            ++m_nesting;
            step();
            --m_nesting;
            return;
        }
        // Out of actions or failed: leave the modal window as a user would,
        // or end the program if it will not go.
        if (++m_leaveTries <= 5) {
            for (Form* f : interactiveForms()) {
                g_log.begin("leave: close box of "s + f->name().toStdString());
                ft::closeBox(*f);
            }
        } else {
            g_log.begin("leave: end the program");
            forms::end();
        }
    }

    void check(long long entry)
    {
        m_entry = entry;
        if (m_verbose) {
            std::printf("%s\n", g_log.line(entry).c_str());
            std::fflush(stdout);
        }
        for (Form* f : ft::loadedForms())
            if (f->isVisible() && !m_summary.windows.contains(f->name()))
                m_summary.windows << f->name();
        if (ft::boundsViolations() != 0) {
            fail(std::to_string(ft::boundsViolations()) + " bounds violation(s)");
            return;
        }
        // While a handler still runs (we act inside a modal window's loop)
        // its window may be hidden for a moment; the program's own rule is
        // applied when the outermost handler returns, and so is this check.
        if (Dispatch::depth() > 0 || hasEnded())
            return;
        int visible = 0;
        for (Form* f : ft::loadedForms()) {
            if (f->isVisible() != f->window()->isVisible()) {
                fail(f->name().toStdString() + " is " + (f->isVisible() ? "shown" : "hidden") +
                     " but its window is " + (f->window()->isVisible() ? "on screen" : "not on screen"));
                return;
            }
            visible += f->isVisible() ? 1 : 0;
        }
        if (visible == 0)
            fail("no window is visible and the program has not ended");
    }

    void fail(const std::string& what)
    {
        if (!m_failure.empty())
            return;
        g_log.note("FAILED: " + what, m_entry);
        m_failure = "after action #"s + std::to_string(m_done) + ": " + what + "\n" + g_log.text();
    }

    std::uint64_t m_seed;
    int m_budget;
    bool m_verbose;
    int m_done = 0;
    int m_leaveTries = 0;
    int m_nesting = 0; // modal loops the monkey is acting in
    long long m_entry = 0; // log line of the action being checked
    Rng m_rng;
    RandomAnswers m_answers;
    ft::ShellRecorder m_shell;
    ft::QuitRecorder m_quit;
    ft::PopupRecorder m_popups;
    ft::FakeClock m_clock;
    QString m_pendingPopup; // object name of the menu popped up by the last action
    std::string m_failure;
    Summary m_summary;
};

// "7", "1-20", "1,4,9" or a mix; empty when the text is malformed.
std::vector<std::uint64_t> parseSeeds(const std::string& text)
{
    std::vector<std::uint64_t> out;
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t comma = text.find(',', start);
        const std::string item = text.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        char* end = nullptr;
        const std::uint64_t first = std::strtoull(item.c_str(), &end, 10);
        if (end == item.c_str())
            return {};
        std::uint64_t last = first;
        if (*end == '-') {
            const char* from = end + 1;
            last = std::strtoull(from, &end, 10);
            if (end == from || last < first || last - first > 100000)
                return {};
        }
        if (*end != '\0')
            return {};
        for (std::uint64_t s = first; s <= last; ++s)
            out.push_back(s);
        if (comma == std::string::npos)
            break;
        start = comma + 1;
    }
    return out;
}

std::string environment(const char* name, const char* fallback)
{
    const char* v = std::getenv(name);
    return v && *v ? v : fallback;
}

} // namespace

TEST(Monkey, seededRandomActionsKeepEveryInvariant)
{
    const std::string seedText = environment("KJ_MONKEY_SEED", "1-3");
    const std::string actionText = environment("KJ_MONKEY_ACTIONS", "400");
    const std::vector<std::uint64_t> seeds = parseSeeds(seedText);
    const int actions = std::atoi(actionText.c_str());
    ASSERT_FALSE(seeds.empty()) << "KJ_MONKEY_SEED must be like 7, 1-20 or 1,4,9, not " << seedText;
    ASSERT_GT(actions, 0) << "KJ_MONKEY_ACTIONS must be a positive number, not " << actionText;

    installCrashReport();
    g_previousHandler = qInstallMessageHandler(recordQtMessage);
    for (std::uint64_t seed : seeds) {
        ft::resetAll();
        Monkey monkey(seed, actions, !environment("KJ_MONKEY_VERBOSE", "").empty());
        const std::string failure = monkey.run();
        const Summary s = monkey.summary();
        std::printf("seed %llu: %d actions, %d starts, %d refused, %d boxes, %d pop-ups; windows shown: %s\n",
                    static_cast<unsigned long long>(seed), s.actions, s.restarts, s.refusals, s.boxes, s.popups,
                    qPrintable(s.windows.join(QStringLiteral(", "))));
        std::fflush(stdout);
        if (!failure.empty())
            ADD_FAILURE() << failure;
    }
    qInstallMessageHandler(g_previousHandler);
}
