/*
 * Drives the journal-entry page, Form72, the way a user would: the test reaches it from the
 * calculation page, chooses a direction on each line, picks an account in the Form144 picker and
 * types an amount. The post and clearLine helpers fill and empty lines. Each test then checks what
 * the page shows, what EntryAnswer stores, and the score on the result sheet after hand-in. Lines
 * are grouped into parts by exam::partLines. exam::entryLine gives each line its option and
 * text-box indexes, so no index is written out by hand.
 */
#include "exam_fixture.h"

#include "exam/account_pick_list.h"
#include "exam/form144_account_picker.h"
#include "exam/form69_calculation_page.h"
#include "exam/form72_journal_entry_page.h"
#include "exam/typed_answers.h"

#include <QRegularExpression>

#include <functional>

using namespace forms;
using namespace exam_test;
using exam::Form144;
using exam::Form72;

namespace {

class JournalEntryPageTest : public ExamTest {
protected:
    static Form72& journal() { return form<Form72>(); }
    // Label2 of the result sheet holds the score as text, so scores are compared as strings such
    // as "2" or "100".
    static QString score() { return form<shell::ResultSheet>().Label2.caption(); }
    // Label61 is the fourth section tab and leads to the calculation page. Command2(1) moves on
    // from there, and the journal page must then be the only visible form.
    void toQuestion62()
    {
        ASSERT_TRUE(ft::click(*controlOf<Label>(&page(), "Label61"))); // 计算分析
        ASSERT_TRUE(ft::click(form<exam::Form69>().Command2(1)));
        ASSERT_EQ(ft::visibleNames(), QStringList{"Form72"});
    }
    // One posting on `line` as a user makes it: direction, account from the picker, amount typed.
    static void post(int line, bool debit, const QString& account, const QString& amount)
    {
        const exam::EntryLine& e = exam::entryLine(line);
        ASSERT_TRUE(ft::click(journal().Option1(debit ? e.debit : e.credit)));
        // Command5 opens the picker for this line. Choosing a row and pressing Command1 writes the
        // account and unloads the picker, which the next check confirms.
        ASSERT_TRUE(ft::click(journal().Command5(line)));
        Form144& picker = form<Form144>();
        ASSERT_TRUE(picker.isVisible());
        // The account must match a pick-list entry exactly, leading spaces included. If it does
        // not, the test stops here and the message names the account.
        const qsizetype row = exam::accountPickList().indexOf(account);
        ASSERT_GE(row, 0) << account.toStdString();
        ASSERT_TRUE(ft::choose(picker.List1, static_cast<int>(row)));
        ASSERT_TRUE(ft::click(picker.Command1));
        EXPECT_FALSE(isLoaded<Form144>());
        ASSERT_TRUE(ft::replaceText(journal().Text2(e.amount), amount));
    }
    // The user empties a line: the chosen direction clicked again, the boxes emptied.
    static void clearLine(int line)
    {
        const exam::EntryLine& e = exam::entryLine(line);
        // Clicking a chosen direction again takes it back, so only the option that is set gets
        // clicked. Clicking an unset one would choose it instead.
        for (int o : {e.debit, e.credit}) {
            if (journal().Option1(o).value()) {
                ASSERT_TRUE(ft::click(journal().Option1(o)));
            }
        }
        ASSERT_TRUE(ft::replaceText(journal().Text2(e.account), ""));
        ASSERT_TRUE(ft::replaceText(journal().Text2(e.amount), ""));
    }
};

} // namespace

TEST_F(JournalEntryPageTest, linesAreAddedUpToEachPartsCapacityAndRemovedWithTheirEntries)
{
    start(AccountingBasics, Training);
    toQuestion62();
    // Ten of the 30 lines are visible on arrival, and every other line starts hidden.
    const QList<int> shown{0, 1, 5, 6, 7, 11, 15, 16, 20, 21};
    for (int line = 0; line < 30; ++line)
        EXPECT_EQ(journal().lineFrame(line).visible(), shown.contains(line)) << line;

    // Part (5): eight lines, "+" on each shows the next one down to the last.
    const std::vector<int>& part5 = exam::partLines(5);
    // Each + from the second line of part (5) onward reveals the line after it. The loop stops one
    // short of the end, so every line of the part ends up visible.
    for (std::size_t i = 1; i + 1 < part5.size(); ++i) {
        SCOPED_TRACE(part5[i]);
        ASSERT_TRUE(ft::click(*journal().addButton(part5[i])));
        EXPECT_TRUE(journal().lineFrame(part5[i + 1]).visible());
    }
    // The visible set is recorded here so the test can show that the last line's + changes
    // nothing.
    const QList<int> before = [] {
        QList<int> v;
        for (int line = 0; line < 30; ++line)
            if (journal().lineFrame(line).visible())
                v << line;
        return v;
    }();
    ASSERT_TRUE(ft::click(*journal().addButton(29))) << "the last line's + does nothing";
    for (int line = 0; line < 30; ++line)
        EXPECT_EQ(journal().lineFrame(line).visible(), before.contains(line)) << line;

    // "-" hides the line and clears it, so it never counts.
    post(13, true, "管理费用", "500");
    ASSERT_TRUE(ft::click(*journal().removeButton(13)));
    EXPECT_FALSE(journal().lineFrame(13).visible());
    EXPECT_TRUE(journal().lineFrame(14).visible()) << "the lines after it stay";
    const exam::EntryLine& e = exam::entryLine(13);
    EXPECT_FALSE(journal().Option1(e.debit).value());
    EXPECT_EQ(journal().Text2(e.account).text(), "");
    EXPECT_EQ(journal().Text2(e.amount).text(), "");
    // The + of the line above brings the removed line back, now blank.
    ASSERT_TRUE(ft::click(*journal().addButton(12)));
    EXPECT_TRUE(journal().lineFrame(13).visible());
}

