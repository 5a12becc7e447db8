// The multiple-choice practice sets of chapter 1 "会计法律制度": one row per
// section, and the shapes the row fields cannot state (the two stems that
// end otherwise, the layout of the multi-line analyses, keys that no single
// tick completes, no unlisted repeats within the chapter or against the
// other banks).

#include "content/rows.h"

#include "forms/testing/testing.h"

#include <QHash>
#include <QSet>
#include <QStringList>

using namespace content_rows;

namespace {

const std::vector<PracticeRow> kChapterOne = {
    // 1-0 会计法律制度的概念与构成
    {.subject = FinancialRegulations, .type = MultipleChoice, .chapter = 1, .section = 0, .count = 7,
     .keys = {{"AB", 1}, {"BC", 1}, {"CD", 1}, {"ABC", 1}, {"ABD", 1}, {"BCD", 1}, {"ABCD", 1}},
     .keyLetters = LetterCounts{.two = 3, .three = 3, .four = 1},
     .stemEnding = "。", .analysisEnding = "。", .optionsDistinct = true, .noOuterBlanks = true,
     .lines = {{.field = Field::Analysis, .item = 4, .lines = 2}},
     .expects = {{3, Field::Stem, "3.我国法律规范组成中，比行政法规效力高的有（）。"},
                 {3, Field::OptionA, "(A) 宪法"},
                 {3, Field::OptionB, "(B) 法律"},
                 {3, Field::OptionC, "(C) 地方性法规"},
                 {3, Field::OptionD, "(D) 规章"},
                 {3, Field::Key, "AB"},
                 {3, Field::Analysis,
                  "行政法规是由国务院制定、发布的规范性文件，其地位仅次于宪法和法律。地方性法规和规章的效力都低于行政法规。"}}},
    // 1-1 会计工作管理体制: item 17 ends on its gap.
    {.subject = FinancialRegulations, .type = MultipleChoice, .chapter = 1, .section = 1, .count = 17,
     .keys = {{"AB", 1}, {"AC", 1}, {"AD", 1}, {"ABC", 3}, {"ABD", 4}, {"ACD", 1}, {"ABCD", 6}},
     .keyLetters = LetterCounts{.two = 3, .three = 8, .four = 6},
     .stemEnding = "。", .analysisEnding = "。", .optionsDistinct = true, .noOuterBlanks = true,
     .waivers = {{17, Rule::StemEnding}}},
    // 1-2 会计核算
    {.subject = FinancialRegulations, .type = MultipleChoice, .chapter = 1, .section = 2, .count = 15,
     .keys = {{"BC", 1}, {"BD", 1}, {"CD", 1}, {"ABC", 2}, {"ABD", 1}, {"ACD", 2}, {"BCD", 1}, {"ABCD", 6}},
     .keyLetters = LetterCounts{.two = 3, .three = 6, .four = 6},
     .stemEnding = "。", .analysisEnding = "。", .optionsDistinct = true, .noOuterBlanks = true},
    // 1-3 会计监督
    {.subject = FinancialRegulations, .type = MultipleChoice, .chapter = 1, .section = 3, .count = 9,
     .keys = {{"AB", 1}, {"AC", 1}, {"AD", 1}, {"ABC", 2}, {"BCD", 3}, {"ABCD", 1}},
     .keyLetters = LetterCounts{.two = 3, .three = 5, .four = 1},
     .stemEnding = "。", .analysisEnding = "。", .optionsDistinct = true, .noOuterBlanks = true},
    // 1-4 会计机构与会计人员: item 8's stem closes a quotation.
    {.subject = FinancialRegulations, .type = MultipleChoice, .chapter = 1, .section = 4, .count = 12,
     .keys = {{"BC", 1}, {"CD", 1}, {"ABC", 2}, {"ABD", 1}, {"ACD", 2}, {"ABCD", 5}},
     .keyLetters = LetterCounts{.two = 2, .three = 5, .four = 5},
     .stemEnding = "。", .analysisEnding = "。", .optionsDistinct = true, .noOuterBlanks = true,
     .lines = {{.field = Field::Analysis, .item = 3, .lines = 6}},
     .waivers = {{8, Rule::StemEnding}}},
    // 1-5 法律责任
    {.subject = FinancialRegulations, .type = MultipleChoice, .chapter = 1, .section = 5, .count = 14,
     .keys = {{"AC", 5}, {"BD", 1}, {"CD", 1}, {"ABD", 1}, {"ACD", 1}, {"ABCD", 5}},
     .keyLetters = LetterCounts{.two = 7, .three = 2, .four = 5},
     .stemEnding = "。", .analysisEnding = "。", .optionsDistinct = true, .noOuterBlanks = true},
};

} // namespace

