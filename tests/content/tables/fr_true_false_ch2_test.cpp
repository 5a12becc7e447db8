// The true/false sets of financial-regulations chapter 2 (结算法律制度): one
// row per section, then what the rows cannot say: no statement holds a gap,
// only the listed analyses repeat their statements, and the one statement
// written twice keeps two different analyses.

#include "content/rows.h"

#include "forms/testing/testing.h"

#include <algorithm>
#include <string>

using namespace content_rows;

namespace {

// The statement box and the analysis box bound every set of the bank alike.
const std::vector<Bounds>& kLengths = regulationsLengths(QuestionType::TrueFalse, 2);

} // namespace

// Each row's keySequence gives the keys item by item, and the counts in keys agree with it: 2-0
// lists 2 √ and 7 ×, and its nine entries hold √ at items 4 and 7. The test below reads
// analysisRepeatsStem from these same rows.
const std::vector<PracticeRow> kFinancialRegulationsTrueFalseChapter2 = {
    // 2-0 现金结算
    {.subject = FinancialRegulations, .type = TrueFalse, .chapter = 2, .section = 0, .count = 9,
     .keys = {{"√", 2}, {"×", 7}},
     .keySequence = {"×", "×", "×", "√", "×", "×", "√", "×", "×"},
     .gaps = {}, .stemEnding = "。", .analysisEnding = "。", .noOuterBlanks = true,
     .lengths = kLengths,
     .analysisRepeatsStem = {4}},
    // 2-1 支付结算概述
    {.subject = FinancialRegulations, .type = TrueFalse, .chapter = 2, .section = 1, .count = 9,
     .keys = {{"√", 1}, {"×", 8}},
     .keySequence = {"×", "×", "×", "×", "×", "√", "×", "×", "×"},
     .gaps = {}, .stemEnding = "。", .analysisEnding = "。", .noOuterBlanks = true,
     .lengths = kLengths},
    // 2-2 银行结算账户: item 14 asks item 1 again and explains it otherwise
    {.subject = FinancialRegulations, .type = TrueFalse, .chapter = 2, .section = 2, .count = 14,
     .keys = {{"√", 2}, {"×", 12}},
     .keySequence = {"×", "×", "√", "×", "×", "×", "×", "√", "×", "×", "×", "×", "×", "×"},
     .gaps = {}, .stemEnding = "。", .analysisEnding = "。", .noOuterBlanks = true,
     .lengths = kLengths,
     .repeats = {{.item = 14, .of = 1, .fields = {Field::Stem, Field::Key}}}},
    // 2-3 票据结算方式
    {.subject = FinancialRegulations, .type = TrueFalse, .chapter = 2, .section = 3, .count = 21,
     .keys = {{"√", 9}, {"×", 12}},
     .keySequence = {"√", "×", "×", "×", "√", "×", "×", "×", "√", "√", "√",
                     "×", "×", "×", "√", "×", "√", "×", "√", "×", "√"},
     .gaps = {}, .stemEnding = "。", .analysisEnding = "。", .noOuterBlanks = true,
     .lengths = kLengths,
     .analysisRepeatsStem = {10, 11, 15},
     .expects = {{2, Field::Stem, "2.普通支票只能用于转账。"},
                 {2, Field::Key, "×"},
                 {2, Field::Analysis, "普通支票既能用于支取现金，又可用于转账。"},
                 {20, Field::Key, "×"}}},
    // 2-4 银行卡
    {.subject = FinancialRegulations, .type = TrueFalse, .chapter = 2, .section = 4, .count = 7,
     .keys = {{"√", 3}, {"×", 4}},
     .keySequence = {"×", "×", "√", "√", "×", "√", "×"},
     .gaps = {}, .stemEnding = "。", .analysisEnding = "。", .noOuterBlanks = true,
     .lengths = kLengths,
     .analysisRepeatsStem = {4},
     .expects = {{1, Field::Stem, "1.准贷记卡的透支期限最长为30天。"},
                 {1, Field::Key, "×"},
                 {1, Field::Analysis, "准贷记卡的透支期限最长为60天。"}}},
    // 2-5 其他结算方式
    {.subject = FinancialRegulations, .type = TrueFalse, .chapter = 2, .section = 5, .count = 8,
     .keys = {{"√", 5}, {"×", 3}},
     .keySequence = {"√", "√", "×", "√", "√", "×", "√", "×"},
     .gaps = {}, .stemEnding = "。", .analysisEnding = "。", .noOuterBlanks = true,
     .lengths = kLengths,
     .analysisRepeatsStem = {1, 2, 4, 5}},
};
// The test below walks this same table, so a set added here is also checked for gaps, tabs,
// options and stray copies without further edits.
KJ_CONTENT_ROWS(FinancialRegulationsTrueFalseChapter2, PracticeRowTest, kFinancialRegulationsTrueFalseChapter2)

