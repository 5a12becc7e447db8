// The content API on test-only documents (tests/content/fixtures/): typed
// lookups, the joining of lines, kept blanks, absent and faulty documents.

#include "content/content.h"

#include "forms/testing/testing.h"

#include <gtest/gtest.h>

#include <cctype>

using namespace content;

namespace {

// Checks the content Library against two fixture roots: a good one, whose documents must parse
// into typed sets, and a bad one, where each document must fail with a stated reason. Lookups
// return const pointers owned by the Library. A null pointer with no entry in error(path) means
// the key is absent, while a null pointer with an error means the document is faulty. Texts stored
// as several lines are compared after joining them with CR LF, which is held in kCrLf. A
// parameterized suite pairs each bad fixture path with a fragment of its report, and a final
// cross-check keeps that table and the bad root's document list in step.
const QString kCrLf = QStringLiteral("\r\n");

// Gtest builds a fresh fixture for every TEST_F, so both libraries start with nothing parsed and
// no errors recorded. They are constructed before SetUp calls resetAll.
class ContentApiTest : public ::testing::Test {
protected:
    void SetUp() override { forms::testing::resetAll(); }
    Library m_good{QStringLiteral(":/fixtures/good"), false};
    Library m_bad{QStringLiteral(":/fixtures/bad"), false};
};

TEST_F(ContentApiTest, QuestionSetCarriesItsKeyAndItemsInOrder)
{
    const QuestionSet* s = m_good.questionSet(Subject::FinancialRegulations, QuestionType::SingleChoice, 2, 4);
    // The streamed message is printed only if the lookup fails, and it gives the parse error for
    // the document's path.
    ASSERT_NE(s, nullptr) << m_good.error(practicePath(Subject::FinancialRegulations, QuestionType::SingleChoice, 2, 4)).toStdString();
    EXPECT_EQ(s->subject, Subject::FinancialRegulations);
    EXPECT_EQ(s->type, QuestionType::SingleChoice);
    EXPECT_EQ(s->chapter, 2);
    EXPECT_EQ(s->section, 4);
    ASSERT_EQ(s->count(), 5);
    const QuestionRecord& first = s->items[0];
    EXPECT_EQ(first.index, 1);
    EXPECT_EQ(first.stem, QStringLiteral("1.准贷记卡的透支期限最长为（）天。"));
    EXPECT_EQ(first.optionA, QStringLiteral("(A) 15"));
    EXPECT_EQ(first.optionD, QStringLiteral("(D) 60"));
    // option() is zero-based, so option(3) is the fourth option, D.
    EXPECT_EQ(first.option(3), first.optionD);
    EXPECT_EQ(first.key, QStringLiteral("D"));
    EXPECT_EQ(first.analysis, QStringLiteral("准贷记卡的透支期限最长为60天。"));
    EXPECT_TRUE(first.hasStem && first.hasOptions && first.hasKey && first.hasAnalysis);
    // Item numbers are one-based and follow array order: the item at position i - 1 carries index
    // i.
    for (int i = 1; i <= s->count(); ++i)
        EXPECT_EQ(s->items[i - 1].index, i);
    // The path is relative to the library root and is built from subject, type and
    // "chapter-section".
    EXPECT_EQ(s->path, QStringLiteral("practice/FinancialRegulations/SingleChoice/2-4.json"));
}

TEST_F(ContentApiTest, LinesJoinWithCrLfAndKeepTheirBlanks)
{
    const QuestionSet* mc = m_good.questionSet(Subject::FinancialRegulations, QuestionType::MultipleChoice, 1, 0);
    ASSERT_NE(mc, nullptr);
    // The analysis lines are joined with CR LF and nothing follows the last line. The last line
    // keeps its leading blank.
    EXPECT_EQ(mc->items[1].analysis,
              QStringLiteral("会计法律制度包括：\r\n（1）会计法律，即《会计法》；\r\n（2）会计行政法规，如《总会计师条例》；\r\n"
                             " 以及国家统一的会计制度，如《企业会计准则》和《会计基础工作规范》。"));

    const QuestionSet* tasks = m_good.questionSet(Subject::ComputerizedAccounting, QuestionType::PracticalOperation, 3, 4);
    ASSERT_NE(tasks, nullptr);
    // Splitting on kCrLf must give back exactly the five stored lines, with their inner runs of
    // spaces and their leading blank untouched.
    const QStringList lines = tasks->items[0].stem.split(kCrLf);
    ASSERT_EQ(lines.size(), 5);
    EXPECT_EQ(lines[2], QStringLiteral("职员姓名   事假天数    病假天数"));
    EXPECT_EQ(lines[3], QStringLiteral(" 刘洋        2           0"));
    // Joining puts CR LF only between lines, so no stem ends with one.
    EXPECT_FALSE(tasks->items[0].stem.endsWith(kCrLf));
    // Ideographic spaces (U+3000) at the start of a line survive loading.
    EXPECT_TRUE(tasks->items[1].stem.endsWith(QStringLiteral("\r\n\u3000\u3000计算本月工资并汇总。")));

    // A drawn table: a run of 30 blanks, an ideographic space, an empty line.
    const UnitBank* unit = m_good.unitBank(Subject::AccountingBasics, 9);
    ASSERT_NE(unit, nullptr);
    // The stored empty line shows up as two CR LF pairs in a row, and the thirty leading blanks
    // are kept.
    EXPECT_EQ(unit->items[60].stem, QString(30, QLatin1Char(' ')) +
                                        QStringLiteral("盘点表\r\n\u3000库存现金  账存 1 000  实存 800\r\n\r\n第61题：下列处理正确的是（）。"));

    const Outline* o = m_good.outline(Subject::AccountingBasics, 1, 3);
    ASSERT_NE(o, nullptr);
    EXPECT_TRUE(o->text.startsWith(QStringLiteral("  考点一：会计信息的使用者\r\n  考点二：会计信息质量要求\r\n\r\n  （一）可靠性")));
    EXPECT_EQ(o->lines.size(), 11);
    // The outline keeps both forms: text is always the lines joined with CR LF.
    EXPECT_EQ(o->text, o->lines.join(kCrLf));
}

TEST_F(ContentApiTest, FieldsATypeDoesNotWriteAreAbsent)
{
    const QuestionSet* tf = m_good.questionSet(Subject::FinancialRegulations, QuestionType::TrueFalse, 2, 4);
    ASSERT_NE(tf, nullptr);
    // A true/false item writes no options, so the has-flag is false and the option texts stay
    // empty.
    EXPECT_FALSE(tf->items[0].hasOptions);
    EXPECT_TRUE(tf->items[0].optionA.isEmpty());
    EXPECT_EQ(tf->items[0].key, QStringLiteral("×"));

    const QuestionSet* tasks = m_good.questionSet(Subject::ComputerizedAccounting, QuestionType::PracticalOperation, 3, 4);
    ASSERT_NE(tasks, nullptr);
    EXPECT_FALSE(tasks->items[0].hasKey);
    EXPECT_FALSE(tasks->items[0].hasOptions);
    EXPECT_TRUE(tasks->items[0].hasAnalysis);

    // An empty key is written (it clears what an earlier set left), not absent.
    const UnitBank* unit = m_good.unitBank(Subject::AccountingBasics, 9);
    ASSERT_NE(unit, nullptr);
    // hasKey separates "written as empty" from "not written". Both give an empty key, but only
    // this item reports it as present.
    EXPECT_TRUE(unit->items[61].hasKey);
    EXPECT_TRUE(unit->items[61].key.isEmpty());
    EXPECT_FALSE(unit->items[44].hasOptions);
}

TEST_F(ContentApiTest, CaseSetsAreKeyedOnTheirSetToo)
{
    // Case-analysis sets take a further set number, which forms the last part of the path, here
    // 1-4-0.
    const QuestionSet* c = m_good.questionSet(Subject::FinancialRegulations, QuestionType::CaseAnalysis, 1, 4, 0);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->set, 0);
    EXPECT_EQ(c->count(), 4);
    const QStringList material = c->material.split(kCrLf);
    ASSERT_EQ(material.size(), 5);
    EXPECT_EQ(material.front(), QStringLiteral("  1.甲公司为一家国有企业，2014年发生了以下事项："));
    EXPECT_EQ(material.back(), QStringLiteral("  根据材料，回答问题："));
    EXPECT_EQ(c->items[3].stem, QStringLiteral("（4）会计主管人员办理交接手续时，由（）负责监交。"));
    // Set 1 of the same chapter and section has no document, so the lookup gives null.
    EXPECT_EQ(m_good.questionSet(Subject::FinancialRegulations, QuestionType::CaseAnalysis, 1, 4, 1), nullptr);
    // practicePath only builds the name and does no lookup, so it gives a path even for set 2,
    // which does not exist.
    EXPECT_EQ(practicePath(Subject::FinancialRegulations, QuestionType::CaseAnalysis, 1, 4, 2),
              QStringLiteral("practice/FinancialRegulations/CaseAnalysis/1-4-2.json"));
    // Other types have no set index: the set argument does not change the key.
    EXPECT_EQ(m_good.questionSet(Subject::FinancialRegulations, QuestionType::SingleChoice, 2, 4, 3),
              m_good.questionSet(Subject::FinancialRegulations, QuestionType::SingleChoice, 2, 4));
}

