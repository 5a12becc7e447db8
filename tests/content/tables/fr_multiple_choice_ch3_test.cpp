// The multiple-choice practice sets of chapter 3 "税收法律制度" (3-0, 3-1,
// 3-2): one row per set, the items 3-1 shares with 3-0 as cross rows, then
// the shapes the row fields cannot state: the numbered analysis lines, the
// repeat whose analysis is one sentence shorter, look-alikes worded anew,
// where a stem may hold its gap, no unlisted repeats, and nothing lifted from
// the single-choice and true/false sets of the same sections.

#include "content/rows.h"

#include "forms/testing/testing.h"

#include <QHash>

#include <set>
#include <utility>

using namespace content_rows;

namespace {

const std::vector<Bounds>& kLengths = regulationsLengths(QuestionType::MultipleChoice, 3);

const PracticeKey kOverview = {.subject = FinancialRegulations, .type = MultipleChoice, .chapter = 3, .section = 0};
const PracticeKey kTaxes = {.subject = FinancialRegulations, .type = MultipleChoice, .chapter = 3, .section = 1};

} // namespace

const std::vector<PracticeRow> kFrMultipleChoiceCh3 = {
    // 3-0 税收概述
    {.subject = FinancialRegulations, .type = MultipleChoice, .chapter = 3, .section = 0, .count = 26,
     .keys = {{"AB", 3}, {"AD", 1}, {"BC", 2}, {"BD", 2},
              {"ABC", 3}, {"ABD", 3}, {"ACD", 1}, {"BCD", 3}, {"ABCD", 8}},
     .keyLetters = LetterCounts{.one = 0, .two = 8, .three = 10, .four = 8},
     .stemEnding = "。", .analysisEnding = "。", .optionsDistinct = true, .noOuterBlanks = true,
     .lines = {{.field = Field::Analysis, .item = 9, .lines = 6}},
     .lengths = kLengths,
     .expects = {{1, Field::Stem, "1.税收的特征是（）。"},
                 {1, Field::OptionA, "(A) 强制性"},
                 {1, Field::OptionB, "(B) 无偿性"},
                 {1, Field::OptionC, "(C) 有偿性"},
                 {1, Field::OptionD, "(D) 固定性"},
                 {1, Field::Key, "ABD"},
                 {1, Field::Analysis, "税收的特征有强制性、无偿性和固定性。"},
                 {18, Field::Key, "BD"},
                 {24, Field::Key, "ABD"}}},
    // 3-1 主要税种: item 20 asks item 5 again, with an analysis one sentence shorter.
    {.subject = FinancialRegulations, .type = MultipleChoice, .chapter = 3, .section = 1, .count = 22,
     .keys = {{"AB", 1}, {"AC", 3}, {"AD", 1}, {"BC", 1}, {"BD", 2}, {"CD", 1},
              {"ABC", 1}, {"ABD", 2}, {"ACD", 2}, {"BCD", 2}, {"ABCD", 6}},
     .keyLetters = LetterCounts{.one = 0, .two = 9, .three = 7, .four = 6},
     .stemEnding = "。", .analysisEnding = "。", .optionsDistinct = true, .noOuterBlanks = true,
     .lengths = kLengths,
     .repeats = {{.item = 20, .of = 5, .fields = {Field::Stem, Field::Options, Field::Key}}},
     .expects = {{5, Field::Key, "ACD"}, {13, Field::Key, "AB"}, {18, Field::Key, "BD"}, {20, Field::Key, "ACD"}}},
    // 3-2 税收征收管理
    {.subject = FinancialRegulations, .type = MultipleChoice, .chapter = 3, .section = 2, .count = 32,
     .keys = {{"AC", 1}, {"AD", 2}, {"BC", 2}, {"CD", 3},
              {"ABC", 6}, {"ABD", 1}, {"ACD", 3}, {"BCD", 4}, {"ABCD", 10}},
     .keyLetters = LetterCounts{.one = 0, .two = 8, .three = 14, .four = 10},
     .stemEnding = "。", .analysisEnding = "。", .optionsDistinct = true, .noOuterBlanks = true,
     .lines = {{.field = Field::Analysis, .item = 21, .lines = 6}},
     .lengths = kLengths,
     .expects = {{9, Field::Key, "ABCD"}, {25, Field::Key, "ABCD"}, {28, Field::Key, "ABC"}, {30, Field::Key, "AD"}}},
};
KJ_CONTENT_ROWS(FrMultipleChoiceCh3, PracticeRowTest, kFrMultipleChoiceCh3)

