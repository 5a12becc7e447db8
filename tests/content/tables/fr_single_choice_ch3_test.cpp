// The single-choice sets of the tax chapter (3-0, 3-1, 3-2) and of the ethics
// section 5-1, whose items 20 to 35 are the tax-administration items 20 to 35
// of 3-2 word for word. One row per set, the copies as cross rows, then the
// shapes the rows cannot state.

#include "content/rows.h"

#include "forms/testing/testing.h"

#include <set>
#include <utility>

using namespace content_rows;

namespace {

const std::vector<Bounds>& kLengths = regulationsLengths(QuestionType::SingleChoice, 3);

const PracticeKey kTaxAdministration = {.subject = FinancialRegulations, .type = SingleChoice, .chapter = 3, .section = 2};
const PracticeKey kEthicsNorms = {.subject = FinancialRegulations, .type = SingleChoice, .chapter = 5, .section = 1};

} // namespace

const std::vector<PracticeRow> kFrSingleChoiceCh3 = {
    // 3-0 税收概述
    {.subject = FinancialRegulations, .type = SingleChoice, .chapter = 3, .section = 0, .count = 14,
     .keys = {{"A", 2}, {"B", 6}, {"C", 3}, {"D", 3}},
     .stemEnding = "。", .analysisEnding = "。", .optionsDistinct = true, .noOuterBlanks = true,
     .lengths = kLengths,
     .analysisFillsGap = {2},
     .expects = {{5, Field::Stem, "5.我国企业所得税适用的税率属于（）。"},
                 {5, Field::OptionA, "(A) 比例税率"},
                 {5, Field::OptionB, "(B) 超额累进税率"},
                 {5, Field::OptionC, "(C) 定额税率"},
                 {5, Field::OptionD, "(D) 超率累进税率"},
                 {5, Field::Key, "A"},
                 {5, Field::Analysis, "我国企业所得税实行25%的比例税率。"}}},
    // 3-1 主要税种: the one text of these chapters with several lines.
    {.subject = FinancialRegulations, .type = SingleChoice, .chapter = 3, .section = 1, .count = 37,
     .keys = {{"A", 8}, {"B", 12}, {"C", 9}, {"D", 8}},
     .stemEnding = "。", .analysisEnding = "。", .optionsDistinct = true, .noOuterBlanks = true,
     .lines = {{.field = Field::Analysis, .item = 10, .lines = 4}},
     .lengths = kLengths,
     .analysisFillsGap = {3, 9},
     .expects = {{2, Field::Key, "B"}}},
    // 3-2 税收征收管理
    {.subject = FinancialRegulations, .type = SingleChoice, .chapter = 3, .section = 2, .count = 35,
     .keys = {{"A", 6}, {"B", 12}, {"C", 8}, {"D", 9}},
     .stemEnding = "。", .analysisEnding = "。", .optionsDistinct = true, .noOuterBlanks = true,
     .lengths = kLengths,
     .repeats = {{.item = 18, .of = 4, .fields = {Field::Options, Field::Key}},
                 {.item = 27, .of = 16, .fields = {Field::Options, Field::Key}},
                 {.item = 24, .of = 17, .fields = {Field::Analysis}}},
     .analysisFillsGap = {10, 15, 32},
     .expects = {{4, Field::Key, "D"}, {16, Field::Key, "B"}, {26, Field::Key, "A"}, {30, Field::Key, "B"}}},
    // 5-1 会计职业道德规范的主要内容
    {.subject = FinancialRegulations, .type = SingleChoice, .chapter = 5, .section = 1, .count = 35,
     .keys = {{"A", 9}, {"B", 13}, {"C", 6}, {"D", 7}},
     .stemEnding = "。", .analysisEnding = "。", .optionsDistinct = true, .noOuterBlanks = true,
     .lengths = kLengths,
     .analysisFillsGap = {6, 32},
     .expects = {{26, Field::Key, "A"}, {27, Field::Key, "B"}, {30, Field::Key, "B"}}},
};
KJ_CONTENT_ROWS(FrSingleChoiceCh3, PracticeRowTest, kFrSingleChoiceCh3)

namespace {

std::vector<CrossRepeat> ethicsCopies()
{
    std::vector<CrossRepeat> rows;
    for (int i = 20; i <= 35; ++i)
        rows.push_back({.a = kTaxAdministration, .itemA = i, .b = kEthicsNorms, .itemB = i});
    // The look-alikes of 3-2 reach into 5-1 through the copied block.
    rows.push_back({.a = kTaxAdministration, .itemA = 16, .b = kEthicsNorms, .itemB = 27,
                    .fields = {Field::Options, Field::Key}});
    rows.push_back({.a = kTaxAdministration, .itemA = 17, .b = kEthicsNorms, .itemB = 24,
                    .fields = {Field::Analysis}});
    return rows;
}

} // namespace

