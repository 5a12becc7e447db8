#pragma once

#include "forms/form.h"

#include <QString>

#include <array>
#include <optional>
#include <utility>
#include <vector>

// The page layout every mock-paper page shares and the behaviour built on it:
// header with the clock, position line, question frame with the step,
// flag and analysis buttons, the answer card under the section tabs, the
// redo reminder and the colour legend. A page adds its answer controls and
// its card cells.
namespace exam {

// Names and design values in which the pages differ; the defaults are those
// of the single-choice page.
struct PageChrome {
    QString name;
    QString caption = QStringLiteral("会计从业资格无纸化考试模拟考试系统");
    forms::Color backColor = 0xFFFFFF;
    int clientWidth = 13350;
    int clientHeight = 9585;

    // Header band: band, titles, clock box, hours ":" minutes ":" seconds.
    const char* headerBand = "Label1";
    const char* title1 = "Label5";
    const char* title2 = "Label3";
    const char* clockBox = "Label7";
    const char* hours = "Label53";
    const char* colon1 = "Label52";
    const char* minutes = "Label54";
    const char* colon2 = "Label55";
    const char* seconds = "Label51";

    // Position line: band, subject, 共, total, 题，, 当前, number, 题, section, 01, 题）。
    const char* positionBand = "Label50";
    std::array<const char*, 10> position = {"Label68", "Label69", "Label70", "Label71", "Label72",
                                            "Label73", "Label74", "Label75", "Label76", "Label77"};
    const char* subjectWord = "会计基础 ";
    const char* firstNumber = "1";
    const char* sectionWord = "（单选题 第";

    // Right column.
    const char* candidateBand = "Label31";
    const char* cardTitleBand = "Label6";
    const char* cardTitle = "Label4";
    int ownTab = 0;                      // 0 单选题, 1 多选题, 2 判断题, 3 the fourth; -1 none shown yellow
    std::array<int, 4> tabTops = {2520, 4440, 5040, 5640};
    const char* fourthTab = "计算分析";
    int reminderTop = 6240;
    const char* reminder = "Label56";
    std::array<const char*, 4> legendCaptions = {"Label58", "Label62", "Label64", "Label66"};
    std::array<const char*, 4> legendSwatches = {"Label59", "Label63", "Label65", "Label67"};
    forms::Color unansweredSwatch = 0xE0E0E0;

    // Question frame: the question box's height and the row of buttons.
    int frameHeight = 7815;
    int textHeight = 4575;
    int buttonTop = 6960;
    const char* feedback = "Label57";
    bool nextButton = true;

    // Background: the ground covering the client area and the backdrop (none on some pages).
    const char* ground = "Label78";
    const char* backdrop = "Label2";
};

// The labels that stand for one question on the page's answer card.
struct CardCell {
    int question;
    QString label;
};

// Cells numbered in runs of labels: {first, last} label numbers, in question
// order from `firstQuestion`.
std::vector<CardCell> cardCellRuns(int firstQuestion, std::initializer_list<std::pair<int, int>> labelRuns);

// The design of the shared parts. Controls the page adds afterwards lie
// above these labels; `inFrame` controls go into Frame1.
void addPageChrome(forms::FormDesign& d, const PageChrome& c);

// The answer card: cells filled row by row, `columns` to a row, captioned
// with their question numbers.
struct CardGrid {
    int columns, left, top, dx, dy;
};
void addCardCells(forms::FormDesign& d, const std::vector<CardCell>& cells, const CardGrid& g);

// The four section tabs: box and caption label, and the section's first question.
struct SectionTab {
    const char* box;
    const char* caption;
    int first;
};
const std::array<SectionTab, 4>& sectionTabs();

class MockPage : public forms::Form {
public:
    int firstQuestion() const { return m_first; }
    int lastQuestion() const { return m_last; }

    // The page's card cell of question n, or null.
    forms::Label* cell(int n) const;
    const std::vector<std::pair<int, forms::Label*>>& cells() const { return m_cells; }

    // Question n arrives on this page: its number, an empty verdict line,
    // the card repainted from the state card with n current, the question
    // text and the analysis text, and its stored answer shown without
    // recording or judging anything.
    virtual void arrive(int n);
    // The page is left for another one.
    virtual void leave();
    // Card cells take the back colours of their state cells.
    void repaintCard();

    std::array<forms::Label*, 3> clockLabels() const { return {&m_hours, &m_minutes, &m_seconds}; }
    forms::Label* feedbackLine() const { return m_feedback; }

    forms::CommandButton& Command1; // 交卷 / 返回
    forms::ControlArray<forms::CommandButton>& Command2; // 0 上一题, 1 下一题
    forms::CommandButton& Command3; // 试题分析
    forms::CommandButton& Command4; // 待查
    forms::TextBox& Text1;

    // The close box leaves the paper as "返回" does.
    void closeBox() override;

protected:
    MockPage(const forms::FormDesign& d, const PageChrome& c, int first, int last, std::vector<CardCell> cells);

    // The state-card colour the page's cell of a question shows.
    virtual std::optional<forms::Color> stateOf(int question) const;
    // Puts UserAnswer(n) on the answer controls silently.
    virtual void showStoredAnswer(int n) = 0;
    // What the question box shows for question n.
    virtual QString questionText(int n) const;
    // The verdict of the user's own answer, shown in training only.
    void showVerdict(const QString& verdict);
    // "待查" on the question on screen.
    virtual void flag();
    // "试题分析": the analysis window for the question on screen.
    virtual void analysis();

private:
    void handIn();
    void step(int delta);
    void switchSection(int first);

    int m_first;
    int m_last;
    std::vector<std::pair<int, forms::Label*>> m_cells;
    forms::Label& m_hours;
    forms::Label& m_minutes;
    forms::Label& m_seconds;
    forms::Label* m_feedback;
    forms::Label* m_number;
};

} // namespace exam
