// The single-choice sets of financial-regulations chapter 2 (结算法律制度):
// one row per section, then what the rows cannot say: how the repeated and
// look-alike items differ, and that no other item copies or fills like them.

#include "content/rows.h"

#include "forms/testing/testing.h"

#include <algorithm>
#include <cstdlib>
#include <string>

using namespace content_rows;

namespace {

// Every set of the chapter shares the item form and the display's size bounds.
const std::vector<Bounds>& kLengths = regulationsLengths(QuestionType::SingleChoice, 2);

} // namespace

// Each row's key tallies add up to its count: for 2-3, 5 + 8 + 13 + 6 = 32. A repeat names a later
// item, the earlier item it is `of`, and the fields the two share; the tests below check where
// such pairs must still differ.
const std::vector<PracticeRow> kFinancialRegulationsSingleChoiceChapter2 = {
    // 2-0 现金结算
    {.subject = FinancialRegulations, .type = SingleChoice, .chapter = 2, .section = 0, .count = 7,
     .keys = {{"A", 2}, {"B", 2}, {"C", 0}, {"D", 3}},
     .stemEnding = "。", .analysisEnding = "。", .optionsDistinct = true, .noOuterBlanks = true,
     .lengths = kLengths,
     .analysisFillsGap = {2}},
    // 2-1 支付结算概述
    {.subject = FinancialRegulations, .type = SingleChoice, .chapter = 2, .section = 1, .count = 17,
     .keys = {{"A", 4}, {"B", 4}, {"C", 3}, {"D", 6}},
     .stemEnding = "。", .analysisEnding = "。", .optionsDistinct = true, .noOuterBlanks = true,
     .lengths = kLengths,
     .repeats = {{.item = 3, .of = 1, .fields = {Field::Stem, Field::Options, Field::Key}},
                 {.item = 10, .of = 2, .fields = {Field::Stem, Field::Options, Field::Key}},
                 {.item = 9, .of = 7, .fields = {Field::Stem, Field::Key}}},
     .analysisFillsGap = {6, 13},
     .expects = {{1, Field::Key, "C"}, {2, Field::Key, "D"}, {7, Field::Key, "D"}, {9, Field::Key, "D"}}},
    // 2-2 银行结算账户
    {.subject = FinancialRegulations, .type = SingleChoice, .chapter = 2, .section = 2, .count = 16,
     .keys = {{"A", 6}, {"B", 3}, {"C", 7}, {"D", 0}},
     .stemEnding = "。", .analysisEnding = "。", .optionsDistinct = true, .noOuterBlanks = true,
     .lengths = kLengths,
     .repeats = {{.item = 10, .of = 2, .fields = {Field::Options, Field::Key, Field::Analysis}}},
     .analysisFillsGap = {3},
     .expects = {{2, Field::Key, "C"}}},
    // 2-3 票据结算方式
    {.subject = FinancialRegulations, .type = SingleChoice, .chapter = 2, .section = 3, .count = 32,
     .keys = {{"A", 5}, {"B", 8}, {"C", 13}, {"D", 6}},
     .stemEnding = "。", .analysisEnding = "。", .optionsDistinct = true, .noOuterBlanks = true,
     .lengths = kLengths,
     .repeats = {{.item = 21, .of = 10, .fields = {Field::Stem, Field::OptionA, Field::OptionC, Field::OptionD}}},
     .expects = {{4, Field::Key, "C"}, {10, Field::Key, "B"}, {21, Field::Key, "A"}, {23, Field::Key, "C"}}},
    // 2-4 银行卡
    {.subject = FinancialRegulations, .type = SingleChoice, .chapter = 2, .section = 4, .count = 5,
     .keys = {{"A", 1}, {"B", 1}, {"C", 1}, {"D", 2}},
     .stemEnding = "。", .analysisEnding = "。", .optionsDistinct = true, .noOuterBlanks = true,
     .lengths = kLengths,
     .repeats = {{.item = 4, .of = 3, .fields = {Field::Analysis}}},
     .analysisFillsGap = {1, 2},
     .expects = {{1, Field::Stem, "1.准贷记卡的透支期限最长为（）天。"},
                 {1, Field::OptionA, "(A) 15"},
                 {1, Field::OptionB, "(B) 30"},
                 {1, Field::OptionC, "(C) 45"},
                 {1, Field::OptionD, "(D) 60"},
                 {1, Field::Key, "D"},
                 {1, Field::Analysis, "准贷记卡的透支期限最长为60天。"},
                 {3, Field::Key, "B"},
                 {4, Field::Key, "C"}}},
    // 2-5 其他结算方式
    {.subject = FinancialRegulations, .type = SingleChoice, .chapter = 2, .section = 5, .count = 7,
     .keys = {{"A", 1}, {"B", 3}, {"C", 2}, {"D", 1}},
     .stemEnding = "。", .analysisEnding = "。", .optionsDistinct = true, .noOuterBlanks = true,
     .lengths = kLengths},
};
KJ_CONTENT_ROWS(FinancialRegulationsSingleChoiceChapter2, PracticeRowTest, kFinancialRegulationsSingleChoiceChapter2)

