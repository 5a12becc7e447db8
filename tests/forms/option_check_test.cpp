/*
 * Checks option buttons and a check box. Options form mutually exclusive groups by container, here
 * Frame1, Frame2 and the window itself, and a group may have none selected. Tests reset state with
 * the silent setters, then compare which actions raise Click and what the options hold inside and
 * after each Click. states() renders the six options as a string of 0s and 1s in the order A1, A2,
 * B1, B2, C1, C2, and it also checks each QRadioButton against the value that code reads.
 */
#include "fixture.h"

#include <QCheckBox>
#include <QRadioButton>

using namespace forms;
namespace ft = forms::testing;
using conformance::W1;

namespace {

// Three groups: two frames and the window itself.
class FormsOptionTest : public conformance::FormsTest {
protected:
    // B1 starts selected. Frame2 at 3300 twips ends at 6300, inside the 7200-twip client.
    void SetUp() override
    {
        FormsTest::SetUp();
        W1::design.clientWidth = 7200;
        W1::design.frame("Frame1").at(120, 120, 3000, 1500).caption("第一组");
        W1::design.option("A1").at(150, 300, 1200, 300).caption("A1").in("Frame1");
        W1::design.option("A2").at(150, 700, 1200, 300).caption("A2").in("Frame1");
        W1::design.frame("Frame2").at(3300, 120, 3000, 1500).caption("第二组");
        W1::design.option("B1").at(150, 300, 1200, 300).caption("B1").in("Frame2").value(1);
        W1::design.option("B2").at(150, 700, 1200, 300).caption("B2").in("Frame2");
        W1::design.option("C1").at(120, 1800, 1200, 300).caption("C1");
        W1::design.option("C2").at(1500, 1800, 1200, 300).caption("C2");
        W1::design.checkBox("Check1").at(120, 2400, 2400, 300).caption("标记本题");
    }

public:
    W1& w() { return form<W1>(); }
    OptionButton& opt(const char* n) { return w().get<OptionButton>(n); }
    CheckBox& check() { return w().get<CheckBox>("Check1"); }
    // The state of every option, as the user sees it and as code reads it.
    QString states()
    {
        QString s;
        for (const char* n : {"A1", "A2", "B1", "B2", "C1", "C2"}) {
            const bool shown = static_cast<QRadioButton*>(opt(n).widget())->isChecked();
            // Because handlers call states() too, this check also runs inside each Click.
            EXPECT_EQ(shown, opt(n).value()) << n << ": the widget shows another state";
            s += opt(n).value() ? '1' : '0';
        }
        return s;
    }
    void watch(QStringList& log)
    {
        for (const char* n : {"A1", "A2", "B1", "B2", "C1", "C2"})
            opt(n).onClick([&log, n, this] { log << QStringLiteral("%1:%2").arg(n, states()); });
    }
};

} // namespace

TEST_F(FormsOptionTest, groupedByContainerAndAGroupMayBeAllOff)
{
    // Only B1 is on, as designed.
    EXPECT_EQ(states(), "001000") << "as designed: one group all off, one on, the window's all off";
    opt("A2").setValue(true);
    EXPECT_EQ(states(), "011000");
    opt("C1").setValue(true);
    EXPECT_EQ(states(), "011010");
    opt("B2").setValue(true);
    // B2 clears B1 within its own group only; A2 and C1 keep their state.
    EXPECT_EQ(states(), "010110");
    opt("A1").setValue(true);
    EXPECT_EQ(states(), "100110");
    opt("A1").setValue(false);
    EXPECT_EQ(states(), "000110") << "clearing the selected one leaves its group all off";
}

TEST_F(FormsOptionTest, valueAssignmentsAndClicksRaiseClickAsTheToolkitDoes)
{
    struct Row {
        const char* what;
        const char* start; // states of A1..C2 before
        std::function<void(FormsOptionTest&)> act;
        QStringList clicks; // name:states seen inside each Click
        const char* after;
    };
    // A user click on the already selected option still raises Click, while setting true when the
    // value is already true doesn't.
    const Row rows[] = {
        {"true from false: Click inside the assignment, the group already updated", "010000",
         [](FormsOptionTest& t) { t.opt("A1").setValue(true); }, {"A1:100000"}, "100000"},
        {"false: nothing", "100000", [](FormsOptionTest& t) { t.opt("A1").setValue(false); }, {}, "000000"},
        {"true when already true: nothing", "100000", [](FormsOptionTest& t) { t.opt("A1").setValue(true); }, {}, "100000"},
        {"user click on an off option", "100000", [](FormsOptionTest& t) { ft::click(t.opt("A2")); }, {"A2:010000"}, "010000"},
        {"user click on the selected option", "100000", [](FormsOptionTest& t) { ft::click(t.opt("A1")); }, {"A1:100000"},
         "100000"},
        {"silently true", "010000", [](FormsOptionTest& t) { t.opt("A1").setValueSilently(true); }, {}, "100000"},
        {"silently false", "100000", [](FormsOptionTest& t) { t.opt("A1").setValueSilently(false); }, {}, "000000"},
    };
    w().show();
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        const char* names[] = {"A1", "A2", "B1", "B2", "C1", "C2"};
        // Silent setters reset the start state without raising Click.
        for (int i = 0; i < 6; ++i)
            opt(names[i]).setValueSilently(r.start[i] == '1');
        ASSERT_EQ(states(), r.start);
        QStringList log;
        watch(log);
        r.act(*this);
        EXPECT_EQ(log, r.clicks);
        EXPECT_EQ(states(), r.after);
    }
}

TEST_F(FormsOptionTest, clickInsideAssignmentRunsBeforeTheNextStatement)
{
    QStringList order;
    opt("C2").onClick([&] { order << "Click"; });
    // Click runs inside setValue, before the call returns.
    opt("C2").setValue(true);
    order << "next statement";
    EXPECT_EQ(order, (QStringList{"Click", "next statement"}));
}

TEST_F(FormsOptionTest, checkBoxValueAndClick)
{
    struct Row {
        const char* what;
        int start;
        std::function<void(CheckBox&)> act;
        int clicks;
        int after;
    };
    // Click fires only when the value actually changes, and the handler already reads the new
    // value.
    const Row rows[] = {
        {"set 1 from 0", 0, [](CheckBox& c) { c.setValue(1); }, 1, 1},
        {"set 0 from 1", 1, [](CheckBox& c) { c.setValue(0); }, 1, 0},
        {"set the same value", 1, [](CheckBox& c) { c.setValue(1); }, 0, 1},
        {"set the same value 0", 0, [](CheckBox& c) { c.setValue(0); }, 0, 0},
        {"user checks", 0, [](CheckBox& c) { ft::click(c); }, 1, 1},
        {"user clears", 1, [](CheckBox& c) { ft::click(c); }, 1, 0},
        {"silently", 0, [](CheckBox& c) { c.setValueSilently(1); }, 0, 1},
    };
    w().show();
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        CheckBox& c = check();
        // The start value is set silently, before the handler is attached.
        c.setValueSilently(r.start);
        QList<int> seen;
        c.onClick([&] { seen << c.value(); });
        r.act(c);
        EXPECT_EQ(seen.size(), r.clicks);
        if (!seen.isEmpty()) {
            EXPECT_EQ(seen.first(), r.after) << "Click saw the old value";
        }
        EXPECT_EQ(c.value(), r.after);
        // Value 1 shows as Qt::Checked and 0 as Qt::Unchecked.
        EXPECT_EQ(static_cast<QCheckBox*>(c.widget())->checkState(), r.after ? Qt::Checked : Qt::Unchecked);
    }
}