TEST_F(ContentApiTest, CalculationSetHoldsQuestionAndAnswer)
{
    const CalculationSet* c = m_good.calculationSet(Subject::AccountingBasics, 4, 1, 0);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->question.split(kCrLf).size(), 6);
    EXPECT_EQ(c->answer.split(kCrLf).size(), 4);
    EXPECT_TRUE(c->question.startsWith(QStringLiteral("1.某企业月初资产总额为500 000元")));
    // The calculation set with the last argument 1 is absent, so only set 0 exists for these
    // numbers.
    EXPECT_EQ(m_good.calculationSet(Subject::AccountingBasics, 4, 1, 1), nullptr);
}

TEST_F(ContentApiTest, PaperElementsAreThoseTheLoaderWrites)
{
    const PaperSet* p = m_good.paperSet(Subject::ComputerizedAccounting, 1);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->number, 1);
    // item() looks an element up by its number, not by its array position.
    ASSERT_NE(p->item(31), nullptr);
    EXPECT_TRUE(p->item(31)->stem.startsWith(QStringLiteral("（操作员：周主管；账套：101账套；操作日期：2014年1月1日）\r\n")));
    EXPECT_FALSE(p->item(31)->hasKey);
    EXPECT_FALSE(p->item(21)->hasOptions);
    EXPECT_EQ(p->item(21)->key, QStringLiteral("√"));
    // item() gives null for a number the paper does not hold (46) and for numbers outside its
    // numbering (0 and 71).
    EXPECT_EQ(p->item(46), nullptr);
    EXPECT_EQ(p->item(0), nullptr);
    EXPECT_EQ(p->item(71), nullptr);
}

