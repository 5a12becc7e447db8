// The true/false sets of the public-finance chapter (4-0 to 4-2) and of the
// ethics chapter (5-0 to 5-4). One row per set, the items two sets share as
// cross rows, then what the rows cannot state for statements to judge: no
// answer gap, no options, no tab, and no statement or analysis that repeats
// another unless the bank means it to.

#include "content/rows.h"

#include "forms/testing/testing.h"

#include <map>
#include <set>
#include <utility>

using namespace content_rows;

namespace {

const std::vector<Bounds>& kLengths = regulationsLengths(QuestionType::TrueFalse, 4);

// A true/false item has no options, so a repeat compares only what it writes.
const std::vector<Field> kWritten = {Field::Stem, Field::Key, Field::Analysis};

PracticeKey trueFalse(int chapter, int section)
{
    return {.subject = FinancialRegulations, .type = TrueFalse, .chapter = chapter, .section = section};
}

PracticeRow row(int chapter, int section, int count, int yes, int no)
{
    return {.subject = FinancialRegulations, .type = TrueFalse, .chapter = chapter, .section = section,
            .count = count, .keys = {{"√", yes}, {"×", no}}, .gaps = {},
            .stemEnding = "。", .analysisEnding = "。", .noOuterBlanks = true, .lengths = kLengths};
}

PracticeRow with(PracticeRow r, std::vector<int> repeatsStem, std::vector<Repeat> repeats = {},
                 std::vector<Expect> expects = {})
{
    r.analysisRepeatsStem = std::move(repeatsStem);
    r.repeats = std::move(repeats);
    r.expects = std::move(expects);
    return r;
}

} // namespace

const std::vector<PracticeRow> kFrTrueFalseCh4 = {
    // 4-0 预算法律制度
    with(row(4, 0, 12, 4, 8), {3, 6, 7}, {},
         {{6, Field::Stem, "6.各级预算都要遵循收支平衡原则。"},
          {6, Field::Key, "√"},
          {6, Field::Analysis, "各级预算都要遵循收支平衡原则。"}}),
    // 4-1 政府采购法律制度
    row(4, 1, 10, 3, 7),
    // 4-2 国库集中收付制度
    with(row(4, 2, 12, 5, 7), {2, 3, 4, 5}),
    // 5-0 会计职业道德概述
    row(5, 0, 6, 0, 6),
    // 5-1 会计职业道德规范的主要内容
    row(5, 1, 10, 0, 10),
    // 5-2 会计职业道德教育
    with(row(5, 2, 7, 5, 2), {1}),
    // 5-3 会计职业道德建设组织与实施
    with(row(5, 3, 8, 8, 0), {1, 2, 3}),
    // 5-4 会计职业道德的检查与奖惩: two statements, one analysis
    with(row(5, 4, 6, 4, 2), {4}, {{.item = 6, .of = 1, .fields = {Field::Analysis}}}),
};
KJ_CONTENT_ROWS(FrTrueFalseCh4, PracticeRowTest, kFrTrueFalseCh4)

const std::vector<CrossRepeat> kFrTrueFalseCh4Shared = {
    {.a = trueFalse(4, 0), .itemA = 12, .b = trueFalse(4, 2), .itemB = 12, .fields = kWritten},
    {.a = trueFalse(5, 0), .itemA = 6, .b = trueFalse(5, 1), .itemB = 6, .fields = kWritten},
};
KJ_CONTENT_CROSS_ROWS(FrTrueFalseCh4Shared, kFrTrueFalseCh4Shared)

namespace {

using Item = std::pair<std::pair<int, int>, int>; // (chapter, section), index

} // namespace

// The row check tests the gap rule on choice sets only, and no row field
// forbids options or tabs; a statement to judge must hold none of them.
TEST(FrTrueFalseCh4, StatementsHoldNoGapNoOptionsAndNoTab)
{
    forms::testing::resetAll();
    for (const PracticeRow& r : kFrTrueFalseCh4) {
        const QuestionSet* s = questionSet(FinancialRegulations, TrueFalse, r.chapter, r.section);
        ASSERT_NE(s, nullptr) << r.chapter << "-" << r.section;
        for (const QuestionRecord& q : s->items) {
            EXPECT_FALSE(q.hasOptions) << r.chapter << "-" << r.section << " item " << q.index;
            EXPECT_FALSE(q.stem.contains(QStringLiteral("（）"))) << q.stem.toStdString();
            EXPECT_FALSE(q.stem.contains(QLatin1Char('\t')) || q.analysis.contains(QLatin1Char('\t')))
                << r.chapter << "-" << r.section << " item " << q.index;
        }
    }
}

// The rows pin the repeats the bank wants; this catches the ones it does not:
// an analysis copying its statement, or a statement written twice, within a
// set or across these sets.
TEST(FrTrueFalseCh4, OnlyTheListedItemsRepeatAStatement)
{
    forms::testing::resetAll();
    const std::set<Item> sharedCopies = {{{4, 2}, 12}, {{5, 1}, 6}};
    std::map<QString, Item> seen;
    for (const PracticeRow& r : kFrTrueFalseCh4) {
        const QuestionSet* s = questionSet(FinancialRegulations, TrueFalse, r.chapter, r.section);
        ASSERT_NE(s, nullptr) << r.chapter << "-" << r.section;
        const std::set<int> echoes(r.analysisRepeatsStem.begin(), r.analysisRepeatsStem.end());
        for (const QuestionRecord& q : s->items) {
            const Item at{{r.chapter, r.section}, q.index};
            if (!echoes.count(q.index)) {
                EXPECT_NE(q.analysis.toStdString(), stemBody(q).toStdString())
                    << r.chapter << "-" << r.section << " item " << q.index << " repeats its statement";
            }
            const auto [it, fresh] = seen.emplace(stemBody(q), at);
            if (!fresh) {
                EXPECT_TRUE(sharedCopies.count(at))
                    << r.chapter << "-" << r.section << " item " << q.index << " repeats "
                    << it->second.first.first << "-" << it->second.first.second << " item " << it->second.second;
            }
        }
    }
    // The two statements of 5-4 that share an analysis say different things.
    const QuestionSet* checks = questionSet(FinancialRegulations, TrueFalse, 5, 4);
    ASSERT_NE(checks, nullptr);
    ASSERT_EQ(checks->items.size(), 6);
    EXPECT_NE(stemBody(checks->items[0]).toStdString(), stemBody(checks->items[5]).toStdString());
}
