/*
 * Checks the text box in its single-line, multi-line, locked, locked multi-line and password
 * forms. Results are read through both its properties and the Qt widget behind it: a QLineEdit for
 * single-line boxes and a QPlainTextEdit for multi-line ones. Text set by code must read back
 * exactly, and typed text must be appended to it. Further tests cover line breaks and word
 * wrapping in multi-line boxes, locked boxes refusing edits yet allowing selection, when Change
 * runs, alignment and font size, password masking, and the order of focus and Click events.
 */
#include "fixture.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>

using namespace forms;
namespace ft = forms::testing;
using conformance::W1;

namespace {

class FormsTextBoxTest : public conformance::FormsTest {
protected:
    void SetUp() override
    {
        FormsTest::SetUp();
        W1::design.clientWidth = 7200;
        W1::design.clientHeight = 6000;
        W1::design.textBox("Single").at(120, 120, 3000, 300);
        W1::design.textBox("Multi").at(120, 600, 3000, 1500).multiLine(ScrollBars::Vertical);
        W1::design.textBox("Locked").at(120, 2400, 3000, 300).text("不能改的文字").locked();
        W1::design.textBox("LockedMulti").at(120, 2880, 3000, 900).text("第一行\r\n第二行").multiLine(ScrollBars::Vertical).locked();
        W1::design.textBox("Password").at(120, 4000, 3000, 300).passwordChar(u'*');
        W1::design.button("Command1").at(3600, 120, 1200, 400).caption("确定");
    }
    W1& w() { return form<W1>(); }
    TextBox& box(const char* n) { return w().get<TextBox>(n); }
    // The casts assume the widget kind, so line takes single-line names and multi takes multi-line
    // names.
    QLineEdit* line(const char* n) { return static_cast<QLineEdit*>(box(n).widget()); }
    QPlainTextEdit* multi(const char* n) { return static_cast<QPlainTextEdit*>(box(n).widget()); }
};

// 20000 CJK characters followed by 20000 ASCII letters, 40000 in all, for the round-trip cases.
const QString kLong = QString(u'账').repeated(20000) + QString(u'a').repeated(20000);

} // namespace

TEST_F(FormsTextBoxTest, textRoundTripsExactlyAndSurvivesTheUsersNextKey)
{
    const QString cases[] = {
        QStringLiteral("借：库存现金\r\n  贷：银行存款"),
        QStringLiteral("   三个前导空格"),
        QStringLiteral("\u3000\u3000全角空格缩进\u3000"),
        QStringLiteral("尾随空格  "),
        kLong,
        QString(),
    };
    w().show();
    for (const char* name : {"Single", "Multi"}) {
        for (const QString& s : cases) {
            // Only the first 20 characters go into the trace, followed by the full length, so the
            // 40000-character case stays readable.
            SCOPED_TRACE(::testing::Message() << name << " " << s.left(20).toStdString() << " (" << s.size() << ")");
            TextBox& t = box(name);
            t.setText(s);
            EXPECT_EQ(t.text(), s);
            // What the widget holds is the whole text, so the user's edit keeps it.
            ASSERT_TRUE(ft::type(t, QStringLiteral("末")));
            // The typed character lands at the end, so setText leaves the caret after the whole
            // text; the empty case reads back as the typed character alone.
            EXPECT_EQ(t.text(), s + QStringLiteral("末"));
        }
    }
}

TEST_F(FormsTextBoxTest, multiLineShowsLineBreaksAndTypedBreaksReadBackAsCrLf)
{
    w().show();
    TextBox& t = box("Multi");
    // One CRLF becomes one block break, giving two blocks, and the second block holds the text
    // after it with no stray carriage return.
    t.setText("第一行\r\n第二行");
    EXPECT_EQ(multi("Multi")->document()->blockCount(), 2);
    EXPECT_EQ(multi("Multi")->document()->findBlockByNumber(1).text(), "第二行");
    t.setText(QString());
    ASSERT_TRUE(ft::type(t, "借：固定资产\n  贷：实收资本\n"));
    // Typed line feeds read back as CRLF. The trailing break leaves an empty third block in the
    // document.
    EXPECT_EQ(t.text(), "借：固定资产\r\n  贷：实收资本\r\n");
    EXPECT_EQ(multi("Multi")->document()->blockCount(), 3);
}

