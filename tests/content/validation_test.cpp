// The validator on test-only documents: rows that hold, rows that a document
// breaks (each finding names the document, the item and the fault), generic
// rules on flawed documents, and the key encodings.

#include "content/rows.h"

#include "forms/testing/testing.h"

#include <functional>

using namespace content_rows;

namespace {

// Resource root of the fixtures that every row in the holding test is written to describe.
const QString kGood = QStringLiteral(":/fixtures/good");

// Puts each finding on its own indented line after a leading newline, for failure messages.
std::string show(const QStringList& findings) { return "\n  " + findings.join(QStringLiteral("\n  ")).toStdString(); }

// Whether some finding holds the text.
bool found(const QStringList& findings, const QString& text)
{
    // A substring test, unlike QStringList::contains, which PracticeRowFaultTest uses to demand
    // one whole finding. A want given here may therefore be any part of a longer finding.
    return std::any_of(findings.begin(), findings.end(), [&](const QString& f) { return f.contains(text); });
}

// Single-choice set 2-4 of the good fixtures. The key counts A 1, B 1, C 1, D 2 are the tallies of
// keySequence D, D, B, C, A, and both add up to count 5. Each fault case below changes one field
// of this row, so the row must hold unchanged, as the holding test checks first.
PracticeRow bankCardsRow()
{
    return {.subject = FinancialRegulations,
            .type = SingleChoice,
            .chapter = 2,
            .section = 4,
            .count = 5,
            .keys = {{"A", 1}, {"B", 1}, {"C", 1}, {"D", 2}},
            .keySequence = {"D", "D", "B", "C", "A"},
            .stemEnding = "。",
            .analysisEnding = "。",
            .optionsDistinct = true,
            .noOuterBlanks = true,
            .lengths = {{Field::Stem, 13, 120}, {Field::Options, 4, 84}},
            .repeats = {{.item = 4, .of = 3, .fields = {Field::Analysis}}},
            .analysisFillsGap = {1, 2}};
}

// m_good is a member, so it is constructed with the fixture object, before SetUp runs resetAll.
class ValidationTest : public ::testing::Test {
protected:
    void SetUp() override { forms::testing::resetAll(); }
    Library m_good{kGood, false};
};

TEST_F(ValidationTest, EveryGoodFixtureHoldsTheGenericRules)
{
    // Unit 9 of AccountingBasics is skipped by path. Its empty keys pass only under the
    // key-encoding waivers the unit row below gives items 62 and 67.
    for (const QString& path : m_good.documents()) {
        if (path == unitPath(AccountingBasics, 9))
            continue; // carries intended empty keys; see below
        EXPECT_TRUE(holds(checkDocument(m_good, path))) << path.toStdString();
    }
}

// Each row here states its fixture exactly, so any finding means the fixture and the row have
// drifted apart.
TEST_F(ValidationTest, RowsThatDescribeTheirDocumentsHold)
{
    EXPECT_TRUE(holds(check(m_good, bankCardsRow())));

    // Items 31 to 45 have two-line stems and four-line analyses, except item 45, whose analysis
    // has 3 lines.
    std::vector<Lines> paperLines;
    for (int i = 31; i <= 45; ++i) {
        paperLines.push_back({Field::Stem, i, 2});
        paperLines.push_back({Field::Analysis, i, i == 45 ? 3 : 4});
    }
    // The single-choice keys A 3, B 3, C 2, D 2 make 10 items, and the multiple-choice letter
    // counts 5 + 4 + 1 make another 10.
    const PaperRow paper{.subject = ComputerizedAccounting,
                         .number = 1,
                         .singleKeys = {{"A", 3}, {"B", 3}, {"C", 2}, {"D", 2}},
                         .multipleLetters = LetterCounts{.two = 5, .three = 4, .four = 1},
                         .trueFalseKeys = {{"√", 5}, {"×", 5}},
                         .lines = paperLines};
    EXPECT_TRUE(holds(check(m_good, paper)));

    // Item 61's stem has 4 lines and items 62 to 70 have 2 each. Those nine items form one case
    // group repeating a case, which 61 with its longer stem does not join.
    std::vector<Lines> unitLines{{Field::Stem, 61, 4}};
    for (int i = 62; i <= 70; ++i)
        unitLines.push_back({Field::Stem, i, 2});
    const UnitRow unit{.subject = AccountingBasics,
                       .chapter = 9,
                       .name = "财产清查",
                       .lines = unitLines,
                       .caseGroups = {{62, 63, 64, 65, 66, 67, 68, 69, 70}},
                       .expects = {{62, Field::Key, ""}, {67, Field::Analysis, "。"}},
                       .waivers = {{62, Rule::KeyEncoding}, {67, Rule::KeyEncoding}}};
    EXPECT_TRUE(holds(check(m_good, unit)));

    // Four case-analysis items with multi-letter and single-letter keys. The material has 5 lines,
    // the last being the prompt line given here with its two leading blanks.
    const PracticeRow caseSet{.subject = FinancialRegulations,
                              .type = CaseAnalysis,
                              .chapter = 1,
                              .section = 4,
                              .set = 0,
                              .count = 4,
                              .keySequence = {"ACD", "BD", "A", "A"},
                              .expects = {{4, Field::Stem, "（4）会计主管人员办理交接手续时，由（）负责监交。"}},
                              .materialLines = 5,
                              .materialLastLine = "  根据材料，回答问题："};
    EXPECT_TRUE(holds(check(m_good, caseSet)));

    // Three multiple-choice items: one key of two letters and two of four, matching count 3. Item
    // 3 repeats item 2 with no fields named.
    const PracticeRow multiple{.subject = FinancialRegulations,
                               .type = MultipleChoice,
                               .chapter = 1,
                               .section = 0,
                               .count = 3,
                               .keyLetters = LetterCounts{.two = 1, .four = 2},
                               .lines = {{Field::Analysis, 2, 4}, {Field::Analysis, 3, 4}},
                               .repeats = {{.item = 3, .of = 2}}};
    EXPECT_TRUE(holds(check(m_good, multiple)));

    // With singleLine false, stems may run 2 to 15 lines, and each analysis has exactly 1 line.
    const PracticeRow tasks{.subject = ComputerizedAccounting,
                            .type = PracticalOperation,
                            .chapter = 3,
                            .section = 4,
                            .count = 2,
                            .singleLine = false,
                            .lineRange = {{Field::Stem, 2, 15}, {Field::Analysis, 1, 1}}};
    EXPECT_TRUE(holds(check(m_good, tasks)));

    const PracticeRow trueFalse{.subject = FinancialRegulations,
                                .type = TrueFalse,
                                .chapter = 2,
                                .section = 4,
                                .count = 2,
                                .keys = {{"√", 1}, {"×", 1}},
                                .analysisRepeatsStem = {2}};
    EXPECT_TRUE(holds(check(m_good, trueFalse)));

    // Item 1 of the single-choice set and item 1 of the true/false set of 2-4 share their
    // analysis. The cross-repeat case further down shows that their stems differ.
    const CrossRepeat sameAnalysis{.a = {FinancialRegulations, SingleChoice, 2, 4},
                                   .itemA = 1,
                                   .b = {FinancialRegulations, TrueFalse, 2, 4},
                                   .itemB = 1,
                                   .fields = {Field::Analysis}};
    EXPECT_TRUE(holds(check(m_good, sameAnalysis)));

    // Calculation set 4-1-0 has a 6-line question and a 4-line answer; the fault cases below
    // change each in turn.
    EXPECT_TRUE(holds(check(m_good, CalculationRow{.chapter = 4, .section = 1, .set = 0, .questionLines = 6, .answerLines = 4})));

    // 11 lines = 2 headings + 0 + 8 items + one empty line, which the row lists as 3.
    const OutlineRow quality{.subject = AccountingBasics,
                             .chapter = 1,
                             .section = 3,
                             .lines = 11,
                             .headings = {{"  考点一：会计信息的使用者", 0}, {"  考点二：会计信息质量要求", 8}},
                             .emptyLines = {3}};
    EXPECT_TRUE(holds(check(m_good, quality)));
    // 4 headings and 9 + 4 item lines make the 17 lines, so the 1. line in the exact list counts
    // as an item of the first heading. The exact list pins only the first three lines.
    const OutlineRow vouchers{.subject = AccountingBasics,
                              .chapter = 6,
                              .section = 2,
                              .lines = 17,
                              .headings = {{"  考点一：记账凭证的种类", 9}, {"  考点二：记账凭证的基本内容", 0},
                                           {"  考点三：记账凭证的填制要求", 4}, {"  考点四：记账凭证的审核", 0}},
                              .exact = {"  考点一：记账凭证的种类", "    （一）按凭证的用途分类", "     1.专用记账凭证"}};
    EXPECT_TRUE(holds(check(m_good, vouchers)));

    const SyllabusRow syllabus{.subject = ComputerizedAccounting,
                               .chapter = 2,
                               .lines = 22,
                               .pieceLines = {13, 9},
                               .requirements = 2,
                               .sectionRuns = {23, 18},
                               .emptyLines = 10,
                               .lineTexts = {{2, "  【基本要求】"}, {7, "  【考试内容】"}}};
    EXPECT_TRUE(holds(check(m_good, syllabus)));
}

// Raising A to 2 and lowering D to 1 leaves B and C right, so exactly two findings come back. Each
// lists the items that actually carry that key: A on item 5, D on items 1 and 2. EXPECT_EQ on the
// whole list also rules out any extra finding.
TEST_F(ValidationTest, AWrongKeyDistributionIsReportedWithTheItemsThatCarryEachKey)
{
    PracticeRow row = bankCardsRow();
    row.keys = {{"A", 2}, {"B", 1}, {"C", 1}, {"D", 1}};
    const QStringList f = check(m_good, row);
    EXPECT_EQ(f, (QStringList{
                     QStringLiteral("practice/FinancialRegulations/SingleChoice/2-4.json: key \"A\": 1 item(s), the row says 2 (item 5)"),
                     QStringLiteral("practice/FinancialRegulations/SingleChoice/2-4.json: key \"D\": 2 item(s), the row says 1 (items 1, 2)"),
                 }))
        << show(f);
}

// Name becomes the parameterised test's name suffix, so it stays letters and digits only.
struct RowFault {
    const char* name;
    std::function<void(PracticeRow&)> change;
    const char* finding; // the whole finding after the document's path
};

class PracticeRowFaultTest : public ::testing::TestWithParam<RowFault> {
protected:
    void SetUp() override { forms::testing::resetAll(); }
};

// The expected finding is built as the row's path, a colon and a blank, then the case text. It
// must equal one whole entry of the list, not just part of it.
TEST_P(PracticeRowFaultTest, IsReportedPrecisely)
{
    Library good(kGood, false);
    PracticeRow row = bankCardsRow();
    // Unlike ValidationTest, this Library is built inside the test body, after SetUp has run
    // resetAll.
    GetParam().change(row);
    const QStringList f = check(good, row);
    const QString want = pathOf(row) + QStringLiteral(": ") + QString::fromUtf8(GetParam().finding);
    EXPECT_TRUE(f.contains(want)) << "wanted: " << want.toStdString() << show(f);
}

// KeySequence index 2 is item 3, whose key is B. StemLength's cap of 30 catches item 2's 37
// characters. RepeatBeyondTheSet names item 6 of a 5-item set. MissingDocument moves the row to
// section 2-5, which the good fixtures do not hold.
const RowFault kRowFaults[] = {
    {"Count", [](PracticeRow& r) { r.count = 6; }, "5 items, the row says 6"},
    {"NoCount", [](PracticeRow& r) { r.count = 0; }, "the row gives no item count"},
    {"KeySequence", [](PracticeRow& r) { r.keySequence[2] = "C"; }, "item 3: key \"B\", the row says \"C\""},
    {"KeyAbsentFromRow", [](PracticeRow& r) { r.keys = {{"A", 1}, {"B", 1}, {"D", 2}}; }, "key \"C\" is not in the row's counts (item 4)"},
    {"AnalysisDoesNotFillTheGap", [](PracticeRow& r) { r.analysisFillsGap.push_back(5); },
     "item 5: analysis \"银行卡按是否具有透支功能分为信用卡和借记卡，信用卡可以透支，借记卡不具备透支功能。\" is not the stem with option A in the gap: \"银行卡按是否具有透支功能分为信用卡和借记卡。\""},
    {"NotARepeat", [](PracticeRow& r) { r.repeats.push_back({.item = 2, .of = 1, .fields = {Field::Stem}}); },
     "item 2: stem \"发卡银行对贷记卡持卡人非现金交易享受免息还款期待遇的最长期限为（）天。\" is not a copy of item 1's \"准贷记卡的透支期限最长为（）天。\""},
    {"RepeatBeyondTheSet", [](PracticeRow& r) { r.repeats.push_back({.item = 6, .of = 1}); },
     "the row's repeat names item 6 of item 1, but the set has 5 items"},
    {"StemLength", [](PracticeRow& r) { r.lengths = {{Field::Stem, 13, 30}}; }, "item 2: stem has 37 characters, outside 13 to 30"},
    {"StemEnding", [](PracticeRow& r) { r.stemEnding = "？"; }, "item 1: stem \"1.准贷记卡的透支期限最长为（）天。\" does not end with \"？\""},
    {"ListedLinesMissing", [](PracticeRow& r) { r.lines = {{Field::Analysis, 3, 2}}; }, "item 3: analysis has 1 line(s), the row says 2"},
    {"ExpectedText", [](PracticeRow& r) { r.expects = {{1, Field::OptionA, "(A) 16"}}; }, "item 1: option A \"(A) 15\", the row says \"(A) 16\""},
    {"AnotherGapForm", [](PracticeRow& r) { r.gaps = {"（ ）"}; }, "item 1: stem \"1.准贷记卡的透支期限最长为（）天。\" holds 0 answer gaps, not one"},
    {"MissingDocument", [](PracticeRow& r) { r.section = 5; }, "the document is missing"},
};

// Each instance is named after its case, e.g.
// Content/PracticeRowFaultTest.IsReportedPrecisely/StemLength.
INSTANTIATE_TEST_SUITE_P(Content, PracticeRowFaultTest, ::testing::ValuesIn(kRowFaults),
                         [](const auto& info) { return std::string(info.param.name); });

// Each case runs its check while the array is built, so the paper row is checked three times.
// Every want must be a substring of some finding.
TEST_F(ValidationTest, OtherRowKindsReportTheirFaults)
{
    struct Case {
        const char* name;
        QStringList findings;
        const char* want;
    };
    // Against the holding paper row, A rises from 3 to 4 and two-letter keys fall from 5 to 4. No
    // lines are listed, so item 31's two-line stem is reported as breaking the one-line default.
    PaperRow paper{.subject = ComputerizedAccounting, .number = 1, .singleKeys = {{"A", 4}, {"B", 2}, {"C", 2}, {"D", 2}},
                   .multipleLetters = LetterCounts{.two = 4, .three = 5, .four = 1}};
    // Items 61 and 62 cannot repeat one case line for line: 61's stem has 4 lines and 62's has 2.
    // The waivers are kept so that the group finding is not mixed with key findings.
    UnitRow unit{.subject = AccountingBasics, .chapter = 9, .singleLine = false, .caseGroups = {{61, 62}},
                 .waivers = {{62, Rule::KeyEncoding}, {67, Rule::KeyEncoding}}};
    const Case cases[] = {
        {"paper single keys", check(m_good, paper), "paper/ComputerizedAccounting/1.json: single choice: key \"A\": 3 item(s), the row says 4 (items 1, 5, 9)"},
        {"paper letters", check(m_good, paper), "paper/ComputerizedAccounting/1.json: multiple choice: keys of 2 letter(s): 5, the row says 4 (items 11, 14, 16, 17, 19)"},
        {"paper one-line texts", check(m_good, paper), "paper/ComputerizedAccounting/1.json: item 31: stem has 2 lines, but the row lists it as one line"},
        {"unit case group", check(m_good, unit), "unit/AccountingBasics/9.json: item 62: stem does not repeat the case of item 61 line for line"},
        {"unit without its waivers", check(m_good, UnitRow{.subject = AccountingBasics, .chapter = 9, .singleLine = false}),
         "unit/AccountingBasics/9.json: item 67: key \"\" is not one to four letters in alphabetical order"},
        {"calculation lines", check(m_good, CalculationRow{.chapter = 4, .section = 1, .set = 0, .questionLines = 7, .answerLines = 4}),
         "calculation/AccountingBasics/4-1-0.json: question has 6 lines, the row says 7"},
        {"calculation repeat", check(m_good, CalculationRow{.chapter = 4, .section = 1, .set = 0, .questionLines = 6, .answerLines = 4, .sameQuestionAs = 1}),
         "calculation/AccountingBasics/4-1-0.json: set 1, whose question this one repeats, is missing"},
        {"outline empty lines", check(m_good, OutlineRow{.subject = AccountingBasics, .chapter = 1, .section = 3, .lines = 11, .emptyLines = {4}}),
         "outline/AccountingBasics/1-3.json: empty lines at [3], the row says [4]"},
        {"outline items under a heading",
         check(m_good, OutlineRow{.subject = AccountingBasics, .chapter = 1, .section = 3, .lines = 11,
                                  .headings = {{"  考点一：会计信息的使用者", 0}, {"  考点二：会计信息质量要求", 7}}, .emptyLines = {3}}),
         "outline/AccountingBasics/1-3.json: heading 2 \"  考点二：会计信息质量要求\" has 8 item line(s), the row says 7"},
        {"outline exact line",
         check(m_good, OutlineRow{.subject = AccountingBasics, .chapter = 6, .section = 2, .lines = 17, .exact = {"  考点一：记账凭证的种类", "   （一）按凭证的用途分类"}}),
         "outline/AccountingBasics/6-2.json: line 2 \"    （一）按凭证的用途分类\", the row says \"   （一）按凭证的用途分类\""},
        {"syllabus runs", check(m_good, SyllabusRow{.subject = ComputerizedAccounting, .chapter = 2, .lines = 22, .pieceLines = {13, 9}, .sectionRuns = {23, 20}}),
         "syllabus/ComputerizedAccounting/2.json: section titles after [23, 18] blanks, the row says [23, 20]"},
        {"syllabus pieces", check(m_good, SyllabusRow{.subject = ComputerizedAccounting, .chapter = 2, .lines = 22, .pieceLines = {12, 10}}),
         "syllabus/ComputerizedAccounting/2.json: piece 1 has 13 lines, the row says 12"},
        {"syllabus spacing", check(m_good, SyllabusRow{.subject = ComputerizedAccounting, .chapter = 2, .lines = 22, .pieceLines = {13, 9}, .requirements = 2, .requirementsSpaced = true}),
         "syllabus/ComputerizedAccounting/2.json: requirement line 4 is not followed by an empty line"},
        {"cross repeat", check(m_good, CrossRepeat{.a = {FinancialRegulations, SingleChoice, 2, 4}, .itemA = 1, .b = {FinancialRegulations, TrueFalse, 2, 4}, .itemB = 1, .fields = {Field::Stem}}),
         "practice/FinancialRegulations/SingleChoice/2-4.json item 1 and practice/FinancialRegulations/TrueFalse/2-4.json item 1: stem differs"},
    };
    for (const Case& c : cases)
        EXPECT_TRUE(found(c.findings, QString::fromUtf8(c.want))) << c.name << ": wanted " << c.want << show(c.findings);
}

// The flawed 1-0 has bad keys on items 1 and 2 and an unnumbered stem on item 3. The waivers drop
// only the findings of items 1 and 3, while item 2's key finding still appears.
TEST_F(ValidationTest, ARowLiftsAGenericRuleOnlyForTheItemItNames)
{
    Library flawed(QStringLiteral(":/fixtures/flawed"), false);
    PracticeRow row{.subject = FinancialRegulations, .type = MultipleChoice, .chapter = 1, .section = 0, .count = 4,
                    .waivers = {{3, Rule::StemNumber}, {1, Rule::KeyEncoding}}};
    const QStringList f = check(flawed, row);
    EXPECT_FALSE(found(f, QStringLiteral("item 3: stem"))) << show(f);
    EXPECT_FALSE(found(f, QStringLiteral("item 1: key"))) << show(f);
    EXPECT_TRUE(found(f, QStringLiteral("item 2: key \"A\" is not two to four letters in alphabetical order"))) << show(f);
}

// An unreadable document yields exactly one finding, headed "cannot be read", that names item 1's
// options rather than any per-rule finding.
TEST_F(ValidationTest, ARowOnAnUnreadableDocumentSaysWhy)
{
    Library bad(QStringLiteral(":/fixtures/bad"), false);
    const QStringList f = check(bad, PracticeRow{.subject = FinancialRegulations, .type = SingleChoice, .chapter = 1, .section = 3, .count = 1});
    ASSERT_EQ(f.size(), 1) << show(f);
    EXPECT_TRUE(f[0].startsWith(QStringLiteral("practice/FinancialRegulations/SingleChoice/1-3.json: cannot be read: item 1: options"))) << show(f);
}

struct GenericFault {
    const char* path;
    // Matched with the path and ": " before each entry, so an entry must begin where the path part
    // of a finding ends.
    std::vector<const char*> findings; // each is part of some finding
    // Matched anywhere, with no path prefix, so these texts must appear in no finding at all.
    std::vector<const char*> absent = {}; // no finding holds these
};

class GenericRuleTest : public ::testing::TestWithParam<GenericFault> {
protected:
    void SetUp() override { forms::testing::resetAll(); }
};

// The same document runs through checkDocument alone, with no row, so only the generic rules
// apply.
TEST_P(GenericRuleTest, FlawedDocumentsAreReportedItemByItem)
{
    Library flawed(QStringLiteral(":/fixtures/flawed"), false);
    const QString path = QString::fromUtf8(GetParam().path);
    const QStringList f = checkDocument(flawed, path);
    for (const char* want : GetParam().findings)
        EXPECT_TRUE(found(f, path + QStringLiteral(": ") + QString::fromUtf8(want))) << "wanted: " << want << show(f);
    for (const char* not_ : GetParam().absent)
        EXPECT_FALSE(found(f, QString::fromUtf8(not_))) << "unwanted: " << not_ << show(f);
}

// In 1-0, item 4 lacks its analysis while its key must raise nothing. The paper entry expects
// nothing about items 70 and 66, and the unit entry shows item 62's empty key reported when no row
// waives it.
const GenericFault kGenericFaults[] = {
    {"practice/FinancialRegulations/MultipleChoice/1-0.json",
     {"item 1: key \"BA\" is not two to four letters in alphabetical order",
      "item 2: key \"A\" is not two to four letters in alphabetical order",
      "item 3: stem \"属于国家统一的会计制度的有（）。\" does not open with \"3.\"",
      "item 3: option C \"(C)丙\" does not open with \"(C) \"",
      "item 4: no analysis"},
     {"item 4: key"}},
    {"practice/FinancialRegulations/TrueFalse/9-0.json",
     {"chapter 9 is not a chapter of FinancialRegulations",
      "item 1: options given, but TrueFalse items write none",
      "item 1: analysis is empty"}},
    {"practice/FinancialRegulations/CaseAnalysis/2-3-0.json",
     {"material line 2 \"根据以上资料，回答以下问题：\" does not begin with two blanks",
      "item 1: stem \"1.下列说法正确的有（）。\" does not open with \"（1）\""}},
    {"paper/AccountingBasics/1.json",
     {"item 62: key \"12,345\" is not an amount in digits",
      "item 67: key \"贷银行存款100借管理费用100\" is not an entry string of 2 to 6 lines, each entry debits first",
      "item 3: option B \"B.乙3\" carries a letter; the page adds it",
      "item 63: analyses written, but the paper writes analyses 1 to 62 only",
      "item 11: no keys; the paper writes keys 1 to 70"},
     {"item 70:", "item 66:"}},
    {"unit/AccountingBasics/9.json",
     {"unit name \"财产清查表\", but chapter 9 is \"财产清查\"",
      "69 items; a unit bank has 70",
      "item 5: key \"E\" is not one letter A to D",
      "item 45: options given, but true/false items 41 to 60 write none",
      "item 11: option A \"A.选项甲11\" carries a letter; the page adds it",
      "item 62: key \"\" is not one to four letters in alphabetical order"}},
    {"outline/FinancialRegulations/1-0.json",
     {"line 2 \"  考点三：会计法律制度的构成\" is heading 2, not 考点三",
      "line 3 \"随便写的一行\" is neither a heading, an item line nor empty"}},
    {"syllabus/FinancialRegulations/1.json",
     {"line 1 \"  【基本要求】\" is not empty", "line 2 is not the mark 【基本要求】", "the text ends with a line break"}},
};

// Test names allow only letters, digits and underscores, so every other byte of the path becomes
// _, e.g. unit_AccountingBasics_9_json. The unsigned char cast keeps isalnum defined for bytes
// above 127, which UTF-8 paths can hold.
INSTANTIATE_TEST_SUITE_P(Content, GenericRuleTest, ::testing::ValuesIn(kGenericFaults), [](const auto& info) {
    std::string n = info.param.path;
    for (char& c : n) {
        if (!std::isalnum(static_cast<unsigned char>(c)))
            c = '_';
    }
    return n;
});

// isSortedLetters takes the key and a length range. Letters must be uppercase and strictly rising
// (BA and AAB fail, as do a lowercase pair and a blank), and their count must lie between min and
// max. So A fails at 2 to 4 but passes at 1 to 4, ABCDE fails at 2 to 4, and the empty key fails
// even at 1 to 4.
TEST(ContentKeyEncodings, AcceptExactlyTheFormsTheAnswerChecksCompose)
{
    forms::testing::resetAll();
    struct Sorted {
        const char* key;
        int min, max;
        bool ok;
    };
    const Sorted sorted[] = {
        {"AB", 2, 4, true}, {"ABCD", 2, 4, true}, {"BD", 2, 4, true}, {"BA", 2, 4, false}, {"AAB", 2, 4, false},
        {"ABCDE", 2, 4, false}, {"A", 2, 4, false}, {"A", 1, 4, true}, {"", 1, 4, false}, {"ab", 2, 4, false}, {"A B", 2, 4, false},
    };
    for (const Sorted& s : sorted)
        EXPECT_EQ(isSortedLetters(QString::fromUtf8(s.key), s.min, s.max), s.ok) << s.key;
    // Single keys run A to D in uppercase only. True/false keys are √ and ×, not look-alike ASCII
    // x or V.
    EXPECT_TRUE(isSingleLetter(QStringLiteral("D")));
    EXPECT_FALSE(isSingleLetter(QStringLiteral("E")));
    EXPECT_FALSE(isSingleLetter(QStringLiteral("a")));
    EXPECT_TRUE(isTrueFalse(QStringLiteral("√")));
    EXPECT_TRUE(isTrueFalse(QStringLiteral("×")));
    EXPECT_FALSE(isTrueFalse(QStringLiteral("x")));
    EXPECT_FALSE(isTrueFalse(QStringLiteral("V")));

    // Amounts are plain digits with an optional decimal part. The decimal part may not be empty or
    // end in 0, and separators, signs and units are all rejected.
    const std::pair<const char*, bool> amounts[] = {
        {"12345", true}, {"4.5", true}, {"0.25", true}, {"4.50", false}, {"4.", false},
        {"1,000", false}, {"1 000", false}, {"-5", false}, {"100元", false}, {"", false},
    };
    for (const auto& [a, ok] : amounts)
        EXPECT_EQ(isAmount(QString::fromUtf8(a)), ok) << a;

    // entryLineCount returns the number of debit and credit parts, or 0 when the string is not a
    // whole run of entries each debiting first. 借原材料40500借进项税额6800贷应付账款47300 gives 3 because one
    // entry may debit twice before its credit. Amounts inside follow the amount rule, so 4.50
    // turns the whole string into 0.
    const std::pair<const char*, int> entries[] = {
        {"借原材料40500借进项税额6800贷应付账款47300", 3},
        {"借管理费用4.5贷累计折旧4.5", 2},
        {"借短期借款50000贷银行存款50000", 2}, // the account name holds 借
        {"借银行存款100贷短期借款100", 2},
        {"贷银行存款100借管理费用100", 0},     // a credit first
        {"借在建工程3贷原材料3借固定资产3贷在建工程3", 4}, // two entries, each debits first
        {"借在建工程3贷原材料3借固定资产3", 0}, // an entry without its credit
        {"借管理费用100", 0},                  // no credit
        {"借管理费用4.50贷累计折旧4.5", 0},    // a trailing zero
        {"借管理费用 100贷银行存款100", 0},    // a blank between the parts
        {"", 0},
    };
    for (const auto& [e, lines] : entries)
        EXPECT_EQ(entryLineCount(QString::fromUtf8(e)), lines) << e;

    // 10 to 19 drop the leading 一 (十, 十一, 十九), while 20 and above keep the tens digit (二十, 二十二).
    // The item numbering test compares outline markers against these strings.
    const std::pair<int, const char*> numbers[] = {{1, "一"}, {9, "九"}, {10, "十"}, {11, "十一"}, {19, "十九"}, {20, "二十"}, {22, "二十二"}, {99, "九十九"}};
    for (const auto& [n, s] : numbers)
        EXPECT_EQ(chineseNumber(n), QString::fromUtf8(s)) << n;
}

} // namespace
