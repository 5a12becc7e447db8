// The key-point outlines of accounting basics: one row per section, as the
// outline table gives it, and the subject's totals of lines and item-line forms.

#include "content/rows.h"

#include "forms/testing/testing.h"

#include <QMap>
#include <QRegularExpression>

#include <array>
#include <optional>

namespace {

using namespace content_rows;

// An outline of bare headings is the table's heading list itself, line for line.
OutlineRow whole(OutlineRow row)
{
    // Copies each heading's text into exact, in order, so the row's exact list is its heading
    // list. This fits only rows whose headings all carry 0 as their second value and whose .lines
    // equals the heading count, as 1-0 does with five headings and 5 lines.
    for (const OutlineHeading& h : row.headings)
        row.exact.push_back(h.line);
    return row;
}

// In these rows .lines equals the heading count plus the headings' second values plus the
// emptyLines entries. For example, 2-0 is 22 headings + 5 + 1 empty = 28, and 1-3 is 2 + 8 + 1 =
// 11. emptyLines counts from 1, as 1-3's exact list shows with its empty third line.
const std::vector<OutlineRow> kAccountingBasicsOutlines = {
    whole({.subject = AccountingBasics, .chapter = 1, .section = 0, .lines = 5,
     .headings = {{"  考点一：会计的概念", 0},
                  {"  考点二：会计的基本特征", 0},
                  {"  考点三：会计的发展历程", 0},
                  {"  考点四：会计对象", 0},
                  {"  考点五：会计目标", 0}}}),
    whole({.subject = AccountingBasics, .chapter = 1, .section = 1, .lines = 6,
     .headings = {{"  考点一：会计职能概念", 0},
                  {"  考点二：基本职能", 0},
                  {"  考点三：拓展职能", 0},
                  {"  考点四：会计核算方法概念。", 0},
                  {"  考点五：会计核算方法体系", 0},
                  {"  考点六：会计循环", 0}}}),
    whole({.subject = AccountingBasics, .chapter = 1, .section = 2, .lines = 8,
     .headings = {{"  考点一：会计基本假设概念", 0},
                  {"  考点二：会计主体", 0},
                  {"  考点三：持续经营", 0},
                  {"  考点四：会计分期", 0},
                  {"  考点五：货币计量", 0},
                  {"  考点六：会计基础概念", 0},
                  {"  考点七：权责发生制", 0},
                  {"  考点八：收付实现制", 0}}}),
    {.subject = AccountingBasics, .chapter = 1, .section = 3, .lines = 11,
     .headings = {{"  考点一：会计信息的使用者", 0}, {"  考点二：会计信息质量要求", 8}},
     .emptyLines = {3},
     .exact = {"  考点一：会计信息的使用者",
              "  考点二：会计信息质量要求",
              "",
              "  （一）可靠性",
              "  （二）相关性",
              "  （三）可理解性",
              "  （四）可比性",
              "  （五）实质重于形式",
              "  （六）重要性",
              "  （七）谨慎性",
              "  （八）及时性"}},
    whole({.subject = AccountingBasics, .chapter = 1, .section = 4, .lines = 4,
     .headings = {{"  考点一：会计准则定义", 0},
                  {"  考点二：我国的企业会计准则体系", 0},
                  {"  考点三：小企业会计准则", 0},
                  {"  考点四：事业单位会计准则", 0}}}),
    {.subject = AccountingBasics, .chapter = 2, .section = 0, .lines = 28,
     .headings = {{"  考点一：会计要素的含义", 0},
                  {"  考点二：会计要素的分类", 0},
                  {"  考点三：资产的含义与特征", 0},
                  {"  考点四：资产的确认条件", 0},
                  {"  考点五：资产的分类", 0},
                  {"  考点六：负债的含义与特征", 0},
                  {"  考点七：负债的确认条件", 0},
                  {"  考点八：负债的分类", 0},
                  {"  考点九：所有者权益的含义及特征", 0},
                  {"  考点十：所有者权益的确认条件", 0},
                  {"  考点十一：所有者权益的分类", 0},
                  {"  考点十二：收入的含义与特征", 0},
                  {"  考点十三：收入的确认条件", 0},
                  {"  考点十四：收入的分类", 0},
                  {"  考点十五：费用的含义与特征", 0},
                  {"  考点十六：费用的确认条件", 0},
                  {"  考点十七：费用的分类", 0},
                  {"  考点十八：利润的含义与特征", 0},
                  {"  考点十九：利润的确认条件", 0},
                  {"  考点二十：利润的分类", 0},
                  {"  考点二十一：会计计量属性及其构成", 5},
                  {"  考点二十二：计量属性的运用原则", 0}},
     .emptyLines = {22}},
    whole({.subject = AccountingBasics, .chapter = 2, .section = 1, .lines = 3,
     .headings = {{"  考点一：财务状况等式", 0}, {"  考点二：经营成果等式", 0}, {"  考点三：经济业务对会计等式的影响", 0}}}),
    {.subject = AccountingBasics, .chapter = 3, .section = 0, .lines = 6,
     .headings = {{"  考点一：会计科目的概念", 0}, {"  考点二：会计科目的分类", 2}, {"  考点三：会计科目设置的原则", 0}, {"  考点四：常用会计科目", 0}}},
    whole({.subject = AccountingBasics, .chapter = 3, .section = 1, .lines = 4,
     .headings = {{"  考点一：账户的概念", 0}, {"  考点二：账户的分类", 0}, {"  考点三：账户的功能", 0}, {"  考点四：账户的结构", 0}}}),
    whole({.subject = AccountingBasics, .chapter = 4, .section = 0, .lines = 4,
     .headings = {{"  考点一：单式记账法", 0}, {"  考点二：复式记账法的概念", 0}, {"  考点三：复式记账法的优点", 0}, {"  考点四：复式记账法的种类", 0}}}),
    {.subject = AccountingBasics, .chapter = 4, .section = 1, .lines = 17,
     .headings = {{"  考点一：借贷记账法的概念", 0},
                  {"  考点二：借贷记账法下账户的基本结构", 0},
                  {"  考点三：资产和成本类账户的结构", 0},
                  {"  考点四：负债和所有者权益类账户的结构", 0},
                  {"  考点五：损益类账户的结构", 2},
                  {"  考点六：借贷记账法的记账规则", 0},
                  {"  考点七：账户的对应关系", 0},
                  {"  考点八：会计分录", 2},
                  {"  考点九：试算平衡的含义", 0},
                  {"  考点十：试算平衡的分类", 2},
                  {"  考点十一：试算平衡表的编制", 0}}},
    whole({.subject = AccountingBasics, .chapter = 5, .section = 0, .lines = 2,
     .headings = {{"  考点一：企业的主要经济业务", 0}, {"  考点二：账务处理的主要内容", 0}}}),
    {.subject = AccountingBasics, .chapter = 5, .section = 1, .lines = 16,
     .headings = {{"  考点一：所有者投入资本的构成", 0},
                  {"  考点二：所有者权益筹资业务的账户设置", 3},
                  {"  考点三：所有者权益筹资业务账务处理", 0},
                  {"  考点四：负债筹资的构成 ", 0},
                  {"  考点五：负债筹资业务账户设置", 4},
                  {"  考点六：负债筹资业务账务处理", 2}},
     .emptyLines = {6}},
    {.subject = AccountingBasics, .chapter = 5, .section = 2, .lines = 11,
     .headings = {{"  考点一：固定资产的概念与特征", 0},
                  {"  考点二、固定资产的成本", 0},
                  {"  考点三：固定资产的折旧", 0},
                  {"  考点四：固定资产业务的账户设置", 4},
                  {"  考点五：固定资产业务的账务处理", 2}}},
    {.subject = AccountingBasics, .chapter = 5, .section = 3, .lines = 13,
     .headings = {{"  考点一：材料的采购成本", 0}, {"  考点二：材料采购业务的账户设置", 8}, {"  考点三：材料采购业务账务处理", 2}}},
    {.subject = AccountingBasics, .chapter = 5, .section = 4, .lines = 14,
     .headings = {{"  考点一：生产费用的构成", 3}, {"  考点二：生产费用业务的账户设置", 4}, {"  考点三：生产费用业务账务处理", 4}}},
    {.subject = AccountingBasics, .chapter = 5, .section = 5, .lines = 14,
     .headings = {{"  考点一：商品销售收入的确认与计量", 0}, {"  考点二：销售业务的账户设置", 8}, {"  考点三：账务处理", 3}}},
    {.subject = AccountingBasics, .chapter = 5, .section = 6, .lines = 9,
     .headings = {{"  考点一：期间费用的构成", 0}, {"  考点二、期间费用的账户设置", 3}, {"  考点三：期间费用的账务处理", 3}}},
    {.subject = AccountingBasics, .chapter = 5, .section = 7, .lines = 26,
     .headings = {{"  考点一：利润的形成", 3},
                  {"  考点二：利润形成业务的账户设置", 5},
                  {"  考点三：利润形成业务的账务处理", 0},
                  {"  考点四：利润分配的顺序", 4},
                  {"  考点五：利润分配业务的账户设置", 3},
                  {"  考点六：利润分配业务的账务处理", 5}}},
    {.subject = AccountingBasics, .chapter = 6, .section = 0, .lines = 7,
     .headings = {{"  考点一：会计凭证的概念", 0}, {"  考点二：会计凭证的作用", 0}, {"  考点三：会计凭证的种类 ", 2}},
     .emptyLines = {2, 4}},
    {.subject = AccountingBasics, .chapter = 6, .section = 1, .lines = 20,
     .headings = {{"  考点一：原始凭证的种类", 10},
                  {"  考点二：原始凭证的基本内容", 0},
                  {"  考点三：原始凭证的填制要求", 6},
                  {"  考点四：原始凭证的审核", 0}}},
    {.subject = AccountingBasics, .chapter = 6, .section = 2, .lines = 17,
     .headings = {{"  考点一：记账凭证的种类", 9},
                  {"  考点二：记账凭证的基本内容", 0},
                  {"  考点三：记账凭证的填制要求", 4},
                  {"  考点四：记账凭证的审核", 0}},
     .exact = {"  考点一：记账凭证的种类",
              "    （一）按凭证的用途分类",
              "     1.专用记账凭证",
              "      （1）收款凭证",
              "      （2）付款凭证",
              "      （3）转账凭证",
              "     2.通用记账凭证",
              "    （二）按凭证的填列方式分类",
              "     1.单式记账凭证",
              "     2.复式记账凭证",
              "  考点二：记账凭证的基本内容",
              "  考点三：记账凭证的填制要求",
              "    （一）记账凭证填制的基本要求",
              "    （二）收款凭证的填制要求",
              "    （三）付款凭证的填制要求",
              "    （四）转账凭证的填制要求",
              "  考点四：记账凭证的审核"}},
    whole({.subject = AccountingBasics, .chapter = 6, .section = 3, .lines = 2,
     .headings = {{"  考点一：会计凭证的传递", 0}, {"  考点二：会计凭证的保管", 0}}}),
    {.subject = AccountingBasics, .chapter = 7, .section = 0, .lines = 18,
     .headings = {{"  考点一：会计账簿的概念与作用", 0},
                  {"  考点二：会计账簿的基本内容", 0},
                  {"  考点三：会计账簿与账户的关系", 0},
                  {"  考点四：会计账簿的种类", 14}}},
    whole({.subject = AccountingBasics, .chapter = 7, .section = 1, .lines = 2,
     .headings = {{"  考点一：会计账簿的启用", 0}, {"  考点二：会计账簿的登记要求", 0}}}),
    {.subject = AccountingBasics, .chapter = 7, .section = 2, .lines = 16,
     .headings = {{"  考点一：日记账的格式与登记方法", 4},
                  {"  考点二：总分类账的格式与登记方法", 2},
                  {"  考点三：明细分类账的格式与登记方法", 4},
                  {"  考点四：总分类账户与明细分类账户的平行登记", 2}}},
    {.subject = AccountingBasics, .chapter = 7, .section = 3, .lines = 9,
     .headings = {{"  考点一：对账的概念", 0}, {"  考点二：对账的内容", 3}, {"  考点三：结账", 3}}},
    {.subject = AccountingBasics, .chapter = 7, .section = 4, .lines = 9,
     .headings = {{"  考点一：错账查找方法", 4}, {"  考点二：错账更正方法", 3}}},
    {.subject = AccountingBasics, .chapter = 8, .section = 0, .lines = 5,
     .headings = {{"  考点一：账务处理程序的概念与意义", 0}, {"  考点二：账务处理程序的种类", 3}}},
    whole({.subject = AccountingBasics, .chapter = 8, .section = 1, .lines = 2,
     .headings = {{"  考点一：记账凭证账务处理程序一般步骤", 0}, {"  考点二：记账凭证账务处理程序的内容", 0}}}),
    {.subject = AccountingBasics, .chapter = 8, .section = 2, .lines = 9,
     .headings = {{"  考点一：汇总记账凭证的编制方法", 3}, {"  考点二：汇总记账凭证的一般步骤", 0}, {"  考点三：汇总记账凭证账务处理程序的内容", 3}}},
    {.subject = AccountingBasics, .chapter = 8, .section = 3, .lines = 7,
     .headings = {{"  考点一：科目汇总表的编制方法", 0}, {"  考点二：科目汇总表的一般步骤", 0}, {"  考点三：科目汇总表账务处理程序的内容", 3}},
     .emptyLines = {3}},
    {.subject = AccountingBasics, .chapter = 9, .section = 0, .lines = 12,
     .headings = {{"  考点一：财产清查的概念与意义", 0}, {"  考点二：财产清查的种类", 9}, {"  考点三：财产清查的一般程序", 0}}},
    {.subject = AccountingBasics, .chapter = 9, .section = 1, .lines = 5,
     .headings = {{"  考点一：货币资金的清查方法", 2}, {"  考点二：实物资产的清查方法", 0}, {"  考点三：往来款项的清查方法", 0}}},
    {.subject = AccountingBasics, .chapter = 9, .section = 2, .lines = 8,
     .headings = {{"  考点一：财产清查结果处理的要求", 0}, {"  考点二：财产清查结果处理的步骤与方法", 0}, {"  考点三：财产清查结果的账务处理", 5}}},
    {.subject = AccountingBasics, .chapter = 10, .section = 0, .lines = 4,
     .headings = {{"  考点一：财务报表的概念与分类", 2}, {"  考点二：财务报表编制的基本要求", 0}}},
    whole({.subject = AccountingBasics, .chapter = 10, .section = 1, .lines = 4,
     .headings = {{"  考点一：资产负债表的概念与作用", 0},
                  {"  考点二：资产负债表的列示要求", 0},
                  {"  考点三：我国企业资产负债表的一般格式", 0},
                  {"  考点四：资产负债表编制的基本方法", 0}}}),
    whole({.subject = AccountingBasics, .chapter = 10, .section = 2, .lines = 4,
     .headings = {{"  考点一：利润表的概念与作用", 0}, {"  考点二：利润表的列示要求", 0}, {"  考点三：利润总额", 0}, {"  考点四：净利润", 0}}}),
};

} // namespace

