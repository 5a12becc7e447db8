/*
 * Checks list boxes and combo boxes on a W1 window: item editing, ListIndex and Text, which
 * actions raise Click and which don't, and how an editable and a list-only combo box treat text
 * that is or isn't an item. Tests read both the form's property and the underlying QListWidget or
 * QComboBox, so a mismatch between what code reads and what the user sees fails. An out-of-range
 * index is counted by ft::boundsViolations instead of ending the test.
 */
#include "fixture.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>

using namespace forms;
namespace ft = forms::testing;
using conformance::W1;

namespace {

class FormsListComboTest : public conformance::FormsTest {
protected:
    void SetUp() override
    {
        FormsTest::SetUp();
        // 7200 twips is 480 px, room for the combo boxes, which end at 5400 twips (360 px).
        W1::design.clientWidth = 7200;
        W1::design.textBox("Text1").at(120, 120, 2400, 300).tabIndex(0);
        W1::design.listBox("List1").at(120, 600, 2400, 1500).items({"会计基础", "财经法规", "电算化"}).tabIndex(1);
        W1::design.comboBox("Combo1").at(3000, 120, 2400, 300).items({"借方", "贷方", "借贷"});
        W1::design.comboBox("Combo2").at(3000, 600, 2400, 300).items({"第一章", "第二章"}).style(ComboStyle::DropDownList);
    }
    W1& w() { return form<W1>(); }
    ListBox& list() { return w().get<ListBox>("List1"); }
    QListWidget* listWidget() { return static_cast<QListWidget*>(list().widget()); }
    ComboBox& combo(const char* n) { return w().get<ComboBox>(n); }
    QComboBox* comboWidget(const char* n) { return static_cast<QComboBox*>(combo(n).widget()); }
    // Which row the user sees chosen, -1 for none.
    int shownRow()
    {
        const auto sel = listWidget()->selectedItems();
        return sel.isEmpty() ? -1 : listWidget()->row(sel.first());
    }
};

} // namespace

TEST_F(FormsListComboTest, listItemsAsDesignedAddedAndRemoved)
{
    ListBox& l = list();
    EXPECT_EQ(l.listCount(), 3);
    EXPECT_EQ(l.list(1), "财经法规");
    // Trace: appending gives 会计基础, 财经法规, 电算化, 初级会计. Inserting at 0 puts 总论 first. Removing index 2
    // drops 财经法规, and setList(1) then replaces 会计基础, which gives the expected list below.
    l.addItem("初级会计");
    l.addItem("总论", 0);
    l.removeItem(2);
    l.setList(1, "会计基础（修订）");
    const QStringList expected{"总论", "会计基础（修订）", "电算化", "初级会计"};
    ASSERT_EQ(l.listCount(), expected.size());
    for (int i = 0; i < l.listCount(); ++i) {
        EXPECT_EQ(l.list(i), expected[i]);
        EXPECT_EQ(listWidget()->item(i)->text(), expected[i]);
    }
    l.clear();
    EXPECT_EQ(l.listCount(), 0);
    EXPECT_EQ(listWidget()->count(), 0);
}

TEST_F(FormsListComboTest, listIndexStaysMinusOneUntilChosenEvenWhenTheListTakesTheFocus)
{
    int clicks = 0;
    list().onClick([&] { ++clicks; });
    w().show();
    // Lets pending events run, so the checks see the state after showing and focusing.
    ft::settle();
    EXPECT_EQ(list().listIndex(), -1);
    // Taking the focus must neither select a row nor raise Click.
    list().setFocus();
    ft::settle();
    ASSERT_EQ(QApplication::focusWidget(), list().widget());
    EXPECT_EQ(list().listIndex(), -1);
    EXPECT_EQ(list().text(), "");
    EXPECT_EQ(shownRow(), -1);
    EXPECT_EQ(clicks, 0);
}