TEST_F(JournalEntryPageTest, anEntryScoresOnlyInTheKeysOrderAndForm)
{
    start(AccountingBasics, Exam);
    toQuestion62();
    // Part (1)'s key has three postings, so a third line must be visible before post can fill it.
    ASSERT_TRUE(ft::click(*journal().addButton(1))); // line 2 of part (1)
    // Command1 on the journal page hands the paper in, and the result sheet must be visible before
    // its score is read.
    const auto handIn = [&] {
        ASSERT_TRUE(ft::click(journal().Command1));
        ASSERT_TRUE(form<shell::ResultSheet>().isVisible());
    };
    // Key: 借原材料40500借进项税额6800贷应付账款47300.
    post(0, true, "原材料", "40500");
    post(1, true, "  进项税额", "6800");
    post(2, false, "应付账款", "47300");
    EXPECT_EQ(journal().Text2(2).text(), "  进项税额") << "the picker writes the item as listed";
    handIn();
    // Nothing else on the paper is answered, so the score of 2 comes from this entry alone.
    EXPECT_EQ(score(), "2");
    // state(66) is the card cell of the first entry, since entries are keyed 66 to 70 after the
    // calculation answers 61 to 65.
    EXPECT_EQ(state(66).foreColor(), core::ColorCorrect);
    EXPECT_EQ(controlOf<Label>(&journal(), "Label46")->foreColor(), core::ColorCorrect);
    // The account was entered with the pick list's two-space indent but is stored without it.
    EXPECT_EQ(m().EntryAnswer(1), "借原材料40500借进项税额6800贷应付账款47300");

    // Each case breaks the keyed answer in one way, and each must score 0 while the card still
    // marks the question as answered.
    const struct {
        const char* what;
        std::function<void()> change;
    } wrongs[] = {
        {"another order", [&] {
             // Both lines are emptied before reposting, so the swap leaves no direction or text
             // behind.
             clearLine(0), clearLine(1);
             post(0, true, "  进项税额", "6800");
             post(1, true, "原材料", "40500");
         }},
        {"a separator", [&] { ASSERT_TRUE(ft::replaceText(journal().Text2(5), "47,300")); }},
        {"a missing line", [&] { ASSERT_TRUE(ft::click(*journal().removeButton(2))); }},
    };
    // Each case starts from the result sheet, where redo returns to the page with the key still
    // entered. The change is applied and checked, then the key is restored and scored 2 again, so
    // the next case starts from a right answer.
    for (const auto& w : wrongs) {
        SCOPED_TRACE(w.what);
        ASSERT_TRUE(ft::click(form<shell::ResultSheet>().Command1)); // redo
        w.change();
        handIn();
        EXPECT_EQ(score(), "0");
        EXPECT_EQ(state(66).backColor(), core::ColorAnswered);
        EXPECT_NE(state(66).foreColor(), core::ColorCorrect) << "the mark follows the current answer";
        // Back to the key for the next case.
        ASSERT_TRUE(ft::click(form<shell::ResultSheet>().Command1));
        // Only the missing-line case hides the third line, so its + is pressed again before
        // reposting.
        if (!journal().lineFrame(2).visible()) {
            ASSERT_TRUE(ft::click(*journal().addButton(1)));
        }
        for (int line : {0, 1, 2})
            clearLine(line);
        post(0, true, "原材料", "40500");
        post(1, true, "  进项税额", "6800");
        post(2, false, "应付账款", "47300");
        handIn();
        EXPECT_EQ(score(), "2");
    }
}

TEST_F(JournalEntryPageTest, aDirectionCanBeTakenBackAndAnEmptyLineIsSkipped)
{
    start(AccountingBasics, Exam);
    toQuestion62();
    // Key of part (3): 借管理费用800贷库存现金800, on lines 6 and 7 with line 8 left empty between.
    ASSERT_TRUE(ft::click(*journal().addButton(7)));
    post(6, true, "管理费用", "800");
    // This line gets a direction and then has it taken back, leaving it empty between the two
    // postings.
    const exam::EntryLine& stray = exam::entryLine(7);
    ASSERT_TRUE(ft::click(journal().Option1(stray.debit)));
    ASSERT_TRUE(ft::click(journal().Option1(stray.debit))); // taken back
    EXPECT_FALSE(journal().Option1(stray.debit).value());
    post(8, false, "库存现金", "800");
    ASSERT_TRUE(ft::click(journal().Command1));
    // The empty middle line is skipped, so the stored answer joins only the postings on either
    // side of it.
    EXPECT_EQ(m().EntryAnswer(3), "借管理费用800贷库存现金800");
    EXPECT_EQ(score(), "2");
}