namespace {

const QuestionSet* chapter2Set(int section)
{
    return questionSet(FinancialRegulations, SingleChoice, 2, section);
}

// Maps a 1-based item number to items[index - 1]. It yields nullptr for a missing set or a number
// outside 1..count (0, or count + 1), so the callers' ASSERT_TRUE stops before any dereference.
const QuestionRecord* itemOf(const QuestionSet* s, int index)
{
    return s && index >= 1 && index <= s->count() ? &s->items[index - 1] : nullptr;
}

// Drops the "N." prefix built from the record's own index, so "1.准贷记卡的透支期限最长为（）天。" becomes
// "准贷记卡的透支期限最长为（）天。". This lets two items be compared regardless of their position. A stem without
// that prefix is returned whole.
QString stemBody(const QuestionRecord& r)
{
    const QString number = QString::number(r.index) + QLatin1Char('.');
    return r.stem.startsWith(number) ? r.stem.mid(number.size()) : r.stem;
}

// Options read "(A) 15", so skipping four characters leaves "15". Texts can then be compared
// across letters.
QString optionText(const QuestionRecord& r, int letter) { return r.option(letter).mid(4); }

// One insertion, deletion or substitution turns a into b.
bool oneEditApart(const QString& a, const QString& b)
{
    // Equal strings are rejected here, so a look-alike that has become a whole copy fails. Strings
    // whose lengths differ by two or more cannot be one edit apart.
    if (std::abs(a.size() - b.size()) > 1 || a == b)
        return false;
    const QString& longer = a.size() >= b.size() ? a : b;
    const QString& shorter = a.size() >= b.size() ? b : a;
    // i ends at the first position where the two strings disagree, or at the end of the shorter
    // one.
    qsizetype i = 0;
    while (i < shorter.size() && longer[i] == shorter[i])
        ++i;
    // For a substitution, the tails after i must match: "abc" and "axc" stop at i = 1 and compare
    // "c" with "c". For an insertion, the longer string skips one character: "abc" and "ac"
    // compare mid(2) = "c" with mid(1) = "c".
    if (longer.size() == shorter.size())
        return longer.mid(i + 1) == shorter.mid(i + 1);
    return longer.mid(i + 1) == shorter.mid(i);
}

// Same length, and the only differing position holds punctuation on both sides.
bool onePunctuationApart(const QString& a, const QString& b)
{
    // It returns false early on a second differing position or on a non-punctuation character at a
    // differing position. Identical strings leave differing at 0, so the final check rejects them
    // too.
    if (a.size() != b.size())
        return false;
    int differing = 0;
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (a[i] == b[i])
            continue;
        if (++differing > 1 || !a[i].isPunct() || !b[i].isPunct())
            return false;
    }
    return differing == 1;
}

enum class Difference {
    AnalysisByOnePunctuationMark,
    AnalysisByOneCharacter,
    EveryOption,  // none of the later item's option texts is one of the earlier's
    OptionBOnly,  // the other fields are the row's repeat
    Stem,         // the same question in other words
};

// item is the later number and of the earlier one, both in the same section. For pairs the rows
// list as repeats, these are the same numbers the rows use.
struct LookAlike {
    int section = 0;
    int item = 0;
    int of = 0;
    Difference difference{};
};

// The copies the rows hold field for field must still differ exactly here;
// a copy that became whole would pass the rows unnoticed.
const LookAlike kLookAlikes[] = {
    {1, 3, 1, Difference::AnalysisByOnePunctuationMark},
    {1, 10, 2, Difference::AnalysisByOneCharacter},
    {1, 9, 7, Difference::EveryOption},
    {2, 10, 2, Difference::Stem},
    {3, 21, 10, Difference::OptionBOnly},
    {3, 23, 4, Difference::Stem},
    {4, 4, 3, Difference::Stem},
};

