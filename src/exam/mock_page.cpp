/*
 * Provides the layout and behaviour shared by the mock-paper pages. addPageChrome draws the
 * header, clock, position sentence, candidate box, four section tabs, hidden reminder, legend,
 * question frame and buttons, and addCardCells lays the answer-card numbers on a grid. The
 * MockPage constructor binds card cells to goTo, the buttons to handIn, step, analysis and flag,
 * and foreign section tabs to switchSection. arrive fixes the order of steps on each question: the
 * current number, then a repaint of the card from the state cells, then the current colour, then
 * the text and analysis, and last the subclass's stored answer.
 */
#include "exam/mock_page.h"

#include "exam/mock_paper.h"

#include "core/module1.h"
#include "forms/services.h"

namespace exam {

using namespace forms;

namespace {

constexpr Color kTabYellow = 0xFFFF00;
constexpr Color kTabBlue = 0xFF8080;
constexpr Color kBand = 0xC0C000;
constexpr Color kGround = 0xFFFF80;
constexpr Color kWhite = 0xFFFFFF;

// The reminder label is created hidden.
const char* const kReminder = "   提醒：试题号字体颜色为黄色的表示做对的题目，其它的都是做错或未做的试题，你可以将做错的或"
                              "未做的试题重新做一下，并可以重新交卷评分！";

struct TabCaption {
    int left, width;
    const char* text;
};
// A null caption on the fourth tab takes the page's own fourthTab text instead.
const TabCaption kTabCaptions[] = {{10680, 1215, "单选题"}, {10800, 1095, "多选题"}, {10560, 1575, "判断题"},
                                   {10800, 1215, nullptr}};

} // namespace

const std::array<SectionTab, 4>& sectionTabs()
{
    // Each tab carries the first question of its section: 1, 21, 41 or 61.
    static const std::array<SectionTab, 4> tabs{
        SectionTab{"Label8", "Label9", 1}, {"Label34", "Label35", 21}, {"Label48", "Label49", 41}, {"Label60", "Label61", 61}};
    return tabs;
}

void addPageChrome(FormDesign& d, const PageChrome& c)
{
    d.name = c.name;
    d.caption = c.caption;
    d.backColor = c.backColor;
    d.clientWidth = c.clientWidth;
    d.clientHeight = c.clientHeight;
    d.left = 255;
    d.top = 540;

    // Stacked bottom to top in design order.
    d.label(c.ground).at(0, 0, c.clientWidth - 15, c.clientHeight + 30).back(kGround);
    // Pages whose chrome sets no backdrop, such as Form67 and Form68, skip it.
    if (c.backdrop)
        d.label(c.backdrop).at(-240, 720, 12855, 8295).back(kGround);

    d.label(c.headerBand).at(0, 0, 12855, 1095).back(0xFFFFC0);
    d.label(c.title1).at(240, 360, 1935, 375).caption("会计从业资格").font("黑体", 15, true).back(0xFFFFC0).fore(0x80FF);
    d.label(c.title2).at(2160, 360, 2055, 375).caption("无纸化考试").font("黑体", 15, true).back(0xFFFFC0);
    d.label(c.clockBox).at(5400, 240, 2535, 495).back(sys::WindowBackground).fore(sys::WindowText).borderStyle(1);
    // A fresh clock reads the full hour; the countdown writes every second.
    d.label(c.hours).at(6120, 360, 135, 255).caption("1").font("黑体", 12, true).back(kWhite).alignment(Align::Right);
    d.label(c.colon1).at(6240, 360, 255, 255).caption(":").font("黑体", 10.5, true).back(kWhite).alignment(Align::Center);
    d.label(c.minutes).at(6480, 360, 255, 255).caption("0").font("黑体", 12, true).back(kWhite).alignment(Align::Right);
    d.label(c.colon2).at(6720, 360, 255, 255).caption(":").font("黑体", 10.5, true).back(kWhite).alignment(Align::Center);
    d.label(c.seconds).at(6960, 360, 375, 255).caption("0").font("黑体", 12, true).back(kWhite);

    d.label(c.positionBand).at(0, 1080, 10335, 495).back(0xE0E0E0);
    struct Piece {
        int left, width;
        const char* text;
        bool red;
    };
    // The ten pieces form the position sentence, with a fixed total of 62. Piece 5 holds the first
    // number, and the constructor later takes it as the label for the current number.
    const std::array<Piece, 10> pieces{{{120, 855, c.subjectWord, false}, {960, 255, "共", false},   {1200, 255, "62", true},
                            {1440, 375, "题，", false},         {1800, 375, "当前", false}, {2160, 255, c.firstNumber, true},
                            {2400, 255, "题", false},           {2640, 1095, c.sectionWord, false},
                            {3720, 255, "01", false},           {3960, 615, "题）。", false}}};
    for (std::size_t i = 0; i < 10; ++i) {
        ControlSpec& s = d.label(c.position[i]).at(pieces[i].left, 1200, pieces[i].width, 255).caption(pieces[i].text);
        if (pieces[i].red)
            s.fore(0xFF);
        // Piece 5 is centred, so a two-digit current number sits in its 255-wide slot.
        if (i == 5)
            s.alignment(Align::Center);
    }

    d.label(c.candidateBand).at(10320, 1080, 2415, 495).back(kBand);
    d.label("Label30").at(10440, 1200, 975, 255).caption("考生信息").font("宋体", 9, true).back(kBand).fore(0x0)
        .alignment(Align::Center);
    d.label("Label32").at(10320, 1560, 2415, 255).caption("练习考号").back(0xFFFF00);
    d.label("Label33").at(10320, 1800, 2415, 255).caption("vuzo0001").back(0xFFFF00);
    d.label(c.cardTitleBand).at(10320, 2040, 2415, 495).back(kBand);
    d.label(c.cardTitle).at(10440, 2160, 855, 255).caption("答题卡").font("宋体", 9, true).back(kBand).fore(0x0)
        .alignment(Align::Center);

    for (int t = 0; t < 4; ++t) {
        const SectionTab& tab = sectionTabs()[static_cast<std::size_t>(t)];
        // A tab is yellow and 375 high only when it is tab 0 on a page whose ownTab is 0; every
        // other tab is blue and 495 high.
        const bool own = t == c.ownTab && t == 0;
        const Color colour = own ? kTabYellow : kTabBlue;
        const int top = c.tabTops[static_cast<std::size_t>(t)];
        const TabCaption& cap = kTabCaptions[t];
        d.label(tab.box).at(10320, top, 2415, own ? 375 : 495).back(colour);
        d.label(tab.caption).at(cap.left, top + 120, cap.width, 255).caption(cap.text ? cap.text : c.fourthTab)
            .font("宋体", 9, true).back(colour).fore(0x0).alignment(Align::Center);
    }

    d.label(c.reminder).at(10440, c.reminderTop, 2295, 1935).caption(kReminder).font("楷体_GB2312", 12)
        .back(0xFF0000).fore(0xFFFF).hidden();

    const char* const legend[] = {"当前：", "未做：", "待查：", "已做："};
    const Color swatches[] = {core::ColorCurrent, c.unansweredSwatch, core::ColorMarked, core::ColorAnswered};
    for (int i = 0; i < 4; ++i) {
        // The legend is two by two: i of 0 and 1 on the upper row, and 0 and 2 in the left column.
        const int left = i % 2 == 0 ? 10440 : 11640;
        const int top = i < 2 ? 8640 : 9000;
        d.label(c.legendCaptions[static_cast<std::size_t>(i)]).at(left, top, 615, 255).caption(legend[i]).back(kWhite);
        d.label(c.legendSwatches[static_cast<std::size_t>(i)]).at(left + 600, top, 375, 255).back(swatches[i])
            .fore(sys::WindowText).borderStyle(1);
    }

    d.frame("Frame1").at(0, 1560, 10335, c.frameHeight).back(kWhite);
    d.textBox("Text1").in("Frame1").at(120, 240, 9975, c.textHeight).text("Text1").multiLine(ScrollBars::Vertical).tabIndex(1);
    d.button("Command2", 0).in("Frame1").at(120, c.buttonTop, 975, 375).caption("上一题").tabIndex(5);
    if (c.nextButton)
        d.button("Command2", 1).in("Frame1").at(1320, c.buttonTop, 975, 375).caption("下一题").tabIndex(6);
    // Without "下一题" the row closes up.
    const int shift = c.nextButton ? 0 : 1200;
    // The 待查 and 试题分析 buttons move left together by the shift.
    d.button("Command4").in("Frame1").at(2520 - shift, c.buttonTop, 975, 375).caption("待查").tabIndex(9);
    d.button("Command3").in("Frame1").at(3720 - shift, c.buttonTop, 1215, 375).caption("试题分析").tabIndex(7);
    d.label(c.feedback).in("Frame1").at(5280, c.buttonTop, 4695, 375).font("楷体_GB2312", 15.75).back(kWhite).fore(0xFF);

    // What 交卷 does depends on its caption at click time; see handIn.
    d.button("Command1").at(11280, 360, 1095, 375).caption("交卷").graphical().back(0x80C0FF).tabIndex(0);
}

std::vector<CardCell> cardCellRuns(int firstQuestion, std::initializer_list<std::pair<int, int>> labelRuns)
{
    std::vector<CardCell> cells;
    // Question numbers run on across the runs; for example, cardCellRuns(21, {{36,47},{13,20}})
    // puts 21 to 32 on Label36 to Label47 and 33 to 40 on Label13 to Label20.
    int q = firstQuestion;
    for (const auto& [from, to] : labelRuns)
        for (int n = from; n <= to; ++n)
            cells.push_back({q++, QStringLiteral("Label%1").arg(n)});
    return cells;
}

void addCardCells(FormDesign& d, const std::vector<CardCell>& cells, const CardGrid& g)
{
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const int k = static_cast<int>(i);
        // Cell k goes to column k % columns and row k / columns. With five columns, 480 by 360
        // steps from (10440, 3000), cell 7 lands at (11400, 3360).
        d.label(cells[i].label).at(g.left + g.dx * (k % g.columns), g.top + g.dy * (k / g.columns), 255, 255)
            .caption(QString::number(cells[i].question)).back(core::ColorUnanswered).alignment(Align::Center);
    }
}