TEST_F(JournalEntryPageTest, theKeysOfAFixturePaperScoreAHundredFromThisPage)
{
    start(AccountingBasics, Exam);
    // Questions 1 to 60 are recorded straight from their keys, so only the calculation and journal
    // pages are entered by hand.
    for (int q = 1; q <= 60; ++q)
        exam::recordAnswer(q, m().AnswerKey(q).toText());
    ASSERT_TRUE(ft::click(*controlOf<Label>(&page(), "Label61")));
    auto& calc = form<exam::Form69>();
    // The five boxes take keys 61 to 65 in the order Text6 down to Text2.
    TextBox* boxes[] = {&calc.Text6, &calc.Text5, &calc.Text4, &calc.Text3, &calc.Text2};
    for (int k = 0; k < 5; ++k)
        ASSERT_TRUE(ft::replaceText(*boxes[k], m().AnswerKey(61 + k).toText()));
    ASSERT_TRUE(ft::click(calc.Command2(1)));
    // Each key split into its postings and entered from the part's first line down.
    const QRegularExpression posting(QStringLiteral("(借|贷)(\\D+)(\\d+(?:\\.\\d+)?)"));
    for (int s = 1; s <= 5; ++s) {
        const std::vector<int>& lines = exam::partLines(s);
        auto it = posting.globalMatch(m().AnswerKey(65 + s).toText());
        for (std::size_t i = 0; it.hasNext(); ++i) {
            const auto match = it.next();
            ASSERT_LT(i, lines.size());
            // A line that is not yet visible is revealed with the + of the line before it in the
            // same part.
            if (!journal().lineFrame(lines[i]).visible()) {
                ASSERT_TRUE(ft::click(*journal().addButton(lines[i - 1])));
            }
            QString account = match.captured(2);
            // A name not found in the pick list as written is tried with the two-space indent the
            // list gives sub-accounts.
            if (!exam::accountPickList().contains(account))
                account = "  " + account; // a sub-account of 应交增值税
            post(lines[i], match.captured(1) == "借", account, match.captured(3));
        }
    }
    ASSERT_TRUE(ft::click(journal().Command1));
    // With every key given, the paper scores 100 and each stored entry equals its key exactly.
    EXPECT_EQ(score(), "100");
    for (int s = 1; s <= 5; ++s)
        EXPECT_EQ(m().EntryAnswer(s), m().AnswerKey(65 + s)) << s;
}

TEST_F(JournalEntryPageTest, thePickerWritesOnlyWhereAsked)
{
    start(AccountingBasics, Training);
    toQuestion62();
    // The picker's list shows the same 79 entries as the pick list.
    EXPECT_EQ(exam::accountPickList().size(), 79);
    ASSERT_TRUE(ft::click(*journal().addButton(1)));
    ASSERT_TRUE(ft::click(*journal().addButton(2)));
    ASSERT_TRUE(ft::replaceText(journal().Text2(7), "旧科目"));
    ASSERT_TRUE(ft::click(journal().Command5(2)));
    // Command5 is pressed on two lines, and the picker writes only to the one pressed last.
    ASSERT_TRUE(ft::click(journal().Command5(3))); // the line pressed last
    Form144& picker = form<Form144>();
    EXPECT_EQ(picker.List1.listCount(), 79);
    EXPECT_EQ(picker.List1.listIndex(), -1);
    // With no row chosen, OK writes an empty account over the old text, and only the target line's
    // account box is touched.
    ASSERT_TRUE(ft::click(picker.Command1)); // nothing chosen empties the box
    EXPECT_EQ(journal().Text2(7).text(), "");
    EXPECT_EQ(journal().Text2(6).text(), "") << "the amount box is never written";

    ASSERT_TRUE(ft::replaceText(journal().Text2(0), "原材料"));
    ASSERT_TRUE(ft::click(journal().Command5(0)));
    ASSERT_TRUE(ft::choose(form<Form144>().List1, 0));
    // Cancel closes the picker without writing, even when a row is chosen.
    ASSERT_TRUE(ft::click(form<Form144>().Command2)); // 取消
    EXPECT_EQ(journal().Text2(0).text(), "原材料");

    ASSERT_TRUE(ft::click(journal().Command5(0)));
    // Leaving the page while the picker is open returns to Form10 and unloads the picker together
    // with the other exam forms listed below.
    ASSERT_TRUE(ft::click(journal().Command1)); // 返回: the picker goes with the page
    ft::settle();
    EXPECT_EQ(ft::visibleNames(), QStringList{"Form10"});
    for (const char* n : {"Form72", "Form144", "Form69", "Form16", "Form80"})
        EXPECT_FALSE(isLoadedNamed(n)) << n;
}
