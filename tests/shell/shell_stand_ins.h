#pragma once

// Stand-ins for the windows the shell reaches by name and later parts of the
// program provide: exam pages, paper loaders, unit pages and banks, the
// package windows "退出考试" unloads. Each has the controls the shell
// touches, records what happens to it in one journal, and the loaders write
// a recognisable set when the choosers name one of theirs.

#include "app/application.h"
#include "shell/exam_windows.h"

#include "content/content.h"
#include "core/module1.h"
#include "forms/named.h"
#include "forms/testing/testing.h"

#include <QEvent>
#include <QObject>
#include <QStringList>
#include <QWidget>

#include <gtest/gtest.h>

#include <map>
#include <memory>

namespace standins {

// "load Form80", "show Form80", "hide Form80", "unload Form80", "write Form80", in order.
inline QStringList& journal()
{
    static QStringList j;
    return j;
}
// The entries of the journal that begin with `what`, e.g. "load".
inline QStringList entries(const QString& what)
{
    QStringList out;
    for (const QString& e : journal())
        if (e.startsWith(what + u' '))
            out << e.mid(what.size() + 1);
    return out;
}
inline std::map<int, int>& ticks()
{
    static std::map<int, int> t;
    return t;
}

inline bool isPage(int n)
{
    for (const shell::ExamPage& p : shell::examPages())
        if (p.name == QStringLiteral("Form%1").arg(n))
            return true;
    return false;
}
inline bool isPaperLoader(int n) { return shell::paperLoaders().contains(QStringLiteral("Form%1").arg(n)); }

// The paper loader j of the fixed order holds set j + 1 of every subject;
// sets 12 to 20 have no loader here, so choosing one loads nothing.
inline int heldPaperSet(int n)
{
    return static_cast<int>(shell::paperLoaders().indexOf(QStringLiteral("Form%1").arg(n))) + 1;
}

// Which bank holds a unit: Form77 accounting basics 1 to 8, Form78 the five
// regulations units, Form79 accounting basics 9 and 10 and the computing units.
inline int unitHolder(core::ExamSubject s, int chapter)
{
    if (s == core::ExamSubject::FinancialRegulations)
        return 78;
    if (s == core::ExamSubject::AccountingBasics && chapter <= 8)
        return 77;
    return 79;
}

// The stem a stand-in loader writes for question 1 of a paper or of a unit.
inline QString paperStem(int subject, int set) { return QStringLiteral("科目%1 第%2套 题1").arg(subject).arg(set); }
inline QString unitStem(const QString& unit) { return unit + QStringLiteral(" 题1"); }

inline forms::FormDesign designOf(int n)
{
    using namespace forms;
    FormDesign d;
    d.name = QStringLiteral("Form%1").arg(n);
    d.caption = d.name;
    if (isPage(n)) {
        QString reminder;
        for (const shell::ExamPage& p : shell::examPages())
            if (p.name == d.name)
                reminder = p.redoReminder;
        d.button("Command1").at(120, 120, 1200, 375).caption("交卷");
        d.button("Command3").at(1440, 120, 1200, 375).caption("试题分析");
        d.label(reminder).at(120, 600, 4000, 255).caption("提醒").hidden();
        d.label("Label68").at(120, 960, 1200, 255).caption("会计基础 ");
        d.label("Label61").at(1440, 960, 1200, 255).caption("计算分析");
        d.label("Label10").at(120, 1320, 255, 255).caption("1");
        d.textBox("Text1").at(120, 1680, 4000, 1000).multiLine();
        d.timer("Timer2").interval(1000);
    } else if (n == 1) {
        d.label("Label6").at(120, 120, 2400, 255);
        d.label("Label4").at(120, 480, 2400, 255);
        d.label("Label10").at(120, 840, 255, 255).caption("1");
        d.textBox("Text1").at(120, 1200, 4000, 1000).multiLine();
        for (int i = 1; i <= 4; ++i)
            d.option("Option1", i).at(120, 2400 + 360 * i, 3000, 255).caption("Option1");
    } else if (n == 76) {
        for (int i = 1; i <= 70; ++i)
            d.label("Label10", i)
                .at(120 + 300 * ((i - 1) % 10), 120 + 300 * ((i - 1) / 10), 255, 255)
                .back(core::ColorUnanswered);
    }
    return d;
}

// An empty window standing for the page under a window shown over it.
class UnderlyingPage : public forms::Form {
public:
    static forms::FormDesign design()
    {
        forms::FormDesign d;
        d.name = QStringLiteral("Page");
        return d;
    }
    UnderlyingPage() : Form(design()) {}
};

class EventLog : public QObject {
public:
    explicit EventLog(QString name) : m_name(std::move(name)) {}

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Show)
            journal() << "show " + m_name;
        else if (e->type() == QEvent::Hide)
            journal() << "hide " + m_name;
        return false;
    }

