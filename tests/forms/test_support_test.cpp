/*
 * Exercises the helpers that act as a user on controls and the resetAll that clears the whole
 * program between runs. FormsReachTest designs W1 with a frame holding two options and one control
 * of each other kind beside it. The table test puts a control out of reach in one way per row. It
 * expects every user action to be refused, the refusal text to name the reason, and no Click or
 * Change to run. The last test changes module state, ends the program and checks that resetAll
 * leaves none of it behind.
 */
#include "fixture.h"

#include "core/module1.h"
#include "core/value.h"

using namespace forms;
namespace ft = forms::testing;
using conformance::W1;
using conformance::W2;

namespace {

// A window with one of each reachable kind inside a frame and beside it.
class FormsReachTest : public conformance::FormsTest {
protected:
    void SetUp() override
    {
        FormsTest::SetUp();
        FormDesign& d = W1::design;
        d.clientWidth = 7200;
        d.frame("Frame1").at(120, 120, 3000, 1500);
        d.option("InFrame").at(150, 300, 1200, 300).in("Frame1");
        // Left 3150, in the frame's coordinates, lies past the frame's 3000-twip width, so this
        // option sits outside the frame's visible area.
        d.option("OffFrame").at(3150, 300, 1200, 300).in("Frame1");
        d.button("Command1").at(3600, 120, 1200, 450);
        d.textBox("Text1").at(3600, 700, 2400, 300);
        d.listBox("List1").at(3600, 1200, 2400, 900).items({"甲", "乙"});
        d.comboBox("Combo1").at(3600, 2200, 2400, 300).items({"甲", "乙"});
        d.checkBox("Check1").at(120, 1800, 2400, 300);
        d.label("Label1").at(120, 2200, 2400, 300);
    }

public:
    W1& w() { return form<W1>(); }
    // Dereferences findControl's result unchecked, so the name must be one designed in SetUp.
    Control& ctl(const char* n) { return *w().findControl(n); }
};

} // namespace

TEST_F(FormsReachTest, aUserActionOnAControlOutOfReachIsRefused)
{
    struct Row {
        const char* what;
        const char* control;
        std::function<void(FormsReachTest&)> arrange;
        const char* because;
    };
    // The hidden-again and unloaded rows show W2 first, so W1 can go without leaving the program
    // with no window. The last column is a fragment looked for in the refusal text.
    const Row rows[] = {
        {"window not shown", "Command1", [](FormsReachTest&) {}, "not shown"},
        {"window hidden again", "Command1", [](FormsReachTest& t) { form<W2>().show(); t.w().show(); t.w().hide(); }, "not shown"},
        {"window disabled", "Command1", [](FormsReachTest& t) { t.w().show(); t.w().setEnabled(false); }, "disabled"},
        {"control hidden", "Text1", [](FormsReachTest& t) { t.w().show(); t.ctl("Text1").setVisible(false); }, "hidden"},
        {"control disabled", "List1", [](FormsReachTest& t) { t.w().show(); t.ctl("List1").setEnabled(false); }, "disabled"},
        {"frame hidden", "InFrame", [](FormsReachTest& t) { t.w().show(); t.ctl("Frame1").setVisible(false); }, "hidden"},
        {"frame disabled", "InFrame", [](FormsReachTest& t) { t.w().show(); t.ctl("Frame1").setEnabled(false); }, "disabled"},
        {"outside the frame's visible area", "OffFrame", [](FormsReachTest& t) { t.w().show(); }, "outside"},
        {"window unloaded", "Check1", [](FormsReachTest& t) { t.w().show(); form<W2>().show(); t.w().unload(); }, "unloaded"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        // Clears what the previous row left, so each row starts from a freshly loaded W1.
        ft::resetAll();
        // The control is taken before arrange runs, so in the unloaded row it belongs to the
        // discarded instance.
        Control& c = ctl(r.control);
        int events = 0;
        // Both handlers feed one counter, so any Click or Change raised by a refused action fails
        // the check at the end.
        c.onClick([&] { ++events; });
        c.onChange([&] { ++events; });
        r.arrange(*this);
        EXPECT_FALSE(ft::reachable(c));
        EXPECT_FALSE(ft::click(c));
        EXPECT_TRUE(ft::lastRefusal().contains(r.because)) << ft::lastRefusal().toStdString();
        EXPECT_FALSE(ft::doubleClick(c));
        EXPECT_FALSE(ft::rightClick(c));
        // Text and list actions are tried only on controls of those kinds; the rows use Text1 and
        // List1 for them.
        if (auto* t = dynamic_cast<TextBox*>(&c)) {
            EXPECT_FALSE(ft::type(*t, "x"));
            EXPECT_FALSE(ft::replaceText(*t, "x"));
        }
        if (auto* l = dynamic_cast<ListBox*>(&c)) {
            EXPECT_FALSE(ft::choose(*l, 0));
            EXPECT_FALSE(ft::doubleClickItem(*l, 0));
        }
        EXPECT_EQ(events, 0);
    }
}

TEST_F(FormsReachTest, everyKindInReachTakesTheUsersAction)
{
    w().show();
    for (const char* n : {"InFrame", "Command1", "Text1", "List1", "Combo1", "Check1", "Label1"}) {
        SCOPED_TRACE(n);
        EXPECT_TRUE(ft::reachable(ctl(n))) << ft::whyUnreachable(ctl(n)).toStdString();
        EXPECT_TRUE(ft::click(ctl(n)));
    }
    EXPECT_TRUE(ft::type(w().get<TextBox>("Text1"), "x"));
    EXPECT_TRUE(ft::choose(w().get<ListBox>("List1"), 1));
    // List1 holds two items, rows 0 and 1, so index 2 is refused.
    EXPECT_FALSE(ft::choose(w().get<ListBox>("List1"), 2)) << "no such row";
    EXPECT_TRUE(ft::choose(w().get<ComboBox>("Combo1"), 1));
    // Typing text that is not among the combo box's items is accepted.
    EXPECT_TRUE(ft::typeInto(w().get<ComboBox>("Combo1"), "丙"));
}

TEST_F(FormsReachTest, resetAllStartsAFreshProgram)
{
    ft::QuitRecorder quit;
    w().show();
    form<W2>().show();
    // Changes module state: a scalar, one element of an indexed member, and a read at index 99,
    // past that element. After resetAll the scalar must be empty, the element empty and the
    // bounds-violation count zero.
    core::module1().CurrentQuestion = 12;
    core::module1().QuestionStem.set(3, "题干");
    (void)core::module1().QuestionStem(99);
    // The program has ended before the reset, so resetAll must also clear the ended flag.
    forms::end();
    ASSERT_TRUE(ft::ended());

    ft::resetAll();
    EXPECT_FALSE(ft::ended());
    EXPECT_TRUE(ft::loadedNames().isEmpty());
    EXPECT_TRUE(ft::loadedForms().empty());
    EXPECT_EQ(ft::boundsViolations(), 0);
    EXPECT_TRUE(core::module1().CurrentQuestion.isEmpty());
    EXPECT_EQ(core::module1().QuestionStem(3), "");
    EXPECT_EQ(W1::unloads, 0) << "reset runs no unload handler";
    // After the reset a window can be shown again, and it is the only visible one because W2 is
    // gone.
    w().show();
    EXPECT_EQ(ft::visibleNames(), QStringList{"W1"});
}