TEST_F(ContentApiTest, PaperAndUnitLookupsByTheChoosersTextAreExact)
{
    const PaperSet* p = m_good.paperSet(Subject::ComputerizedAccounting, 1);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(paperSetName(1), QStringLiteral("全真模拟试题（第1套）"));
    // Looking a paper up by its display name from paperSetName gives the very object found by
    // number.
    EXPECT_EQ(m_good.paperSet(Subject::ComputerizedAccounting, QStringLiteral("全真模拟试题（第1套）")), p);

    const UnitBank* u = m_good.unitBank(Subject::AccountingBasics, 9);
    ASSERT_NE(u, nullptr);
    EXPECT_EQ(u->name, QStringLiteral("财产清查"));
    EXPECT_EQ(m_good.unitBank(Subject::AccountingBasics, QStringLiteral("财产清查")), u);

    // Each miss keeps a label, so a failing expectation names the case that unexpectedly matched.
    struct Miss {
        const char* what;
        bool found;
    };
    // Name lookups match exactly and within one subject. A trailing blank, half-width parentheses
    // or another subject each miss.
    const Miss misses[] = {
        {"paper name with a trailing blank", m_good.paperSet(Subject::ComputerizedAccounting, QStringLiteral("全真模拟试题（第1套） ")) != nullptr},
        {"paper name with half-width parentheses", m_good.paperSet(Subject::ComputerizedAccounting, QStringLiteral("全真模拟试题(第1套)")) != nullptr},
        {"paper of another subject", m_good.paperSet(Subject::AccountingBasics, QStringLiteral("全真模拟试题（第1套）")) != nullptr},
        {"unit name with a trailing blank", m_good.unitBank(Subject::AccountingBasics, QStringLiteral("财产清查 ")) != nullptr},
        {"unit name of another subject", m_good.unitBank(Subject::FinancialRegulations, QStringLiteral("财产清查")) != nullptr},
    };
    for (const Miss& m : misses)
        EXPECT_FALSE(m.found) << m.what;
}

