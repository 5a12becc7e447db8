/*
 * Checks that a ValueArray answers a read outside its bounds with an empty value and drops a write
 * outside them, counting each such access once, and that an empty or filled Value converts to text
 * and a number as expected. Each row of the first test resets the counter before it acts, so every
 * count is per row. All rows share one array, so their writes carry over and are checked at the
 * end.
 */
#include "fixture.h"

#include "core/value.h"

using core::Value;
using core::ValueArray;
namespace ft = forms::testing;

namespace {

using FormsBoundsTest = conformance::FormsTest;

} // namespace

TEST_F(FormsBoundsTest, valueArrayOutOfBoundsReadsEmptyDropsTheWriteAndCountsBoth)
{
    // Bounds 1 to 70 inclusive, as lower() and upper() confirm at the end of the test.
    ValueArray a(1, 70);
    a.set(1, "甲");
    a.set(70, 70);
    struct Row {
        const char* what;
        std::function<void()> act;
        long long counted;
    };
    // "far out" expects 2 because it makes one bad write and one bad read. The last row expects 0,
    // and its in-bounds write of "乙" is the change checked after the loop.
    const Row rows[] = {
        {"read below", [&] { EXPECT_TRUE(a(0).isEmpty()); }, 1},
        {"read above", [&] { const Value& v = a(71); EXPECT_EQ(v.toText(), ""); EXPECT_EQ(v.toInt(), 0); }, 1},
        {"write below", [&] { a.set(0, "x"); }, 1},
        {"write above", [&] { a.set(71, "x"); }, 1},
        {"far out", [&] { a.set(-100000, 1); (void)a(100000); }, 2},
        {"first and last are in bounds", [&] { EXPECT_EQ(a(1), "甲"); EXPECT_EQ(a(70).toInt(), 70); a.set(1, "乙"); }, 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        ValueArray::resetBoundsViolations();
        r.act();
        // The array's own counter and the test layer's counter must agree after every row.
        EXPECT_EQ(ValueArray::boundsViolations(), r.counted);
        EXPECT_EQ(ft::boundsViolations(), r.counted);
    }
    // The dropped writes touched nothing in bounds.
    EXPECT_EQ(a(1), "乙");
    EXPECT_EQ(a(70).toInt(), 70);
    for (int i = 2; i < 70; ++i)
        EXPECT_TRUE(a(i).isEmpty());
    EXPECT_EQ(a.lower(), 1);
    EXPECT_EQ(a.upper(), 70);
}

TEST_F(FormsBoundsTest, emptyValueReadsAsEmptyTextAndZero)
{
    const Value empty;
    EXPECT_TRUE(empty.isEmpty());
    EXPECT_EQ(empty.toText(), "");
    EXPECT_EQ(QString(empty), "");
    EXPECT_EQ(empty.toInt(), 0);
    EXPECT_TRUE(empty == "");
    EXPECT_TRUE(empty == Value(QString()));

    struct Row {
        Value v;
        const char* text;
        std::int64_t number;
    };
    // toInt takes a leading ASCII number and ignores surrounding spaces: " 12 " gives 12, "3道题"
    // gives 3, and "A" gives 0. None of these values is empty, even Value("").
    const Row rows[] = {
        {Value(0), "0", 0},
        {Value(42), "42", 42},
        {Value(-7), "-7", -7},
        {Value("12"), "12", 12},
        {Value(" 12 "), " 12 ", 12},
        {Value("3道题"), "3道题", 3},
        {Value("A"), "A", 0},
        {Value(""), "", 0},
        {Value("１２"), "１２", 0}, // full-width digits are not a number
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.text);
        EXPECT_FALSE(r.v.isEmpty());
        EXPECT_EQ(r.v.toText(), QString::fromUtf8(r.text));
        EXPECT_EQ(r.v.toInt(), r.number);
    }
    EXPECT_EQ(ft::boundsViolations(), 0);
}
