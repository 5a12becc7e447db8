/*
 * Checks the paper loaders. It verifies their fixed list and order, and that each subject and set
 * number from 1 to 20 is claimed by exactly one block. It also checks that starting a paper writes
 * what the chosen set holds, leaves other elements alone, and that leaving the paper unloads every
 * loader.
 */
#include "exam_fixture.h"

#include "exam/paper_loaders.h"

using namespace forms;
using namespace exam_test;

namespace {

class PaperLoaderTest : public ExamTest {};

} // namespace

TEST_F(PaperLoaderTest, everySubjectAndSetBelongsToOneLoader)
{
    const auto& specs = exam::paperLoaderSpecs();
    ASSERT_EQ(specs.size(), 11u);
    QStringList order;
    for (const auto& s : specs)
        order << s.name;
    EXPECT_EQ(order, (QStringList{"Form80", "Form81", "Form82", "Form83", "Form84", "Form85", "Form86", "Form87",
                                  "Form142", "Form137", "Form145"}));
    for (int subject = 0; subject < 3; ++subject)
        for (int n = 1; n <= 20; ++n) {
            int owners = 0;
            for (const auto& s : specs)
                for (const auto& b : s.blocks)
                    owners += content::subjectIndex(b.subject) == subject && n >= b.first && n <= b.last;
            EXPECT_EQ(owners, 1) << subject << " " << n;
        }
}

TEST_F(PaperLoaderTest, confirmWritesExactlyTheChosenPaper)
{
    start(FinancialRegulations, Training, 1);
    EXPECT_EQ(m().QuestionStem(1), "第1套第1题（）。");
    EXPECT_EQ(m().OptionA(1), "A.第1套第1题选项甲");
    EXPECT_EQ(m().AnswerKey(62), "BD") << "part (2) of the first case";
    EXPECT_TRUE(m().QuestionStem(62).toText().startsWith("第1套案例2的资料。"));
    // A value planted by hand shows which elements a later load leaves untouched.
    m().QuestionStem.set(63, "left alone");

    // Another set after leaving: every loader runs again.
    ASSERT_TRUE(ft::click(page().Command1));
    start(FinancialRegulations, Training, 2);
    EXPECT_EQ(m().QuestionStem(1), "第2套第1题（）。");
    EXPECT_EQ(m().Analysis(70), "第2套案例2第5问的分析。");
    EXPECT_EQ(m().QuestionStem(63), "left alone") << "an element the paper does not write";

    // A subject whose set has no paper writes nothing.
    ASSERT_TRUE(ft::click(page().Command1));
    start(AccountingBasics, Training, 1);
    EXPECT_EQ(m().QuestionStem(1), "第1套第1题（）。");
    EXPECT_EQ(m().OptionA(1), "第1套第1题选项甲") << "accounting basics stores bare options";
    EXPECT_EQ(m().AnswerKey(66), "借原材料40500借进项税额6800贷应付账款47300");
    ASSERT_TRUE(ft::click(page().Command1));
    // Set 3 has no accounting-basics paper, so after starting it the arrays still hold set 1's
    // key.
    start(AccountingBasics, Training, 3);
    EXPECT_EQ(m().AnswerKey(66), "借原材料40500借进项税额6800贷应付账款47300") << "no set 3: the arrays keep the last";
    for (const auto& s : exam::paperLoaderSpecs())
        EXPECT_TRUE(isLoadedNamed(s.name)) << s.name;
    ASSERT_TRUE(ft::click(page().Command1));
    for (const auto& s : exam::paperLoaderSpecs())
        EXPECT_FALSE(isLoadedNamed(s.name)) << "every exit unloads the loaders";
}
