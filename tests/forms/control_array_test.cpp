/*
 * Checks control arrays, where elements share one name and differ by index. An array can start at
 * any base, have gaps, or hold a single element. Its bounds span from the lowest to the highest
 * index, while count covers only the elements present, and each widget is named "Name(i)". One
 * handler serves the whole array and receives the element's index. Options of one array form a
 * separate group in each frame. An index that names no element returns a substitute control: it
 * counts one bounds violation, absorbs writes, is never shown, refuses clicks and belongs to no
 * option group.
 */
#include "fixture.h"

#include <QLabel>

using namespace forms;
namespace ft = forms::testing;
using conformance::W1;

namespace {

class FormsControlArrayTest : public conformance::FormsTest {
protected:
    void SetUp() override
    {
        FormsTest::SetUp();
        W1::design.clientWidth = 9000;
        // Base 1, like an answer card's numbers.
        for (int i = 1; i <= 5; ++i)
            W1::design.label("Card", i).at(120 + (i - 1) * 600, 120, 500, 300).caption(QString::number(i)).back(0xE0E0E0);
        // Gaps: 0, 2 and 5.
        for (int i : {0, 2, 5})
            W1::design.button("Cmd", i).at(120 + i * 600, 600, 500, 400).caption(QStringLiteral("键%1").arg(i));
        // A single element.
        W1::design.textBox("Answer", 3).at(120, 1200, 2400, 300);
        // Options of one array spread over two frames form two groups.
        W1::design.frame("Fra", 0).at(120, 1800, 3000, 1200);
        W1::design.frame("Fra", 1).at(3300, 1800, 3000, 1200);
        // i / 2 puts options 0 and 1 in Fra(0) and options 2 and 3 in Fra(1). i % 2 stacks each
        // pair inside its frame.
        for (int i = 0; i < 4; ++i)
            W1::design.option("Opt", i).at(150, 300 + (i % 2) * 400, 1200, 300).caption(QStringLiteral("选%1").arg(i)).in("Fra", i / 2);
    }
    W1& w() { return form<W1>(); }
};

// The expected shape of one array: its bounds, its element count and the indexes that exist.
struct ArrayShape {
    const char* name;
    int lower, upper, count;
    QList<int> present;
};

} // namespace

TEST_F(FormsControlArrayTest, boundsCountAndElementsOfAnyBaseWithGapsOrOneElement)
{
    // For Cmd, the bounds 0 to 5 span the gaps while count is only 3.
    const ArrayShape shapes[] = {
        {"Card", 1, 5, 5, {1, 2, 3, 4, 5}},
        {"Cmd", 0, 5, 3, {0, 2, 5}},
        {"Answer", 3, 3, 1, {3}},
    };
    for (const ArrayShape& s : shapes) {
        SCOPED_TRACE(s.name);
        int lower = 0, upper = 0, count = 0;
        QList<int> present;
        // A generic lambda lets one probe serve arrays of different element types. Probing -1 to 6
        // goes one past each end of every array, so has() must also be false outside the bounds.
        auto probe = [&](const auto& a) {
            lower = a.lowerBound();
            upper = a.upperBound();
            count = a.count();
            for (int i = -1; i <= 6; ++i)
                if (a.has(i)) {
                    present << i;
                    EXPECT_EQ(a(i).index(), i);
                    EXPECT_EQ(a(i).objectNameWithIndex(), QStringLiteral("%1(%2)").arg(s.name).arg(i));
                    EXPECT_EQ(a(i).widget()->objectName(), QStringLiteral("%1(%2)").arg(s.name).arg(i));
                }
        };
        // Dispatches by name because each array has to be fetched with its own element type.
        if (QString(s.name) == "Card")
            probe(w().array<Label>("Card"));
        else if (QString(s.name) == "Cmd")
            probe(w().array<CommandButton>("Cmd"));
        else
            probe(w().array<TextBox>("Answer"));
        EXPECT_EQ(lower, s.lower);
        EXPECT_EQ(upper, s.upper);
        EXPECT_EQ(count, s.count);
        EXPECT_EQ(present, s.present);
    }
    EXPECT_EQ(ft::boundsViolations(), 0);
}