TEST_F(ContentApiTest, SyllabusPiecesJoinIntoTheWholeText)
{
    const SyllabusText* s = m_good.syllabus(Subject::ComputerizedAccounting, 2);
    ASSERT_NE(s, nullptr);
    ASSERT_EQ(s->pieces.size(), 2);
    // With two pieces, text is the first piece, CR LF, then the second piece. A join adds no
    // separator at the ends.
    EXPECT_EQ(s->text, s->pieces[0] + kCrLf + s->pieces[1]);
    // A leading empty line is kept, which makes the text start with CR LF.
    EXPECT_TRUE(s->text.startsWith(QStringLiteral("\r\n  【基本要求】\r\n\r\n")));
    EXPECT_TRUE(s->pieces[0].endsWith(QStringLiteral("存储设备和输出设备。")));
    EXPECT_TRUE(s->pieces[1].startsWith(QStringLiteral("  （一）输入设备")));
    EXPECT_FALSE(s->text.endsWith(kCrLf));
}

TEST_F(ContentApiTest, AnAbsentKeyIsNoSetAndNoFault)
{
    EXPECT_EQ(m_good.questionSet(Subject::FinancialRegulations, QuestionType::SingleChoice, 2, 5), nullptr);
    // Out-of-range numbers such as chapter 0 and section -1 are treated like any other absent key:
    // null, with no error.
    EXPECT_EQ(m_good.questionSet(Subject::FinancialRegulations, QuestionType::SingleChoice, 0, -1), nullptr);
    EXPECT_EQ(m_good.paperSet(Subject::FinancialRegulations, 20), nullptr);
    EXPECT_EQ(m_good.outline(Subject::FinancialRegulations, 1, 0), nullptr);
    EXPECT_EQ(m_good.syllabus(Subject::AccountingBasics, 1), nullptr);
    EXPECT_EQ(m_good.document(QStringLiteral("nowhere.json")), nullptr);
    // An absent document records no error. This separates it from a faulty one, which gives null
    // as well.
    EXPECT_TRUE(m_good.error(practicePath(Subject::FinancialRegulations, QuestionType::SingleChoice, 2, 5)).isEmpty());
    EXPECT_TRUE(m_good.errors().isEmpty());
}

TEST_F(ContentApiTest, ADocumentIsParsedOnceAndKept)
{
    const QuestionSet* a = m_good.questionSet(Subject::FinancialRegulations, QuestionType::SingleChoice, 2, 4);
    m_good.loadAll();
    const QuestionSet* b = m_good.questionSet(Subject::FinancialRegulations, QuestionType::SingleChoice, 2, 4);
    EXPECT_NE(a, nullptr);
    // The pointers are equal because loadAll reuses the set already parsed instead of building a
    // new one.
    EXPECT_EQ(a, b);
}

TEST_F(ContentApiTest, DocumentsAreListedByKindInNaturalOrder)
{
    // Practice documents come in sorted path order.
    EXPECT_EQ(m_good.documents(Kind::Practice),
              (QStringList{QStringLiteral("practice/ComputerizedAccounting/PracticalOperation/3-4.json"),
                           QStringLiteral("practice/FinancialRegulations/CaseAnalysis/1-4-0.json"),
                           QStringLiteral("practice/FinancialRegulations/MultipleChoice/1-0.json"),
                           QStringLiteral("practice/FinancialRegulations/SingleChoice/2-4.json"),
                           QStringLiteral("practice/FinancialRegulations/TrueFalse/2-4.json")}));
    EXPECT_EQ(m_good.documents(Kind::Catalogue), QStringList{QStringLiteral("catalogue.json")});
    EXPECT_EQ(m_good.documents(Kind::Outline).size(), 2);
    // Natural order compares the numbers as numbers, so 21 comes after 3. A plain string sort
    // would give 1, 21, 3.
    EXPECT_EQ(m_bad.documents(Kind::Paper),
              (QStringList{QStringLiteral("paper/FinancialRegulations/1.json"), QStringLiteral("paper/FinancialRegulations/3.json"),
                           QStringLiteral("paper/FinancialRegulations/21.json")}));
    EXPECT_TRUE(m_bad.documents(Kind::Catalogue).isEmpty());
}

TEST_F(ContentApiTest, LoadAllCountsTheReadableDocuments)
{
    // loadAll returns how many documents parsed. In the good root that is every listed document,
    // with no errors.
    EXPECT_EQ(m_good.loadAll(), m_good.documents().size());
    EXPECT_TRUE(m_good.errors().isEmpty()) << m_good.errors().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(m_bad.loadAll(), 0);
    // Every bad document fails, and each failure adds exactly one entry to errors().
    EXPECT_EQ(m_bad.errors().size(), m_bad.documents().size());
}

// One faulty fixture: its path relative to the bad root, and a fragment its error must contain.
struct FaultRow {
    const char* path;
    const char* reason; // part of the report
};

