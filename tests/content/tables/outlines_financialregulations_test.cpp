// The key-point outlines of the financial-regulations study window: one row
// per section with its heading lines and the item lines under each, then the
// shapes the row checks leave open, over the whole subject.

#include "content/rows.h"

#include "forms/testing/testing.h"

#include <QRegularExpression>

#include <map>
#include <utility>

using namespace content_rows;

// No outline of this subject holds an empty line, so no row lists one.
const std::vector<OutlineRow> kFinancialRegulationsOutlines = {
    // 1-0 会计法律制度的概念与构成
    {.subject = FinancialRegulations, .chapter = 1, .section = 0, .lines = 6,
     .headings = {{"  考点一：会计法律制度的概念", 0},
                  {"  考点二：会计法律制度的构成", 4}},
     .exact = {"  考点一：会计法律制度的概念",
               "  考点二：会计法律制度的构成",
               "    （一）会计法律",
               "    （二）会计行政法规",
               "    （三）会计部门规章",
               "    （四）地方性会计法规"}},
    // 1-1 会计工作管理体制
    {.subject = FinancialRegulations, .chapter = 1, .section = 1, .lines = 8,
     .headings = {{"  考点一：会计工作的行政管理", 2},
                  {"  考点二：会计工作的自律管理", 3},
                  {"  考点三：单位内部的会计工作管理", 0}}},
    // 1-2 会计核算
    {.subject = FinancialRegulations, .chapter = 1, .section = 2, .lines = 14,
     .headings = {{"  考点一：会计核算的总体要求", 2},
                  {"  考点二：会计凭证", 0},
                  {"  考点三：会计账簿", 0},
                  {"  考点四：财务报表", 0},
                  {"  考点五：会计档案管理", 7}}},
    // 1-3 会计监督
    {.subject = FinancialRegulations, .chapter = 1, .section = 3, .lines = 11,
     .headings = {{"  考点一：单位内部会计监督", 3},
                  {"  考点二：会计工作的政府监督", 2},
                  {"  考点三：会计工作的社会监督", 3}}},
    // 1-4 会计机构与会计人员
    {.subject = FinancialRegulations, .chapter = 1, .section = 4, .lines = 15,
     .headings = {{"  考点一：会计机构的设置", 2},
                  {"  考点二：会计工作岗位设置", 2},
                  {"  考点三：会计工作交接", 0},
                  {"\u3000考点四：会计从业资格", 4},
                  {"   考点五：会计专业技术资格与职务", 2}}},
    // 1-5 法律责任
    {.subject = FinancialRegulations, .chapter = 1, .section = 5, .lines = 5,
     .headings = {{"  考点一：法律责任概述", 2},
                  {"  考点二：不依法设置会计账簿等会计违法行为的法律责任", 0},
                  {"  考点三：其他会计违法行为的法律责任", 0}}},
    // 2-0 现金结算
    {.subject = FinancialRegulations, .chapter = 2, .section = 0, .lines = 6,
     .headings = {{"  考点一：现金结算的概念与特点", 2},
                  {"  考点二：现金结算的渠道", 0},
                  {"  考点三：现金结算的范围", 0},
                  {"  考点四：现金使用的限额", 0}}},
    // 2-1 支付结算概述
    {.subject = FinancialRegulations, .chapter = 2, .section = 1, .lines = 8,
     .headings = {{"  考点一：支付结算的概念与特征", 2},
                  {"  考点二：支付结算的主要法律依据", 0},
                  {"  考点三：支付结算的基本原则", 0},
                  {"  考点四：办理支付结算的要求", 2}},
     .exact = {"  考点一：支付结算的概念与特征",
               "    （一）支付结算的概念",
               "    （二）支付结算的特征",
               "  考点二：支付结算的主要法律依据",
               "  考点三：支付结算的基本原则",
               "  考点四：办理支付结算的要求",
               "    （一）办理支付结算的基本要求",
               "    （二）支付结算凭证填写的要求"}},
    // 2-2 银行结算账户
    {.subject = FinancialRegulations, .chapter = 2, .section = 2, .lines = 4,
     .headings = {{"  考点一：银行结算账户的概念与分类", 0},
                  {"  考点二：银行结算账户管理的基本原则", 0},
                  {"  考点三：银行结算账户的开立、变更与撤销", 0},
                  {"  考点四：违反银行账户管理法律制度的法律责任", 0}},
     .exact = {"  考点一：银行结算账户的概念与分类",
               "  考点二：银行结算账户管理的基本原则",
               "  考点三：银行结算账户的开立、变更与撤销",
               "  考点四：违反银行账户管理法律制度的法律责任"}},
    // 2-3 票据结算方式
    {.subject = FinancialRegulations, .chapter = 2, .section = 3, .lines = 29,
     .headings = {{"  考点一：票据结算概述", 5},
                  {"  考点二：支票", 5},
                  {"  考点三：商业汇票", 6},
                  {"  考点四：银行汇票", 4},
                  {"  考点五：银行本票", 4}}},
    // 2-4 银行卡
    {.subject = FinancialRegulations, .chapter = 2, .section = 4, .lines = 8,
     .headings = {{"  考点一：银行卡的概念与分类", 2},
                  {"  考点二：银行卡账户与交易", 4}}},
    // 2-5 其他结算方式
    {.subject = FinancialRegulations, .chapter = 2, .section = 5, .lines = 16,
     .headings = {{"  考点一：汇兑", 3},
                  {"  考点二：委托收款", 3},
                  {"  考点三：托收承付", 3},
                  {"  考点四：国内信用证", 3}}},
    // 3-0 税收概述
    {.subject = FinancialRegulations, .chapter = 3, .section = 0, .lines = 8,
     .headings = {{"  考点一：税收的概念与分类", 3},
                  {"  考点二：税法及其构成要素", 3}}},
    // 3-1 主要税种
    {.subject = FinancialRegulations, .chapter = 3, .section = 1, .lines = 34,
     .headings = {{"  考点一：增值税", 8},
                  {"  考点二：营业税", 5},
                  {"  考点三：消费税", 6},
                  {"  考点四：企业所得税", 5},
                  {"  考点五：个人所得税", 5}}},
    // 3-2 税收征收管理
    {.subject = FinancialRegulations, .chapter = 3, .section = 2, .lines = 10,
     .headings = {{"  考点一：税务登记", 0},
                  {"  考点二：发票开具与管理", 2},
                  {"  考点三：纳税申报", 0},
                  {"  考点四：税款征收", 0},
                  {"  考点五：税务代理", 0},
                  {"  考点六：税务检查", 0},
                  {"  考点七：税收法律责任", 0},
                  {"  考点八：税务行政复议", 0}}},
    // 4-0 预算法律制度
    {.subject = FinancialRegulations, .chapter = 4, .section = 0, .lines = 14,
     .headings = {{"  考点一：预算法律制度的构成", 0},
                  {"  考点二：国家预算概述", 4},
                  {"  考点三：预算管理的职权", 3},
                  {"  考点四：预算收入与预算支出", 0},
                  {"  考点五：预算组织程序", 0},
                  {"  考点六：决算", 0},
                  {"  考点七：预决算的监督", 0}}},
    // 4-1 政府采购法律制度
    {.subject = FinancialRegulations, .chapter = 4, .section = 1, .lines = 15,
     .headings = {{"  考点一：政府采购法律制度的构成", 0},
                  {"  考点二：政府采购的概念与原则", 2},
                  {"  考点三：政府采购的功能与执行模式", 2},
                  {"  考点四：政府采购当事人", 0},
                  {"  考点五：政府采购方式", 0},
                  {"  考点六：政府采购的监督检查", 5}}},
    // 4-2 国库集中收付制度
    {.subject = FinancialRegulations, .chapter = 4, .section = 2, .lines = 5,
     .headings = {{"  考点一：国库集中收付制度的概念", 0},
                  {"  考点二：国库单一账户体系", 2},
                  {"  考点三：财政收支的方式", 0}}},
    // 5-0 会计职业道德概述
    {.subject = FinancialRegulations, .chapter = 5, .section = 0, .lines = 13,
     .headings = {{"  考点一：职业道德的特征与作用", 3},
                  {"  考点二：会计职业道德的概念与特征", 2},
                  {"  考点三：会计职业道德的功能与作用", 2},
                  {"  考点四：会计职业道德与会计法律制度的关系", 2}}},
    // 5-1 会计职业道德规范的主要内容
    {.subject = FinancialRegulations, .chapter = 5, .section = 1, .lines = 8,
     .headings = {{"  考点一：爱岗敬业", 0},
                  {"  考点二：诚实守信", 0},
                  {"  考点三：廉洁自律", 0},
                  {"  考点四：客观公正", 0},
                  {"  考点五：坚持准则", 0},
                  {"  考点六：提高技能", 0},
                  {"  考点七：参与管理", 0},
                  {"  考点八：强化服务", 0}},
     .exact = {"  考点一：爱岗敬业",
               "  考点二：诚实守信",
               "  考点三：廉洁自律",
               "  考点四：客观公正",
               "  考点五：坚持准则",
               "  考点六：提高技能",
               "  考点七：参与管理",
               "  考点八：强化服务"}},
    // 5-2 会计职业道德教育
    {.subject = FinancialRegulations, .chapter = 5, .section = 2, .lines = 6,
     .headings = {{"  考点一：会计职业道德教育的含义", 0},
                  {"  考点二：会计职业道德教育的形式", 0},
                  {"  考点三：会计职业道德教育的内容", 0},
                  {"  考点四：会计职业道德教育的途径", 2}}},
    // 5-3 会计职业道德建设组织与实施
    {.subject = FinancialRegulations, .chapter = 5, .section = 3, .lines = 4,
     .headings = {{"  考点一：财政部门的组织推动", 0},
                  {"  考点二：会计行业的自律", 0},
                  {"  考点三：企事业单位的内部监督", 0},
                  {"  考点四：社会各界的监督与配合", 0}},
     .exact = {"  考点一：财政部门的组织推动",
               "  考点二：会计行业的自律",
               "  考点三：企事业单位的内部监督",
               "  考点四：社会各界的监督与配合"}},
    // 5-4 会计职业道德的检查与奖惩
    {.subject = FinancialRegulations, .chapter = 5, .section = 4, .lines = 2,
     .headings = {{"  考点一：会计职业道德检查与奖惩的意义", 0},
                  {"  考点二：会计职业道德检查与奖惩机制", 0}},
     .exact = {"  考点一：会计职业道德检查与奖惩的意义",
               "  考点二：会计职业道德检查与奖惩机制"}},
};
// Hands the table to OutlineRowTest under the name FinancialRegulationsOutlines. Each number
// beside a heading is the count of item lines under that heading, so a row's lines equal its
// headings plus those counts. For 1-0 that is 2 headings + 0 + 4 items = 6, and for 1-1 it is 3
// headings + 2 + 3 + 0 = 8. Rows with an exact list also pin each line's text, blanks included.
KJ_CONTENT_ROWS(FinancialRegulationsOutlines, OutlineRowTest, kFinancialRegulationsOutlines)

