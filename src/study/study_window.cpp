/*
 * One form class serves three study windows, each described by a static StudyWindowSpec that fixes
 * its name, subject, geometry and practice targets. design builds the controls from the spec and
 * the catalogue's chapters. On load the first chapter is selected; a chapter click fills the
 * section list and a section click shows its outline. Command1 opens the practice window covering
 * the chapter, writes its header labels by name and hides this window. Command3 unloads the window
 * and shows Form65 when that form is found.
 */
#include "study/study_window.h"

#include "study/outlines.h"

#include "core/module1.h"
#include "forms/named.h"
#include "forms/services.h"

#include <algorithm>

namespace study {

using namespace forms;

namespace {

const FontSpec kSong9Bold{"宋体", 9, true};
const FontSpec kSong12{"宋体", 12};
const FontSpec kSong15Bold{"宋体", 15, true};
const FontSpec kKai12{"楷体_GB2312", 12};

ControlSpec& place(ControlSpec& c, const Rect& r) { return c.at(r.left, r.top, r.width, r.height); }

// A list with static lifetime lets chaptersOf return a reference even when there is no catalogue.
const QList<content::Catalogue::Chapter> kNoChapters;

} // namespace

// The chapter and section names, from the content catalogue.
const QList<content::Catalogue::Chapter>& chaptersOf(core::ExamSubject s)
{
    const content::Catalogue* c = content::catalogue();
    return c ? c->of(s) : kNoChapters;
}

namespace {

} // namespace

FormDesign StudyWindow::design(const StudyWindowSpec& s)
{
    FormDesign d;
    d.name = s.name;
    d.caption = QStringLiteral("学习科目");
    d.clientWidth = s.clientWidth;
    d.clientHeight = s.clientHeight;
    d.border = BorderStyle::FixedSingle;

    place(d.frame("Frame2"), s.frame2).caption(s.frame2Caption).font(kSong12);
    place(d.frame("Frame3"), s.frame3).in("Frame2").font(kSong12);
    place(d.frame("Frame5"), s.frame5).in("Frame2").font(kSong12);
    place(d.frame("Frame1"), s.frame1).caption("考点概述").font(kSong12);
    place(d.frame("Frame4"), s.frame4).font(kSong12);
    // The chapter options stack top to bottom in index order inside Frame3;
    // long chapter names wrap onto a second line.
    const auto& chapters = chaptersOf(s.subject);
    const int n = static_cast<int>(chapters.size());
    // The options share the frame height less 360, at most 600 each, and max(1, n) keeps an empty
    // catalogue from dividing by zero. Ten chapters in a frame 5295 high get a step of (5295 -
    // 360) / 10 = 493, while four chapters are capped at 600.
    const int step = std::min(600, (s.frame3.height - 360) / std::max(1, n));
    for (int k = 1; k <= n; ++k)
        d.option("Optton", k)
            .in("Frame3")
            .at(120, 240 + (k - 1) * step, s.frame3.width - 200, step - 40)
            .caption(chapters[k - 1].name)
            .font(kSong9Bold);
    d.listBox("List1").in("Frame5").at(120, 240, 2895, 4920);
    place(d.textBox("Text1"), s.text1).in("Frame1").multiLine(ScrollBars::Vertical).locked().font(kKai12);
    place(d.button("Command1"), s.command1).in("Frame4").caption("本章节同步习题训练").font(kSong15Bold);
    place(d.button("Command3"), s.command3).caption("返回").graphical().back(s.returnBackColor).font(kKai12);
    return d;
}

StudyWindow::StudyWindow(const StudyWindowSpec& s)
    : Form(design(s)), Frame1(frame("Frame1")), Frame2(frame("Frame2")), Frame3(frame("Frame3")),
      Frame4(frame("Frame4")), Frame5(frame("Frame5")), Optton(controlArray<OptionButton>("Optton")),
      List1(listBox("List1")), Text1(textBox("Text1")), Command1(button("Command1")), Command3(button("Command3")),
      m_spec(s)
{
    Optton.onClick([this](int i) { Optton_Click(i); });
    List1.onClick([this] { List1_Click(); });
    Command1.onClick([this] { Command1_Click(); });
    Command3.onClick([this] { Command3_Click(); });
}

void StudyWindow::formLoad()
{
    Optton(1).setValue(true);
}

int StudyWindow::chapter() const
{
    // Returns the first selected option's index, so chapters count from 1 like the option indices
    // set in design.
    for (const auto& [k, option] : Optton.elements())
        if (option->value())
            return k;
    return 0;
}

void StudyWindow::Optton_Click(int)
{
    // The list and outline are cleared before refilling so no section of the previous chapter
    // stays on show, and the range check below leaves them empty when no chapter is selected.
    List1.clear();
    Text1.setText(QString());
    // The handler looks the chapter up from the options, not its index.
    const int k = chapter();
    const auto& chapters = chaptersOf(m_spec.subject);
    if (k >= 1 && k <= static_cast<int>(chapters.size())) {
        for (const QString& section : chapters[k - 1].sections)
            List1.addItem(section);
        List1.setListIndex(0);
    }
    Command1.setEnabled(true);
}

void StudyWindow::List1_Click()
{
    // List indices start at 0, matching the section numbering keyPointOutline takes.
    Text1.setText(keyPointOutline(m_spec.subject, chapter(), List1.listIndex()));
}

void StudyWindow::Command1_Click()
{
    // An empty outline box means no section was chosen, or the chosen one has no outline, and
    // practice is refused with a message.
    if (Text1.text().isEmpty()) {
        msgBox(QStringLiteral("请先选择学习章节"), mb::OkOnly);
        return;
    }
    const int k = chapter();
    const int j = List1.listIndex();
    if (k < 1 || j < 0)
        return;
    // The first target whose chapter range holds k wins. Chapter 8 of accounting basics falls in 7
    // to 10 and opens Form29, while chapter 6 of the regulations subject matches no target.
    const auto target = std::find_if(m_spec.practice.begin(), m_spec.practice.end(),
                                     [k](const PracticeTarget& t) { return k >= t.firstChapter && k <= t.lastChapter; });
    // A practice window not yet part of the program leaves the study window as it is.
    if (target == m_spec.practice.end() || !isFormNameRegistered(target->window))
        return;
    Form* practice = formNamed(target->window);
    practice->show();
    // The practice window's controls are reached by name, and each one is set only when that
    // window has it.
    if (auto* typeButton = controlOf<CommandButton>(practice, QStringLiteral("Command2")))
        typeButton->setBackColor(0xFFFF);
    if (auto* l = controlOf<Label>(practice, QStringLiteral("Label2")))
        l->setCaption(m_spec.subjectText);
    if (auto* l = controlOf<Label>(practice, QStringLiteral("Label5")))
        l->setCaption(chaptersOf(m_spec.subject)[k - 1].name);
    if (auto* l = controlOf<Label>(practice, QStringLiteral("Label7")))
        l->setCaption(practiceSectionName(m_spec.subject, k, j, List1.list(j)));
    hide();
    core::module1().CurrentQuestion = 1;
}

void StudyWindow::Command3_Click()
{
    hide();
    // Unlike Command1, leaving by return unloads the window, and Form65 is shown only when
    // formNamed finds it.
    unload();
    if (Form* chooser = formNamed(QStringLiteral("Form65")))
        chooser->show();
}

QString practiceSectionName(core::ExamSubject s, int chapter, int section, const QString& listItem)
{
    // Chapter counts from 1 and section from 0, as in List1, so chapter 1, section 4 is the list's
    // fifth item.
    if (s == core::ExamSubject::FinancialRegulations) {
        if (chapter == 1 && section == 4)
            return QStringLiteral("会计机构和会计人员");
        if (chapter == 2 && section == 3)
            return QStringLiteral("票据结算概述");
    }
    return listItem;
}

// ---- the three members ------------------------------------------------------

const StudyWindowSpec& accountingBasicsStudy()
{
    // The initializer follows StudyWindowSpec's field order, and the rectangles run frame2,
    // frame3, frame5, frame1, text1, frame4, command1, command3. The object is static because each
    // form keeps only a reference to its spec.
    static const StudyWindowSpec s{
        "Form2",
        core::ExamSubject::AccountingBasics,
        "选择练习章节",
        11760, 6495,
        {120, 120, 5895, 5775}, {120, 240, 2415, 5295}, {2640, 240, 3135, 5295},
        {6120, 120, 5415, 4935}, {120, 360, 5175, 4455}, {6120, 5040, 5415, 855},
        {1200, 240, 3255, 495}, {10800, 6000, 615, 375},
        0x8080FF,
        {{1, 6, "Form6"}, {7, 10, "Form29"}},
        "会计基础",
    };
    return s;
}

const StudyWindowSpec& financialRegulationsStudy()
{
    static const StudyWindowSpec s{
        "Form66",
        core::ExamSubject::FinancialRegulations,
        "选择学习章节",
        11685, 6450,
        {120, 120, 5535, 5775}, {120, 240, 2055, 5295}, {2280, 240, 3135, 5295},
        {5760, 120, 5775, 4935}, {120, 360, 5415, 4455}, {5760, 5040, 5775, 855},
        {1440, 240, 3255, 495}, {10800, 6000, 615, 375},
        0x8080FF,
        {{1, 5, "Form23"}},
        "财经法规与会计职业道德",
    };
    return s;
}

const StudyWindowSpec& computerizedAccountingStudy()
{
    static const StudyWindowSpec s{
        "Form88",
        core::ExamSubject::ComputerizedAccounting,
        "选择学习章节",
        11775, 6600,
        {120, 120, 6015, 5775}, {120, 240, 2535, 5295}, {2760, 240, 3135, 5295},
        {6240, 120, 5415, 4935}, {120, 360, 5175, 4455}, {6240, 5040, 5415, 855},
        {1080, 240, 3255, 495}, {10920, 6120, 615, 375},
        0x80FF,
        {{1, 4, "Form32"}},
        "会计电算化",
    };
    return s;
}

} // namespace study
