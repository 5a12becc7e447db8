// The key-point outlines of the computerized-accounting study window: one row
// per section, then the rules that hold across the subject's outlines and
// that a single row cannot see (the tally of item forms, item numbering and
// nesting, line endings, the lines the window's design fixes word for word).

#include "content/rows.h"

#include "forms/testing/testing.h"

#include <QMap>
#include <QRegularExpression>

#include <array>

using namespace content_rows;

namespace {

// As in the other subject's table, .lines is the headings plus their second values plus the empty
// lines. For example, 1-0 is 2 + 6 + 4 = 12, and 2-3 is 3 + 11 + 1 empty = 15. Only 4-2 spells its
// lines out in exact.
const std::vector<OutlineRow> kRows = {
    {.subject = ComputerizedAccounting, .chapter = 1, .section = 0, .lines = 12,
     .headings = {{"  考点一：会计电算化的相关概念", 6}, {"  考点二：会计电算化的特征", 4}}},
    {.subject = ComputerizedAccounting, .chapter = 1, .section = 1, .lines = 8,
     .headings = {{"  考点一：会计软件的配备方式", 4}, {"  考点二：会计软件的功能模块", 2}}},
    {.subject = ComputerizedAccounting, .chapter = 1, .section = 2, .lines = 5,
     .headings = {{"  考点一：会计软件和服务的规范", 0}, {"  考点二：企业会计信息化的工作规范", 2}, {"  考点三：会计信息化的监督管理", 0}}},
    {.subject = ComputerizedAccounting, .chapter = 2, .section = 0, .lines = 10,
     .headings = {{"  考点一：硬件设备", 4}, {"  考点二：硬件结构", 4}}},
    {.subject = ComputerizedAccounting, .chapter = 2, .section = 1, .lines = 4,
     .headings = {{"  考点一：软件的类型", 2}, {"  考点二：安装会计软件的前期准备", 0}}},
    {.subject = ComputerizedAccounting, .chapter = 2, .section = 2, .lines = 7,
     .headings = {{"  考点一：计算机网络基本知识", 2}, {"  考点二：会计信息系统的网络组成部分", 3}}},
    {.subject = ComputerizedAccounting, .chapter = 2, .section = 3, .lines = 15,
     .headings = {{"  考点一：安全使用会计软件的基本要求", 3}, {"  考点二：计算机病毒的防范", 6}, {"  考点三：计算机黑客的防范", 2}},
     .emptyLines = {2}},
    {.subject = ComputerizedAccounting, .chapter = 3, .section = 0, .lines = 12,
     .headings = {{"  考点一：系统初始化", 2}, {"  考点二：日常处理", 2}, {"  考点三：期末处理", 2}, {"  考点四：数据管理", 2}}},
    {.subject = ComputerizedAccounting, .chapter = 3, .section = 1, .lines = 14,
     .headings = {{"  考点一：创建账套并设置相关信息", 3}, {"  考点二：管理用户并设置权限", 2}, {"  考点三：设置系统公用基础信息", 6}}},
    {.subject = ComputerizedAccounting, .chapter = 3, .section = 2, .lines = 11,
     .headings = {{"  考点一：账务处理模块初始化工作", 2}, {"  考点二：账务处理模块日常处理", 3}, {"  考点三：账务处理模块期末处理", 3}}},
    {.subject = ComputerizedAccounting, .chapter = 3, .section = 3, .lines = 14,
     .headings = {{"  考点一：固定资产管理模块初始化工作", 3}, {"  考点二：固定资产管理模块日常处理", 4}, {"  考点三：固定资产管理模块期末处理", 4}}},
    {.subject = ComputerizedAccounting, .chapter = 3, .section = 4, .lines = 11,
     .headings = {{"  考点一：工资管理模块初始化工作", 2}, {"  考点二：工资管理模块日常处理", 4}, {"  考点三：工资管理模块期末处理", 2}}},
    {.subject = ComputerizedAccounting, .chapter = 3, .section = 5, .lines = 12,
     .headings = {{"  考点一：应收管理模块初始化工作", 2}, {"  考点二：应收管理模块日常处理", 4}, {"  考点三：应收管理模块期末处理", 3}}},
    {.subject = ComputerizedAccounting, .chapter = 3, .section = 6, .lines = 11,
     .headings = {{"  考点一：应付管理模块初始化工作", 2}, {"  考点二：应付管理模块日常处理", 3}, {"  考点三：应付管理模块期末处理", 3}}},
    {.subject = ComputerizedAccounting, .chapter = 3, .section = 7, .lines = 11,
     .headings = {{"  考点一：报表数据来源", 3}, {"  考点二：报表管理模块应用基本流程", 5}, {"  考点三：利用报表模板生成报表", 0}}},
    {.subject = ComputerizedAccounting, .chapter = 4, .section = 0, .lines = 24,
     .headings = {{"  考点一：常用的电子表格软件", 0},
                  {"  考点二：电子表格软件的主要功能", 5},
                  {"  考点三：Exce1软件的启动与退出", 2},
                  {"  考点四：Exce1软件的用户界面", 8},
                  {"  考点五：Exce1文件的管理", 4}}},
    {.subject = ComputerizedAccounting, .chapter = 4, .section = 1, .lines = 11,
     .headings = {{"  考点一：数据的输入", 3}, {"  考点二：数据的编辑", 2}, {"  考点三：数据的保护", 3}}},
    {.subject = ComputerizedAccounting, .chapter = 4, .section = 2, .lines = 40,
     .headings = {{"  考点一：公式的应用", 4}, {"  考点二：单元格的引用", 4}, {"  考点三：函数的应用", 29}},
     .exact = {"  考点一：公式的应用",
               "    （一）公式的概念及其构成",
               "    （二）公式的创建与修改",
               "    （三）公式的运算次序",
               "    （四）公式运算结果的显示",
               "  考点二：单元格的引用",
               "    （一）引用的类型",
               "    （二）输入单元格引用",
               "    （三）跨工作表单元格引用",
               "    （四）跨工作簿单元格引用",
               "  考点三：函数的应用",
               "    （一）常用函数",
               "    1.统计函数",
               "    （1）MAX",
               "    （2）MIN",
               "    （3）SUM",
               "    （4）SUMIF",
               "    （5）AVERAGE",
               "    （6）AVERAGEIF",
               "    （7）COUNT",
               "    （8）COUNTIF",
               "    2.文本函数",
               "    （1）LEN",
               "    （2）RIGHT",
               "    （3）MID",
               "    （4）LEFT",
               "    3.逻辑函数IF",
               "    4.查找与引用函数",
               "    （1）LOOKUP",
               "    （2）INDEX",
               "    （3）MATCH",
               "    5.日期与时间函数",
               "    （1）YEAR",
               "    （2）MONTH",
               "    （3）DAY",
               "    （4）NOW",
               "    （二）基本财务函数",
               "    1.SLN",
               "    2.DDB",
               "    3.SYD"}},
    {.subject = ComputerizedAccounting, .chapter = 4, .section = 3, .lines = 12,
     .headings = {{"  考点一：数据清单的构建", 2}, {"  考点二：记录单的使用", 2}, {"  考点三：数据的管理与分析", 5}}},
};

} // namespace

