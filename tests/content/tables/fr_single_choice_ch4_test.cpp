// The single-choice sets of the public-finance chapter (4-0, 4-1, 4-2) and of
// the ethics sections 5-0, 5-2, 5-3 and 5-4. One row per set, the items that
// 5-3 and 5-4 share as cross rows, then the shapes the rows cannot state: the
// two-gap items of 4-0, the one analysis blank that opens three sets, the
// look-alikes that swap two options, and the longer twin of a shared analysis.

#include "content/rows.h"

#include "forms/testing/testing.h"

#include <set>
#include <utility>

using namespace content_rows;

namespace {

const std::vector<Bounds>& kLengths = regulationsLengths(QuestionType::SingleChoice, 4);

const PracticeKey kEthicsBuilding = {.subject = FinancialRegulations, .type = SingleChoice, .chapter = 5, .section = 3};
const PracticeKey kEthicsChecks = {.subject = FinancialRegulations, .type = SingleChoice, .chapter = 5, .section = 4};

} // namespace

// The two-gap items 6 and 7 of 4-0 fill their analyses too; the row check
// fills one gap only, so they are checked below instead of in the row.
const std::vector<PracticeRow> kFrSingleChoiceCh4 = {
    // 4-0 预算法律制度
    {.subject = FinancialRegulations, .type = SingleChoice, .chapter = 4, .section = 0, .count = 17,
     .keys = {{"A", 3}, {"B", 7}, {"C", 6}, {"D", 1}},
     .stemEnding = "。", .analysisEnding = "。", .optionsDistinct = true, .noOuterBlanks = true,
     .lengths = kLengths,
     .expects = {{6, Field::Key, "B"},
                 {7, Field::Stem, "7.各级预算由本级（）组织执行，具体工作由本级（）负责。"},
                 {7, Field::OptionA, "(A) 政府；政府"},
                 {7, Field::OptionB, "(B) 政府；政府财政部门"},
                 {7, Field::OptionC, "(C) 政府财政部门；政府"},
                 {7, Field::OptionD, "(D) 政府财政部门；政府财政部门"},
                 {7, Field::Key, "B"},
                 {7, Field::Analysis, "各级预算由本级政府组织执行，具体工作由本级政府财政部门负责。"}},
     .waivers = {{1, Rule::OuterBlanks}, {6, Rule::Gap}, {7, Rule::Gap}, {17, Rule::StemEnding}}},
    // 4-1 政府采购法律制度
    {.subject = FinancialRegulations, .type = SingleChoice, .chapter = 4, .section = 1, .count = 15,
     .keys = {{"A", 4}, {"B", 5}, {"C", 3}, {"D", 3}},
     .stemEnding = "。", .analysisEnding = "。", .optionsDistinct = true, .noOuterBlanks = true,
     .lengths = kLengths,
     .repeats = {{.item = 14, .of = 6, .fields = {Field::OptionA, Field::OptionD, Field::Key}}},
     .expects = {{6, Field::Key, "D"}, {14, Field::Key, "D"}}},
    // 4-2 国库集中收付制度
    {.subject = FinancialRegulations, .type = SingleChoice, .chapter = 4, .section = 2, .count = 11,
     .keys = {{"A", 3}, {"B", 4}, {"C", 1}, {"D", 3}},
     .stemEnding = "。", .analysisEnding = "。", .optionsDistinct = true, .noOuterBlanks = true,
     .lengths = kLengths,
     .analysisFillsGap = {9},
     .waivers = {{1, Rule::OuterBlanks}}},
    // 5-0 会计职业道德概述
    {.subject = FinancialRegulations, .type = SingleChoice, .chapter = 5, .section = 0, .count = 11,
     .keys = {{"A", 2}, {"B", 5}, {"C", 3}, {"D", 1}},
     .stemEnding = "。", .analysisEnding = "。", .optionsDistinct = true, .noOuterBlanks = true,
     .lengths = kLengths,
     .waivers = {{1, Rule::OuterBlanks}}},
    // 5-2 会计职业道德教育
    {.subject = FinancialRegulations, .type = SingleChoice, .chapter = 5, .section = 2, .count = 9,
     .keys = {{"A", 1}, {"B", 1}, {"C", 3}, {"D", 4}},
     .stemEnding = "。", .analysisEnding = "。", .optionsDistinct = true, .noOuterBlanks = true,
     .lengths = kLengths,
     .analysisFillsGap = {4}},
    // 5-3 会计职业道德建设组织与实施
    {.subject = FinancialRegulations, .type = SingleChoice, .chapter = 5, .section = 3, .count = 6,
     .keys = {{"A", 1}, {"B", 1}, {"C", 3}, {"D", 1}},
     .stemEnding = "。", .analysisEnding = "。", .optionsDistinct = true, .noOuterBlanks = true,
     .lengths = kLengths,
     .repeats = {{.item = 3, .of = 2, .fields = {Field::OptionA, Field::OptionD, Field::Analysis}}},
     .analysisFillsGap = {4},
     .expects = {{1, Field::Key, "C"}, {2, Field::Key, "B"}, {3, Field::Key, "C"}, {4, Field::Key, "D"}}},
    // 5-4 会计职业道德的检查与奖惩
    {.subject = FinancialRegulations, .type = SingleChoice, .chapter = 5, .section = 4, .count = 6,
     .keys = {{"A", 1}, {"B", 2}, {"C", 1}, {"D", 2}},
     .stemEnding = "。", .analysisEnding = "。", .optionsDistinct = true, .noOuterBlanks = true,
     .lengths = kLengths,
     .analysisFillsGap = {4},
     .expects = {{4, Field::Key, "C"}, {6, Field::Key, "B"}}},
};
KJ_CONTENT_ROWS(FrSingleChoiceCh4, PracticeRowTest, kFrSingleChoiceCh4)