namespace {

// Drops the item's own number and dot from the front of the stem: item 2's "2.普通支票只能用于转账。" becomes
// "普通支票只能用于转账。". A stem that does not open with its own number comes back whole.
QString stemBody(const QuestionRecord& r)
{
    const QString number = QString::number(r.index) + QLatin1Char('.');
    return r.stem.startsWith(number) ? r.stem.mid(number.size()) : r.stem;
}

// A plain linear search; an empty list yields false for every index.
bool listed(const std::vector<int>& items, int index)
{
    return std::find(items.begin(), items.end(), index) != items.end();
}

// The one pair of a set that may share a statement; any other is an item
// written twice by mistake.
struct SharedStem {
    int section = 0;
    // a must be the lower index of the pair, because the test meets each pair once, with x as the
    // earlier item, and matches p.a against x.
    int a = 0;
    int b = 0;
};
// The only entry is 2-2's items 1 and 14, the same pair the row lists under repeats.
const SharedStem kSharedStems[] = {{2, 1, 14}};

TEST(FinancialRegulationsTrueFalseChapter2, NoGapNoStrayCopyAndOnlyTheListedAnalysesRepeat)
{
    forms::testing::resetAll();
    // The set is fetched by the row's section, so a row whose set is absent fails here instead of
    // being skipped.
    for (const PracticeRow& row : kFinancialRegulationsTrueFalseChapter2) {
        const QuestionSet* s = questionSet(FinancialRegulations, TrueFalse, 2, row.section);
        ASSERT_NE(s, nullptr) << "2-" << row.section << " is missing";
        for (const QuestionRecord& x : s->items) {
            const std::string where = "2-" + std::to_string(row.section) + " item " + std::to_string(x.index);
            EXPECT_FALSE(x.stem.contains(QStringLiteral("（）"))) << where << ": a statement holds no answer gap";
            EXPECT_FALSE(x.stem.contains(QLatin1Char('\t')) || x.analysis.contains(QLatin1Char('\t'))) << where << " holds a tab";
            EXPECT_FALSE(x.hasOptions) << where << ": a true/false item writes no options";
            const bool repeats = listed(row.analysisRepeatsStem, x.index);
            // Equality must hold exactly when the item is listed. 2-3 item 2 is not listed, and
            // its analysis "普通支票既能用于支取现金，又可用于转账。" differs from its body "普通支票只能用于转账。", so it
            // passes.
            EXPECT_EQ(x.analysis == stemBody(x), repeats) << where << (repeats ? ": analysis must repeat the statement" : ": analysis only repeats the statement");
            for (const QuestionRecord& y : s->items) {
                // Comparing by index rather than position skips the item itself and meets each
                // unordered pair only once, with x holding the lower index.
                if (y.index <= x.index || stemBody(x) != stemBody(y))
                    continue;
                // A shared statement passes only if an entry names this section and both indices
                // in this order.
                const bool allowed = std::any_of(std::begin(kSharedStems), std::end(kSharedStems), [&](const SharedStem& p) {
                    return p.section == row.section && p.a == x.index && p.b == y.index;
                });
                EXPECT_TRUE(allowed) << where << " and " << y.index << " share a statement";
            }
        }
    }
    // The repeated statement of 2-2 is explained anew, not copied whole.
    const QuestionSet* accounts = questionSet(FinancialRegulations, TrueFalse, 2, 2);
    // The count guard keeps items[13] in range.
    ASSERT_TRUE(accounts && accounts->count() >= 14);
    // The row's repeat compares stem and key only, so this line is what requires the two analyses
    // to differ. It takes items[0] and items[13] as items 1 and 14, which relies on the set
    // holding its items in index order.
    EXPECT_NE(accounts->items[0].analysis, accounts->items[13].analysis);
}

} // namespace
