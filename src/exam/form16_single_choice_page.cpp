/*
 * Runs the first page of a paper, questions 1 to 20, with option buttons A to D, and owns the
 * paper's countdown. formLoad resets the countdown to an hour and lands on question 1. Timer2 then
 * takes one second off per tick, writes hours, minutes and seconds to the clock of every loaded
 * page in kClockPages, opens Form17 with five minutes left and grades the paper at zero.
 */
#include "exam/form16_single_choice_page.h"

#include "exam/mock_paper.h"

#include "core/module1.h"
#include "forms/named.h"
#include "forms/services.h"
#include "shell/form17_time_alarm.h"

namespace exam {

using namespace forms;

namespace {

const PageChrome& chrome()
{
    static const PageChrome c = [] {
        PageChrome p;
        p.name = QStringLiteral("Form16");
        return p;
    }();
    return c;
}

// Questions 1 to 20 go on Label10 to Label29.
std::vector<CardCell> cardCells() { return cardCellRuns(1, {{10, 29}}); }

// The pages whose clocks the countdown writes.
const char* const kClockPages[] = {"Form16", "Form67", "Form68", "Form69", "Form72", "Form136"};

const QString kLetters = QStringLiteral("ABCD");

} // namespace

FormDesign Form16::design()
{
    FormDesign d;
    addPageChrome(d, chrome());
    // The options take tab indexes 2, 3, 4 and 8 in order.
    const int tabs[] = {2, 3, 4, 8};
    for (int i = 1; i <= 4; ++i)
        d.option("Option1", i).in("Frame1").at(360 + 720 * (i - 1), 5160, i == 4 ? 855 : 495, 375)
            .caption(kLetters.mid(i - 1, 1)).back(0xFFFFFF).tabIndex(tabs[i - 1]);
    // The card has five columns, 480 apart, on rows 360 apart.
    addCardCells(d, cardCells(), {5, 10440, 3000, 480, 360});
    d.timer("Timer2").interval(1000);
    return d;
}

Form16::Form16()
    : MockPage(design(), chrome(), 1, 20, cardCells()), Option1(controlArray<OptionButton>("Option1")),
      Timer2(timer("Timer2"))
{
    Option1.onClick([this](int i) { Option1_Click(i); });
    Timer2.onTimer([this] { Timer2_Timer(); });
}

void Form16::formLoad()
{
    // Each load restarts the paper at the full hour.
    m_secondsLeft = kPaperSeconds;
    core::module1().CurrentQuestion = 1;
    if (Label* l = cell(1))
        l->setBackColor(core::ColorCurrent);
    if (paperSubject()) {
        Text1.setText(choiceText(1));
        writeAnalysis(1);
    } else {
        // The computerized-accounting paper has a clock of its own.
        Timer2.setEnabled(false);
    }
}

void Form16::showStoredAnswer(int n)
{
    const QString stored = core::module1().UserAnswer(n).toText();
    // Only a single letter from A to D selects an option: "B" gives k of 1 and sets Option1(2).
    // Any other text clears all four.
    const qsizetype k = stored.size() == 1 ? kLetters.indexOf(stored) : -1;
    for (int i = 1; i <= 4; ++i)
        Option1(i).setValueSilently(i - 1 == k);
}

void Form16::Option1_Click(int index)
{
    const int n = currentQuestion();
    // The index check keeps kLetters.mid within A to D.
    if (n < firstQuestion() || n > lastQuestion() || index < 1 || index > 4)
        return;
    const bool right = recordAnswer(n, kLetters.mid(index - 1, 1));
    showVerdict(right ? QStringLiteral("恭喜您，选择正确！") : QStringLiteral("您的选择不正确，请重新选择！"));
}

void Form16::Timer2_Timer()
{
    // Once at zero, a further tick only stops the timer.
    if (m_secondsLeft <= 0) {
        Timer2.setEnabled(false);
        return;
    }
    --m_secondsLeft;
    writeClocks();
    // The count drops by exactly one per tick, so the alarm opens once, at 300 seconds.
    if (m_secondsLeft == kAlarmSeconds)
        form<shell::Form17>().show();
    // At zero, the paper is graded as if handed in.
    if (m_secondsLeft == 0) {
        Timer2.setEnabled(false);
        msgBox(QStringLiteral("时间已到，考试结束！"));
        gradePaper();
    }
}

// Every page of the paper that is loaded shows the same clock.
void Form16::writeClocks() const
{
    // The parts are not padded. For example, 3540 seconds shows as 0, 59 and 0.
    const QString h = QString::number(m_secondsLeft / 3600);
    const QString m = QString::number(m_secondsLeft % 3600 / 60);
    const QString s = QString::number(m_secondsLeft % 60);
    for (const char* name : kClockPages) {
        const QString page = QString::fromLatin1(name);
        if (!isLoadedNamed(page))
            continue;
        // A loaded page that is not a MockPage is skipped.
        if (auto* p = dynamic_cast<MockPage*>(formNamed(page))) {
            const auto labels = p->clockLabels();
            labels[0]->setCaption(h);
            labels[1]->setCaption(m);
            labels[2]->setCaption(s);
        }
    }
}

} // namespace exam
