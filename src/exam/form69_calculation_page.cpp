/*
 * Lays out question 61 of an accounting-basics paper as five rows, each a "(k)" label, a "计算金额："
 * caption and a box for the amount. Nothing is judged on this page. The boxes keep what was typed,
 * and the page shows itself and focuses the first box when it loads.
 */
#include "exam/form69_calculation_page.h"

#include "exam/mock_paper.h"

#include "core/module1.h"

namespace exam {

using namespace forms;

namespace {

const PageChrome& chrome()
{
    static const PageChrome c = [] {
        PageChrome p = bigQuestionChrome(QStringLiteral("Form69"));
        p.clientWidth = 13110;
        p.clientHeight = 9255;
        return p;
    }();
    return c;
}

struct PartRow {
    const char* band;
    const char* label;
    const char* caption;
    const char* box;
};
// The rows run top to bottom, so part (1) uses Text6 and part (5) uses Text2.
const PartRow kParts[] = {{"Label45", "Label47", "Label46", "Text6"},
                          {"Label43", "Label50", "Label44", "Text5"},
                          {"Label41", "Label51", "Label42", "Text4"},
                          {"Label39", "Label52", "Label40", "Text3"},
                          {"Label37", "Label53", "Label38", "Text2"}};

} // namespace

FormDesign Form69::design()
{
    FormDesign d;
    addPageChrome(d, chrome());
    for (int k = 0; k < 5; ++k) {
        const int top = 4560 + 480 * k;
        const PartRow& p = kParts[k];
        d.label(p.band).in("Frame1").at(240, top, 9255, 495).back(0xFFFFFF);
        // Parts (2) and (4) stand on grey.
        ControlSpec& l = d.label(p.label).in("Frame1").at(360, top + 120, 255, 255).caption(QStringLiteral("(%1)").arg(k + 1));
        // k of 1 and 3 are parts (2) and (4).
        if (k == 1 || k == 3)
            l.back(core::ColorUnanswered);
        d.label(p.caption).in("Frame1").at(720, top + 120, 975, 255).caption("计算金额：").back(0xFFFFFF);
        // The boxes take tab indexes 2 to 6, top to bottom.
        d.textBox(p.box).in("Frame1").at(1680, top + 120, 1575, 270).tabIndex(2 + k);
    }
    addCardCells(d, bigQuestionCells(), {2, 10320, 5040, 480, 480});
    return d;
}

// The page covers question 61 only.
Form69::Form69()
    : BigQuestionPage(design(), chrome(), 61, 61, bigQuestionCells()), Text6(textBox("Text6")), Text5(textBox("Text5")),
      Text4(textBox("Text4")), Text3(textBox("Text3")), Text2(textBox("Text2"))
{
}

// The page shows itself when it loads; a set-up that only prepares it hides it again.
void Form69::formLoad()
{
    show();
    // Focus goes to part (1)'s box.
    Text6.setFocus();
}

} // namespace exam
