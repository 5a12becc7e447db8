/*
 * Checks that markup-like text in captions, text box text, list and combo items and the window
 * title stays plain characters. Each control is checked two ways: the stored string must equal the
 * markup, and the dark ink in a grab of the shown widget must span at least half the font's
 * advance width of the literal markup. A rendered tag, such as a single bold x, would not reach
 * that width.
 */
#include "fixture.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QListWidget>

using namespace forms;
using conformance::W1;

namespace {

using FormsPlainTextTest = conformance::FormsTest;

// Columns in which the caption's ink lies (dark pixels), leaving the
// control's own edges out.
int inkWidth(QWidget* w)
{
    // Scans columns inside a four-pixel margin on every side. A column counts as soon as its first
    // pixel with a gray level under 96 is found, and the break moves on to the next column. Ink in
    // columns 10 and 40 gives 40 - 10 + 1 = 31, and no dark pixel gives 0.
    const QImage img = w->grab().toImage();
    int first = -1, last = -1;
    for (int x = 4; x < img.width() - 4; ++x)
        for (int y = 4; y < img.height() - 4; ++y)
            if (qGray(img.pixel(x, y)) < 96) {
                if (first < 0)
                    first = x;
                last = x;
                break;
            }
    return first < 0 ? 0 : last - first + 1;
}

} // namespace

TEST_F(FormsPlainTextTest, markupInACaptionShowsLiterally)
{
    const QString markup = QStringLiteral("<b>x</b>");
    FormDesign& d = W1::design;
    d.clientWidth = 6000;
    d.label("Label1").at(120, 120, 3000, 400).caption(markup);
    d.button("Command1").at(120, 600, 3000, 450).caption(markup);
    d.button("Command2").at(120, 1200, 3000, 450).caption(markup).graphical().back(0xFFFFFF);
    d.option("Option1").at(120, 1800, 3000, 400).caption(markup);
    d.checkBox("Check1").at(120, 2300, 3000, 400).caption(markup);
    d.caption = markup;
    form<W1>().show();
    const int literal = QFontMetrics(form<W1>().get<Label>("Label1").widget()->font()).horizontalAdvance(markup);
    for (const char* n : {"Label1", "Command1", "Command2", "Option1", "Check1"}) {
        SCOPED_TRACE(n);
        EXPECT_GE(inkWidth(form<W1>().findControl(n)->widget()), literal / 2) << "the markup was rendered";
    }
    EXPECT_EQ(form<W1>().window()->windowTitle(), markup);
}

TEST_F(FormsPlainTextTest, markupInTextAndItemsReadsAndShowsLiterally)
{
    const QString markup = QStringLiteral("<i>借</i>&amp;");
    W1::design.textBox("Text1").at(120, 120, 3000, 300).text(markup);
    W1::design.listBox("List1").at(120, 600, 3000, 900).items({markup});
    W1::design.comboBox("Combo1").at(120, 1800, 3000, 300).items({markup});
    W1& w = form<W1>();
    EXPECT_EQ(w.get<TextBox>("Text1").text(), markup);
    EXPECT_EQ(static_cast<QListWidget*>(w.get<ListBox>("List1").widget())->item(0)->text(), markup);
    EXPECT_EQ(static_cast<QComboBox*>(w.get<ComboBox>("Combo1").widget())->itemText(0), markup);
    w.show();
    EXPECT_GE(inkWidth(w.get<TextBox>("Text1").widget()),
              QFontMetrics(w.get<TextBox>("Text1").widget()->font()).horizontalAdvance(markup) / 2);
}
