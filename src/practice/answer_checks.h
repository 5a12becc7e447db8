#pragma once

#include <QString>

namespace practice {

enum class Verdict { None, Correct, Incomplete, Wrong };

// The ticked letters ("A" … "ABCD", A to D order) judged against a key by
// the subset rule: a part of the key is recognised only where each ticked
// letter stands at the position it holds in a sorted key, so a key written
// out of order can never be answered, nor its parts found elsewhere.
// Nothing ticked is no verdict.
Verdict judgeBoxes(const QString& ticked, const QString& key);

// One selected letter (or "√"/"×") against the key; empty is no verdict.
Verdict judgeChoice(const QString& chosen, const QString& key);

// The feedback texts of each kind of check.
QString singleChoiceText(Verdict v);
QString boxesText(Verdict v);
QString trueFalseText(Verdict v);

} // namespace practice