const std::vector<CrossRepeat> kFrSingleChoiceCh4Shared = {
    // One question in both sections; 5-3 explains it with a sentence more.
    {.a = kEthicsBuilding, .itemA = 1, .b = kEthicsChecks, .itemB = 4, .fields = {Field::Stem, Field::Options, Field::Key}},
    // One question text, each section offering its own mechanisms.
    {.a = kEthicsBuilding, .itemA = 4, .b = kEthicsChecks, .itemB = 6, .fields = {Field::Stem}},
};
KJ_CONTENT_CROSS_ROWS(FrSingleChoiceCh4Shared, kFrSingleChoiceCh4Shared)

namespace {

const QString kGap = QStringLiteral("（）");

const QuestionSet* singleChoice(int chapter, int section)
{
    return questionSet(FinancialRegulations, SingleChoice, chapter, section);
}

bool isBlank(QChar c) { return c.isSpace() || c == QChar(0x3000); }

// Each option names both fillers, in the order of the gaps, so the analysis is
// the stem with the key's two fillers put in.
TEST(FrSingleChoiceCh4, TwoGapItemsNameBothFillersAndTheAnalysisFillsBothGaps)
{
    forms::testing::resetAll();
    const QuestionSet* s = singleChoice(4, 0);
    ASSERT_NE(s, nullptr);
    ASSERT_EQ(s->items.size(), 17);
    for (int i : {6, 7}) {
        const QuestionRecord& r = s->items[i - 1];
        EXPECT_EQ(r.stem.count(kGap), 2) << "item " << i;
        QStringList fillers[4];
        for (int k = 0; k < 4; ++k) {
            const QString text = r.option(k).mid(4);
            fillers[k] = text.split(QStringLiteral("；"));
            ASSERT_EQ(fillers[k].size(), 2) << "item " << i << " option " << k << ": " << text.toStdString();
            for (const QString& f : fillers[k]) {
                EXPECT_FALSE(f.isEmpty()) << "item " << i << " option " << k;
                EXPECT_FALSE(!f.isEmpty() && (isBlank(f.front()) || isBlank(f.back())))
                    << "item " << i << " option " << k << ": a blank beside the semicolon";
            }
        }
        ASSERT_TRUE(isSingleLetter(r.key)) << "item " << i;
        QString filled = stemBody(r);
        for (const QString& f : fillers[r.key[0].unicode() - u'A'])
            filled.replace(filled.indexOf(kGap), kGap.size(), f);
        EXPECT_EQ(r.analysis.toStdString(), filled.toStdString()) << "item " << i;
    }
    // The row waives the ending of item 17; its stem closes on the gap instead.
    const QString last = s->items[16].stem;
    EXPECT_TRUE(last.endsWith(kGap)) << last.toStdString();
    EXPECT_EQ(last.count(kGap), 1) << last.toStdString();
}

// The rows lift the blank rule for the whole of item 1; only its analysis may
// use that, with exactly one ASCII blank in front.
TEST(FrSingleChoiceCh4, FirstAnalysisOpensWithOneBlankAndNothingElseOfTheItemDoes)
{
    forms::testing::resetAll();
    const std::pair<int, int> sets[] = {{4, 0}, {4, 2}, {5, 0}};
    for (const auto& [chapter, section] : sets) {
        const QuestionSet* s = singleChoice(chapter, section);
        ASSERT_NE(s, nullptr) << chapter << "-" << section;
        ASSERT_FALSE(s->items.isEmpty());
        const QuestionRecord& r = s->items.front();
        ASSERT_GE(r.analysis.size(), 2);
        EXPECT_EQ(r.analysis.front(), QLatin1Char(' ')) << chapter << "-" << section;
        EXPECT_FALSE(isBlank(r.analysis.at(1))) << chapter << "-" << section;
        EXPECT_FALSE(isBlank(r.analysis.back())) << chapter << "-" << section;
        for (const QString* t : {&r.stem, &r.optionA, &r.optionB, &r.optionC, &r.optionD}) {
            ASSERT_FALSE(t->isEmpty());
            EXPECT_FALSE(isBlank(t->front()) || isBlank(t->back())) << chapter << "-" << section << ": " << t->toStdString();
        }
    }
}

// Look-alikes ask in other words and trade options B and C; the rows compare
// only the options that stay, so a copied stem or an unswapped pair would pass.
TEST(FrSingleChoiceCh4, LookAlikesAreWordedAnewAndSwapOptionsBAndC)
{
    forms::testing::resetAll();
    struct Case {
        int chapter;
        int section;
        int first;
        int second;
    };
    const Case cases[] = {{4, 1, 6, 14}, {5, 3, 2, 3}};
    for (const Case& c : cases) {
        const QuestionSet* s = singleChoice(c.chapter, c.section);
        ASSERT_NE(s, nullptr) << c.chapter << "-" << c.section;
        ASSERT_GE(s->items.size(), c.second);
        const QuestionRecord& a = s->items[c.first - 1];
        const QuestionRecord& b = s->items[c.second - 1];
        EXPECT_NE(stemBody(a).toStdString(), stemBody(b).toStdString()) << c.chapter << "-" << c.section;
        EXPECT_EQ(a.optionB.mid(4).toStdString(), b.optionC.mid(4).toStdString()) << c.chapter << "-" << c.section;
        EXPECT_EQ(a.optionC.mid(4).toStdString(), b.optionB.mid(4).toStdString()) << c.chapter << "-" << c.section;
        // Both keys name one answer, whatever letter it moved to.
        ASSERT_TRUE(isSingleLetter(a.key) && isSingleLetter(b.key));
        const auto letter = [](const QuestionRecord& r) { return r.key[0].unicode() - u'A'; };
        const int swapped[] = {0, 2, 1, 3};
        EXPECT_EQ(swapped[letter(a)], letter(b)) << c.chapter << "-" << c.section;
    }
}

// 5-3 item 1 explains the shared question with one lead-in sentence before
// the analysis that 5-4 item 4 gives; 5-3 item 4 and 5-4 item 6 share only
// their question.
TEST(FrSingleChoiceCh4, SharedEthicsQuestionsDifferWhereTheyShould)
{
    forms::testing::resetAll();
    const QuestionSet* building = singleChoice(5, 3);
    const QuestionSet* checks = singleChoice(5, 4);
    ASSERT_NE(building, nullptr);
    ASSERT_NE(checks, nullptr);
    ASSERT_EQ(building->items.size(), 6);
    ASSERT_EQ(checks->items.size(), 6);

    const QString longer = building->items[0].analysis;
    const QString shorter = checks->items[3].analysis;
    ASSERT_TRUE(longer.endsWith(shorter)) << longer.toStdString();
    const QString leadIn = longer.left(longer.size() - shorter.size());
    EXPECT_TRUE(leadIn.endsWith(QStringLiteral("。"))) << leadIn.toStdString();
    EXPECT_EQ(leadIn.count(QStringLiteral("。")), 1) << "the lead-in is one sentence: " << leadIn.toStdString();

    const QuestionRecord& mechanisms = building->items[3];
    const QuestionRecord& sanctions = checks->items[5];
    for (int x = 0; x < 4; ++x) {
        for (int y = 0; y < 4; ++y)
            EXPECT_NE(mechanisms.option(x).mid(4).toStdString(), sanctions.option(y).mid(4).toStdString()) << "options " << x << ", " << y;
    }
    EXPECT_NE(mechanisms.analysis.toStdString(), sanctions.analysis.toStdString());
}

// No set asks one question twice, nor explains two the same way, beyond the
// pair the rows list.
TEST(FrSingleChoiceCh4, NoUnlistedDuplicatesWithinASet)
{
    forms::testing::resetAll();
    struct Case {
        int chapter;
        int section;
        std::set<std::pair<int, int>> sameAnalysis;
    };
    const Case cases[] = {{4, 0, {}}, {4, 1, {}}, {4, 2, {}}, {5, 0, {}}, {5, 2, {}}, {5, 3, {{2, 3}}}, {5, 4, {}}};
    for (const Case& c : cases) {
        const QuestionSet* s = singleChoice(c.chapter, c.section);
        ASSERT_NE(s, nullptr) << c.chapter << "-" << c.section;
        for (qsizetype a = 0; a < s->items.size(); ++a) {
            for (qsizetype b = a + 1; b < s->items.size(); ++b) {
                const QuestionRecord& x = s->items[a];
                const QuestionRecord& y = s->items[b];
                EXPECT_NE(stemBody(x).toStdString(), stemBody(y).toStdString()) << c.chapter << "-" << c.section << " items " << x.index << " and " << y.index;
                if (!c.sameAnalysis.count({x.index, y.index})) {
                    EXPECT_NE(x.analysis.toStdString(), y.analysis.toStdString()) << c.chapter << "-" << c.section << " items " << x.index << " and " << y.index;
                }
            }
        }
    }
}

} // namespace
