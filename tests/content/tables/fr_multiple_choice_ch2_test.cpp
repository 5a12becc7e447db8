// The multiple-choice practice sets of chapter 2 "结算法律制度": one row per
// section, then what the rows cannot state: the shape of the one listed-item
// analysis, that no key names a single option, that option texts behind their
// prefixes are real, and that no item is written twice beyond the two listed
// repeats (within the chapter or against any other multiple-choice set).

#include "content/rows.h"

#include "forms/testing/testing.h"

#include <QHash>
#include <QSet>

#include <string>

using namespace content_rows;

namespace {

// Every item of the chapter is a plain one-line item unless its row says
// otherwise; the display needs no size bounds beyond that.
PracticeRow chapterTwoRow(int section, int count, std::vector<KeyCount> keys, LetterCounts letters)
{
    return {.subject = FinancialRegulations, .type = MultipleChoice, .chapter = 2, .section = section, .count = count,
            .keys = std::move(keys), .keyLetters = letters,
            .stemEnding = "。", .analysisEnding = "。", .optionsDistinct = true, .noOuterBlanks = true};
}

std::vector<PracticeRow> chapterTwoRows()
{
    std::vector<PracticeRow> rows;
    // 2-0 现金结算
    rows.push_back(chapterTwoRow(0, 7, {{"BC", 1}, {"ACD", 1}, {"ABCD", 5}}, {.two = 1, .three = 1, .four = 5}));
    // 2-1 支付结算概述
    rows.push_back(chapterTwoRow(1, 15, {{"BC", 1}, {"BD", 1}, {"CD", 1}, {"ABC", 3}, {"ABD", 2}, {"BCD", 1}, {"ABCD", 6}},
                                 {.two = 3, .three = 6, .four = 6}));
    // 2-2 银行结算账户: item 6 repeats item 4; item 5's analysis is a lead-in,
    // four numbered cases and a closing line indented by one blank.
    PracticeRow accounts = chapterTwoRow(2, 28,
                                         {{"AB", 2}, {"AC", 3}, {"BD", 2}, {"ABC", 3}, {"ABD", 4}, {"ACD", 2}, {"BCD", 1}, {"ABCD", 11}},
                                         {.two = 7, .three = 10, .four = 11});
    accounts.lines = {{.field = Field::Analysis, .item = 5, .lines = 6}};
    accounts.repeats = {{.item = 6, .of = 4}};
    accounts.expects = {{4, Field::Key, "AB"}, {6, Field::Key, "AB"}};
    rows.push_back(accounts);
    // 2-3 票据结算方式
    rows.push_back(chapterTwoRow(3, 31,
                                 {{"AC", 1}, {"AD", 1}, {"BC", 2}, {"BD", 1}, {"ABC", 5}, {"ABD", 2}, {"ACD", 4}, {"BCD", 2}, {"ABCD", 13}},
                                 {.two = 5, .three = 13, .four = 13}));
    // 2-4 银行卡
    rows.push_back(chapterTwoRow(4, 7, {{"AB", 2}, {"BD", 2}, {"ABD", 2}, {"ABCD", 1}}, {.two = 4, .three = 2, .four = 1}));
    // 2-5 其他结算方式: item 6 repeats item 5.
    PracticeRow others = chapterTwoRow(5, 8, {{"AD", 2}, {"BC", 2}, {"ACD", 1}, {"ABCD", 3}}, {.two = 4, .three = 1, .four = 3});
    others.repeats = {{.item = 6, .of = 5}};
    others.expects = {{5, Field::Key, "AD"}, {6, Field::Key, "AD"}};
    rows.push_back(others);
    return rows;
}

const std::vector<PracticeRow> kChapterTwo = chapterTwoRows();

} // namespace

KJ_CONTENT_ROWS(FinancialRegulationsMultipleChoiceChapter2, PracticeRowTest, kChapterTwo)

