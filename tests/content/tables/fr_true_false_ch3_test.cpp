// The true/false sets of the tax chapter (3-0, 3-1, 3-2). One row per set,
// the statement 3-0 shares with 3-1 as a cross row, then the shapes the rows
// cannot state: no gap, no tab, the one-mark difference of the shared
// statement's analyses, and no unlisted duplicates.

#include "content/rows.h"

#include "forms/testing/testing.h"

#include <map>
#include <set>
#include <utility>

using namespace content_rows;

namespace {

const std::vector<Bounds>& kLengths = regulationsLengths(QuestionType::TrueFalse, 3);

const PracticeKey kTaxOverview = {.subject = FinancialRegulations, .type = TrueFalse, .chapter = 3, .section = 0};
const PracticeKey kMainTaxes = {.subject = FinancialRegulations, .type = TrueFalse, .chapter = 3, .section = 1};

} // namespace

const std::vector<PracticeRow> kFrTrueFalseCh3 = {
    // 3-0 税收概述
    {.subject = FinancialRegulations, .type = TrueFalse, .chapter = 3, .section = 0, .count = 9,
     .keys = {{"√", 2}, {"×", 7}},
     .gaps = {}, .stemEnding = "。", .analysisEnding = "。", .noOuterBlanks = true,
     .lengths = kLengths,
     .analysisRepeatsStem = {1},
     .expects = {{2, Field::Key, "√"}}},
    // 3-1 主要税种
    {.subject = FinancialRegulations, .type = TrueFalse, .chapter = 3, .section = 1, .count = 18,
     .keys = {{"√", 5}, {"×", 13}},
     .gaps = {}, .stemEnding = "。", .analysisEnding = "。", .noOuterBlanks = true,
     .lengths = kLengths,
     .analysisRepeatsStem = {1, 9},
     .expects = {{11, Field::Key, "√"}}},
    // 3-2 税收征收管理: two statements explained by one rule.
    {.subject = FinancialRegulations, .type = TrueFalse, .chapter = 3, .section = 2, .count = 26,
     .keys = {{"√", 2}, {"×", 24}},
     .gaps = {}, .stemEnding = "。", .analysisEnding = "。", .noOuterBlanks = true,
     .lengths = kLengths,
     .repeats = {{.item = 20, .of = 14, .fields = {Field::Analysis}}},
     .analysisRepeatsStem = {12}},
};
KJ_CONTENT_ROWS(FrTrueFalseCh3, PracticeRowTest, kFrTrueFalseCh3)

// The analyses of this pair differ on purpose, so only stem and key are equal.
const std::vector<CrossRepeat> kFrTrueFalseCh3Copies = {
    {.a = kTaxOverview, .itemA = 2, .b = kMainTaxes, .itemB = 11, .fields = {Field::Stem, Field::Key}},
};
KJ_CONTENT_CROSS_ROWS(FrTrueFalseCh3Copies, kFrTrueFalseCh3Copies)

namespace {

const QuestionSet* trueFalse(int section)
{
    return questionSet(FinancialRegulations, TrueFalse, 3, section);
}

// The gap rule is a choice-stem rule, and the single-line rule does not see
// tabs: a statement with a gap or a tab would pass the rows.
TEST(FrTrueFalseCh3, StatementsHoldNoGapAndNoTextHoldsATab)
{
    forms::testing::resetAll();
    for (int section = 0; section <= 2; ++section) {
        const QuestionSet* s = trueFalse(section);
        ASSERT_NE(s, nullptr) << "3-" << section;
        for (const QuestionRecord& r : s->items) {
            EXPECT_FALSE(r.stem.contains(QStringLiteral("（）"))) << "3-" << section << " item " << r.index;
            EXPECT_FALSE(r.stem.contains(u'\t') || r.analysis.contains(u'\t')) << "3-" << section << " item " << r.index;
        }
    }
}

// The shared statement's two analyses differ in exactly one punctuation mark:
// one mark added, dropped or replaced, and nothing else.
TEST(FrTrueFalseCh3, SharedStatementAnalysesDifferInOneMark)
{
    forms::testing::resetAll();
    const QuestionSet* overview = trueFalse(0);
    const QuestionSet* taxes = trueFalse(1);
    ASSERT_NE(overview, nullptr);
    ASSERT_NE(taxes, nullptr);
    ASSERT_GE(overview->items.size(), 2);
    ASSERT_GE(taxes->items.size(), 11);
    const QString a = overview->items[1].analysis;
    const QString b = taxes->items[10].analysis;
    ASSERT_NE(a, b);
    qsizetype head = 0;
    while (head < a.size() && head < b.size() && a[head] == b[head])
        ++head;
    qsizetype tail = 0;
    while (tail < a.size() - head && tail < b.size() - head && a[a.size() - 1 - tail] == b[b.size() - 1 - tail])
        ++tail;
    const QString midA = a.mid(head, a.size() - head - tail);
    const QString midB = b.mid(head, b.size() - head - tail);
    EXPECT_LE(midA.size(), 1) << a.toStdString() << " / " << b.toStdString();
    EXPECT_LE(midB.size(), 1) << a.toStdString() << " / " << b.toStdString();
    for (const QString& m : {midA, midB}) {
        if (!m.isEmpty()) {
            EXPECT_TRUE(m[0].isPunct()) << m.toStdString();
        }
    }
}

// No set judges one statement twice, explains two alike or echoes a statement
// beyond what the rows list; across the chapter only the cross row's pair
// shares a statement.
TEST(FrTrueFalseCh3, NoUnlistedDuplicates)
{
    forms::testing::resetAll();
    struct Case {
        int section;
        std::set<std::pair<int, int>> sameAnalysis;
        std::set<int> echoes;
    };
    const Case cases[] = {{0, {}, {1}}, {1, {}, {1, 9}}, {2, {{14, 20}}, {12}}};
    std::set<std::pair<QString, int>> seen; // statement, section
    for (const Case& c : cases) {
        const QuestionSet* s = trueFalse(c.section);
        ASSERT_NE(s, nullptr) << "3-" << c.section;
        for (qsizetype a = 0; a < s->items.size(); ++a) {
            const QuestionRecord& x = s->items[a];
            if (!c.echoes.count(x.index)) {
                EXPECT_NE(x.analysis, stemBody(x)) << "3-" << c.section << " item " << x.index << " echoes its statement";
            }
            for (qsizetype b = a + 1; b < s->items.size(); ++b) {
                const QuestionRecord& y = s->items[b];
                EXPECT_NE(stemBody(x), stemBody(y)) << "3-" << c.section << " items " << x.index << " and " << y.index;
                if (!c.sameAnalysis.count({x.index, y.index})) {
                    EXPECT_NE(x.analysis, y.analysis) << "3-" << c.section << " items " << x.index << " and " << y.index;
                }
            }
            seen.insert({stemBody(x), c.section});
        }
    }
    std::map<QString, std::set<int>> sections;
    for (const auto& [statement, section] : seen)
        sections[statement].insert(section);
    int shared = 0;
    for (const auto& [statement, in] : sections) {
        if (in.size() > 1)
            ++shared;
    }
    EXPECT_EQ(shared, 1);
}

} // namespace