TEST_F(FormsListComboTest, listClickFromCodeAndFromTheUser)
{
    QList<int> clicks;
    list().onClick([&] { clicks << list().listIndex(); });
    int doubles = 0;
    list().onDblClick([&] { ++doubles; });
    w().show();

    // ListIndex set from code raises Click at once, and the handler already reads the new index.
    list().setListIndex(1);
    EXPECT_EQ(clicks, QList<int>{1}) << "setting ListIndex from code raises Click";
    EXPECT_EQ(shownRow(), 1);
    EXPECT_EQ(list().text(), "财经法规");

    clicks.clear();
    ASSERT_TRUE(ft::choose(list(), 2));
    EXPECT_EQ(clicks, QList<int>{2});
    EXPECT_EQ(list().listIndex(), 2);
    EXPECT_EQ(shownRow(), 2);

    clicks.clear();
    // The double-click selects row 0, which raises Click with index 0, and then raises DblClick
    // once.
    ASSERT_TRUE(ft::doubleClickItem(list(), 0));
    EXPECT_EQ(clicks, QList<int>{0});
    EXPECT_EQ(doubles, 1);

    clicks.clear();
    list().setListIndexSilently(1);
    EXPECT_TRUE(clicks.isEmpty());
    EXPECT_EQ(shownRow(), 1);
}

TEST_F(FormsListComboTest, listIndexOutsideTheItemsIsCountedAndIgnored)
{
    int clicks = 0;
    list().onClick([&] { ++clicks; });
    list().setListIndex(1);
    clicks = 0;
    // With three items the valid indexes run from 0 to 2, with -1 meaning none. 3 and -2 are each
    // counted once and leave the index at 1.
    list().setListIndex(3);
    list().setListIndex(-2);
    EXPECT_EQ(ft::boundsViolations(), 2);
    EXPECT_EQ(list().listIndex(), 1);
    EXPECT_EQ(clicks, 0);
    // Reading past the end gives an empty string rather than a failure.
    EXPECT_EQ(list().list(7), "");
}

TEST_F(FormsListComboTest, editableComboTakesAnyTextLiterallyAndClicksOnlyOnAPick)
{
    ComboBox& c = combo("Combo1");
    int clicks = 0;
    c.onClick([&] { ++clicks; });
    w().show();
    ft::settle(); // active, so the typing below goes where the keyboard is
    EXPECT_EQ(c.style(), ComboStyle::DropDownCombo);

    // Leading and trailing spaces, text that is no item, an item, an empty text and an ideographic
    // space all have to come back exactly as set.
    const QString texts[] = {"  借方 ", "不在列表里的文字", "贷方", "", "借\u3000贷"};
    for (const QString& t : texts) {
        SCOPED_TRACE(t.toStdString());
        c.setText(t);
        EXPECT_EQ(c.text(), t);
        EXPECT_EQ(comboWidget("Combo1")->currentText(), t);
    }
    EXPECT_EQ(clicks, 0) << "setting the text raised Click";

    // Typing the start of an item keeps just what was typed.
    ASSERT_TRUE(ft::typeInto(c, "借"));
    EXPECT_EQ(c.text(), "借");
    EXPECT_EQ(comboWidget("Combo1")->currentText(), "借");
    // A longer text that starts with an item is neither cut nor completed.
    ASSERT_TRUE(ft::typeInto(c, "借贷方向"));
    EXPECT_EQ(c.text(), "借贷方向");
    EXPECT_EQ(comboWidget("Combo1")->currentText(), "借贷方向");
    EXPECT_EQ(clicks, 0) << "typing raised Click";

    // Only a pick from the list raises Click, and the pick sets both text and index.
    ASSERT_TRUE(ft::choose(c, 1));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(c.text(), "贷方");
    EXPECT_EQ(c.listIndex(), 1);
}

TEST_F(FormsListComboTest, listOnlyComboShowsOnlyItsItems)
{
    ComboBox& c = combo("Combo2");
    int clicks = 0;
    c.onClick([&] { ++clicks; });
    w().show();
    // Nothing is chosen at first, so the text is empty and the index is -1.
    EXPECT_EQ(c.text(), "");
    EXPECT_EQ(c.listIndex(), -1);
    EXPECT_FALSE(ft::typeInto(c, "第三章")) << "a list-only combo box takes no typing";

    // Text that matches an item selects that item's index; text that matches none is ignored and
    // the previous choice stays.
    c.setText("第二章");
    EXPECT_EQ(c.listIndex(), 1);
    EXPECT_EQ(comboWidget("Combo2")->currentText(), "第二章");
    c.setText("第九章");
    EXPECT_EQ(c.text(), "第二章");
    // Neither assignment raised Click.
    EXPECT_EQ(clicks, 0);

    ASSERT_TRUE(ft::choose(c, 0));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(c.text(), "第一章");
    EXPECT_EQ(comboWidget("Combo2")->currentText(), "第一章");
}
