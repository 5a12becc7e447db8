// The true/false practice sets of chapter 1 "会计法律制度": one row per
// section, the statements shared across sections, and the shapes the row
// fields cannot state (no gap, no control characters, analyses that differ
// from their statements unless listed, no unlisted repeats).

#include "content/rows.h"

#include "forms/testing/testing.h"

#include <QHash>
#include <QSet>

#include <set>
#include <utility>

using namespace content_rows;

namespace {

// The display sizes of the whole true/false bank.
const std::vector<Bounds>& kLengths = regulationsLengths(QuestionType::TrueFalse, 1);

// A true/false item has no options, so copies compare these.
const std::vector<Field> kItemFields = {Field::Stem, Field::Key, Field::Analysis};

const std::vector<PracticeRow> kChapterOne = {
    // 1-0 会计法律制度的概念与构成
    {.subject = FinancialRegulations, .type = TrueFalse, .chapter = 1, .section = 0, .count = 10,
     .keys = {{"√", 5}, {"×", 5}},
     .gaps = {}, .stemEnding = "。", .analysisEnding = "。", .noOuterBlanks = true,
     .lengths = kLengths},
    // 1-1 会计工作管理体制
    {.subject = FinancialRegulations, .type = TrueFalse, .chapter = 1, .section = 1, .count = 25,
     .keys = {{"√", 13}, {"×", 12}},
     .gaps = {}, .stemEnding = "。", .analysisEnding = "。", .noOuterBlanks = true,
     .lengths = kLengths,
     .analysisRepeatsStem = {9}},
    // 1-2 会计核算
    {.subject = FinancialRegulations, .type = TrueFalse, .chapter = 1, .section = 2, .count = 6,
     .keys = {{"√", 2}, {"×", 4}},
     .gaps = {}, .stemEnding = "。", .analysisEnding = "。", .noOuterBlanks = true,
     .lengths = kLengths,
     .analysisRepeatsStem = {1, 5}},
    // 1-3 会计监督
    {.subject = FinancialRegulations, .type = TrueFalse, .chapter = 1, .section = 3, .count = 25,
     .keys = {{"√", 8}, {"×", 17}},
     .gaps = {}, .stemEnding = "。", .analysisEnding = "。", .noOuterBlanks = true,
     .lengths = kLengths,
     .analysisRepeatsStem = {8}},
    // 1-4 会计机构与会计人员
    {.subject = FinancialRegulations, .type = TrueFalse, .chapter = 1, .section = 4, .count = 12,
     .keys = {{"√", 6}, {"×", 6}},
     .gaps = {}, .stemEnding = "。", .analysisEnding = "。", .noOuterBlanks = true,
     .lengths = kLengths,
     .analysisRepeatsStem = {3, 9}},
    // 1-5 法律责任: item 7 states item 4 again with an analysis of its own.
    {.subject = FinancialRegulations, .type = TrueFalse, .chapter = 1, .section = 5, .count = 14,
     .keys = {{"√", 4}, {"×", 10}},
     .gaps = {}, .stemEnding = "。", .analysisEnding = "。", .noOuterBlanks = true,
     .lengths = kLengths,
     .repeats = {{.item = 7, .of = 4, .fields = {Field::Stem, Field::Key}}},
     .analysisRepeatsStem = {9},
     .expects = {{4, Field::Key, "×"}}},
};

PracticeKey section(int j)
{
    return {.subject = FinancialRegulations, .type = TrueFalse, .chapter = 1, .section = j};
}

// Runs of items that two sections share, stem, key and analysis alike.
struct SharedRun {
    int a = 0;
    int b = 0;
    int first = 0;
    int last = 0;
};
const std::vector<SharedRun> kSharedRuns = {{0, 1, 10, 10}, {1, 3, 15, 25}, {4, 5, 8, 12}};

std::vector<CrossRepeat> sharedItems()
{
    std::vector<CrossRepeat> rows;
    for (const SharedRun& run : kSharedRuns)
        for (int i = run.first; i <= run.last; ++i)
            rows.push_back({.a = section(run.a), .itemA = i, .b = section(run.b), .itemB = i, .fields = kItemFields});
    return rows;
}
const std::vector<CrossRepeat> kChapterOneShared = sharedItems();

} // namespace

KJ_CONTENT_ROWS(FinancialRegulationsTrueFalseChapter1, PracticeRowTest, kChapterOne)
KJ_CONTENT_CROSS_ROWS(FinancialRegulationsTrueFalseChapter1Shared, kChapterOneShared)

namespace {

const QuestionSet* chapterOneSet(int j)
{
    return questionSet(FinancialRegulations, TrueFalse, 1, j);
}

// The gap rule covers choice stems only; a statement to judge holds none,
// and no text of the bank holds a tab.
TEST(FinancialRegulationsTrueFalseChapter1, StatementsHoldNoGapAndNoTab)
{
    forms::testing::resetAll();
    for (int j = 0; j <= 5; ++j) {
        const QuestionSet* s = chapterOneSet(j);
        ASSERT_TRUE(s) << "section " << j;
        for (const QuestionRecord& r : s->items) {
            EXPECT_FALSE(r.stem.contains(QStringLiteral("（）"))) << r.stem.toStdString();
            EXPECT_FALSE(r.stem.contains(u'\t')) << r.stem.toStdString();
            EXPECT_FALSE(r.analysis.contains(u'\t')) << r.analysis.toStdString();
        }
    }
}

// Only the listed analyses restate their statement; all others give a reason,
// and a restated false statement would give none.
TEST(FinancialRegulationsTrueFalseChapter1, OnlyListedAnalysesRepeatTheirTrueStatements)
{
    forms::testing::resetAll();
    const std::set<std::pair<int, int>> listed = {{1, 9}, {2, 1}, {2, 5}, {3, 8}, {4, 3}, {4, 9}, {5, 9}};
    for (int j = 0; j <= 5; ++j) {
        const QuestionSet* s = chapterOneSet(j);
        ASSERT_TRUE(s) << "section " << j;
        for (const QuestionRecord& r : s->items) {
            const bool restates = r.analysis == stemBody(r);
            EXPECT_EQ(restates, listed.contains({j, r.index})) << "1-" << j << " item " << r.index;
            if (restates) {
                EXPECT_EQ(r.key, QStringLiteral("√")) << "1-" << j << " item " << r.index;
            }
        }
    }
}

TEST(FinancialRegulationsTrueFalseChapter1, RestatedLegalLiabilityItemKeepsItsOwnAnalysis)
{
    forms::testing::resetAll();
    const QuestionSet* s = chapterOneSet(5);
    ASSERT_TRUE(s && s->count() >= 7);
    EXPECT_NE(s->items[3].analysis, s->items[6].analysis);
}

// Apart from the shared runs and the restated item, no statement and no
// analysis comes twice across the chapter.
TEST(FinancialRegulationsTrueFalseChapter1, NoUnlistedStatementOrAnalysisComesTwice)
{
    forms::testing::resetAll();
    QSet<std::pair<int, int>> copies = {{5, 7}};
    for (const SharedRun& run : kSharedRuns)
        for (int i = run.first; i <= run.last; ++i)
            copies.insert({run.b, i});
    expectNoUnlistedRepeats(TrueFalse, 1, 5, copies);
}

} // namespace
