/*
 * Checks msgBox: scripted answers, the prompt, buttons and title recorded for each box, the real
 * QMessageBox in a test that makes no script, and that Timer ticks don't reach handlers while a
 * box is open. ft::MessageScript hands out queued answers and records every box. SlowAnswer
 * derives from it and advances an ft::FakeClock while a box is being answered, so the ticks that
 * fall due meanwhile can be observed. Button sets are sums of mb flags, and results are compared
 * with answer values.
 */
#include "fixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>

using namespace forms;
namespace ft = forms::testing;
using conformance::W1;

namespace {

class FormsMessageBoxTest : public conformance::FormsTest {
protected:
    void SetUp() override
    {
        FormsTest::SetUp();
        W1::design.button("Command1").at(120, 120, 1200, 450).caption("交卷");
        // An interval of 1000 makes each simulated second worth one tick, as the later counts
        // show.
        W1::design.timer("Timer1").interval(1000);
    }
    W1& w() { return form<W1>(); }
};

// A box whose user takes a while to answer: the clock runs on meanwhile.
class SlowAnswer : public ft::MessageScript {
public:
    // The clock is held by reference, so it must outlive the script; each test declares it first.
    explicit SlowAnswer(ft::FakeClock& clock) : m_clock(clock) {}
    int show(const QString& prompt, int buttons, const QString& title) override
    {
        // Records whether msgBox already counts the box as open while it is being answered.
        openDuringShow = modalBoxOpen();
        // Five seconds pass inside the box, which would be five ticks of Timer1 if ticks were
        // delivered then.
        m_clock.advanceSeconds(5);
        // The base class picks the scripted or default answer and records the box.
        return MessageScript::show(prompt, buttons, title);
    }
    bool openDuringShow = false;

private:
    ft::FakeClock& m_clock;
};

} // namespace

TEST_F(FormsMessageBoxTest, returnsTheScriptedAnswerAndRecordsEveryBox)
{
    ft::MessageScript script;
    // Answers are used in queue order, so Ok, Yes and No come back below as 1, 6 and 7.
    script.answerNext(answer::Ok);
    script.answerNext(answer::Yes);
    script.answerNext(answer::No);
    EXPECT_EQ(msgBox("已交卷"), 1);
    EXPECT_EQ(msgBox("确定要交卷吗？", mb::YesNo + mb::Question, "交卷"), 6);
    EXPECT_EQ(msgBox("确定要退出吗？", mb::YesNo), 7);
    // Unscripted: the first button.
    EXPECT_EQ(msgBox("提示"), answer::Ok);
    EXPECT_EQ(msgBox("继续吗？", mb::YesNo), answer::Yes);

    // All five boxes are recorded, the unscripted ones included.
    ASSERT_EQ(script.shown().size(), 5u);
    EXPECT_EQ(script.shown()[0].prompt, "已交卷");
    EXPECT_EQ(script.shown()[0].buttons, mb::OkOnly);
    EXPECT_EQ(script.shown()[0].title, applicationTitle()) << "no title: the application's";
    EXPECT_EQ(script.shown()[1].buttons, mb::YesNo + mb::Question);
    EXPECT_EQ(script.shown()[1].title, "交卷");
    EXPECT_EQ(applicationTitle(), "全国会计从业资格无纸化考试练习系统");
}

TEST_F(FormsMessageBoxTest, theRealBoxShowsPlainTextWithTheRightTitleAndAnswers)
{
    struct Row {
        const char* what;
        int buttons;
        QString title;
        const char* press; // caption of the button the user presses
        int answer;
        QString shownTitle;
    };
    const Row rows[] = {
        {"ok", mb::OkOnly, {}, "确定", answer::Ok, applicationTitle()},
        {"yes", mb::YesNo + mb::Question, "交卷", "是(&Y)", answer::Yes, "交卷"},
        {"no", mb::YesNo, "退出", "否(&N)", answer::No, "退出"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        QString seenTitle, seenText;
        Qt::TextFormat seenFormat = Qt::AutoText;
        // A zero-delay single shot runs only once the box's own event loop spins, so it can find
        // the open box, record what it shows and press a button.
        QTimer::singleShot(0, qApp, [&] {
            QMessageBox* box = nullptr;
            for (QWidget* top : QApplication::topLevelWidgets())
                if (auto* b = qobject_cast<QMessageBox*>(top); b && b->isVisible())
                    box = b;
            if (!box) {
                // Leave the box's event loop rather than hang.
                ADD_FAILURE() << "no message box was shown";
                QCoreApplication::exit();
                return;
            }
            seenTitle = box->windowTitle();
            seenText = box->text();
            seenFormat = box->textFormat();
            // Buttons are matched by their full caption, accelerator marker included.
            for (QAbstractButton* b : box->buttons())
                if (b->text() == QString::fromUtf8(r.press))
                    b->click();
        });
        // The prompt holds markup, which has to be shown as literal text; the PlainText format
        // checked below confirms it.
        EXPECT_EQ(msgBox("<b>确定</b>要交卷吗？", r.buttons, r.title), r.answer);
        EXPECT_EQ(seenTitle, r.shownTitle);
        EXPECT_EQ(seenText, "<b>确定</b>要交卷吗？");
        EXPECT_EQ(seenFormat, Qt::PlainText);
        // Once msgBox returns, no box counts as open.
        EXPECT_FALSE(modalBoxOpen());
    }
}

TEST_F(FormsMessageBoxTest, noTickReachesAHandlerWhileABoxIsOpen)
{
    ft::FakeClock clock;
    SlowAnswer script(clock);
    int ticks = 0;
    bool tickDuringBox = false;
    bool inBox = false;
    w().get<Timer>("Timer1").onTimer([&] {
        ++ticks;
        tickDuringBox |= inBox;
    });
    w().get<CommandButton>("Command1").onClick([&] {
        // inBox marks the span of the handler during which the box is open.
        inBox = true;
        msgBox("确定要交卷吗？", mb::YesNo);
        inBox = false;
    });
    w().show();
    ASSERT_TRUE(ft::click(w().get<CommandButton>("Command1")));
    EXPECT_TRUE(script.openDuringShow);
    EXPECT_FALSE(tickDuringBox);
    // The five seconds that passed inside the box produced no tick at all, not even a late one.
    EXPECT_EQ(ticks, 0);
    clock.advanceSeconds(2);
    // After the box closes, two simulated seconds give exactly two ticks.
    EXPECT_EQ(ticks, 2) << "the timer ticks again once the box is closed";
}

TEST_F(FormsMessageBoxTest, aTickThatOpensABoxIsNotReenteredByTheNextTick)
{
    ft::FakeClock clock;
    SlowAnswer script(clock);
    int depth = 0, deepest = 0, ticks = 0;
    w().get<Timer>("Timer1").onTimer([&] {
        ++ticks;
        deepest = std::max(deepest, ++depth);
        // Only the first tick opens a box. The clock runs five more seconds inside it, which would
        // re-enter this handler if ticks were delivered then.
        if (ticks == 1)
            msgBox("时间到");
        --depth;
    });
    clock.advanceSeconds(1);
    EXPECT_EQ(ticks, 1);
    EXPECT_EQ(deepest, 1);
    // The later ticks never opened a second box.
    EXPECT_EQ(script.shown().size(), 1u);
}