private:
    QString m_name;
};

template <int N>
class StandIn : public forms::Form {
public:
    StandIn() : Form(designOf(N)), m_log(std::make_unique<EventLog>(name()))
    {
        window()->installEventFilter(m_log.get());
        if (auto* t = dynamic_cast<forms::Timer*>(findControl(QStringLiteral("Timer2"))))
            t->onTimer([] { ++ticks()[N]; });
    }

protected:
    void formLoad() override
    {
        journal() << "load " + name();
        // The calculation and journal-entry pages show themselves when loaded.
        if (N == 69 || N == 72)
            show();
        if (isPaperLoader(N))
            loadPaper();
        if (N >= 77 && N <= 79)
            loadUnit();
    }
    void formUnload() override { journal() << "unload " + name(); }

private:
    void loadPaper()
    {
        forms::Form* chooser = forms::formNamed(QStringLiteral("Form21"));
        forms::Form* sets = forms::formNamed(QStringLiteral("Form10"));
        auto* combo = forms::controlOf<forms::ComboBox>(sets, QStringLiteral("Combo1"));
        for (int k = 0; k <= 2; ++k) {
            auto* o = forms::controlOf<forms::OptionButton>(chooser, QStringLiteral("Option1"), k);
            if (o && o->value() && combo && combo->text() == content::paperSetName(heldPaperSet(N)))
                write(paperStem(k, heldPaperSet(N)));
        }
    }
    void loadUnit()
    {
        forms::Form* chooser = forms::formNamed(QStringLiteral("Form4"));
        auto* combo = forms::controlOf<forms::ComboBox>(chooser, QStringLiteral("Combo1"));
        for (int k = 0; k <= 2; ++k) {
            auto* o = forms::controlOf<forms::OptionButton>(chooser, QStringLiteral("Option1"), k);
            const auto s = static_cast<core::ExamSubject>(k);
            const int chapter = content::catalogue()->chapterNamed(s, combo ? combo->text() : QString());
            if (o && o->value() && chapter > 0 && unitHolder(s, chapter) == N)
                write(unitStem(combo->text()));
        }
    }
    void write(const QString& stem)
    {
        core::Module1& m = core::module1();
        m.QuestionStem.set(1, stem);
        m.OptionA.set(1, QStringLiteral("甲"));
        m.OptionB.set(1, QStringLiteral("乙"));
        m.OptionC.set(1, QStringLiteral("丙"));
        m.OptionD.set(1, QStringLiteral("丁"));
        m.AnswerKey.set(1, QStringLiteral("B"));
        m.Analysis.set(1, stem + QStringLiteral(" 评析"));
        journal() << "write " + name();
    }
    std::unique_ptr<EventLog> m_log;
};

template <int... Ns>
struct Names {
    static void add() { (forms::registerForm<StandIn<Ns>>(QStringLiteral("Form%1").arg(Ns)), ...); }
    static void remove() { (forms::unregisterFormName(QStringLiteral("Form%1").arg(Ns)), ...); }
};
// Every window the shell reaches by name and this part does not provide.
using All = Names<1, 13, 15, 16, 67, 68, 69, 72, 73, 74, 75, 76, 77, 78, 79, 80, 81, 82, 83, 84, 85, 86, 87, 136, 137,
                  138, 139, 140, 141, 142, 145>;

// A fresh program with the stand-ins in place; afterwards the program's own
// windows are registered again, so a real window of the same name is back.
class RoadTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        forms::testing::resetAll();
        journal().clear();
        ticks().clear();
        All::add();
    }
    void TearDown() override
    {
        forms::testing::resetAll();
        All::remove();
        app::registerWindows();
        journal().clear();
    }
    forms::testing::QuitRecorder m_quit;
};

// A window reached by name, as the shell reaches it.
inline forms::Form& named(const QString& name)
{
    forms::Form* f = forms::formNamed(name);
    EXPECT_NE(f, nullptr) << name.toStdString();
    if (!f)
        std::abort();
    return *f;
}
template <class T>
T& controlIn(const QString& window, const QString& control, int index = -1)
{
    T* c = forms::controlOf<T>(forms::formNamed(window), control, index);
    EXPECT_NE(c, nullptr) << window.toStdString() << "." << control.toStdString();
    if (!c)
        std::abort();
    return *c;
}

} // namespace standins
