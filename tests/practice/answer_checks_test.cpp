// The subset rule and the verdicts of the three checks.
#include "practice/answer_checks.h"

#include <gtest/gtest.h>

using practice::Verdict;

namespace {

struct BoxCase {
    const char* key;
    const char* ticked;
    Verdict verdict;
};

const BoxCase kBoxCases[] = {
    {"AC", "", Verdict::None},
    {"AC", "A", Verdict::Incomplete},
    {"AC", "C", Verdict::Incomplete},
    {"AC", "AC", Verdict::Correct},
    {"AC", "B", Verdict::Wrong},
    {"AC", "AB", Verdict::Wrong},
    {"AC", "ABC", Verdict::Wrong},
    {"ABC", "ABCD", Verdict::Wrong},
    {"ABCD", "ABC", Verdict::Incomplete},
    {"ABCD", "ABCD", Verdict::Correct},
    {"ABCD", "BD", Verdict::Incomplete},
    {"ABD", "BD", Verdict::Incomplete},
    {"BCD", "BD", Verdict::Incomplete},
    {"BD", "D", Verdict::Incomplete},
    {"ACD", "CD", Verdict::Incomplete},
    {"ACD", "AD", Verdict::Incomplete},
    {"CD", "D", Verdict::Incomplete},
    {"CD", "B", Verdict::Wrong},
    {"BD", "B", Verdict::Incomplete},
    // Case sub-questions may have a single letter.
    {"A", "A", Verdict::Correct},
    {"B", "AB", Verdict::Wrong},
    // A key out of order is never answered, and its parts are found only
    // where a letter stands at the position it would have in a sorted key.
    {"CA", "AC", Verdict::Wrong},
    {"CA", "C", Verdict::Incomplete},
    {"CA", "A", Verdict::Wrong},
    {"BA", "A", Verdict::Wrong},
    {"DB", "B", Verdict::Incomplete},
    {"", "A", Verdict::Wrong},
    // Only the fifteen patterns of the boxes are answers.
    {"AC", "CA", Verdict::None},
};

} // namespace

TEST(SubsetRule, judgesEveryTableCase)
{
    for (const BoxCase& c : kBoxCases) {
        SCOPED_TRACE(std::string(c.key) + " / " + c.ticked);
        EXPECT_EQ(practice::judgeBoxes(QString::fromUtf8(c.ticked), QString::fromUtf8(c.key)), c.verdict);
    }
}

// For keys in order the positional table is exactly: a proper subset is incomplete.
TEST(SubsetRule, agreesWithProperSubsetsForEverySortedKey)
{
    const QString letters = QStringLiteral("ABCD");
    auto of = [&](int mask) {
        QString s;
        for (int b = 0; b < 4; ++b)
            if (mask & (1 << b))
                s += letters[b];
        return s;
    };
    for (int key = 1; key < 16; ++key)
        for (int ticked = 1; ticked < 16; ++ticked) {
            const Verdict expected = ticked == key                                  ? Verdict::Correct
                                     : (ticked & key) == ticked                     ? Verdict::Incomplete
                                                                                    : Verdict::Wrong;
            EXPECT_EQ(practice::judgeBoxes(of(ticked), of(key)), expected) << of(ticked).toStdString() << " / "
                                                                          << of(key).toStdString();
        }
}

TEST(VerdictTexts, areTheExactWordsOfEachCheck)
{
    EXPECT_EQ(practice::singleChoiceText(Verdict::Correct), "恭喜您，选择正确！");
    EXPECT_EQ(practice::singleChoiceText(Verdict::Wrong), "您的选择不正确，请重新选择！");
    EXPECT_EQ(practice::boxesText(Verdict::Correct), "恭喜您，选择正确");
    EXPECT_EQ(practice::boxesText(Verdict::Incomplete), "您的选择不全，请继续选择！");
    EXPECT_EQ(practice::boxesText(Verdict::Wrong), "您的选择不正确，请重新选择！");
    EXPECT_EQ(practice::trueFalseText(Verdict::Correct), "恭喜您，判断正确！");
    EXPECT_EQ(practice::trueFalseText(Verdict::Wrong), "您的判断不正确！");
    EXPECT_EQ(practice::judgeChoice(QString(), QStringLiteral("A")), Verdict::None);
}
