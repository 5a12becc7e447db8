#pragma once

// The harness of the content tables. A table file under tests/content/tables/
// (named *_test.cpp so the test build picks it up) declares its rows and hands
// them to KJ_CONTENT_ROWS:
//
//     #include "content/rows.h"
//     using namespace content_rows;
//     const std::vector<PracticeRow> kRows = {
//         {.subject = FinancialRegulations, .type = SingleChoice, .chapter = 2, .section = 4, .count = 5,
//          .keys = {{"A", 1}, {"B", 1}, {"C", 1}, {"D", 2}}},
//     };
//     KJ_CONTENT_ROWS(FinancialRegulationsSingleChoice, PracticeRowTest, kRows)
//
// Each row becomes one test named after its document; every shipped document
// must be described by some row.

#include "content/validation.h"

#include <QHash>
#include <QSet>

#include <gtest/gtest.h>

#include <ostream>
#include <utility>
#include <string>
#include <vector>

namespace content_rows {

using namespace content;
using namespace content::validation;
using enum content::Subject;
using enum content::QuestionType;

// The documents the enrolled rows describe, for the coverage test.
QStringList& enrolledPaths();

template <class Row> bool enrol(const std::vector<Row>& rows)
{
    for (const Row& r : rows)
        enrolledPaths() << pathOf(r);
    return true;
}

// "practice/FinancialRegulations/SingleChoice/2-4.json" becomes
// "practice_FinancialRegulations_SingleChoice_2_4".
std::string testName(const QString& path);

template <class Row> std::string rowName(const Row& r) { return testName(pathOf(r)); }
std::string rowName(const CrossRepeat& r);

// Shows a row's findings, one per line, when it fails.
::testing::AssertionResult holds(const QStringList& findings);

class PracticeRowTest : public ::testing::TestWithParam<PracticeRow> {};
class CrossRepeatTest : public ::testing::TestWithParam<CrossRepeat> {};
class CalculationRowTest : public ::testing::TestWithParam<CalculationRow> {};
class PaperRowTest : public ::testing::TestWithParam<PaperRow> {};
class UnitRowTest : public ::testing::TestWithParam<UnitRow> {};
class OutlineRowTest : public ::testing::TestWithParam<OutlineRow> {};
class SyllabusRowTest : public ::testing::TestWithParam<SyllabusRow> {};

// A stem without its "i." number, the text the repeat checks compare.
// The display sizes a regulations practice bank keeps to, by question type
// and chapter group (chapters 1 and 2, chapters 3 to 5).
inline const std::vector<Bounds>& regulationsLengths(QuestionType type, int chapter)
{
    static const std::vector<Bounds> singleEarly = {
        {.field = Field::Stem, .min = 13, .max = 120},
        {.field = Field::Options, .min = 5, .max = 84},
        {.field = Field::Analysis, .min = 12, .max = 297},
    };
    static const std::vector<Bounds> singleLate = {
        {.field = Field::Stem, .min = 12, .max = 129},
        {.field = Field::Options, .min = 5, .max = 80},
        {.field = Field::Analysis, .min = 12, .max = 346},
    };
    static const std::vector<Bounds> multipleLate = {
        {.field = Field::Stem, .min = 11, .max = 225},
        {.field = Field::Options, .min = 6, .max = 63},
        {.field = Field::Analysis, .min = 15, .max = 307},
    };
    static const std::vector<Bounds> trueFalse = {
        {.field = Field::Stem, .min = 12, .max = 100},
        {.field = Field::Analysis, .min = 11, .max = 246},
    };
    static const std::vector<Bounds> none;
    switch (type) {
    case QuestionType::SingleChoice: return chapter <= 2 ? singleEarly : singleLate;
    case QuestionType::MultipleChoice: return chapter <= 2 ? none : multipleLate;
    case QuestionType::TrueFalse: return trueFalse;
    default: return none;
    }
}

inline QString stemBody(const QuestionRecord& r)
{
    const QString prefix = QString::number(r.index) + QLatin1Char('.');
    return r.stem.startsWith(prefix) ? r.stem.mid(prefix.size()) : r.stem;
}

// Across the sections 0 to `lastSection` of one chapter of a regulations
// bank, no stem (without its number) and no analysis stands twice, but for the
// copies listed as (section, item).
inline void expectNoUnlistedRepeats(QuestionType type, int chapter, int lastSection,
                                    const QSet<std::pair<int, int>>& copies = {})
{
    QHash<QString, QString> stems;
    QHash<QString, QString> analyses;
    for (int section = 0; section <= lastSection; ++section) {
        const QuestionSet* s = questionSet(FinancialRegulations, type, chapter, section);
        ASSERT_TRUE(s) << "section " << section;
        for (const QuestionRecord& r : s->items) {
            if (copies.contains({section, r.index}))
                continue;
            const QString where = QStringLiteral("%1-%2 item %3").arg(chapter).arg(section).arg(r.index);
            const QString stem = stemBody(r);
            EXPECT_FALSE(stems.contains(stem)) << where.toStdString() << " repeats " << stems.value(stem).toStdString();
            EXPECT_FALSE(analyses.contains(r.analysis))
                << where.toStdString() << " repeats the analysis of " << analyses.value(r.analysis).toStdString();
            stems.insert(stem, where);
            analyses.insert(r.analysis, where);
        }
    }
}

} // namespace content_rows

// gtest prints a failing parameter; a row prints as its document.
namespace content::validation {
inline void PrintTo(const PracticeRow& r, std::ostream* os) { *os << pathOf(r).toStdString(); }
inline void PrintTo(const CalculationRow& r, std::ostream* os) { *os << pathOf(r).toStdString(); }
inline void PrintTo(const PaperRow& r, std::ostream* os) { *os << pathOf(r).toStdString(); }
inline void PrintTo(const UnitRow& r, std::ostream* os) { *os << pathOf(r).toStdString(); }
inline void PrintTo(const OutlineRow& r, std::ostream* os) { *os << pathOf(r).toStdString(); }
inline void PrintTo(const SyllabusRow& r, std::ostream* os) { *os << pathOf(r).toStdString(); }
inline void PrintTo(const CrossRepeat& r, std::ostream* os) { *os << content_rows::rowName(r); }
} // namespace content::validation

// Expands inside content_rows: gtest matches an instantiation to its TEST_P
// by the fixture's name as written.
#define KJ_CONTENT_ROWS(Name, Fixture, rows)                                                    \
    namespace content_rows {                                                                    \
    [[maybe_unused]] static const bool kj_enrolled_##Name = enrol(rows);                        \
    INSTANTIATE_TEST_SUITE_P(Name, Fixture, ::testing::ValuesIn(rows),                          \
                             [](const auto& info) { return rowName(info.param); });            \
    }

// Cross-set repeats describe no document of their own, so they are not enrolled.
#define KJ_CONTENT_CROSS_ROWS(Name, rows)                                                       \
    namespace content_rows {                                                                    \
    INSTANTIATE_TEST_SUITE_P(Name, CrossRepeatTest, ::testing::ValuesIn(rows),                  \
                             [](const auto& info) { return rowName(info.param); });            \
    }
