/*
 * Builds and drives a case-analysis page for questions 61 and 62, where five rows of four boxes, A
 * to D, serve the five parts of whichever case is on screen. design lays out five white bands,
 * each with a "(k)" label and four boxes. The constructor routes each row's clicks to partClicked
 * with the row's part number. arrive and showStoredAnswer paint the part labels and restore ticks
 * from the stored answers at the indices partIndex gives. partClicked records and judges one part,
 * and analysis sends all five parts' analyses to Form9.
 */
#include "exam/form136_case_analysis_sheet.h"

#include "exam/mock_paper.h"

#include "core/module1.h"
#include "practice/answer_checks.h"
#include "shell/exam_windows.h"
#include "shell/form09_analysis_window.h"

namespace exam {

using namespace forms;

namespace {

const QString kLetters = QStringLiteral("ABCD");
const char* const kBoxes[] = {"Check1", "Check2", "Check3", "Check4", "Check5"};
const char* const kPartLabels[] = {"Label47", "Label50", "Label51", "Label52", "Label53"};
const char* const kBands[] = {"Label45", "Label43", "Label41", "Label39", "Label37"};
constexpr Color kWhite = 0xFFFFFF;

const PageChrome& chrome()
{
    static const PageChrome c = [] {
        PageChrome p = bigQuestionChrome(QStringLiteral("Form136"));
        p.subjectWord = "财经法规";
        p.fourthTab = "案例分析";
        p.sectionWord = "（案例分析 第";
        p.clientWidth = 13125;
        p.clientHeight = 9285;
        return p;
    }();
    return c;
}

// The letters of a stored part answer, or nothing for a text that is none.
QString validLetters(const QString& stored)
{
    // Empty text, or more than four characters, cannot be a set of A to D, so it gives nothing.
    if (stored.isEmpty() || stored.size() > 4)
        return {};
    // Each character must be one of A to D and come strictly after the one before it. For example,
    // "AC" passes, while "CA" and "AA" give nothing, so ticks are only restored from letters in A
    // to D order.
    for (qsizetype i = 0; i < stored.size(); ++i)
        if (kLetters.indexOf(stored.at(i)) < 0 || (i > 0 && stored.at(i - 1) >= stored.at(i)))
            return {};
    return stored;
}

} // namespace

FormDesign Form136::design()
{
    FormDesign d;
    addPageChrome(d, chrome());
    for (int k = 0; k < 5; ++k) {
        // The rows stand 480 apart from 4560, so part (3), with k of 2, has its top at 5520.
        const int top = 4560 + 480 * k;
        d.label(kBands[k]).in("Frame1").at(240, top, k == 3 ? 3255 : 9255, 495).back(kWhite);
        d.label(kPartLabels[k]).in("Frame1").at(240, top + 120, 375, 255).caption(QStringLiteral("(%1)").arg(k + 1))
            .font("宋体", 9, true).back(kWhite);
        // Tab indexes run 2 + 4k + i, so part (1) takes 3 to 6 and part (5) takes 19 to 22.
        for (int i = 1; i <= 4; ++i)
            d.checkBox(kBoxes[k], i).in("Frame1").at(720 + 720 * (i - 1), top + 120, 375, 255)
                .caption(kLetters.mid(i - 1, 1)).back(kWhite).tabIndex(2 + 4 * k + i);
    }
    addCardCells(d, bigQuestionCells(), {2, 10320, 5040, 480, 480});
    return d;
}

// The page covers cases 61 to 62, with the shared big-question answer card.
Form136::Form136() : BigQuestionPage(design(), chrome(), 61, 62, bigQuestionCells())
{
    for (int k = 0; k < 5; ++k) {
        parts[static_cast<std::size_t>(k)] = &controlArray<CheckBox>(kBoxes[k]);
        partLabels[static_cast<std::size_t>(k)] = &label(kPartLabels[k]);
        // The box element index is ignored; k is captured by value, so each row reports its own
        // 1-based part.
        parts[static_cast<std::size_t>(k)]->onClick([this, k](int) { partClicked(k + 1); });
    }
}

// A case arrives: its stored part answers on the boxes, each part label
// answered or not by its answer and yellow while the part is right.
void Form136::arrive(int n)
{
    BigQuestionPage::arrive(n);
    for (int k = 1; k <= 5; ++k) {
        // partIndex maps case 61 to indices 61 to 65 and case 62 to 66 to 70.
        const int u = partIndex(n, k);
        Label& l = *partLabels[static_cast<std::size_t>(k - 1)];
        // A part with any stored text counts as answered, whether or not it is right.
        l.setBackColor(core::module1().UserAnswer(u).toText().isEmpty() ? kWhite : core::ColorAnswered);
        // Where no state cell exists, the label's fore colour is left as it was.
        if (Label* s = stateCell(u))
            l.setForeColor(s->foreColor() == core::ColorCorrect ? core::ColorCorrect : l.designForeColor());
    }
}

void Form136::showStoredAnswer(int n)
{
    for (int k = 1; k <= 5; ++k) {
        // Text that fails validLetters gives an empty string, which clears all four boxes of the
        // part.
        const QString letters = validLetters(core::module1().UserAnswer(partIndex(n, k)).toText());
        for (int i = 1; i <= 4; ++i)
            (*parts[static_cast<std::size_t>(k - 1)])(i).setValueSilently(letters.contains(kLetters.at(i - 1)) ? 1 : 0);
    }
}

// The user's tick in part k: the part recorded and judged, its label current
// and the other labels showing their parts' states.
void Form136::partClicked(int part)
{
    const int n = currentQuestion();
    // Only the two cases this page serves have parts to record.
    if (n != 61 && n != 62)
        return;
    const int u = partIndex(n, part);
    if (Label* l = feedbackLine())
        l->setCaption(QString());
    // Letters are gathered in A to D order, the same order validLetters demands when they are
    // restored.
    QString ticked;
    for (int i = 1; i <= 4; ++i)
        if ((*parts[static_cast<std::size_t>(part - 1)])(i).value() == 1)
            ticked += kLetters.at(i - 1);
    // An empty set is recorded too, which clears the part; no verdict is then shown, because the
    // feedback line was emptied above.
    recordAnswer(u, ticked);
    if (!ticked.isEmpty()) {
        switch (practice::judgeBoxes(ticked, core::module1().AnswerKey(u).toText())) {
        case practice::Verdict::Correct: showVerdict(QStringLiteral("恭喜您，选择正确")); break;
        case practice::Verdict::Incomplete: showVerdict(QStringLiteral("您的选择不全，请继续选择！")); break;
        default: showVerdict(QStringLiteral("您的选择不正确，请重新选择！")); break;
        }
    }
    // The clicked part is shown as current, and every other label copies its state cell's back
    // colour.
    for (int k = 1; k <= 5; ++k) {
        Label& l = *partLabels[static_cast<std::size_t>(k - 1)];
        if (k == part)
            l.setBackColor(core::ColorCurrent);
        else if (Label* s = stateCell(partIndex(n, k)))
            l.setBackColor(s->backColor());
    }
    // Only the text is set here; the analysis window is not shown by this click.
    form<shell::Form9>().Text1.setText(shell::labelledAnalysis(u));
}

// Every part of the case on screen with its key and analysis.
void Form136::analysis()
{
    const int n = currentQuestion();
    if (n != 61 && n != 62)
        return;
    QStringList text;
    for (int k = 1; k <= 5; ++k)
        text << QStringLiteral("（%1）").arg(k) + shell::labelledAnalysis(partIndex(n, k));
    auto& w = form<shell::Form9>();
    w.Text1.setText(text.join(QStringLiteral("\r\n")));
    w.show();
}

} // namespace exam