TEST_F(FormsControlArrayTest, oneHandlerServesEveryElementAndGetsTheIndex)
{
    QStringList log;
    w().array<Label>("Card").onClick([&](int i) { log << QStringLiteral("Card%1").arg(i); });
    w().array<CommandButton>("Cmd").onClick([&](int i) { log << QStringLiteral("Cmd%1").arg(i); });
    w().array<TextBox>("Answer").onChange([&](int i) { log << QStringLiteral("Answer%1").arg(i); });
    w().array<OptionButton>("Opt").onClick([&](int i) { log << QStringLiteral("Opt%1").arg(i); });
    w().show();
    ASSERT_TRUE(ft::click(w().get<Label>("Card", 4)));
    ASSERT_TRUE(ft::click(w().get<Label>("Card", 1)));
    ASSERT_TRUE(ft::click(w().get<CommandButton>("Cmd", 5)));
    ASSERT_TRUE(ft::click(w().get<CommandButton>("Cmd", 0)));
    ASSERT_TRUE(ft::type(w().get<TextBox>("Answer", 3), "A"));
    ASSERT_TRUE(ft::click(w().get<OptionButton>("Opt", 3)));
    EXPECT_EQ(log, (QStringList{"Card4", "Card1", "Cmd5", "Cmd0", "Answer3", "Opt3"}));
}

TEST_F(FormsControlArrayTest, optionsOfOneArrayGroupByTheirFrame)
{
    auto& opt = w().array<OptionButton>("Opt");
    // Options 0 and 2 sit in different frames, so both stay selected. Selecting 3 clears 2, which
    // shares its frame.
    opt(0).setValue(true);
    opt(2).setValue(true);
    opt(3).setValue(true);
    EXPECT_TRUE(opt(0).value());
    EXPECT_FALSE(opt(1).value());
    EXPECT_FALSE(opt(2).value());
    EXPECT_TRUE(opt(3).value());
}

TEST_F(FormsControlArrayTest, anIndexThatNamesNoElementIsCountedAndAnsweredWithAStandIn)
{
    int clicks = 0;
    auto& cmd = w().array<CommandButton>("Cmd");
    cmd.onClick([&](int) { ++clicks; });
    w().show();
    struct Row {
        const char* what;
        int index;
    };
    const Row rows[] = {{"a gap", 1}, {"below the lower bound", -1}, {"above the upper bound", 6}, {"far out", 1000}};
    long long expected = 0;
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        // Each lookup of a missing index counts one violation, so the expected count rises once
        // per row. Writing to or clicking the returned control adds nothing, as the total checked
        // after the loop shows.
        CommandButton& standIn = cmd(r.index);
        EXPECT_EQ(ft::boundsViolations(), ++expected);
        standIn.setCaption("写入替身");
        (void)standIn.caption();
        // The returned control may have no widget at all, so the widget is checked before
        // isVisible is called.
        EXPECT_FALSE(standIn.widget() && standIn.widget()->isVisible()) << "a stand-in is never shown";
        EXPECT_FALSE(ft::click(standIn));
    }
    EXPECT_EQ(clicks, 0);
    for (int i : {0, 2, 5})
        EXPECT_EQ(cmd(i).caption(), QStringLiteral("键%1").arg(i)) << "a real element changed";
    EXPECT_EQ(ft::boundsViolations(), expected);
    EXPECT_EQ(cmd.count(), 3);

    // Other kinds answer the same way, and a stand-in belongs to no option group.
    auto& opt = w().array<OptionButton>("Opt");
    opt(0).setValue(true);
    opt(2).setValue(true);
    // Three more bad lookups follow: Card(0) is below base 1, Answer(4) is above the single
    // element 3, and Opt(9) is above 3.
    w().array<Label>("Card")(0).setBackColor(0xFF);
    w().array<TextBox>("Answer")(4).setText("x");
    opt(9).setValue(true);
    EXPECT_EQ(ft::boundsViolations(), expected + 3);
    // opt(0) and opt(2) stay selected after opt(9) is set, which shows the substitute control
    // joined no option group.
    EXPECT_TRUE(opt(0).value());
    EXPECT_TRUE(opt(2).value());
    EXPECT_EQ(w().array<Label>("Card")(1).backColor(), 0xE0E0E0u);
}