// Each listed pair is looked up in its own section, and the test checks the one field in which the
// two items must differ.
TEST(FinancialRegulationsSingleChoiceChapter2, LookAlikesDifferWhereTheSetSays)
{
    forms::testing::resetAll();
    for (const LookAlike& l : kLookAlikes) {
        const QuestionSet* s = chapter2Set(l.section);
        const QuestionRecord* a = itemOf(s, l.item);
        const QuestionRecord* b = itemOf(s, l.of);
        const std::string where = "2-" + std::to_string(l.section) + " item " + std::to_string(l.item) + " and " + std::to_string(l.of);
        ASSERT_TRUE(a && b) << where << " are missing";
        switch (l.difference) {
        case Difference::AnalysisByOnePunctuationMark:
            EXPECT_TRUE(onePunctuationApart(a->analysis, b->analysis)) << where << ": analyses must differ in one punctuation mark";
            break;
        case Difference::AnalysisByOneCharacter:
            EXPECT_TRUE(oneEditApart(a->analysis, b->analysis)) << where << ": analyses must differ by one character";
            break;
        // All sixteen letter pairs are compared, so a text shared under another letter also fails.
        case Difference::EveryOption:
            for (int k = 0; k < 4; ++k) {
                for (int m = 0; m < 4; ++m)
                    EXPECT_NE(optionText(*a, k), optionText(*b, m)) << where << ": option " << char('A' + k) << " is shared";
            }
            break;
        // Section 3 repeats item 10's stem and options A, C and D in item 21. The expected keys
        // are B and A, so the differing option B must carry a differing key.
        case Difference::OptionBOnly:
            EXPECT_NE(a->optionB, b->optionB) << where << ": option B must differ";
            EXPECT_NE(a->key, b->key) << where << ": keys must differ";
            break;
        case Difference::Stem:
            EXPECT_NE(stemBody(*a), stemBody(*b)) << where << ": the question must be put in other words";
            break;
        }
    }
}

// Pairs of one set that may share a question text; any other shared stem is
// an item written twice by mistake.
struct SharedStem {
    int section = 0;
    int a = 0;
    int b = 0;
};
// Each pair is written earlier item first, which matches the x < y order of the scan below. The
// first three are the stem repeats of section 1; the fourth is section 3's.
const SharedStem kSharedStems[] = {{1, 1, 3}, {1, 2, 10}, {1, 7, 9}, {3, 10, 21}};

// The gap-filled analyses, all of them: the rows check these hold, this that
// no other item's analysis reads the same way.
struct Filled {
    int section = 0;
    std::vector<int> items;
};
// These lists mirror each row's analysisFillsGap. Sections 3 and 5 are listed with empty lists so
// that their items are still scanned for gap-filling and shared stems.
const Filled kFilled[] = {{0, {2}}, {1, {6, 13}}, {2, {3}}, {3, {}}, {4, {1, 2}}, {5, {}}};

TEST(FinancialRegulationsSingleChoiceChapter2, OnlyTheListedItemsShareAStemOrFillTheGap)
{
    forms::testing::resetAll();
    for (const Filled& f : kFilled) {
        const QuestionSet* s = chapter2Set(f.section);
        ASSERT_NE(s, nullptr) << "2-" << f.section << " is missing";
        for (const QuestionRecord& x : s->items) {
            const std::string where = "2-" + std::to_string(f.section) + " item " + std::to_string(x.index);
            // The key's first letter becomes an option index from 0 to 3. An empty key, or a
            // letter outside A–D, skips the gap check but not the stem check.
            const int letter = x.key.isEmpty() ? -1 : x.key[0].unicode() - u'A';
            if (letter >= 0 && letter < 4) {
                QString filled = stemBody(x);
                // For 2-4 item 1, the key D puts "60" into the blank: "准贷记卡的透支期限最长为60天。", which is
                // exactly its analysis.
                filled.replace(QStringLiteral("（）"), optionText(x, letter));
                const bool listed = std::find(f.items.begin(), f.items.end(), x.index) != f.items.end();
                // The check runs both ways: a listed item's analysis must equal the filled stem,
                // and an unlisted one must not.
                EXPECT_EQ(x.analysis == filled, listed) << where << (listed ? ": analysis must fill the gap" : ": analysis only fills the gap");
            }
            for (const QuestionRecord& y : s->items) {
                // Each pair is visited once, earlier item first, and only pairs with equal stem
                // bodies go on to the allowed-list check.
                if (y.index <= x.index || stemBody(x) != stemBody(y))
                    continue;
                const bool allowed = std::any_of(std::begin(kSharedStems), std::end(kSharedStems), [&](const SharedStem& p) {
                    return p.section == f.section && p.a == x.index && p.b == y.index;
                });
                EXPECT_TRUE(allowed) << where << " and " << y.index << " share a stem";
            }
        }
    }
}

} // namespace