KJ_CONTENT_ROWS(ComputerizedAccountingOutlines, OutlineRowTest, kRows)

namespace {

// Turns this file's UTF-8 literals into QString for comparison with outline lines.
QString u8(const char* s) { return QString::fromUtf8(s); }

// The marker of an item line, split from its leading blanks. Chinese-numeral
// items are level 1, "1." and "1．" items level 2, "（1）" items level 3.
struct ItemLine {
    QString blanks;
    QString form;  // "（一）", "1.", "1．" or "（1）": the marker's shape, not its number
    int level = 0; // 0: not an item line
    int number = 0;
};

// Returns the first n from 1 to 99 whose chineseNumber form equals the numeral, else 0, which the
// numbering test then reports as out of turn.
int fromChinese(const QString& numeral)
{
    for (int n = 1; n < 100; ++n) {
        if (chineseNumber(n) == numeral)
            return n;
    }
    return 0;
}

// The pattern is anchored only at the start and has no title group, so the text after the marker
// is not checked. A line that fails returns the default ItemLine, with level 0.
ItemLine itemLine(const QString& line)
{
    static const QRegularExpression re(
        QStringLiteral("^([ \u3000]+)(?:（([一二三四五六七八九十]+)）|([0-9]+)([．.])|（([0-9]+)）)"));
    const QRegularExpressionMatch m = re.match(line);
    if (!m.hasMatch())
        return {};
    if (m.hasCaptured(2))
        return {m.captured(1), QStringLiteral("（一）"), 1, fromChinese(m.captured(2))};
    if (m.hasCaptured(3))
        return {m.captured(1), QStringLiteral("1") + m.captured(4), 2, m.captured(3).toInt()};
    return {m.captured(1), QStringLiteral("（1）"), 3, m.captured(5).toInt()};
}

// A prefix test only: any line starting with two blanks and 考点 counts as a heading, whatever
// follows.
bool isHeading(const QString& line) { return line.startsWith(QStringLiteral("  考点")); }

QString where(const Outline* o, qsizetype n) { return o->path + QStringLiteral(" line ") + QString::number(n + 1); }

// outlines() rebuilds the list on each call, in catalogue order: chapters from 1, sections from 0.
// It returns an empty list when there is no catalogue, and it keeps a null entry for a section
// with no outline, so each test asserts on the count or on each pointer.
class ComputerizedAccountingOutlineSubject : public ::testing::Test {
protected:
    void SetUp() override { forms::testing::resetAll(); }

