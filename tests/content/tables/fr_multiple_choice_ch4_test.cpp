// The multiple-choice sets of the public-finance chapter (4-0, 4-1, 4-2) and
// of the ethics chapter (5-0 to 5-4). One row per set; the items the three
// chapter 4 sets share as cross rows; then what the rows cannot state: the
// numbered analysis of 4-0 item 7, the blanks that open the first analyses,
// the one option that tells the twin items of 5-4 apart, how the look-alikes
// differ, and that nothing else comes twice or is taken from another bank.

#include "content/rows.h"

#include "forms/testing/testing.h"

#include <QHash>
#include <QSet>

#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

using namespace content_rows;

namespace {

const std::vector<Bounds>& kLengths = regulationsLengths(QuestionType::MultipleChoice, 4);

constexpr PracticeKey key(int chapter, int section)
{
    return {.subject = FinancialRegulations, .type = MultipleChoice, .chapter = chapter, .section = section};
}

const std::vector<PracticeRow> kFrMultipleChoiceCh4 = {
    // 4-0 预算法律制度: item 4 and item 14 ask for the true and the false
    // statements over like options; item 15 is shared with 4-1 and 4-2.
    {.subject = FinancialRegulations, .type = MultipleChoice, .chapter = 4, .section = 0, .count = 15,
     .keys = {{"AB", 1}, {"AC", 1}, {"BD", 1}, {"CD", 1}, {"ABC", 2}, {"ABD", 1}, {"ACD", 1}, {"ABCD", 7}},
     .keyLetters = LetterCounts{.one = 0, .two = 4, .three = 4, .four = 7},
     .stemEnding = "。", .analysisEnding = "。", .optionsDistinct = true, .noOuterBlanks = true,
     .lines = {{.field = Field::Analysis, .item = 7, .lines = 7}},
     .lengths = kLengths,
     .expects = {{4, Field::Key, "ABCD"}, {14, Field::Key, "CD"}, {15, Field::Key, "BD"}},
     .waivers = {{1, Rule::OuterBlanks}}},
    // 4-1 政府采购法律制度: items 9 to 15 reappear in 4-2.
    {.subject = FinancialRegulations, .type = MultipleChoice, .chapter = 4, .section = 1, .count = 15,
     .keys = {{"AB", 3}, {"BD", 1}, {"CD", 2}, {"ABC", 2}, {"ABD", 2}, {"ACD", 2}, {"ABCD", 3}},
     .keyLetters = LetterCounts{.one = 0, .two = 6, .three = 6, .four = 3},
     .stemEnding = "。", .analysisEnding = "。", .optionsDistinct = true, .noOuterBlanks = true,
     .lengths = kLengths,
     .expects = {{15, Field::Key, "BD"}},
     .waivers = {{1, Rule::OuterBlanks}}},
    // 4-2 国库集中收付制度: its own questions are items 1 to 8.
    {.subject = FinancialRegulations, .type = MultipleChoice, .chapter = 4, .section = 2, .count = 15,
     .keys = {{"AB", 2}, {"AC", 3}, {"AD", 1}, {"BD", 1}, {"CD", 1}, {"ABD", 1}, {"ACD", 2}, {"ABCD", 4}},
     .keyLetters = LetterCounts{.one = 0, .two = 8, .three = 3, .four = 4},
     .stemEnding = "。", .analysisEnding = "。", .optionsDistinct = true, .noOuterBlanks = true,
     .lengths = kLengths,
     .expects = {{15, Field::Key, "BD"}},
     .waivers = {{1, Rule::OuterBlanks}}},
    // 5-0 会计职业道德概述: item 8 carries the longest analysis of the bank.
    {.subject = FinancialRegulations, .type = MultipleChoice, .chapter = 5, .section = 0, .count = 13,
     .keys = {{"AC", 1}, {"CD", 1}, {"ABC", 2}, {"ABD", 2}, {"ACD", 1}, {"BCD", 1}, {"ABCD", 5}},
     .keyLetters = LetterCounts{.one = 0, .two = 2, .three = 6, .four = 5},
     .stemEnding = "。", .analysisEnding = "。", .optionsDistinct = true, .noOuterBlanks = true,
     .lines = {{.field = Field::Analysis, .item = 8, .lines = 1, .chars = 307}},
     .lengths = kLengths,
     .expects = {{1, Field::Key, "ABD"}, {4, Field::Key, "ABCD"}, {5, Field::Key, "ABC"},
                 {7, Field::Key, "BCD"}, {9, Field::Key, "ABCD"}},
     .waivers = {{1, Rule::OuterBlanks}}},
    // 5-1 会计职业道德规范的主要内容: item 18 is the short case, the longest stem.
    {.subject = FinancialRegulations, .type = MultipleChoice, .chapter = 5, .section = 1, .count = 18,
     .keys = {{"AC", 3}, {"AD", 1}, {"ABC", 1}, {"ABD", 1}, {"ACD", 3}, {"ABCD", 9}},
     .keyLetters = LetterCounts{.one = 0, .two = 4, .three = 5, .four = 9},
     .stemEnding = "。", .analysisEnding = "。", .optionsDistinct = true, .noOuterBlanks = true,
     .lines = {{.field = Field::Stem, .item = 18, .lines = 1, .chars = 225}},
     .lengths = kLengths,
     .expects = {{3, Field::Key, "ABCD"}, {9, Field::Key, "ABCD"}, {14, Field::Key, "ABCD"}}},
    // 5-2 会计职业道德教育
    {.subject = FinancialRegulations, .type = MultipleChoice, .chapter = 5, .section = 2, .count = 10,
     .keys = {{"AC", 1}, {"BC", 2}, {"ABC", 3}, {"ABD", 2}, {"ABCD", 2}},
     .keyLetters = LetterCounts{.one = 0, .two = 3, .three = 5, .four = 2},
     .stemEnding = "。", .analysisEnding = "。", .optionsDistinct = true, .noOuterBlanks = true,
     .lengths = kLengths},
    // 5-3 会计职业道德建设组织与实施
    {.subject = FinancialRegulations, .type = MultipleChoice, .chapter = 5, .section = 3, .count = 7,
     .keys = {{"ABC", 1}, {"ABD", 1}, {"BCD", 1}, {"ABCD", 4}},
     .keyLetters = LetterCounts{.one = 0, .two = 0, .three = 3, .four = 4},
     .stemEnding = "。", .analysisEnding = "。", .optionsDistinct = true, .noOuterBlanks = true,
     .lengths = kLengths,
     .expects = {{1, Field::Key, "ABC"}}},
    // 5-4 会计职业道德的检查与奖惩: item 6 is item 1 with another option D.
    {.subject = FinancialRegulations, .type = MultipleChoice, .chapter = 5, .section = 4, .count = 6,
     .keys = {{"AB", 1}, {"CD", 1}, {"ABC", 3}, {"ACD", 1}},
     .keyLetters = LetterCounts{.one = 0, .two = 2, .three = 4, .four = 0},
     .stemEnding = "。", .analysisEnding = "。", .optionsDistinct = true, .noOuterBlanks = true,
     .lengths = kLengths,
     .repeats = {{.item = 6, .of = 1,
                  .fields = {Field::Stem, Field::OptionA, Field::OptionB, Field::OptionC, Field::Key, Field::Analysis}}},
     .expects = {{1, Field::Key, "ABC"}, {4, Field::Key, "AB"}, {6, Field::Key, "ABC"}}},
};
KJ_CONTENT_ROWS(FrMultipleChoiceCh4, PracticeRowTest, kFrMultipleChoiceCh4)

std::vector<CrossRepeat> sharedItems()
{
    std::vector<CrossRepeat> rows;
    // Six procurement questions and the final-accounts question of 4-1 stand
    // again, under the same numbers, in 4-2.
    for (int i = 9; i <= 15; ++i)
        rows.push_back({.a = key(4, 1), .itemA = i, .b = key(4, 2), .itemB = i});
    // The final-accounts question closes all three sets of the chapter.
    rows.push_back({.a = key(4, 0), .itemA = 15, .b = key(4, 1), .itemB = 15});
    rows.push_back({.a = key(4, 0), .itemA = 15, .b = key(4, 2), .itemB = 15});
    return rows;
}
const std::vector<CrossRepeat> kFrMultipleChoiceCh4Shared = sharedItems();

} // namespace