// 3-1 item 18 is 3-0 item 18 whole (the behaviour taxes); 3-1 item 13 asks
// 3-0 item 24 in the same words over other options.
const std::vector<CrossRepeat> kFrMultipleChoiceCh3Shared = {
    {.a = kOverview, .itemA = 18, .b = kTaxes, .itemB = 18},
    {.a = kOverview, .itemA = 24, .b = kTaxes, .itemB = 13, .fields = {Field::Stem}},
};
KJ_CONTENT_CROSS_ROWS(FrMultipleChoiceCh3Shared, kFrMultipleChoiceCh3Shared)

namespace {

const QuestionSet* multipleChoice(int section)
{
    return questionSet(FinancialRegulations, MultipleChoice, 3, section);
}

const QuestionRecord* itemOf(const QuestionSet* s, int index)
{
    return s && index >= 1 && index <= s->count() ? &s->items[index - 1] : nullptr;
}

QString optionBody(const QuestionRecord& r, int letter)
{
    return r.option(letter).mid(4);
}

std::set<QString> optionBodies(const QuestionRecord& r)
{
    std::set<QString> bodies;
    for (int letter = 0; letter < 4; ++letter)
        bodies.insert(optionBody(r, letter));
    return bodies;
}

// The rows count the lines; the lead-in and the five numbered points, each
// set with its own kind of parentheses, are the form.
TEST(FrMultipleChoiceCh3, NumberedAnalysesAreALeadInAndFivePoints)
{
    forms::testing::resetAll();
    struct Case {
        int section;
        int item;
        const char* mark; // %1 is the point's number
        const char* otherMark;
    };
    const Case cases[] = {{0, 9, "(%1)", "（%1）"}, {2, 21, "（%1）", "(%1)"}};
    for (const Case& c : cases) {
        const QuestionRecord* r = itemOf(multipleChoice(c.section), c.item);
        ASSERT_TRUE(r) << "3-" << c.section << " item " << c.item;
        const QStringList lines = r->analysis.split(QStringLiteral("\r\n"));
        ASSERT_EQ(lines.size(), 6) << r->analysis.toStdString();
        EXPECT_TRUE(lines[0].endsWith(QStringLiteral("："))) << lines[0].toStdString();
        for (int n = 1; n <= 5; ++n) {
            const QString mark = QString::fromUtf8(c.mark).arg(n);
            EXPECT_TRUE(lines[n].startsWith(mark)) << lines[n].toStdString();
            EXPECT_GT(lines[n].size(), mark.size()) << "point " << n << " has no text";
            EXPECT_FALSE(lines[n].startsWith(QString::fromUtf8(c.otherMark).arg(n))) << lines[n].toStdString();
        }
    }
}

// Item 5 explains why option B is out; its repeat, item 20, stops before that.
TEST(FrMultipleChoiceCh3, RepeatedItemLacksOnlyTheSentenceThatRejectsB)
{
    forms::testing::resetAll();
    const QuestionSet* s = multipleChoice(1);
    const QuestionRecord* first = itemOf(s, 5);
    const QuestionRecord* copy = itemOf(s, 20);
    ASSERT_TRUE(first && copy);
    ASSERT_TRUE(first->analysis.startsWith(copy->analysis)) << first->analysis.toStdString();
    const QString extra = first->analysis.mid(copy->analysis.size());
    EXPECT_EQ(extra.count(u'。'), 1) << extra.toStdString();
    EXPECT_TRUE(extra.endsWith(u'。')) << extra.toStdString();
    EXPECT_TRUE(extra.contains(optionBody(*first, 1))) << extra.toStdString();
    EXPECT_FALSE(copy->analysis.contains(optionBody(*first, 1))) << copy->analysis.toStdString();
    EXPECT_EQ(copy->stem, QStringLiteral("20.") + stemBody(*first));
}

// A look-alike copied by mistake would pass the rows, which compare only what
// must be equal; these say how each pair must differ.
TEST(FrMultipleChoiceCh3, LookAlikesDifferAsListed)
{
    forms::testing::resetAll();
    const QuestionSet* overview = multipleChoice(0);
    const QuestionSet* taxes = multipleChoice(1);
    const QuestionSet* administration = multipleChoice(2);

    // The same question in other words with like options: nothing is shared.
    const QuestionRecord* filing = itemOf(administration, 9);
    const QuestionRecord* filingAgain = itemOf(administration, 25);
    ASSERT_TRUE(filing && filingAgain);
    EXPECT_NE(stemBody(*filing), stemBody(*filingAgain));
    for (const QString& body : optionBodies(*filing))
        EXPECT_EQ(optionBodies(*filingAgain).count(body), 0u) << body.toStdString();
    EXPECT_NE(filing->analysis, filingAgain->analysis);

    // The same words over other options, with its own key and analysis.
    const QuestionRecord* central = itemOf(overview, 24);
    const QuestionRecord* centralAgain = itemOf(taxes, 13);
    ASSERT_TRUE(central && centralAgain);
    EXPECT_NE(optionBodies(*central), optionBodies(*centralAgain));
    EXPECT_NE(central->key, centralAgain->key);
    EXPECT_NE(central->analysis, centralAgain->analysis);

    // Paired questions on the two kinds of invoice, over shared options.
    const QuestionRecord* special = itemOf(administration, 28);
    const QuestionRecord* ordinary = itemOf(administration, 30);
    ASSERT_TRUE(special && ordinary);
    EXPECT_NE(stemBody(*special), stemBody(*ordinary));
    int shared = 0;
    for (const QString& body : optionBodies(*special))
        shared += int(optionBodies(*ordinary).count(body));
    EXPECT_GE(shared, 2);
    EXPECT_NE(special->analysis, ordinary->analysis);
}

// Most stems close on their gap; these seven carry it inside the sentence.
TEST(FrMultipleChoiceCh3, GapClosesTheStemExceptWhereItSitsInside)
{
    forms::testing::resetAll();
    const std::set<std::pair<int, int>> inside = {{0, 13}, {0, 19}, {1, 10}, {1, 14}, {2, 15}, {2, 19}, {2, 23}};
    for (int section = 0; section <= 2; ++section) {
        const QuestionSet* s = multipleChoice(section);
        ASSERT_TRUE(s) << "3-" << section;
        for (const QuestionRecord& r : s->items) {
            const bool closes = r.stem.endsWith(QStringLiteral("（）。"));
            EXPECT_EQ(closes, !inside.count({section, r.index})) << "3-" << section << " " << r.stem.toStdString();
        }
    }
}

// The subset rule judges a single tick as incomplete at best, so no key may
// be one letter; the generic rules accept any sorted letters.
TEST(FrMultipleChoiceCh3, EveryKeyHasTwoToFourSortedLetters)
{
    forms::testing::resetAll();
    for (int section = 0; section <= 2; ++section) {
        const QuestionSet* s = multipleChoice(section);
        ASSERT_TRUE(s) << "3-" << section;
        for (const QuestionRecord& r : s->items)
            EXPECT_TRUE(isSortedLetters(r.key, 2, 4)) << "3-" << section << " item " << r.index << ": " << r.key.toStdString();
    }
}

// The subject's longest stem and analysis are in chapter 5; these sets stay
// below them.
TEST(FrMultipleChoiceCh3, NoTextReachesTheSubjectsLongest)
{
    forms::testing::resetAll();
    for (int section = 0; section <= 2; ++section) {
        const QuestionSet* s = multipleChoice(section);
        ASSERT_TRUE(s) << "3-" << section;
        for (const QuestionRecord& r : s->items) {
            EXPECT_LT(r.stem.size(), 225) << "3-" << section << " item " << r.index;
            EXPECT_LT(r.analysis.size(), 307) << "3-" << section << " item " << r.index;
        }
    }
}

// Beyond the listed repeats no question or analysis comes twice, within a set
// or across the chapter; and beyond the listed pairs no two items draw three
// or four of their options from one pool, which would make an unlisted pair
// of complementary questions.
TEST(FrMultipleChoiceCh3, NoUnlistedRepeats)
{
    forms::testing::resetAll();
    using Where = std::pair<int, int>; // section, item
    const std::set<std::pair<Where, Where>> sameStem = {{{0, 18}, {1, 18}}, {{0, 24}, {1, 13}}, {{1, 5}, {1, 20}}};
    const std::set<std::pair<Where, Where>> likeOptions = {{{0, 18}, {1, 18}}, {{1, 5}, {1, 20}}, {{2, 28}, {2, 30}}};
    const std::set<std::pair<Where, Where>> sameAnalysis = {{{0, 18}, {1, 18}}};
    std::vector<std::pair<Where, const QuestionRecord*>> all;
    for (int section = 0; section <= 2; ++section) {
        const QuestionSet* s = multipleChoice(section);
        ASSERT_TRUE(s) << "3-" << section;
        for (const QuestionRecord& r : s->items)
            all.push_back({{section, r.index}, &r});
    }
    for (size_t a = 0; a < all.size(); ++a) {
        for (size_t b = a + 1; b < all.size(); ++b) {
            const auto& [wa, x] = all[a];
            const auto& [wb, y] = all[b];
            const std::pair<Where, Where> pair = {wa, wb};
            const std::string where = "3-" + std::to_string(wa.first) + " item " + std::to_string(wa.second) + " and 3-" +
                                      std::to_string(wb.first) + " item " + std::to_string(wb.second);
            EXPECT_EQ(stemBody(*x) == stemBody(*y), sameStem.count(pair) == 1) << where;
            int shared = 0;
            for (const QString& body : optionBodies(*x))
                shared += int(optionBodies(*y).count(body));
            EXPECT_EQ(shared >= 3, likeOptions.count(pair) == 1) << where << ": " << shared << " options shared";
            EXPECT_EQ(x->analysis == y->analysis, sameAnalysis.count(pair) == 1) << where;
        }
    }
}

// The single-choice and true/false sets of these sections are written apart:
// no question or analysis is taken from them.
TEST(FrMultipleChoiceCh3, NothingIsTakenFromTheOtherTypesOfTheChapter)
{
    forms::testing::resetAll();
    QHash<QString, QString> stems;
    QHash<QString, QString> analyses;
    for (QuestionType type : {SingleChoice, TrueFalse}) {
        for (int section = 0; section <= 2; ++section) {
            const QuestionSet* s = questionSet(FinancialRegulations, type, 3, section);
            ASSERT_TRUE(s) << "3-" << section;
            for (const QuestionRecord& r : s->items) {
                const QString where = s->path + QStringLiteral(" item %1").arg(r.index);
                stems.insert(stemBody(r), where);
                analyses.insert(r.analysis, where);
            }
        }
    }
    for (int section = 0; section <= 2; ++section) {
        const QuestionSet* s = multipleChoice(section);
        ASSERT_TRUE(s) << "3-" << section;
        for (const QuestionRecord& r : s->items) {
            EXPECT_FALSE(stems.contains(stemBody(r)))
                << "3-" << section << " item " << r.index << " asks " << stems.value(stemBody(r)).toStdString();
            EXPECT_FALSE(analyses.contains(r.analysis))
                << "3-" << section << " item " << r.index << " explains as " << analyses.value(r.analysis).toStdString();
        }
    }
}

} // namespace