TEST_F(FormsTextBoxTest, multiLineWithAVerticalScrollBarWrapsLongLinesAtWords)
{
    // A multi-line box with no scroll bars, so the loop below shows that wrapping does not depend
    // on having a vertical bar.
    W1::design.textBox("NoBars").at(3600, 600, 3000, 1500).multiLine();
    w().show();
    const QString sentence = QStringLiteral(
        "The double entry rule records every transaction twice, once as a debit and once as a credit, "
        "so that total debits always equal total credits 有借必有贷，借贷必相等。");
    for (const char* name : {"Multi", "NoBars"}) {
        SCOPED_TRACE(name);
        box(name).setText(sentence);
        // Lets layout run, so the line count reflects the shown width.
        ft::settle();
        QPlainTextEdit* e = multi(name);
        EXPECT_EQ(e->horizontalScrollBar()->maximum(), 0) << "a long line scrolls sideways instead of wrapping";
        EXPECT_GT(e->document()->firstBlock().layout()->lineCount(), 2);
        // Wrapped at word boundaries: no line of the English part breaks inside a word.
        const QTextLayout* layout = e->document()->firstBlock().layout();
        // Index just past the first line. Either the last character of that line or the first of
        // the next must be a space, so no word is split there. The English part comes first, so
        // the first line lies within it.
        const int firstEnd = layout->lineAt(0).textStart() + layout->lineAt(0).textLength();
        EXPECT_TRUE(sentence.at(firstEnd - 1).isSpace() || sentence.at(firstEnd).isSpace())
            << "first line ends inside a word at " << firstEnd;
    }
    // Multi was designed with ScrollBars::Vertical and NoBars with none, so only Multi shows the
    // bar.
    EXPECT_TRUE(multi("Multi")->verticalScrollBar()->isVisible());
    EXPECT_FALSE(multi("NoBars")->verticalScrollBar()->isVisible());
    EXPECT_EQ(box("Multi").scrollBars(), ScrollBars::Vertical);
}

TEST_F(FormsTextBoxTest, lockedTakesNoTypingButLetsTheUserSelect)
{
    w().show();
    // Outlives the loop: the handlers stay installed on the boxes after it.
    int changes = 0;
    for (const char* name : {"Locked", "LockedMulti"}) {
        SCOPED_TRACE(name);
        TextBox& t = box(name);
        const QString before = t.text();
        changes = 0;
        t.onChange([&changes] { ++changes; });
        EXPECT_TRUE(t.locked());
        // The actions report success because a locked box is still reachable. The refusal shows in
        // the text, which stays as before.
        ASSERT_TRUE(ft::type(t, "改"));
        ASSERT_TRUE(ft::replaceText(t, "改"));
        EXPECT_EQ(t.text(), before);
        EXPECT_EQ(changes, 0);

        // Selectable by code and by the user's keys.
        t.setSelStart(1);
        t.setSelLength(2);
        EXPECT_EQ(t.selStart(), 1);
        EXPECT_EQ(t.selLength(), 2);
        // The box is focused first so that Ctrl+A reaches it and selects all its text.
        t.setFocus();
        QTest::keyClick(t.widget(), Qt::Key_A, Qt::ControlModifier);
        EXPECT_EQ(t.selStart(), 0);
        // A QPlainTextEdit keeps line breaks without the carriage return. For LockedMulti's
        // 8-character text, select-all covers 8 - 1 = 7 characters. A QLineEdit counts the text as
        // stored: 6 for Locked.
        EXPECT_EQ(t.selLength(), t.widget()->inherits("QLineEdit") ? before.size() : QString(before).remove('\r').size());
    }
    // Unlocked at run time, the user can type again.
    box("Locked").setLocked(false);
    ASSERT_TRUE(ft::type(box("Locked"), "！"));
    EXPECT_EQ(box("Locked").text(), "不能改的文字！");
}