namespace {

const QuestionSet* chapterTwoSet(int section)
{
    return questionSet(FinancialRegulations, MultipleChoice, 2, section);
}

std::string where(int chapter, int section, int item)
{
    return std::to_string(chapter) + "-" + std::to_string(section) + " item " + std::to_string(item);
}

// The listed repeats: (section, later item, earlier item).
struct ListedRepeat {
    int section = 0;
    int item = 0;
    int of = 0;
};
const ListedRepeat kListedRepeats[] = {{2, 6, 4}, {5, 6, 5}};

bool isListedRepeat(int section, int a, int b)
{
    for (const ListedRepeat& r : kListedRepeats) {
        if (r.section == section && ((r.item == a && r.of == b) || (r.item == b && r.of == a)))
            return true;
    }
    return false;
}

TEST(FinancialRegulationsMultipleChoiceChapter2, NumberedAnalysisHasItsLeadInCasesAndOneBlankClosingLine)
{
    forms::testing::resetAll();
    const QuestionSet* s = chapterTwoSet(2);
    ASSERT_TRUE(s && s->count() >= 5);
    const QStringList lines = s->items[4].analysis.split(QStringLiteral("\r\n"));
    ASSERT_EQ(lines.size(), 6) << s->items[4].analysis.toStdString();
    EXPECT_TRUE(lines[0].endsWith(u'：')) << lines[0].toStdString();
    for (int n = 1; n <= 4; ++n)
        EXPECT_TRUE(lines[n].startsWith(QStringLiteral("（%1）").arg(n))) << lines[n].toStdString();
    // Exactly one ASCII blank: an ideographic space or a second blank would
    // show as a different indent.
    EXPECT_TRUE(lines[5].startsWith(u' ')) << lines[5].toStdString();
    EXPECT_FALSE(lines[5].size() > 1 && (lines[5][1] == u' ' || lines[5][1] == u'\u3000')) << lines[5].toStdString();
    EXPECT_TRUE(lines[5].endsWith(u'。')) << lines[5].toStdString();
    // No stray break inside a line, no empty line.
    for (const QString& l : lines) {
        EXPECT_FALSE(l.trimmed().isEmpty());
        EXPECT_FALSE(l.contains(u'\r') || l.contains(u'\n'));
    }
}

// A single tick must never complete an item, and every key must be one the
// answer check compares literally.
TEST(FinancialRegulationsMultipleChoiceChapter2, EveryKeyIsOneOfTheElevenSortedStrings)
{
    forms::testing::resetAll();
    const QSet<QString> allowed = {QStringLiteral("AB"), QStringLiteral("AC"), QStringLiteral("AD"), QStringLiteral("BC"),
                                   QStringLiteral("BD"), QStringLiteral("CD"), QStringLiteral("ABC"), QStringLiteral("ABD"),
                                   QStringLiteral("ACD"), QStringLiteral("BCD"), QStringLiteral("ABCD")};
    for (int section = 0; section <= 5; ++section) {
        const QuestionSet* s = chapterTwoSet(section);
        ASSERT_TRUE(s) << "2-" << section << " is missing";
        for (const QuestionRecord& r : s->items)
            EXPECT_TRUE(allowed.contains(r.key)) << where(2, section, r.index) << ": key \"" << r.key.toStdString() << "\"";
    }
}

// The prefix rule passes "(A) " alone or "(A)  text"; a user would see an
// empty or oddly indented check box caption.
TEST(FinancialRegulationsMultipleChoiceChapter2, OptionTextsBehindThePrefixesAreFourDistinctRealTexts)
{
    forms::testing::resetAll();
    for (int section = 0; section <= 5; ++section) {
        const QuestionSet* s = chapterTwoSet(section);
        ASSERT_TRUE(s) << "2-" << section << " is missing";
        for (const QuestionRecord& r : s->items) {
            QSet<QString> texts;
            for (int letter = 0; letter < 4; ++letter) {
                const QString text = r.option(letter).mid(4);
                EXPECT_FALSE(text.isEmpty()) << where(2, section, r.index) << " option " << char('A' + letter);
                EXPECT_FALSE(text.startsWith(u' ') || text.startsWith(u'\u3000'))
                    << where(2, section, r.index) << " option " << char('A' + letter);
                texts.insert(text);
            }
            EXPECT_EQ(texts.size(), 4) << where(2, section, r.index);
        }
    }
}

// Only the two listed pairs may share a question or an analysis; anything
// else that matches is an item written twice by mistake.
TEST(FinancialRegulationsMultipleChoiceChapter2, NoQuestionOrAnalysisComesTwiceBeyondTheListedRepeats)
{
    forms::testing::resetAll();
    struct Seen {
        int section = 0;
        int item = 0;
    };
    QHash<QString, Seen> stems;
    QHash<QString, Seen> analyses;
    for (int section = 0; section <= 5; ++section) {
        const QuestionSet* s = chapterTwoSet(section);
        ASSERT_TRUE(s) << "2-" << section << " is missing";
        for (const QuestionRecord& r : s->items) {
            const QString stem = stemBody(r);
            if (stems.contains(stem)) {
                const Seen first = stems.value(stem);
                EXPECT_TRUE(first.section == section && isListedRepeat(section, first.item, r.index))
                    << where(2, section, r.index) << " repeats the question of " << where(2, first.section, first.item);
            } else {
                stems.insert(stem, {section, r.index});
            }
            if (analyses.contains(r.analysis)) {
                const Seen first = analyses.value(r.analysis);
                EXPECT_TRUE(first.section == section && isListedRepeat(section, first.item, r.index))
                    << where(2, section, r.index) << " repeats the analysis of " << where(2, first.section, first.item);
            } else {
                analyses.insert(r.analysis, {section, r.index});
            }
        }
    }
}

// No item of the chapter repeats a question of another chapter's
// multiple-choice sets; sets not shipped yet are simply skipped.
TEST(FinancialRegulationsMultipleChoiceChapter2, NoQuestionRepeatsAnotherChaptersSet)
{
    forms::testing::resetAll();
    QHash<QString, int> ours;
    for (int section = 0; section <= 5; ++section) {
        const QuestionSet* s = chapterTwoSet(section);
        ASSERT_TRUE(s) << "2-" << section << " is missing";
        for (const QuestionRecord& r : s->items)
            ours.insert(stemBody(r), section * 100 + r.index);
    }
    for (int chapter = 1; chapter <= 5; ++chapter) {
        if (chapter == 2)
            continue;
        for (int section = 0; section <= 5; ++section) {
            const QuestionSet* s = questionSet(FinancialRegulations, MultipleChoice, chapter, section);
            if (!s)
                continue;
            for (const QuestionRecord& r : s->items) {
                const auto it = ours.constFind(stemBody(r));
                EXPECT_TRUE(it == ours.constEnd()) << where(chapter, section, r.index) << " repeats "
                                                   << (it == ours.constEnd() ? std::string() : where(2, *it / 100, *it % 100));
            }
        }
    }
}

} // namespace
