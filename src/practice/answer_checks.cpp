/*
 * Judges practice answers against their keys. judgeBoxes looks the ticked letters up in a fixed
 * table of patterns: an exact match with the key is correct, the key's letters at one of the
 * pattern's positions equalling the ticked letters is incomplete, and anything else is wrong.
 * Ticked strings missing from the table, including the empty one, get no verdict. The text
 * functions map each verdict to its feedback string and return empty text for the rest.
 */
#include "practice/answer_checks.h"

#include <vector>

namespace practice {

namespace {

struct Pattern {
    const char* ticked;
    // Tuples of 1-based key positions; the pattern is incomplete when the key
    // reads the ticked letters at one of them.
    std::vector<std::vector<int>> positions;
};

const std::vector<Pattern>& patterns()
{
    static const std::vector<Pattern> p = {
        {"A", {{1}}},
        {"B", {{1}, {2}}},
        {"C", {{1}, {2}, {3}}},
        {"D", {{1}, {2}, {3}, {4}}},
        {"AB", {{1, 2}}},
        {"AC", {{1, 2}, {1, 3}}},
        {"AD", {{1, 3}, {1, 4}}},
        {"BC", {{1, 2}, {2, 3}}},
        {"BD", {{2, 3}, {1, 3}, {2, 4}}},
        {"CD", {{2, 3}, {3, 4}}},
        {"ABC", {{1, 2, 3}}},
        {"ABD", {{1, 2, 4}}},
        {"ACD", {{1, 3, 4}}},
        {"BCD", {{2, 3, 4}}},
        {"ABCD", {}},
    };
    return p;
}

// Positions past the key's end add nothing, so a short key yields a shorter string that cannot
// equal the ticked letters.
QString at(const QString& key, const std::vector<int>& positions)
{
    QString s;
    for (int p : positions)
        s += p <= key.size() ? QString(key[p - 1]) : QString();
    return s;
}

} // namespace

Verdict judgeBoxes(const QString& ticked, const QString& key)
{
    for (const Pattern& p : patterns()) {
        if (ticked != QLatin1String(p.ticked))
            continue;
        if (ticked == key)
            return Verdict::Correct;
        // Ticked "AC" with key "ABC": positions {1,2} read "AB" and do not match, {1,3} read "AC"
        // and do, so the answer is Incomplete. "ABCD" lists no positions, so it is either Correct
        // or Wrong.
        for (const auto& pos : p.positions)
            if (at(key, pos) == ticked)
                return Verdict::Incomplete;
        return Verdict::Wrong;
    }
    return Verdict::None;
}

Verdict judgeChoice(const QString& chosen, const QString& key)
{
    if (chosen.isEmpty())
        return Verdict::None;
    // An exact string comparison, so case and extra characters count.
    return chosen == key ? Verdict::Correct : Verdict::Wrong;
}

QString singleChoiceText(Verdict v)
{
    switch (v) {
    case Verdict::Correct: return QStringLiteral("恭喜您，选择正确！");
    case Verdict::Wrong: return QStringLiteral("您的选择不正确，请重新选择！");
    default: return {};
    }
}

QString boxesText(Verdict v)
{
    switch (v) {
    case Verdict::Correct: return QStringLiteral("恭喜您，选择正确");
    case Verdict::Incomplete: return QStringLiteral("您的选择不全，请继续选择！");
    case Verdict::Wrong: return QStringLiteral("您的选择不正确，请重新选择！");
    default: return {};
    }
}

QString trueFalseText(Verdict v)
{
    switch (v) {
    case Verdict::Correct: return QStringLiteral("恭喜您，判断正确！");
    case Verdict::Wrong: return QStringLiteral("您的判断不正确！");
    default: return {};
    }
}

} // namespace practice
