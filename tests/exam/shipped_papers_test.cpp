// The shipped mock papers as a candidate meets them: each one loads exactly
// through the chooser, writes over every element the previous one wrote, and
// scores 100 when every key is given.

#include "exam_fixture.h"

#include "exam/account_pick_list.h"
#include "exam/form136_case_analysis_sheet.h"
#include "exam/form144_account_picker.h"
#include "exam/form69_calculation_page.h"
#include "exam/form72_journal_entry_page.h"
#include "exam/typed_answers.h"

#include <QRegularExpression>

using namespace forms;
using namespace exam_test;

namespace {

class ShippedPapersTest : public ExamTest {
protected:
    void SetUp() override
    {
        // The base setup runs first, so the content setting made after it is the one in force when
        // a test starts.
        ExamTest::SetUp();
        content::setWindowLibrary(nullptr); // the program's own content
    }
    // The elements a paper writes, as the arrays hold them after its load.
    static QStringList written(const content::PaperSet& p)
    {
        QStringList out;
        for (const content::QuestionRecord& r : p.items) {
            const int i = r.index;
            if (r.hasStem)
                out << m().QuestionStem(i).toText();
            if (r.hasOptions)
                out << m().OptionA(i).toText() << m().OptionB(i).toText() << m().OptionC(i).toText() << m().OptionD(i).toText();
            if (r.hasKey)
                out << m().AnswerKey(i).toText();
            if (r.hasAnalysis)
                out << m().Analysis(i).toText();
        }
        return out;
    }
    // Lists the same fields in the same order straight from the records, so a mismatch at any
    // position points to an element the load got wrong.
    static QStringList expected(const content::PaperSet& p)
    {
        QStringList out;
        for (const content::QuestionRecord& r : p.items) {
            if (r.hasStem)
                out << r.stem;
            if (r.hasOptions)
                out << r.optionA << r.optionB << r.optionC << r.optionD;
            if (r.hasKey)
                out << r.key;
            if (r.hasAnalysis)
                out << r.analysis;
        }
        return out;
    }
};

} // namespace

TEST_F(ShippedPapersTest, regulationsPapersLoadInTurnAndScoreAHundredOnTheirKeys)
{
    int papers = 0;
    for (int n = 1; n <= 20; ++n) {
        const content::PaperSet* p = content::paperSet(content::Subject::FinancialRegulations, n);
        // Set numbers with no paper are skipped, and the final check requires at least one to have
        // run.
        if (!p)
            continue;
        SCOPED_TRACE(n);
        ++papers;
        start(FinancialRegulations, Exam, n);
        EXPECT_EQ(written(*p), expected(*p)) << "the chosen paper, every element it writes";
        // The first page shows question 1's stem and its four options joined with CR LF, as the
        // paper stores them.
        EXPECT_EQ(page().Text1.text(), p->item(1)->stem + "\r\n" + p->item(1)->optionA + "\r\n" + p->item(1)->optionB +
                                           "\r\n" + p->item(1)->optionC + "\r\n" + p->item(1)->optionD);

        // Questions 1 to 60 are recorded straight from their keys, so only the case sheet is
        // answered by clicks.
        for (int q = 1; q <= 60; ++q)
            exam::recordAnswer(q, m().AnswerKey(q).toText());
        ASSERT_TRUE(ft::click(*controlOf<Label>(&page(), "Label61")));
        auto& sheet = form<exam::Form136>();
        // Case 61 is shown on arrival, while case 62 needs its cell clicked first. For each of the
        // five parts, partIndex gives the key's question number. Each key letter then clicks its
        // control in that part's array, with "A" at index 1.
        for (int c : {61, 62}) {
            if (c == 62) {
                ASSERT_TRUE(ft::click(*sheet.cell(62)));
            }
            EXPECT_EQ(sheet.Text1.text(), p->item(c)->stem);
            for (int k = 1; k <= 5; ++k)
                for (QChar l : m().AnswerKey(exam::Form136::partIndex(c, k)).toText())
                    ASSERT_TRUE(ft::click((*sheet.parts[static_cast<std::size_t>(k - 1)])(l.unicode() - 'A' + 1)));
        }
        ASSERT_TRUE(ft::click(sheet.Command1));
        EXPECT_EQ(form<shell::ResultSheet>().Label2.caption(), "100");
        // Exiting and settling brings the run back to the chooser, so the next set starts the same
        // way.
        ASSERT_TRUE(ft::click(form<shell::ResultSheet>().Command2)); // 退出考试
        ft::settle();
    }
    EXPECT_GT(papers, 0);
}

