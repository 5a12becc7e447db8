// The shipped mock papers as a candidate meets them: each one loads exactly
// through the chooser, writes over every element the previous one wrote, and
// scores 100 when every key is given.

#include "exam_fixture.h"

#include "exam/form136_case_analysis_sheet.h"

using namespace forms;
using namespace exam_test;

namespace {

class ShippedPapersTest : public ExamTest {
protected:
    void SetUp() override
    {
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
        if (!p)
            continue;
        SCOPED_TRACE(n);
        ++papers;
        start(FinancialRegulations, Exam, n);
        EXPECT_EQ(written(*p), expected(*p)) << "the chosen paper, every element it writes";
        EXPECT_EQ(page().Text1.text(), p->item(1)->stem + "\r\n" + p->item(1)->optionA + "\r\n" + p->item(1)->optionB +
                                           "\r\n" + p->item(1)->optionC + "\r\n" + p->item(1)->optionD);

        for (int q = 1; q <= 60; ++q)
            exam::recordAnswer(q, m().AnswerKey(q).toText());
        ASSERT_TRUE(ft::click(*controlOf<Label>(&page(), "Label61")));
        auto& sheet = form<exam::Form136>();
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
        ASSERT_TRUE(ft::click(form<shell::ResultSheet>().Command2)); // 退出考试
        ft::settle();
    }
    EXPECT_GT(papers, 0);
}