TEST_F(FormsTextBoxTest, changeRunsOnEveryChangeOfTextByCodeOrTyping)
{
    struct Row {
        const char* what;
        QString start;
        std::function<void(TextBox&)> act;
        int changes;
        QString after;
    };
    // Each row sets the start text with no handler installed, then installs one that records
    // text() on each call and runs the action. Setting the same text raises nothing. Typing raises
    // one Change per character, 3 for the three characters typed.
    const Row rows[] = {
        {"set by code", "", [](TextBox& t) { t.setText("abc"); }, 1, "abc"},
        {"set to the same text", "abc", [](TextBox& t) { t.setText("abc"); }, 0, "abc"},
        {"cleared by code", "abc", [](TextBox& t) { t.setText(""); }, 1, ""},
        {"typed, one per key", "", [](TextBox& t) { ft::type(t, "借贷1"); }, 3, "借贷1"},
        {"typed over a selection", "abc", [](TextBox& t) { ft::replaceText(t, "x"); }, 1, "x"},
        {"deleted by the user", "abc", [](TextBox& t) { ft::replaceText(t, ""); }, 1, ""},
    };
    w().show();
    for (const char* name : {"Single", "Multi"}) {
        for (const Row& r : rows) {
            SCOPED_TRACE(::testing::Message() << name << ": " << r.what);
            TextBox& t = box(name);
            // Clearing the handler first, including one left by the previous row, keeps the row's
            // starting setText from being counted.
            t.onChange(nullptr);
            t.setText(r.start);
            QStringList seen;
            t.onChange([&] { seen << t.text(); });
            r.act(t);
            EXPECT_EQ(seen.size(), r.changes) << seen.join("|").toStdString();
            EXPECT_EQ(t.text(), r.after);
            // Only when Change ran is there a last value to compare.
            if (!seen.isEmpty()) {
                EXPECT_EQ(seen.last(), r.after) << "Change ran before the text was stored";
            }
        }
    }
}

TEST_F(FormsTextBoxTest, alignmentAndFontSizeAtRunTime)
{
    w().show();
    box("Single").setAlignment(Align::Center);
    // Masking keeps only the horizontal bits, so any vertical alignment flag on the widget does
    // not affect the comparison.
    EXPECT_EQ(line("Single")->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    box("Single").setAlignment(Align::Right);
    EXPECT_EQ(line("Single")->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    box("Multi").setAlignment(Align::Center);
    // For a multi-line box the alignment is read from the document's default text option, not from
    // the widget.
    EXPECT_EQ(multi("Multi")->document()->defaultTextOption().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);

    for (const char* name : {"Single", "Multi"}) {
        SCOPED_TRACE(name);
        box(name).setFontSize(15);
        EXPECT_EQ(box(name).fontSize(), 15);
        // The size is set in points and the widget font is in pixels: 15 × 4/3 = 20 and 10.5 × 4/3
        // = 14, as at 96 pixels per inch.
        EXPECT_EQ(box(name).widget()->font().pixelSize(), 20);
        box(name).setFontSize(10.5);
        EXPECT_EQ(box(name).widget()->font().pixelSize(), 14);
    }
}

TEST_F(FormsTextBoxTest, passwordCharMasksWhatIsShownNotWhatIsRead)
{
    w().show();
    ASSERT_TRUE(ft::type(box("Password"), "ab1"));
    EXPECT_EQ(box("Password").text(), "ab1");
    EXPECT_EQ(box("Password").passwordChar(), QChar(u'*'));
    // displayText shows one mask character per typed character, while text() returns what was
    // typed.
    EXPECT_EQ(line("Password")->displayText(), "***");
}

TEST_F(FormsTextBoxTest, clickAndFocus)
{
    // Collects Name.Event strings from both boxes in the order the handlers ran.
    QStringList events;
    for (const char* name : {"Single", "Multi"}) {
        TextBox& t = box(name);
        t.onClick([&events, name] { events << QStringLiteral("%1.Click").arg(name); });
        t.onGotFocus([&events, name] { events << QStringLiteral("%1.GotFocus").arg(name); });
        t.onLostFocus([&events, name] { events << QStringLiteral("%1.LostFocus").arg(name); });
    }
    w().show();
    box("Single").setFocus();
    // settle lets the focus change take effect before focusWidget is read. The events it raised
    // are then cleared.
    ft::settle();
    EXPECT_EQ(QApplication::focusWidget(), box("Single").widget());
    events.clear();

    ASSERT_TRUE(ft::click(box("Multi")));
    // A click moves focus first: the old box loses it, the new one gains it, and Click runs last.
    EXPECT_EQ(events, (QStringList{"Single.LostFocus", "Multi.GotFocus", "Multi.Click"}));
    EXPECT_EQ(QApplication::focusWidget(), box("Multi").widget());

    events.clear();
    ASSERT_TRUE(ft::click(box("Single")));
    EXPECT_EQ(events, (QStringList{"Multi.LostFocus", "Single.GotFocus", "Single.Click"}));

    events.clear();
    box("Multi").setFocus();
    // Focus set by code raises the focus pair but no Click.
    EXPECT_EQ(events, (QStringList{"Single.LostFocus", "Multi.GotFocus"}));
}