// Every key of an accounting-basics paper given through its pages: amounts
// typed on the calculation page, entries posted line by line on the grid
// with accounts from the picker.
TEST_F(ShippedPapersTest, accountingBasicsPapersScoreAHundredOnTheirKeys)
{
    int papers = 0;
    // The lazy account text and the lookahead end each posting where the next 借 or 贷 starts or the
    // key ends. An amount may have a decimal part.
    const QRegularExpression posting(QStringLiteral("(借|贷)(\\D+?)(\\d+(?:\\.\\d+)?)(?=借|贷|$)"));
    for (int n = 1; n <= 20; ++n) {
        const content::PaperSet* p = content::paperSet(content::Subject::AccountingBasics, n);
        if (!p)
            continue;
        SCOPED_TRACE(n);
        ++papers;
        start(AccountingBasics, Exam, n);
        EXPECT_EQ(written(*p), expected(*p));
        for (int q = 1; q <= 60; ++q)
            exam::recordAnswer(q, m().AnswerKey(q).toText());
        ASSERT_TRUE(ft::click(*controlOf<Label>(&page(), "Label61")));
        auto& calc = form<exam::Form69>();
        EXPECT_EQ(calc.Text1.text(), p->item(61)->stem);
        // Keys 61 to 65 go into the boxes from Text6 down to Text2.
        TextBox* boxes[] = {&calc.Text6, &calc.Text5, &calc.Text4, &calc.Text3, &calc.Text2};
        for (int k = 0; k < 5; ++k)
            ASSERT_TRUE(ft::replaceText(*boxes[k], m().AnswerKey(61 + k).toText()));
        ASSERT_TRUE(ft::click(calc.Command2(1)));
        auto& journal = form<exam::Form72>();
        EXPECT_EQ(journal.Text1.text(), p->item(62)->stem);
        for (int s = 1; s <= 5; ++s) {
            SCOPED_TRACE(s);
            const std::vector<int>& lines = exam::partLines(s);
            auto it = posting.globalMatch(m().AnswerKey(65 + s).toText());
            for (std::size_t i = 0; it.hasNext(); ++i) {
                const auto match = it.next();
                ASSERT_LT(i, lines.size());
                const int line = lines[i];
                if (!journal.lineFrame(line).visible()) {
                    ASSERT_TRUE(ft::click(*journal.addButton(lines[i - 1])));
                }
                const exam::EntryLine& e = exam::entryLine(line);
                ASSERT_TRUE(ft::click(journal.Option1(match.captured(1) == "借" ? e.debit : e.credit)));
                qsizetype row = -1;
                // The pick list indents sub-accounts, so rows are matched on trimmed text and the
                // first match wins.
                for (qsizetype r = 0; r < exam::accountPickList().size() && row < 0; ++r)
                    if (exam::accountPickList()[r].trimmed() == match.captured(2))
                        row = r;
                ASSERT_GE(row, 0) << match.captured(2).toStdString();
                ASSERT_TRUE(ft::click(journal.Command5(line)));
                ASSERT_TRUE(ft::choose(form<exam::Form144>().List1, static_cast<int>(row)));
                ASSERT_TRUE(ft::click(form<exam::Form144>().Command1));
                ASSERT_TRUE(ft::replaceText(journal.Text2(e.amount), match.captured(3)));
            }
        }
        ASSERT_TRUE(ft::click(journal.Command1));
        EXPECT_EQ(form<shell::ResultSheet>().Label2.caption(), "100");
        // Each stored entry must equal its key exactly, not only score.
        for (int s = 1; s <= 5; ++s)
            EXPECT_EQ(m().EntryAnswer(s), m().AnswerKey(65 + s)) << s;
        ASSERT_TRUE(ft::click(form<shell::ResultSheet>().Command2)); // 退出考试
        ft::settle();
    }
    EXPECT_GT(papers, 0);
}