MockPage::MockPage(const FormDesign& d, const PageChrome& c, int first, int last, std::vector<CardCell> cells)
    : Form(d), Command1(button("Command1")), Command2(controlArray<CommandButton>("Command2")),
      Command3(button("Command3")), Command4(button("Command4")), Text1(textBox("Text1")), m_first(first), m_last(last), m_hours(label(c.hours)), m_minutes(label(c.minutes)),
      m_seconds(label(c.seconds)), m_feedback(&label(c.feedback)), m_number(&label(c.position[5]))
{
    for (const CardCell& cc : cells) {
        Label& l = label(cc.label);
        m_cells.emplace_back(cc.question, &l);
        // Clicking a card number goes straight to that question.
        l.onClick([this, q = cc.question] { goTo(q, *this); });
    }
    Command1.onClick([this] { handIn(); });
    // Element 0, 上一题, steps back and element 1, 下一题, steps forward.
    Command2.onClick([this](int i) { step(i == 0 ? -1 : 1); });
    Command3.onClick([this] { analysis(); });
    Command4.onClick([this] { flag(); });
    for (const SectionTab& tab : sectionTabs()) {
        // A page past question 60 owns the tab whose first question is 61; any other page owns the
        // tab whose first question lies in its range. For example, Form16, covering 1 to 20, owns
        // the tab for 1.
        const bool own = m_first > 60 ? tab.first > 60 : tab.first >= m_first && tab.first <= m_last;
        if (own)
            continue; // the tab of the page's own section does nothing
        label(tab.box).onClick([this, n = tab.first] { switchSection(n); });
        label(tab.caption).onClick([this, n = tab.first] { switchSection(n); });
    }
}