KJ_CONTENT_CROSS_ROWS(FrMultipleChoiceCh4Shared, kFrMultipleChoiceCh4Shared)

namespace {

const QString kCrLf = QStringLiteral("\r\n");

const QuestionSet* multipleChoice(int chapter, int section)
{
    return questionSet(FinancialRegulations, MultipleChoice, chapter, section);
}

const QuestionRecord* itemOf(const QuestionSet* s, int index)
{
    return s && index >= 1 && index <= s->count() ? &s->items[index - 1] : nullptr;
}

bool isBlank(QChar c) { return c.isSpace() || c == QChar(0x3000); }

std::string where(int chapter, int section, int item)
{
    return std::to_string(chapter) + "-" + std::to_string(section) + " item " + std::to_string(item);
}

const std::pair<int, int> kSets[] = {{4, 0}, {4, 1}, {4, 2}, {5, 0}, {5, 1}, {5, 2}, {5, 3}, {5, 4}};

// Lead-in ending "即：", the five levels numbered in full-width brackets, and
// a closing line indented by exactly two blanks.
TEST(FrMultipleChoiceCh4, BudgetLevelsAnalysisKeepsItsNumberedLayout)
{
    forms::testing::resetAll();
    const QuestionRecord* r = itemOf(multipleChoice(4, 0), 7);
    ASSERT_TRUE(r);
    const QStringList lines = r->analysis.split(kCrLf);
    ASSERT_EQ(lines.size(), 7) << r->analysis.toStdString();
    EXPECT_TRUE(lines[0].endsWith(QStringLiteral("即："))) << lines[0].toStdString();
    const char* const numbers[] = {"（1）", "（2）", "（3）", "（4）", "（5）"};
    for (int n = 0; n < 5; ++n)
        EXPECT_TRUE(lines[n + 1].startsWith(QString::fromUtf8(numbers[n]))) << lines[n + 1].toStdString();
    EXPECT_TRUE(lines[6].startsWith(QStringLiteral("  "))) << lines[6].toStdString();
    ASSERT_GT(lines[6].size(), 2);
    EXPECT_FALSE(isBlank(lines[6].at(2))) << "three blanks or more: " << lines[6].toStdString();
    for (const QString& line : lines) {
        ASSERT_FALSE(line.isEmpty());
        EXPECT_FALSE(isBlank(line.back())) << "trailing blank: " << line.toStdString();
    }
    EXPECT_FALSE(isBlank(lines[0].front()));
}

// The rows lift the blank rule for the whole of item 1; only its analysis may
// use that, and with exactly the blanks each set gives it.
TEST(FrMultipleChoiceCh4, FirstAnalysesOpenWithTheirBlanksAndNothingElseOfTheItemDoes)
{
    forms::testing::resetAll();
    struct Case {
        int chapter;
        int section;
        int blanks;
    };
    const Case cases[] = {{4, 0, 1}, {4, 1, 2}, {4, 2, 2}, {5, 0, 2}};
    for (const Case& c : cases) {
        const QuestionRecord* r = itemOf(multipleChoice(c.chapter, c.section), 1);
        ASSERT_TRUE(r) << c.chapter << "-" << c.section;
        ASSERT_GT(r->analysis.size(), c.blanks);
        EXPECT_EQ(r->analysis.left(c.blanks), QString(c.blanks, QLatin1Char(' '))) << where(c.chapter, c.section, 1);
        EXPECT_FALSE(isBlank(r->analysis.at(c.blanks))) << where(c.chapter, c.section, 1) << ": too many blanks";
        EXPECT_FALSE(isBlank(r->analysis.back())) << where(c.chapter, c.section, 1);
        for (const QString* t : {&r->stem, &r->optionA, &r->optionB, &r->optionC, &r->optionD}) {
            ASSERT_FALSE(t->isEmpty());
            EXPECT_FALSE(isBlank(t->front()) || isBlank(t->back())) << where(c.chapter, c.section, 1) << ": " << t->toStdString();
        }
    }
}

// Every key needs two ticks at least: none is a single letter, and each is one
// of the eleven sorted strings.
TEST(FrMultipleChoiceCh4, EveryKeyIsOneOfTheElevenSortedStrings)
{
    forms::testing::resetAll();
    const QSet<QString> eleven = {QStringLiteral("AB"),  QStringLiteral("AC"),  QStringLiteral("AD"),
                                  QStringLiteral("BC"),  QStringLiteral("BD"),  QStringLiteral("CD"),
                                  QStringLiteral("ABC"), QStringLiteral("ABD"), QStringLiteral("ACD"),
                                  QStringLiteral("BCD"), QStringLiteral("ABCD")};
    for (const auto& [chapter, section] : kSets) {
        const QuestionSet* s = multipleChoice(chapter, section);
        ASSERT_TRUE(s) << chapter << "-" << section;
        for (const QuestionRecord& r : s->items) {
            EXPECT_FALSE(isSingleLetter(r.key)) << where(chapter, section, r.index);
            EXPECT_TRUE(eleven.contains(r.key)) << where(chapter, section, r.index) << ": " << r.key.toStdString();
        }
    }
}

// The twins of 5-4 differ in option D alone, and that D is a fifth text, wrong
// in both (neither key holds D).
TEST(FrMultipleChoiceCh4, TwinItemsOfTheChecksSectionDifferInOptionDOnly)
{
    forms::testing::resetAll();
    const QuestionSet* s = multipleChoice(5, 4);
    const QuestionRecord* a = itemOf(s, 1);
    const QuestionRecord* b = itemOf(s, 6);
    ASSERT_TRUE(a && b);
    EXPECT_NE(a->optionD.toStdString(), b->optionD.toStdString());
    for (int letter = 0; letter < 3; ++letter) {
        EXPECT_NE(b->optionD.mid(4).toStdString(), a->option(letter).mid(4).toStdString()) << "option " << char('A' + letter);
    }
    EXPECT_FALSE(a->key.contains(QLatin1Char('D')));
    EXPECT_FALSE(b->key.contains(QLatin1Char('D')));
}

// 4-0 items 4 and 14 ask for the true and the false statements: options A and
// B stay, C and D are turned false, so the keys are ABCD and CD.
TEST(FrMultipleChoiceCh4, FinalAccountsPairTurnsOptionsCAndDFalse)
{
    forms::testing::resetAll();
    const QuestionSet* s = multipleChoice(4, 0);
    const QuestionRecord* trueOnes = itemOf(s, 4);
    const QuestionRecord* falseOnes = itemOf(s, 14);
    ASSERT_TRUE(trueOnes && falseOnes);
    EXPECT_EQ(trueOnes->optionA.toStdString(), falseOnes->optionA.toStdString());
    EXPECT_EQ(trueOnes->optionB.toStdString(), falseOnes->optionB.toStdString());
    EXPECT_NE(trueOnes->optionC.toStdString(), falseOnes->optionC.toStdString());
    EXPECT_NE(trueOnes->optionD.toStdString(), falseOnes->optionD.toStdString());
    EXPECT_TRUE(stemBody(*trueOnes).contains(QStringLiteral("正确的有")));
    EXPECT_FALSE(stemBody(*trueOnes).contains(QStringLiteral("不正确")));
    EXPECT_TRUE(stemBody(*falseOnes).contains(QStringLiteral("不正确的有")));
    EXPECT_NE(trueOnes->analysis.toStdString(), falseOnes->analysis.toStdString());
}

// Look-alikes ask the same in other words over like options: their stems and
// analyses differ, they share some option texts but not all four.
TEST(FrMultipleChoiceCh4, LookAlikesAreWordedAnewOverLikeOptions)
{
    forms::testing::resetAll();
    struct Case {
        PracticeKey a;
        int itemA;
        PracticeKey b;
        int itemB;
    };
    const Case cases[] = {
        {key(5, 0), 1, key(5, 0), 5}, {key(5, 0), 4, key(5, 0), 7}, {key(5, 0), 9, key(5, 1), 3},
        {key(5, 1), 9, key(5, 1), 14}, {key(5, 3), 1, key(5, 4), 4},
    };
    for (const Case& c : cases) {
        const QuestionRecord* x = itemOf(multipleChoice(c.a.chapter, c.a.section), c.itemA);
        const QuestionRecord* y = itemOf(multipleChoice(c.b.chapter, c.b.section), c.itemB);
        const std::string pair = where(c.a.chapter, c.a.section, c.itemA) + " / " + where(c.b.chapter, c.b.section, c.itemB);
        ASSERT_TRUE(x && y) << pair;
        EXPECT_NE(stemBody(*x).toStdString(), stemBody(*y).toStdString()) << pair;
        EXPECT_NE(x->analysis.toStdString(), y->analysis.toStdString()) << pair;
        QSet<QString> mine;
        for (int k = 0; k < 4; ++k)
            mine.insert(x->option(k).mid(4));
        int shared = 0;
        for (int k = 0; k < 4; ++k)
            shared += mine.contains(y->option(k).mid(4));
        EXPECT_GE(shared, 1) << pair << ": no option in common";
        EXPECT_LT(shared, 4) << pair << ": the same options";
    }
}

// Beyond the listed repeats (4-1/4-2 items 9 to 15, item 15 of 4-0, the 5-4
// twins) no question and no analysis comes twice across the eight sets.
TEST(FrMultipleChoiceCh4, NoQuestionOrAnalysisComesTwiceBeyondTheListedRepeats)
{
    forms::testing::resetAll();
    using Place = std::tuple<int, int, int>;
    std::set<std::set<Place>> allowed;
    for (int i = 9; i <= 14; ++i)
        allowed.insert({{4, 1, i}, {4, 2, i}});
    allowed.insert({{4, 0, 15}, {4, 1, 15}, {4, 2, 15}});
    const std::set<Place> twins = {{5, 4, 1}, {5, 4, 6}};

    QHash<QString, std::set<Place>> stems;
    QHash<QString, std::set<Place>> analyses;
    for (const auto& [chapter, section] : kSets) {
        const QuestionSet* s = multipleChoice(chapter, section);
        ASSERT_TRUE(s) << chapter << "-" << section;
        for (const QuestionRecord& r : s->items) {
            stems[stemBody(r)].insert({chapter, section, r.index});
            analyses[r.analysis].insert({chapter, section, r.index});
        }
    }
    const auto describe = [](const std::set<Place>& places) {
        std::string text;
        for (const auto& [c, s, i] : places)
            text += (text.empty() ? "" : ", ") + where(c, s, i);
        return text;
    };
    for (auto it = stems.cbegin(); it != stems.cend(); ++it) {
        if (it.value().size() > 1) {
            EXPECT_TRUE(allowed.count(it.value()) || it.value() == twins) << "one question in " << describe(it.value());
        }
    }
    for (auto it = analyses.cbegin(); it != analyses.cend(); ++it) {
        if (it.value().size() > 1) {
            EXPECT_TRUE(allowed.count(it.value()) || it.value() == twins) << "one analysis in " << describe(it.value());
        }
    }
}

// The single-choice sets of the same sections and the other chapters'
// multiple-choice sets keep their own questions.
TEST(FrMultipleChoiceCh4, NoQuestionIsTakenFromAnotherSet)
{
    forms::testing::resetAll();
    QHash<QString, std::string> ours;
    for (const auto& [chapter, section] : kSets) {
        const QuestionSet* s = multipleChoice(chapter, section);
        ASSERT_TRUE(s) << chapter << "-" << section;
        for (const QuestionRecord& r : s->items)
            ours.insert(stemBody(r), where(chapter, section, r.index));
    }
    const auto compare = [&](QuestionType type, int chapter, int section, const char* bank) {
        const QuestionSet* other = questionSet(FinancialRegulations, type, chapter, section);
        if (!other)
            return;
        for (const QuestionRecord& r : other->items) {
            const QString stem = stemBody(r);
            EXPECT_FALSE(ours.contains(stem)) << ours.value(stem) << " repeats " << bank << " " << where(chapter, section, r.index);
        }
    };
    for (const auto& [chapter, section] : kSets)
        compare(SingleChoice, chapter, section, "single choice");
    for (int chapter = 1; chapter <= 3; ++chapter) {
        for (int section = 0; section <= 5; ++section)
            compare(MultipleChoice, chapter, section, "multiple choice");
    }
}

// Over chapters 3 to 5, 16 stems hold the gap inside; the other 163 end with it.
TEST(FrMultipleChoiceCh4, SixteenStemsOfChaptersThreeToFiveHoldTheGapInside)
{
    forms::testing::resetAll();
    int inside = 0, stems = 0;
    const std::pair<int, int> chapters[] = {{3, 3}, {4, 3}, {5, 5}};
    for (const auto& [chapter, sections] : chapters) {
        for (int section = 0; section < sections; ++section) {
            const QuestionSet* s = multipleChoice(chapter, section);
            ASSERT_TRUE(s) << chapter << "-" << section;
            for (const QuestionRecord& r : s->items) {
                ++stems;
                inside += !r.stem.endsWith(QStringLiteral("（）。"));
            }
        }
    }
    EXPECT_EQ(stems, 179);
    EXPECT_EQ(inside, 16);
}

} // namespace