    // Every outline of the subject, in the order of the catalogue's sections.
    std::vector<const Outline*> outlines() const
    {
        std::vector<const Outline*> all;
        const Catalogue* c = catalogue();
        if (!c)
            return all;
        for (int k = 1; k <= c->chapterCount(ComputerizedAccounting); ++k) {
            for (int j = 0; j < c->sectionCount(ComputerizedAccounting, k); ++j)
                all.push_back(outline(ComputerizedAccounting, k, j));
        }
        return all;
    }
};

TEST_F(ComputerizedAccountingOutlineSubject, EverySectionHasOneAndTheSubjectTotalsHold)
{
    const std::vector<const Outline*> all = outlines();
    // Expects 19 sections; with no catalogue the list is empty and this assertion stops the test.
    ASSERT_EQ(all.size(), 19u);
    int lines = 0, headings = 0, items = 0, empty = 0;
    QMap<QString, int> forms; // "<blanks>|<marker>" -> item lines
    // Each line lands in one bucket, tried as empty, heading, then item. A line that is none of
    // these is counted in lines only.
    for (const Outline* o : all) {
        ASSERT_NE(o, nullptr);
        for (const QString& l : o->lines) {
            ++lines;
            if (l.isEmpty())
                ++empty;
            else if (isHeading(l))
                ++headings;
            else if (const ItemLine it = itemLine(l); it.level > 0) {
                ++items;
                ++forms[it.blanks + QLatin1Char('|') + it.form];
            }
        }
    }
    // The totals add up: 55 headings + 188 items + 1 empty = 244, so no line falls outside the
    // buckets.
    EXPECT_EQ(lines, 244);
    EXPECT_EQ(headings, 55);
    EXPECT_EQ(items, 188);
    EXPECT_EQ(empty, 1);

    // The four forms add up to 188, the item total: 160 + 1 + 8 + 19.
    const QMap<QString, int> want = {
        {u8("    |（一）"), 160},
        {u8("  |（一）"), 1},
        {u8("    |1."), 8},
        {u8("    |（1）"), 19},
    };
    // A form missing from want compares against 0, since QMap::value returns 0 for an absent key,
    // so an unlisted form fails. The next loop catches a listed form that never occurs.
    for (auto it = forms.cbegin(); it != forms.cend(); ++it)
        EXPECT_EQ(it.value(), want.value(it.key())) << "item form \"" << it.key().toStdString() << "\"";
    for (auto it = want.cbegin(); it != want.cend(); ++it)
        EXPECT_TRUE(forms.contains(it.key())) << "no item line of form \"" << it.key().toStdString() << "\"";

    // Nothing outside the subject's own sections.
    const QStringList paths = documents(Kind::Outline).filter(QStringLiteral("outline/ComputerizedAccounting/"));
    EXPECT_EQ(paths.size(), 19);
}

// Items count from the first value under the line they belong to, and a level
// opens only under an item of the level above it.
TEST_F(ComputerizedAccountingOutlineSubject, ItemsAreNumberedWithoutGapsAndNestUnderTheirParents)
{
    // Keeps the last number per level, cleared at each heading and below each new item. In 4-2,
    // "2.文本函数" clears level 3, so its "（1）LEN" starts again from 1, and "（二）基本财务函数" makes "1.SLN"
    // start from 1. Indentation is not checked here, which lets 4-2 put all three levels under
    // four blanks.
    for (const Outline* o : outlines()) {
        ASSERT_NE(o, nullptr);
        // Index 0 is unused, so the level values 1 to 3 index the array directly.
        std::array<int, 4> last{}; // last number seen per level since the parent line
        for (qsizetype n = 0; n < o->lines.size(); ++n) {
            const QString& l = o->lines[n];
            if (isHeading(l)) {
                last = {};
                continue;
            }
            const ItemLine it = itemLine(l);
            if (it.level == 0)
                continue;
            // A level 2 or 3 item needs an open item one level up since the last heading.
            if (it.level > 1) {
                EXPECT_GT(last[it.level - 1], 0) << where(o, n).toStdString() << " has no parent item above it";
            }
            // The bad number still becomes last, so a gap yields one failure rather than one per
            // later sibling.
            EXPECT_EQ(it.number, last[it.level] + 1) << where(o, n).toStdString() << " is numbered out of turn";
            last[it.level] = it.number;
            for (int deeper = it.level + 1; deeper < 4; ++deeper)
                last[deeper] = 0;
        }
    }
}

// Besides requiring no CR or LF inside a line, the last character of every non-empty line must not
// be whitespace or a punctuation mark. The text must be the lines joined by CRLF, with no trailing
// break added.
TEST_F(ComputerizedAccountingOutlineSubject, NoLineEndsInABlankOrAPunctuationMarkOrHoldsABreak)
{
    for (const Outline* o : outlines()) {
        ASSERT_NE(o, nullptr);
        for (qsizetype n = 0; n < o->lines.size(); ++n) {
            const QString& l = o->lines[n];
            EXPECT_FALSE(l.contains(QLatin1Char('\r')) || l.contains(QLatin1Char('\n'))) << where(o, n).toStdString();
            if (l.isEmpty())
                continue;
            EXPECT_FALSE(l.back().isSpace() || l.back().isPunct()) << where(o, n).toStdString() << " \"" << l.toStdString() << "\"";
        }
        EXPECT_EQ(o->text, o->lines.join(QStringLiteral("\r\n"))) << o->path.toStdString();
    }
}

// The lines and joins the window's design names outside the rows' headings.
TEST_F(ComputerizedAccountingOutlineSubject, TheFixedLinesAndJoinsAreThere)
{
    struct Fixed {
        int chapter;
        int section;
        int line; // 1-based
        const char* text;
    };
    // Lines are given 1-based. The 3-6 line with a two-blank （二） is the form the totals test
    // counts once as "  |（一）".
    const Fixed fixed[] = {
        {1, 0, 1, "  考点一：会计电算化的相关概念"},
        {1, 0, 12, "    （四）内部控制多样化"},
        {2, 3, 3, "    （一）严格管理账套使用权限"},
        {3, 6, 3, "  （二）期初余额录入"},
        {2, 1, 4, "  考点二：安装会计软件的前期准备"},
        {3, 7, 11, "  考点三：利用报表模板生成报表"},
    };
    for (const Fixed& f : fixed) {
        const Outline* o = outline(ComputerizedAccounting, f.chapter, f.section);
        ASSERT_NE(o, nullptr) << f.chapter << "-" << f.section;
        // Guards the index, since line f.line is o->lines[f.line - 1].
        ASSERT_GE(o->lines.size(), f.line) << o->path.toStdString();
        EXPECT_EQ(o->lines[f.line - 1], u8(f.text)) << where(o, f.line - 1).toStdString();
    }

    const Outline* first = outline(ComputerizedAccounting, 1, 0);
    ASSERT_NE(first, nullptr);
    // 1-0 has 12 lines, so joining them takes 11 CRLF pairs, and the text ends without a break.
    EXPECT_EQ(first->text.count(QStringLiteral("\r\n")), 11);
    EXPECT_FALSE(first->text.endsWith(QLatin1Char('\n')));

    const Outline* security = outline(ComputerizedAccounting, 2, 3);
    ASSERT_NE(security, nullptr);
    // 2-3's empty second line shows as two CRLF pairs in a row after the first heading.
    EXPECT_TRUE(security->text.startsWith(u8("  考点一：安全使用会计软件的基本要求\r\n\r\n    （一）严格管理账套使用权限\r\n")));

    const Outline* functions = outline(ComputerizedAccounting, 4, 2);
    ASSERT_NE(functions, nullptr);
    EXPECT_TRUE(functions->text.endsWith(u8("\r\n    3.SYD")));
}

// The spreadsheet program of the outline "电子表格软件概述" is spelt with the
// digit one, in headings and items alike; an author's "Excel" there is a slip.
TEST_F(ComputerizedAccountingOutlineSubject, TheSpreadsheetOutlineSpellsTheProgramWithTheDigitOne)
{
    const Outline* o = outline(ComputerizedAccounting, 4, 0);
    ASSERT_NE(o, nullptr);
    int headings = 0, items = 0;
    for (const QString& l : o->lines) {
        EXPECT_FALSE(l.contains(QStringLiteral("Excel"), Qt::CaseInsensitive)) << l.toStdString();
        if (l.contains(QStringLiteral("Exce1")))
            ++(isHeading(l) ? headings : items);
    }
    // Three of 4-0's headings name the program, as its row lists; item lines containing it are
    // only required to exist.
    EXPECT_EQ(headings, 3);
    EXPECT_GT(items, 0);
}

} // namespace