Label* MockPage::cell(int n) const
{
    // The search is linear, with null for a question not on this page's card.
    for (const auto& [q, l] : m_cells)
        if (q == n)
            return l;
    return nullptr;
}

void MockPage::repaintCard()
{
    for (const auto& [q, l] : m_cells)
        if (const auto c = stateOf(q))
            l->setBackColor(*c);
}

std::optional<Color> MockPage::stateOf(int question) const
{
    if (Label* s = stateCell(question))
        return s->backColor();
    return std::nullopt;
}

void MockPage::arrive(int n)
{
    // The shared current question is set first, so later steps and the subclass read the new
    // number.
    core::module1().CurrentQuestion = n;
    m_number->setCaption(QString::number(n));
    closeAnalysis();
    if (m_feedback)
        m_feedback->setCaption(QString());
    // The repaint runs before the current cell is coloured, so the previously current cell goes
    // back to its state colour.
    repaintCard();
    if (Label* l = cell(n))
        l->setBackColor(core::ColorCurrent);
    // When paperSubject is false, the question text and analysis are not written.
    if (paperSubject()) {
        Text1.setText(questionText(n));
        writeAnalysis(n);
    }
    // The stored answer is restored last, after the question text is in place.
    showStoredAnswer(n);
}

void MockPage::leave() { repaintCard(); }

QString MockPage::questionText(int n) const { return choiceText(n); }

void MockPage::showVerdict(const QString& verdict)
{
    // Verdicts appear only in training mode and only on pages that have a feedback label.
    if (m_feedback && trainingMode())
        m_feedback->setCaption(verdict);
}

void MockPage::closeBox() { leavePaper(); }

void MockPage::handIn()
{
    // "返回" leaves the paper, "交卷" grades it, and any other caption does nothing.
    const QString c = Command1.caption();
    if (c == QStringLiteral("返回"))
        leavePaper();
    else if (c == QStringLiteral("交卷"))
        gradePaper();
}

void MockPage::step(int delta)
{
    const int current = currentQuestion();
    // Stepping back from question 1 shows a hint and stays on question 1.
    if (delta < 0 && current <= 1) {
        msgBox(QStringLiteral("请单击“下一题”按钮！"), mb::OkOnly, QStringLiteral("提示"));
        goTo(1, *this);
        return;
    }
    goTo(current + delta, *this);
}

void MockPage::flag()
{
    const int n = currentQuestion();
    // Only questions in the page's own range can be flagged. The cell shows the marked colour, and
    // the state cell is marked to match.
    if (n < m_first || n > m_last)
        return;
    if (Label* l = cell(n))
        l->setBackColor(core::ColorMarked);
    markStateCell(n);
}

void MockPage::analysis() { showAnalysis(currentQuestion()); }

void MockPage::switchSection(int first) { goTo(first, *this); }

} // namespace exam