// One row per bad fixture. EveryFaultyFixtureHasARow checks that none is missing or extra.
const FaultRow kFaults[] = {
    {"practice/FinancialRegulations/SingleChoice/1-0.json", "not valid JSON at line 8, column"},
    {"practice/FinancialRegulations/SingleChoice/1-1.json",
     "its fields make it practice/FinancialRegulations/SingleChoice/1-2.json, but it lives at practice/FinancialRegulations/SingleChoice/1-1.json"},
    {"practice/FinancialRegulations/SingleChoice/1-2.json", "item 1: unknown field \"anaylsis\""},
    {"practice/FinancialRegulations/SingleChoice/1-3.json", "item 1: options: expected an array of four texts, A to D"},
    {"practice/FinancialRegulations/SingleChoice/1-4.json", "item 1: stem: a line holds a line break"},
    {"practice/FinancialRegulations/SingleChoice/1-5.json", "item 2: n is 3, but the item stands at position 2"},
    {"practice/FinancialRegulations/SingleChoice/2-0.json", "items: 71 items, but the question arrays end at 70"},
    {"practice/FinancialRegulations/SingleChoice/2-1.json", "subject: \"Accounting\" is not"},
    {"practice/FinancialRegulations/SingleChoice/2-2.json", "item 1: key: expected a string"},
    {"practice/FinancialRegulations/SingleChoice/2-3.json", "items: the set holds no item"},
    {"practice/FinancialRegulations/SingleChoice/2-4.json", "chapter: expected a whole number"},
    {"paper/FinancialRegulations/1.json", "kind: \"papers\" is not a document kind"},
    {"paper/FinancialRegulations/3.json", "items: expected an array"},
    {"paper/FinancialRegulations/21.json", "number: 21 is outside 1 to 20"},
    {"outline/FinancialRegulations/1-0.json", "text: an array of lines must hold at least one line"},
    {"syllabus/FinancialRegulations/1.json", "give either \"text\" or \"pieces\""},
    {"unit/FinancialRegulations/1.json", "missing field \"unit\""},
    {"misc/array.json", "the document is not a JSON object"},
};

class FaultyDocumentTest : public ::testing::TestWithParam<FaultRow> {
protected:
    void SetUp() override { forms::testing::resetAll(); }
};

TEST_P(FaultyDocumentTest, IsNoSetAndIsReportedWithItsReason)
{
    // Each row gets its own Library, so errors() can hold only the report for the document
    // requested here.
    Library bad(QStringLiteral(":/fixtures/bad"), false);
    const QString path = QString::fromUtf8(GetParam().path);
    // exists() must be true, so the null lookup below comes from a fault and not from absence.
    ASSERT_TRUE(bad.exists(path));
    EXPECT_EQ(bad.document(path), nullptr);
    EXPECT_TRUE(bad.error(path).contains(QString::fromUtf8(GetParam().reason))) << bad.error(path).toStdString();
    // errors() formats each entry as "path: reason", and only this path was loaded.
    EXPECT_EQ(bad.errors(), QStringList{path + QStringLiteral(": ") + bad.error(path)});
}

// Gtest test names allow only letters, digits and underscores. For example,
// "paper/FinancialRegulations/1.json" becomes "paper_FinancialRegulations_1_json".
INSTANTIATE_TEST_SUITE_P(Content, FaultyDocumentTest, ::testing::ValuesIn(kFaults), [](const auto& info) {
    std::string n = info.param.path;
    for (char& c : n) {
        // The cast to unsigned char keeps isalnum defined for bytes above 127, such as those of
        // UTF-8 text.
        if (!std::isalnum(static_cast<unsigned char>(c)))
            c = '_';
    }
    return n;
});

TEST_F(ContentApiTest, EveryFaultyFixtureHasARow)
{
    QStringList rows;
    for (const FaultRow& r : kFaults)
        rows << QString::fromUtf8(r.path);
    // Both lists are sorted, so the comparison ignores the table's order and the library's listing
    // order.
    rows.sort();
    QStringList all = m_bad.documents();
    all.sort();
    EXPECT_EQ(rows, all);
}

TEST_F(ContentApiTest, TheProgramsOwnContentIsEmbedded)
{
    // The program's shared library() reads from the embedded ":/content" resource root, not from
    // the fixture roots.
    EXPECT_EQ(library().root(), QStringLiteral(":/content"));
    EXPECT_NE(catalogue(), nullptr);
    EXPECT_TRUE(library().documents().contains(cataloguePath()));
}

} // namespace
