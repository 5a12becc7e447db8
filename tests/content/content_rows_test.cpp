// The shipped content against the tables: every row's document holds its
// row, every shipped document reads and has a row, and the catalogue is whole.

#include "content/rows.h"

#include "forms/testing/testing.h"

#include <QSet>

namespace content_rows {

// The list is a function-local static, so it is built on first call. Table files can therefore
// enrol rows from their own static initializers, whatever order the translation units start in.
QStringList& enrolledPaths()
{
    static QStringList paths;
    return paths;
}

std::string testName(const QString& path)
{
    QString n = path;
    // This assumes the path ends in ".json". Any other path still loses its last five characters.
    n.chop(5); // ".json"
    for (QChar& c : n) {
        // A gtest name may hold only ASCII letters, digits and underscores, so anything else
        // becomes '_'. For example, "a/b-1.json" turns into "a_b_1". Two paths that differ only in
        // such characters would get the same name.
        if (!(c.isLetterOrNumber() && c.unicode() < 128))
            c = QLatin1Char('_');
    }
    return n.toStdString();
}

std::string rowName(const CrossRepeat& r)
{
    // The second name loses its first nine characters. For a name like
    // "practice_FinancialRegulations_…" these are "practice_", so both documents are not spelled
    // out in full. A second name shorter than nine characters makes substr throw.
    return testName(pathOf(r.a)) + "_" + std::to_string(r.itemA) + "_and_" + testName(pathOf(r.b)).substr(9) + "_" +
           std::to_string(r.itemB);
}

::testing::AssertionResult holds(const QStringList& findings)
{
    if (findings.isEmpty())
        return ::testing::AssertionSuccess();
    // The count leads, and each finding goes on its own indented line.
    return ::testing::AssertionFailure() << findings.size() << " finding(s):\n  " << findings.join(QStringLiteral("\n  ")).toStdString();
}

namespace {

// Table files instantiate these suites as their banks arrive.
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(PracticeRowTest);
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(CrossRepeatTest);
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(CalculationRowTest);
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(PaperRowTest);
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(UnitRowTest);
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(OutlineRowTest);
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(SyllabusRowTest);

} // namespace

TEST_P(PracticeRowTest, Holds)
{
    forms::testing::resetAll();
    // The row type picks the matching check overload from validation, and an empty findings list
    // counts as passing.
    EXPECT_TRUE(holds(check(library(), GetParam())));
}

TEST_P(CrossRepeatTest, Holds)
{
    forms::testing::resetAll();
    EXPECT_TRUE(holds(check(library(), GetParam())));
}

TEST_P(CalculationRowTest, Holds)
{
    forms::testing::resetAll();
    EXPECT_TRUE(holds(check(library(), GetParam())));
}

TEST_P(PaperRowTest, Holds)
{
    forms::testing::resetAll();
    EXPECT_TRUE(holds(check(library(), GetParam())));
}

TEST_P(UnitRowTest, Holds)
{
    forms::testing::resetAll();
    EXPECT_TRUE(holds(check(library(), GetParam())));
}

TEST_P(OutlineRowTest, Holds)
{
    forms::testing::resetAll();
    EXPECT_TRUE(holds(check(library(), GetParam())));
}

TEST_P(SyllabusRowTest, Holds)
{
    forms::testing::resetAll();
    EXPECT_TRUE(holds(check(library(), GetParam())));
}

namespace {

class ShippedDocumentTest : public ::testing::TestWithParam<QString> {
protected:
    void SetUp() override { forms::testing::resetAll(); }
};

// Reading is checked here for every document; the rules are the rows' (the
// rows carry the waivers of the documents' intended departures).
TEST_P(ShippedDocumentTest, ReadsAndHasATableRow)
{
    const QString path = GetParam();
    EXPECT_NE(library().document(path), nullptr) << path.toStdString() << ": " << library().error(path).toStdString();
    // The catalogue has no row of its own. The ContentCatalogue test checks its contents instead.
    if (path != cataloguePath()) {
        EXPECT_TRUE(enrolledPaths().contains(path))
            << path.toStdString() << " has no row in the tables under tests/content/tables/";
    }
}

// The document list is read while tests are being registered, so a shipped document that fails to
// read still gets a test, and that test reports the read error.
INSTANTIATE_TEST_SUITE_P(Content, ShippedDocumentTest, ::testing::ValuesIn(library().documents()),
                         [](const auto& info) { return testName(info.param); });

TEST(ContentTables, NoTwoRowsDescribeOneDocument)
{
    forms::testing::resetAll();
    QSet<QString> seen;
    // A path shows up twice here when two rows, in one table or in several, give the same path.
    for (const QString& p : enrolledPaths()) {
        EXPECT_FALSE(seen.contains(p)) << p.toStdString() << " has two rows";
        seen.insert(p);
    }
}

TEST(ContentTables, EveryDocumentLoadsAndNoneIsFaulty)
{
    forms::testing::resetAll();
    // The count from loadAll must match the number of shipped documents, and no document may
    // report an error.
    EXPECT_EQ(loadAll(), library().documents().size());
    EXPECT_TRUE(holds(library().errors()));
}

TEST(ContentCatalogue, HoldsTheChaptersAndSectionsOfTheStudyWindows)
{
    forms::testing::resetAll();
    const Catalogue* c = catalogue();
    ASSERT_NE(c, nullptr) << library().error(cataloguePath()).toStdString();
    EXPECT_TRUE(holds(checkGeneric(library(), *library().document(cataloguePath()))));

    struct Row {
        Subject subject;
        std::vector<int> sections; // per chapter
    };
    const Row rows[] = {
        {AccountingBasics, {5, 2, 2, 2, 8, 4, 5, 4, 3, 3}},
        {FinancialRegulations, {6, 6, 3, 3, 5}},
        {ComputerizedAccounting, {3, 4, 8, 4}},
    };
    for (const Row& r : rows) {
        // This is an assertion, so a wrong chapter count stops the test before the section loop
        // asks about chapters beyond the ones the catalogue holds.
        ASSERT_EQ(c->chapterCount(r.subject), static_cast<int>(r.sections.size())) << subjectName(r.subject).toStdString();
        for (std::size_t k = 0; k < r.sections.size(); ++k)
            EXPECT_EQ(c->sectionCount(r.subject, static_cast<int>(k) + 1), r.sections[k])
                << subjectName(r.subject).toStdString() << " chapter " << k + 1;
    }
    // The pairs the design names, counted from 1 and 0.
    EXPECT_EQ(c->sectionName(FinancialRegulations, 2, 3), QStringLiteral("票据结算方式"));
    EXPECT_EQ(c->sectionName(AccountingBasics, 10, 2), QStringLiteral("利润表"));
    // Sections are numbered from 0 while chapters are numbered from 1. For example, chapter 2 of
    // FinancialRegulations has six sections, numbered 0 to 5.
    EXPECT_EQ(c->sectionName(FinancialRegulations, 2, 0), QStringLiteral("现金结算"));
    EXPECT_EQ(c->chapterName(AccountingBasics, 5), QStringLiteral("借贷记账法下主要经济业务的账务处理"));
    EXPECT_EQ(c->chapterName(ComputerizedAccounting, 4), QStringLiteral("电子表格软件在会计中的应用"));
    // AccountingBasics chapter 7 lists 5 sections, numbered 0 to 4. Section 5 is one past the end,
    // and the expected result is an empty name.
    EXPECT_TRUE(c->sectionName(AccountingBasics, 7, 5).isEmpty());
}

} // namespace

} // namespace content_rows