KJ_CONTENT_ROWS(AccountingBasicsOutlines, OutlineRowTest, kAccountingBasicsOutlines)

namespace {

using namespace content;

// The item markers: "（一）", "1．" (full-width stop), "1." and "（1）".
enum class Marker { Chinese, FullStop, Point, Arabic };

struct ItemLine {
    QString blanks; // the leading blanks, exactly
    Marker marker{};
    // Stays 0 when a Chinese numeral has no match in chineseValue, and the numbering test then
    // reports it because it always expects at least 1.
    int number = 0;
    QString title;
};

// Gives one fixed sample of each marker, not the item's own number, so every item of one form maps
// to one tally key in the forms test. The trailing empty return covers a value outside the four
// enumerators.
QString markerShape(Marker m)
{
    switch (m) {
    case Marker::Chinese: return QStringLiteral("（一）");
    case Marker::FullStop: return QStringLiteral("1．");
    case Marker::Point: return QStringLiteral("1.");
    case Marker::Arabic: return QStringLiteral("（1）");
    }
    return {};
}

// Levels nest as the outlines use them: "1." under "（一）", "（1）" under "1.".
int levelOf(Marker m)
{
    // The two digit forms share level 1, so a "1．" item and a "1." item count as siblings. A
    // switch between them is caught by the marker check instead of opening a new level.
    switch (m) {
    case Marker::Chinese: return 0;
    case Marker::FullStop:
    case Marker::Point: return 1;
    case Marker::Arabic: return 2;
    }
    return 0;
}

// Finds the numeral by asking validation::chineseNumber for each of 1 to 99 in turn and returning
// the first match. A numeral outside that range, or spelt otherwise, yields 0.
int chineseValue(const QString& numeral)
{
    for (int n = 1; n < 100; ++n) {
        if (validation::chineseNumber(n) == numeral)
            return n;
    }
    return 0;
}

// Matches two ASCII blanks, 考点, a run of Chinese numerals and either separator, since rows such as
// 5-2's "考点二、" use the 、 form. A line with any other leading blanks is not a heading.
bool isHeading(const QString& line)
{
    static const QRegularExpression re(QStringLiteral("^  考点[一二三四五六七八九十]+[：、]"));
    return re.match(line).hasMatch();
}

std::optional<ItemLine> parseItem(const QString& line)
{
    // Group 1 is a leading run of ASCII blanks or ideographic spaces. It is followed by exactly
    // one of: a Chinese numeral in full-width brackets (2), digits and a stop (3, 4), or digits in
    // full-width brackets (5). Group 6 is the rest of the line. A heading fails because 考 is none
    // of these markers, and a line with no leading blank never matches.
    static const QRegularExpression re(
        QStringLiteral("^([ \u3000]+)(?:（([一二三四五六七八九十]+)）|([0-9]+)([．.])|（([0-9]+)）)(.*)$"));
    const QRegularExpressionMatch m = re.match(line);
    if (!m.hasMatch())
        return std::nullopt;
    // The title is everything after the marker, blanks included, which lets the last test find
    // blanks around it.
    ItemLine item{.blanks = m.captured(1), .title = m.captured(6)};
    // Only one alternative can match, so whichever group was captured tells which marker the line
    // used.
    if (m.hasCaptured(2)) {
        item.marker = Marker::Chinese;
        item.number = chineseValue(m.captured(2));
    } else if (m.hasCaptured(3)) {
        // Group 4 is the stop itself; only the full-width ． tells FullStop from the ASCII Point.
        item.marker = m.captured(4) == QStringLiteral("．") ? Marker::FullStop : Marker::Point;
        item.number = m.captured(3).toInt();
    } else {
        item.marker = Marker::Arabic;
        item.number = m.captured(5).toInt();
    }
    return item;
}

// How far a line's blanks push it right: an ideographic space is two columns.
int widthOf(const QString& blanks)
{
    // Counts each U+3000 as 2 and every other character as 1. So an ideographic space followed by
    // three blanks is 5 wide, the same as five ASCII blanks.
    int w = 0;
    for (QChar c : blanks)
        w += c == QChar(0x3000) ? 2 : 1;
    return w;
}

// Collects every outline of the subject once per test, in catalogue order: chapters from 1,
// sections from 0. A missing outline fails the assertion and SetUp stops there, so the tests below
// never see a null pointer.
class AccountingBasicsOutlines : public ::testing::Test {
protected:
    void SetUp() override
    {
        forms::testing::resetAll();
        const Catalogue* c = catalogue();
        ASSERT_NE(c, nullptr);
        for (int k = 1; k <= c->chapterCount(Subject::AccountingBasics); ++k) {
            for (int j = 0; j < c->sectionCount(Subject::AccountingBasics, k); ++j) {
                const Outline* o = outline(Subject::AccountingBasics, k, j);
                ASSERT_NE(o, nullptr) << outlinePath(Subject::AccountingBasics, k, j).toStdString();
                m_outlines.push_back(o);
            }
        }
    }