namespace {

// Blanks, then one of the four markers the outline format knows; the subject
// uses only the first, so the others count as faults below.
const QRegularExpression& itemPattern()
{
    // Group 1 captures the leading blanks, group 2 the whole marker, group 3 only the Chinese
    // numeral of a （一） marker (empty for the three other forms) and group 4 the title after the
    // marker. The regex is a function-local static, so it is compiled once and shared by every
    // test. Example: "    （三）会计部门规章" gives four spaces, "（三）", "三" and "会计部门规章".
    static const QRegularExpression re(
        QStringLiteral("^([ \u3000]*)(（([一二三四五六七八九十]+)）|[0-9]+．|[0-9]+\\.|（[0-9]+）)(.*)$"));
    return re;
}

// Matches a heading by its prefix only: optional spaces or ideographic spaces, 考点, a Chinese
// numeral and a full-width colon. The text after the colon is not examined. Group 1 holds the
// blanks, which the forms test compares against the heading forms it expects.
const QRegularExpression& headingPattern()
{
    static const QRegularExpression re(QStringLiteral("^([ \u3000]*)考点[一二三四五六七八九十]+："));
    return re;
}

// "（三）" and "（1）" as the form names "（一）" and "（1）": the form, not the number.
QString markerForm(const QString& marker)
{
    // The two full stops are told apart by the last character: full-width ．, then ASCII. Of the
    // bracketed forms, only （1） has a digit right after the opening bracket, so （十二） falls through
    // to （一）. The caller passes group 2 of itemPattern, which has at least three characters
    // whenever the stop checks fail, so at(1) is in range.
    if (marker.endsWith(u'．'))
        return QStringLiteral("1．");
    if (marker.endsWith(u'.'))
        return QStringLiteral("1.");
    if (marker.at(1).isDigit())
        return QStringLiteral("（1）");
    return QStringLiteral("（一）");
}

// Leading blanks as a failure message can show them.
std::string describeBlanks(const QString& blanks)
{
    // Each ideographic space becomes [ideographic] and any other character becomes [space]. Only
    // those two blanks reach here, since the blank group of both patterns admits nothing else.
    // Four spaces read [space][space][space][space], and no blanks at all read [none].
    std::string s;
    for (QChar c : blanks)
        s += c == u'\u3000' ? "[ideographic]" : "[space]";
    return s.empty() ? "[none]" : s;
}

// Every section row of the subject with its outline, in the window's order.
struct Shown {
    // The chapter counts from 1 and the section from 0, the numbering the rows above use.
    int chapter = 0;
    int section = 0;
    // Left as returned by outline(); every test asserts it is not null before reading lines.
    const Outline* outline = nullptr;
};

// Walks chapters 1 to chapterCount and, within each, sections 0 to sectionCount minus one, so the
// list runs chapter by chapter. With no catalogue the list is empty. The first test's size check
// of 23 fails on that, while the other tests loop over nothing.
std::vector<Shown> subjectOutlines()
{
    std::vector<Shown> all;
    const Catalogue* c = catalogue();
    if (!c)
        return all;
    for (int k = 1; k <= c->chapterCount(FinancialRegulations); ++k) {
        for (int j = 0; j < c->sectionCount(FinancialRegulations, k); ++j)
            all.push_back({k, j, outline(FinancialRegulations, k, j)});
    }
    return all;
}

std::string where(const Shown& s, qsizetype line)
{
    return std::to_string(s.chapter) + "-" + std::to_string(s.section) + " line " + std::to_string(line + 1);
}

// The totals are the sums of the table: 23 rows, 249 lines, 97 headings and 152 items. The 5-1 row
// alone gives 8 lines that are all headings. Because 97 + 152 + 0 = 249, every line must be a
// heading, an item or empty; a line of any other shape is counted in lines only, so one of the
// other counts falls short.
TEST(FinancialRegulationsOutlines, EverySectionHasOneAndTheSubjectHoldsItsTotals)
{
    forms::testing::resetAll();
    const std::vector<Shown> all = subjectOutlines();
    // The 23 sections are six in chapter 1, six in chapter 2, three each in chapters 3 and 4, and
    // five in chapter 5.
    ASSERT_EQ(all.size(), 23u);
    int lines = 0, headings = 0, items = 0, empty = 0;
    for (const Shown& s : all) {
        ASSERT_NE(s.outline, nullptr) << s.chapter << "-" << s.section << " has no outline";
        for (const QString& l : s.outline->lines) {
            ++lines;
            if (l.isEmpty())
                ++empty;
            else if (headingPattern().match(l).hasMatch())
                ++headings;
            else if (itemPattern().match(l).hasMatch())
                ++items;
        }
    }
    EXPECT_EQ(lines, 249);
    EXPECT_EQ(headings, 97);
    EXPECT_EQ(items, 152);
    EXPECT_EQ(empty, 0);
}

// The two odd heading indents of section 1-4 stand in the rows; this keeps
// them the only ones, and the item indents at the counts the content fixes.
TEST(FinancialRegulationsOutlines, LinesComeInTheSubjectsFormsOnly)
{
    forms::testing::resetAll();
    struct Form {
        const char* blanks;
        const char* marker; // nullptr: a heading line
        int lines;
    };
    // Heading forms carry a null marker, and item forms carry the form from markerForm. Headings
    // sum to 95 + 1 + 1 = 97 and items to 136 + 16 = 152, the totals of the first test. The
    // ideographic heading and the three-space heading are 考点四 and 考点五 of 1-4.
    const Form expected[] = {
        {"  ", nullptr, 95},
        {"\u3000", nullptr, 1},
        {"   ", nullptr, 1},
        {"    ", "（一）", 136},
        {"\u3000\u3000", "（一）", 16},
    };
    // Keyed by leading blanks and marker form. A heading key's second part is a null QString, the
    // same value the expected heading forms build, so the two compare equal.
    std::map<std::pair<QString, QString>, int> seen;
    for (const Shown& s : subjectOutlines()) {
        ASSERT_NE(s.outline, nullptr);
        for (const QString& l : s.outline->lines) {
            // Lines matching neither pattern are skipped here; the totals test accounts for them.
            if (const QRegularExpressionMatch h = headingPattern().match(l); h.hasMatch())
                ++seen[{h.captured(1), QString()}];
            else if (const QRegularExpressionMatch i = itemPattern().match(l); i.hasMatch())
                ++seen[{i.captured(1), markerForm(i.captured(2))}];
        }
    }
    // operator[] yields 0 for a form never seen, so a missing form fails as 0 against its count.
    // Erasing each expected key leaves only unlisted forms in the map.
    for (const Form& f : expected) {
        const std::pair<QString, QString> key{QString::fromUtf8(f.blanks), f.marker ? QString::fromUtf8(f.marker) : QString()};
        EXPECT_EQ(seen[key], f.lines) << describeBlanks(key.first) << " " << (f.marker ? f.marker : "heading");
        seen.erase(key);
    }
    // Each leftover is a form the subject does not use, such as two spaces before （一） or any item
    // marked 1., reported with its line count.
    for (const auto& [key, n] : seen)
        ADD_FAILURE() << n << " line(s) of the form " << describeBlanks(key.first) << " "
                      << (key.second.isEmpty() ? std::string("heading") : key.second.toStdString());
}

// The counter resets to 1 at each heading and rises by one per item, whatever the item's indent.
// Items at four spaces and at two ideographic spaces under one heading therefore share one
// sequence. Lines matching neither pattern leave the counter unchanged.
TEST(FinancialRegulationsOutlines, ItemsNumberFromOneUnderEachHeading)
{
    forms::testing::resetAll();
    for (const Shown& s : subjectOutlines()) {
        ASSERT_NE(s.outline, nullptr);
        const QStringList& ls = s.outline->lines;
        int next = 1;
        for (qsizetype n = 0; n < ls.size(); ++n) {
            if (headingPattern().match(ls[n]).hasMatch()) {
                next = 1;
                continue;
            }
            const QRegularExpressionMatch m = itemPattern().match(ls[n]);
            if (!m.hasMatch())
                continue;
            // Group 3 is empty for the digit markers, so such an item never equals
            // chineseNumber(next). Under a heading whose items are （一） and （三）, the second item
            // compares 三 with 二 and fails.
            EXPECT_EQ(m.captured(3).toStdString(), chineseNumber(next).toStdString()) << where(s, n) << " " << ls[n].toStdString();
            ++next;
        }
    }
}

// The validator leaves line endings of outlines alone; a trailing blank or a
// stray "。" would show in the box.
TEST(FinancialRegulationsOutlines, NoLineEndsInABlankOrAPunctuationMark)
{
    forms::testing::resetAll();
    for (const Shown& s : subjectOutlines()) {
        ASSERT_NE(s.outline, nullptr);
        const QStringList& ls = s.outline->lines;
        for (qsizetype n = 0; n < ls.size(); ++n) {
            const QString& l = ls[n];
            // The lines are joined with CRLF below. Each line must be free of both characters so
            // that the lines are exactly the CRLF-separated pieces of the text.
            EXPECT_FALSE(l.contains(u'\r') || l.contains(u'\n')) << where(s, n);
            if (l.isEmpty())
                continue;
            // isSpace also covers the ideographic space, and isPunct covers the full-width 。 and
            // ）. An item line holding only its marker therefore fails here as well as in the title
            // check below.
            const QChar last = l.back();
            EXPECT_FALSE(last.isSpace() || last.isPunct()) << where(s, n) << " " << l.toStdString();
            const QRegularExpressionMatch m = itemPattern().match(l);
            if (m.hasMatch()) {
                EXPECT_FALSE(m.captured(4).isEmpty()) << where(s, n) << ": an item without a title";
            }
        }
        // The joined lines must equal the stored text exactly, so no CRLF follows the last line. A
        // section of 6 lines holds 5 separators.
        EXPECT_EQ(s.outline->text, ls.join(QStringLiteral("\r\n"))) << s.chapter << "-" << s.section;
    }
}

} // namespace