const std::vector<CrossRepeat> kFrSingleChoiceCh3Copies = ethicsCopies();
KJ_CONTENT_CROSS_ROWS(FrSingleChoiceCh3Copies, kFrSingleChoiceCh3Copies)

namespace {

const QuestionSet* singleChoice(int chapter, int section)
{
    return questionSet(FinancialRegulations, SingleChoice, chapter, section);
}

// The rows count the lines; the lead-in and the numbered points are the form.
TEST(FrSingleChoiceCh3, MultiLineAnalysisIsALeadInAndThreeNumberedPoints)
{
    forms::testing::resetAll();
    const QuestionSet* s = singleChoice(3, 1);
    ASSERT_NE(s, nullptr);
    ASSERT_GE(s->items.size(), 10);
    const QStringList lines = s->items[9].analysis.split(QStringLiteral("\r\n"));
    ASSERT_EQ(lines.size(), 4);
    EXPECT_TRUE(lines[0].endsWith(QStringLiteral("："))) << lines[0].toStdString();
    const char* marks[] = {"（1）", "（2）", "（3）"};
    for (int n = 0; n < 3; ++n) {
        EXPECT_TRUE(lines[n + 1].startsWith(QString::fromUtf8(marks[n]))) << lines[n + 1].toStdString();
        EXPECT_GT(lines[n + 1].size(), 3) << "point " << n + 1 << " has no text";
    }
    for (const QString& l : lines)
        EXPECT_FALSE(l.contains(u'\r') || l.contains(u'\n'));
}

// The cross rows compare stems without their numbers; the copies keep the
// number too, and the first nineteen items are the ethics set's own.
TEST(FrSingleChoiceCh3, EthicsSetCopiesWholeStemsAndOwnsItsFirstNineteen)
{
    forms::testing::resetAll();
    const QuestionSet* tax = singleChoice(3, 2);
    const QuestionSet* ethics = singleChoice(5, 1);
    ASSERT_NE(tax, nullptr);
    ASSERT_NE(ethics, nullptr);
    ASSERT_EQ(tax->items.size(), 35);
    ASSERT_EQ(ethics->items.size(), 35);
    for (int i = 20; i <= 35; ++i)
        EXPECT_EQ(ethics->items[i - 1].stem.toStdString(), tax->items[i - 1].stem.toStdString());
    std::set<QString> taxStems;
    for (const QuestionRecord& r : tax->items)
        taxStems.insert(stemBody(r));
    for (int i = 1; i <= 19; ++i)
        EXPECT_EQ(taxStems.count(stemBody(ethics->items[i - 1])), 0u) << "5-1 item " << i << " is a tax item";
}

// Look-alikes ask the same thing in other words: a stem copied by mistake
// would pass every row, since the rows compare only what must be equal.
TEST(FrSingleChoiceCh3, LookAlikesAreWordedAnew)
{
    forms::testing::resetAll();
    const QuestionSet* s = singleChoice(3, 2);
    ASSERT_NE(s, nullptr);
    ASSERT_EQ(s->items.size(), 35);
    const std::pair<int, int> pairs[] = {{4, 18}, {16, 27}, {26, 30}, {17, 24}};
    for (const auto& [a, b] : pairs)
        EXPECT_NE(stemBody(s->items[a - 1]), stemBody(s->items[b - 1])) << "items " << a << " and " << b;
    // 26 and 30 give the same rate in other forms: no option text is shared.
    for (int x = 0; x < 4; ++x) {
        for (int y = 0; y < 4; ++y)
            EXPECT_NE(s->items[25].option(x).mid(4), s->items[29].option(y).mid(4)) << "options " << x << ", " << y;
    }
}

// No set asks one question twice, nor explains two the same way, beyond the
// pairs the rows list.
TEST(FrSingleChoiceCh3, NoUnlistedDuplicatesWithinASet)
{
    forms::testing::resetAll();
    struct Case {
        int chapter;
        int section;
        std::set<std::pair<int, int>> sameAnalysis;
    };
    const Case cases[] = {{3, 0, {}}, {3, 1, {}}, {3, 2, {{17, 24}}}, {5, 1, {}}};
    for (const Case& c : cases) {
        const QuestionSet* s = singleChoice(c.chapter, c.section);
        ASSERT_NE(s, nullptr) << c.chapter << "-" << c.section;
        for (qsizetype a = 0; a < s->items.size(); ++a) {
            for (qsizetype b = a + 1; b < s->items.size(); ++b) {
                const QuestionRecord& x = s->items[a];
                const QuestionRecord& y = s->items[b];
                EXPECT_NE(stemBody(x), stemBody(y)) << c.chapter << "-" << c.section << " items " << x.index << " and " << y.index;
                if (!c.sameAnalysis.count({x.index, y.index})) {
                    EXPECT_NE(x.analysis, y.analysis) << c.chapter << "-" << c.section << " items " << x.index << " and " << y.index;
                }
            }
        }
    }
}

} // namespace