    std::vector<const Outline*> m_outlines;
};

TEST_F(AccountingBasicsOutlines, HaveOneOutlinePerSectionWithTheTablesLineTotals)
{
    // Expects 38 catalogue sections. The shipped documents are counted apart, so a document under
    // outline/AccountingBasics/ with no section raises the second number and not the first.
    EXPECT_EQ(m_outlines.size(), 38u);
    const QStringList shipped = documents(Kind::Outline).filter(QStringLiteral("outline/AccountingBasics/"));
    EXPECT_EQ(shipped.size(), 38) << "an outline beyond the catalogue's sections";

    // Each line lands in exactly one bucket, tried in this order: empty, heading, item, else
    // other. Since other must stay empty, every line has to be one of the first three.
    int lines = 0, headings = 0, items = 0, empty = 0;
    QStringList other;
    for (const Outline* o : m_outlines) {
        lines += static_cast<int>(o->lines.size());
        for (const QString& l : o->lines) {
            if (l.isEmpty())
                ++empty;
            else if (isHeading(l))
                ++headings;
            else if (parseItem(l))
                ++items;
            else
                other << o->path + QStringLiteral(": \"") + l + QLatin1Char('"');
        }
    }
    // The three buckets add up to the total: 161 + 194 + 6 = 361.
    EXPECT_EQ(lines, 361);
    EXPECT_EQ(headings, 161);
    EXPECT_EQ(items, 194);
    EXPECT_EQ(empty, 6);
    EXPECT_TRUE(holds(other));
}

TEST_F(AccountingBasicsOutlines, ItemLinesTakeEachFormAsOftenAsTheTableSays)
{
    // Leading blanks and marker, with the item lines of that form over all 38 outlines.
    struct Form {
        const char* blanks;
        Marker marker;
        int lines;
    };
    // The nine tallies sum to 194, the item total of the test above: 25 + 5 + 55 + 17 + 65 + 17 +
    // 6 + 3 + 1.
    const Form forms[] = {
        {"  ", Marker::Chinese, 25},
        {"  ", Marker::FullStop, 5},
        {"    ", Marker::Chinese, 55},
        {"    ", Marker::FullStop, 17},
        {"    ", Marker::Point, 65},
        {"     ", Marker::FullStop, 17},
        {"     ", Marker::Point, 6},
        {"      ", Marker::Arabic, 3},
        {"\u3000   ", Marker::Point, 1},
    };
    // Keyed by the form's shape, so a form the table lacks shows up as well.
    auto shape = [](const QString& blanks, Marker m) {
        // Writes U+3000 as <U+3000> and quotes the key, so a form that differs only by an
        // ideographic space is visible in the message, as in "<U+3000>   1.".
        QString b = blanks;
        b.replace(QChar(0x3000), QStringLiteral("<U+3000>"));
        return QLatin1Char('"') + b + markerShape(m) + QLatin1Char('"');
    };
    QMap<QString, int> want, got;
    for (const Form& f : forms)
        want[shape(QString::fromUtf8(f.blanks), f.marker)] = f.lines;
    for (const Outline* o : m_outlines) {
        for (const QString& l : o->lines) {
            if (const std::optional<ItemLine> item = parseItem(l))
                ++got[shape(item->blanks, item->marker)];
        }
    }
    QStringList findings;
    // Reports a listed form found a different number of times, including 0 when got lacks the key,
    // since QMap::value returns 0 for a missing key.
    for (auto it = want.cbegin(); it != want.cend(); ++it) {
        if (got.value(it.key()) != it.value())
            findings << QStringLiteral("%1: %2 line(s), the table says %3").arg(it.key()).arg(got.value(it.key())).arg(it.value());
    }
    // Reports any form the outlines use that the table does not list, with its count.
    for (auto it = got.cbegin(); it != got.cend(); ++it) {
        if (!want.contains(it.key()))
            findings << QStringLiteral("%1: %2 line(s), a form the table does not have").arg(it.key()).arg(it.value());
    }
    EXPECT_TRUE(holds(findings));
}

// Each item counts on from its siblings under the nearest line it belongs to,
// in its siblings' marker, and a nested item stands right of the item it
// belongs to.
TEST_F(AccountingBasicsOutlines, ItemsAreNumberedWithoutGapsAndNestUnderTheirParents)
{
    // Walks each outline once, keeping for each level the last number, indent and marker. A bad
    // item's number still becomes its level's last, so a gap yields one finding rather than one
    // per later sibling.
    QStringList findings;
    for (const Outline* o : m_outlines) {
        // Declared per outline, so nothing carries from one outline into the next.
        std::array<int, 3> last{};   // the latest number on each level since the heading
        std::array<int, 3> width{};  // that item's indent
        std::array<Marker, 3> marker{}; // and its marker
        for (qsizetype n = 0; n < o->lines.size(); ++n) {
            const QString& l = o->lines[n];
            const QString at = QStringLiteral("%1 line %2 \"%3\"").arg(o->path).arg(n + 1).arg(l);
            // A heading clears only the numbers. The stale width and marker are never read while
            // last is 0, since both checks below test last first.
            if (isHeading(l)) {
                last.fill(0);
                continue;
            }
            const std::optional<ItemLine> item = parseItem(l);
            if (!item)
                continue;
            const int level = levelOf(item->marker);
            // Only level 2 checks for a parent. A level 1 item straight under a heading passes
            // with no item above it.
            if (level == 2 && last[1] == 0)
                findings << at + QStringLiteral(": a （1） item with no 1. item above it");
            // Searches upward for the nearest level with an open item and requires this item to
            // sit further right than that one. For example, a "（1）" with 6 blanks under a "1."
            // with 5 passes, but under a "1." with 6 it fails. With no open ancestor, nothing is
            // checked.
            for (int p = level - 1; p >= 0; --p) {
                if (last[p] > 0) {
                    if (widthOf(item->blanks) <= width[p])
                        findings << at + QStringLiteral(": not indented under the item it belongs to");
                    break;
                }
            }
            // The first item of a level must be 1 and each next sibling one more. A marker
            // mismatch is reported only when the number fits, so one line gets at most one
            // finding.
            if (item->number != last[level] + 1)
                findings << at + QStringLiteral(": number %1 after %2").arg(item->number).arg(last[level]);
            else if (last[level] > 0 && item->marker != marker[level])
                findings << at + QStringLiteral(": its marker differs from its siblings'");
            last[level] = item->number;
            width[level] = widthOf(item->blanks);
            marker[level] = item->marker;
            // A new item closes every deeper level, so "（1）" items restart from 1 under each new
            // "1." item.
            for (int m = level + 1; m < 3; ++m)
                last[m] = 0;
        }
    }
    EXPECT_TRUE(holds(findings));
}

// Checks that text matches the joined lines, that no line holds CR or LF, and that each item title
// is non-empty with no whitespace at either end. QChar::isSpace also treats an ideographic space
// as blank.
TEST_F(AccountingBasicsOutlines, ItemTitlesFollowTheMarkerAndNoItemLineEndsInABlank)
{
    QStringList findings;
    for (const Outline* o : m_outlines) {
        EXPECT_EQ(o->text, joinLines(o->lines)) << o->path.toStdString();
        for (const QString& l : o->lines) {
            if (l.contains(QLatin1Char('\r')) || l.contains(QLatin1Char('\n')))
                findings << o->path + QStringLiteral(": a line holds a line break");
            const std::optional<ItemLine> item = parseItem(l);
            if (!item)
                continue;
            const QString& t = item->title;
            if (t.isEmpty() || t.front().isSpace() || t.back().isSpace())
                findings << o->path + QStringLiteral(": item \"") + l + QStringLiteral("\" has blanks around its title");
        }
    }
    EXPECT_TRUE(holds(findings));
}

} // namespace