KJ_CONTENT_ROWS(FinancialRegulationsMultipleChoiceChapter1, PracticeRowTest, kChapterOne)

namespace {

const QuestionSet* chapterOneSet(int section)
{
    return questionSet(FinancialRegulations, MultipleChoice, 1, section);
}

const QuestionRecord* itemOf(const QuestionSet* s, int index)
{
    return s && index >= 1 && index <= s->count() ? &s->items[index - 1] : nullptr;
}

std::string where(int section, int index)
{
    return QStringLiteral("1-%1 item %2").arg(section).arg(index).toStdString();
}

// The waivers lift the plain ending for two items only; each still ends in
// its own fixed way.
TEST(FinancialRegulationsMultipleChoiceChapter1, WaivedStemsEndAsTheirFormsRequire)
{
    forms::testing::resetAll();
    const QuestionRecord* gapLast = itemOf(chapterOneSet(1), 17);
    ASSERT_TRUE(gapLast);
    EXPECT_TRUE(gapLast->stem.endsWith(QStringLiteral("（）"))) << gapLast->stem.toStdString();

    const QuestionRecord* quoted = itemOf(chapterOneSet(4), 8);
    ASSERT_TRUE(quoted);
    EXPECT_TRUE(quoted->stem.endsWith(QStringLiteral("。”"))) << quoted->stem.toStdString();
    EXPECT_EQ(quoted->stem.count(u'“'), 1) << quoted->stem.toStdString();
    EXPECT_EQ(quoted->stem.count(u'”'), 1) << quoted->stem.toStdString();
    // The gap sits inside the quotation.
    EXPECT_GT(quoted->stem.indexOf(QStringLiteral("（）")), quoted->stem.indexOf(u'“')) << quoted->stem.toStdString();
}

TEST(FinancialRegulationsMultipleChoiceChapter1, MultiLineAnalysesKeepTheirNumberedLayout)
{
    forms::testing::resetAll();
    const QuestionRecord* two = itemOf(chapterOneSet(0), 4);
    ASSERT_TRUE(two);
    const QStringList a = two->analysis.split(QStringLiteral("\r\n"));
    ASSERT_EQ(a.size(), 2) << two->analysis.toStdString();
    EXPECT_TRUE(a[0].startsWith(QStringLiteral("（1）"))) << a[0].toStdString();
    EXPECT_TRUE(a[1].startsWith(QStringLiteral("（2）"))) << a[1].toStdString();

    const QuestionRecord* six = itemOf(chapterOneSet(4), 3);
    ASSERT_TRUE(six);
    const QStringList b = six->analysis.split(QStringLiteral("\r\n"));
    ASSERT_EQ(b.size(), 6) << six->analysis.toStdString();
    EXPECT_TRUE(b[0].endsWith(u'：')) << b[0].toStdString();
    for (int n = 1; n <= 4; ++n)
        EXPECT_TRUE(b[n].startsWith(QStringLiteral("（%1）").arg(n))) << b[n].toStdString();
    EXPECT_FALSE(b[5].startsWith(u'（')) << b[5].toStdString();

    // No line of either analysis is indented or empty.
    for (const QString& line : a + b) {
        EXPECT_FALSE(line.isEmpty());
        EXPECT_FALSE(line.startsWith(u' ') || line.startsWith(u'\u3000')) << line.toStdString();
    }
}

// Under the subset rule a key of one letter would be completed by a single
// tick; the bank's keys are the eleven sorted strings of two to four letters.
TEST(FinancialRegulationsMultipleChoiceChapter1, EveryKeyNeedsAtLeastTwoTicks)
{
    forms::testing::resetAll();
    const QSet<QString> allowed = {QStringLiteral("AB"),  QStringLiteral("AC"),  QStringLiteral("AD"),
                                   QStringLiteral("BC"),  QStringLiteral("BD"),  QStringLiteral("CD"),
                                   QStringLiteral("ABC"), QStringLiteral("ABD"), QStringLiteral("ACD"),
                                   QStringLiteral("BCD"), QStringLiteral("ABCD")};
    for (int section = 0; section <= 5; ++section) {
        const QuestionSet* s = chapterOneSet(section);
        ASSERT_TRUE(s) << "section " << section;
        for (const QuestionRecord& r : s->items)
            EXPECT_TRUE(allowed.contains(r.key)) << where(section, r.index) << " key " << r.key.toStdString();
    }
}

// The chapter's sets list no repeat: no question, no analysis and no set of
// options comes twice, within a set or across the chapter.
TEST(FinancialRegulationsMultipleChoiceChapter1, NoQuestionAnalysisOrOptionSetComesTwice)
{
    forms::testing::resetAll();
    QHash<QString, std::string> stems;
    QHash<QString, std::string> analyses;
    QHash<QString, std::string> optionSets;
    for (int section = 0; section <= 5; ++section) {
        const QuestionSet* s = chapterOneSet(section);
        ASSERT_TRUE(s) << "section " << section;
        for (const QuestionRecord& r : s->items) {
            const std::string at = where(section, r.index);
            QStringList options;
            for (int letter = 0; letter < 4; ++letter)
                options << r.option(letter).mid(4);
            options.sort();
            const QString optionSet = options.join(u'|');
            const QString stem = stemBody(r);
            EXPECT_FALSE(stems.contains(stem)) << at << " repeats the question of " << stems.value(stem);
            EXPECT_FALSE(analyses.contains(r.analysis)) << at << " repeats the analysis of " << analyses.value(r.analysis);
            EXPECT_FALSE(optionSets.contains(optionSet)) << at << " repeats the options of " << optionSets.value(optionSet);
            stems.insert(stem, at);
            analyses.insert(r.analysis, at);
            optionSets.insert(optionSet, at);
        }
    }
}

// Nor does a question of these sets come from another bank: not from the
// multiple-choice sets of the later chapters, not from the single-choice sets
// of the same sections (a true/false statement has no gap, so it cannot
// match). Sets not shipped are skipped.
TEST(FinancialRegulationsMultipleChoiceChapter1, NoQuestionComesFromAnotherSet)
{
    forms::testing::resetAll();
    QHash<QString, std::string> ours;
    for (int section = 0; section <= 5; ++section) {
        const QuestionSet* s = chapterOneSet(section);
        ASSERT_TRUE(s) << "section " << section;
        for (const QuestionRecord& r : s->items)
            ours.insert(stemBody(r), where(section, r.index));
    }
    auto compare = [&](QuestionType type, int chapter, int section, const char* bank) {
        const QuestionSet* other = questionSet(FinancialRegulations, type, chapter, section);
        if (!other)
            return;
        for (const QuestionRecord& r : other->items) {
            const QString stem = stemBody(r);
            EXPECT_FALSE(ours.contains(stem)) << ours.value(stem) << " repeats " << bank << " " << chapter << "-"
                                              << section << " item " << r.index;
        }
    };
    for (int chapter = 2; chapter <= 5; ++chapter) {
        for (int section = 0; section <= 5; ++section)
            compare(MultipleChoice, chapter, section, "multiple choice");
    }
    for (int section = 0; section <= 5; ++section)
        compare(SingleChoice, 1, section, "single choice");
}

} // namespace
