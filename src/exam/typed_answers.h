#pragma once

#include <QString>

#include <vector>

// Grading the typed answers of an accounting-basics paper: the five amounts
// of question 61 on the calculation page and the five journal entries of
// question 62 on the journal-entry page.
namespace exam {

// One line of the journal-entry grid: its "借" and "贷" options (elements of
// Option1) and its account and amount boxes (elements of Text2).
struct EntryLine {
    int debit;
    int credit;
    int account;
    int amount;
};
// Lines 0 to 29.
const EntryLine& entryLine(int line);
// The lines of part s (1 to 5) in reading order, top to bottom.
const std::vector<int>& partLines(int part);

// Text as an answer box gives it: line breaks are no part of an answer, and
// outer blanks are dropped.
QString answerText(const QString& typed);

// The entry string part s of question 62 holds now: for each line, its
// direction, account and amount, with nothing between.
QString composeEntryString(int part);

// Marks the ten parts on the state card and on their pages' part labels and
// returns their points (2 each).
int gradeTypedAnswers();

} // namespace exam
