// The single-choice practice sets of chapter 1 "会计法律制度": one row per
// section, the look-alike shared with section 5, and the shapes the row
// fields cannot state (a quoted ending, one-character and reworded variants,
// no unlisted repeats).

#include "content/rows.h"

#include "forms/testing/testing.h"

#include <QHash>

using namespace content_rows;

namespace {

// The display sizes every set of the chapter keeps to.
const std::vector<Bounds>& kLengths = regulationsLengths(QuestionType::SingleChoice, 1);

const std::vector<PracticeRow> kChapterOne = {
    // 1-0 会计法律制度的概念与构成
    {.subject = FinancialRegulations, .type = SingleChoice, .chapter = 1, .section = 0, .count = 10,
     .keys = {{"A", 4}, {"B", 3}, {"C", 2}, {"D", 1}},
     .stemEnding = "。", .analysisEnding = "。", .optionsDistinct = true, .noOuterBlanks = true,
     .lengths = kLengths,
     .analysisFillsGap = {2, 8},
     .expects = {{4, Field::Stem, "4.会计法律制度中层次最高的是（）。"},
                 {4, Field::OptionA, "(A) 《会计法》"},
                 {4, Field::OptionB, "(B) 《总会计师条例》"},
                 {4, Field::OptionC, "(C) 《企业会计准则》"},
                 {4, Field::OptionD, "(D) 《企业会计制度》"},
                 {4, Field::Key, "A"}}},
    // 1-1 会计工作管理体制
    {.subject = FinancialRegulations, .type = SingleChoice, .chapter = 1, .section = 1, .count = 14,
     .keys = {{"A", 3}, {"B", 2}, {"C", 5}, {"D", 4}},
     .stemEnding = "。", .analysisEnding = "。", .optionsDistinct = true, .noOuterBlanks = true,
     .lengths = kLengths},
    // 1-2 会计核算: item 16 rewords item 3, whose analysis closes on a quotation.
    {.subject = FinancialRegulations, .type = SingleChoice, .chapter = 1, .section = 2, .count = 21,
     .keys = {{"A", 7}, {"B", 1}, {"C", 7}, {"D", 6}},
     .stemEnding = "。", .analysisEnding = "。", .optionsDistinct = true, .noOuterBlanks = true,
     .lengths = kLengths,
     .expects = {{3, Field::Key, "D"}, {16, Field::Key, "D"}, {19, Field::Key, "A"}},
     .waivers = {{3, Rule::AnalysisEnding}}},
    // 1-3 会计监督
    {.subject = FinancialRegulations, .type = SingleChoice, .chapter = 1, .section = 3, .count = 15,
     .keys = {{"A", 2}, {"B", 6}, {"C", 3}, {"D", 4}},
     .stemEnding = "。", .analysisEnding = "。", .optionsDistinct = true, .noOuterBlanks = true,
     .lengths = kLengths,
     .analysisFillsGap = {2}},
    // 1-4 会计机构与会计人员
    {.subject = FinancialRegulations, .type = SingleChoice, .chapter = 1, .section = 4, .count = 11,
     .keys = {{"A", 2}, {"B", 3}, {"C", 4}, {"D", 2}},
     .stemEnding = "。", .analysisEnding = "。", .optionsDistinct = true, .noOuterBlanks = true,
     .lengths = kLengths,
     .analysisFillsGap = {2}},
    // 1-5 法律责任
    {.subject = FinancialRegulations, .type = SingleChoice, .chapter = 1, .section = 5, .count = 15,
     .keys = {{"A", 4}, {"B", 3}, {"C", 4}, {"D", 4}},
     .stemEnding = "。", .analysisEnding = "。", .optionsDistinct = true, .noOuterBlanks = true,
     .lengths = kLengths,
     .analysisFillsGap = {8},
     .expects = {{4, Field::Key, "A"}}},
};

// 1-2 item 19 and 1-5 item 4 share options and key; their stems differ in one
// character and their analyses differ, which the test below checks.
const std::vector<CrossRepeat> kChapterOneLookAlikes = {
    {.a = {.subject = FinancialRegulations, .type = SingleChoice, .chapter = 1, .section = 2}, .itemA = 19,
     .b = {.subject = FinancialRegulations, .type = SingleChoice, .chapter = 1, .section = 5}, .itemB = 4,
     .fields = {Field::Options, Field::Key}},
};

} // namespace

KJ_CONTENT_ROWS(FinancialRegulationsSingleChoiceChapter1, PracticeRowTest, kChapterOne)
KJ_CONTENT_CROSS_ROWS(FinancialRegulationsSingleChoiceChapter1LookAlikes, kChapterOneLookAlikes)

namespace {

const QuestionSet* chapterOneSet(int section)
{
    return questionSet(FinancialRegulations, SingleChoice, 1, section);
}

const QuestionRecord* itemOf(const QuestionSet* s, int index)
{
    return s && index >= 1 && index <= s->count() ? &s->items[index - 1] : nullptr;
}

TEST(FinancialRegulationsSingleChoiceChapter1, QuotedAnalysisClosesOnTheQuotationMark)
{
    forms::testing::resetAll();
    const QuestionRecord* r = itemOf(chapterOneSet(2), 3);
    ASSERT_TRUE(r);
    // The waiver lifts the plain "。" ending for this item only; it still ends
    // the quoted sentence, then closes the quotation it opened.
    EXPECT_TRUE(r->analysis.endsWith(QStringLiteral("。”"))) << r->analysis.toStdString();
    EXPECT_EQ(r->analysis.count(u'“'), 1) << r->analysis.toStdString();
    EXPECT_EQ(r->analysis.count(u'”'), 1) << r->analysis.toStdString();
}

TEST(FinancialRegulationsSingleChoiceChapter1, LookAlikeStemsDifferInExactlyOneCharacter)
{
    forms::testing::resetAll();
    const QuestionRecord* a = itemOf(chapterOneSet(2), 19);
    const QuestionRecord* b = itemOf(chapterOneSet(5), 4);
    ASSERT_TRUE(a && b);
    const QString x = stemBody(*a);
    const QString y = stemBody(*b);
    ASSERT_EQ(x.size(), y.size()) << x.toStdString() << " / " << y.toStdString();
    int differing = 0;
    for (qsizetype i = 0; i < x.size(); ++i)
        differing += x[i] != y[i];
    EXPECT_EQ(differing, 1) << x.toStdString() << " / " << y.toStdString();
    EXPECT_NE(a->analysis, b->analysis);
}

TEST(FinancialRegulationsSingleChoiceChapter1, RewordedItemAsksInOtherWordsWithOptionsInOtherForms)
{
    forms::testing::resetAll();
    const QuestionRecord* a = itemOf(chapterOneSet(2), 3);
    const QuestionRecord* b = itemOf(chapterOneSet(2), 16);
    ASSERT_TRUE(a && b);
    EXPECT_NE(stemBody(*a), stemBody(*b));
    for (int letter = 0; letter < 4; ++letter)
        EXPECT_NE(a->option(letter), b->option(letter)) << "option " << char('A' + letter);
    EXPECT_NE(a->analysis, b->analysis);
}

// No set of the chapter lists a repeat, so no question and no analysis may
// come twice, within a set or across the chapter.
TEST(FinancialRegulationsSingleChoiceChapter1, NoQuestionOrAnalysisComesTwice)
{
    forms::testing::resetAll();
    expectNoUnlistedRepeats(SingleChoice, 1, 5);
}

} // namespace
