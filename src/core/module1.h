#pragma once

#include "content/content.h"
#include "core/value.h"

#include <cstdint>

namespace core {

// The shared variables every window reads and writes by name. Everything
// starts empty with each run; nothing here is kept between runs.
struct Module1 {
    // The question set in use: elements 1 to 70 (AnswerKey is declared to 180).
    ValueArray QuestionStem{0, 70};
    ValueArray OptionA{0, 70};
    ValueArray OptionB{0, 70};
    ValueArray OptionC{0, 70};
    ValueArray OptionD{0, 70};
    ValueArray AnswerKey{0, 180};
    ValueArray Analysis{0, 70};
    ValueArray UserAnswer{0, 70};
    // Scratch of the journal-entry hand-in.
    ValueArray EntryAnswer{0, 5};
    ValueArray EntryMark{0, 80};

    Value CurrentQuestion;
    Value QuestionCount;
    std::int16_t DialogValue = 0;

    Value SyllabusPart1, SyllabusPart2, SyllabusPart3, SyllabusPart4, SyllabusPart5, SyllabusPart6;

    // Back to the state of a new run.
    void reset();
};

Module1& module1();

// A loader's writes: for each record, exactly the fields it holds, at its index.
void writeRecords(const QList<content::QuestionRecord>& records);

// State colours of the answer cards, as &H00BBGGRR& values.
constexpr std::uint32_t ColorCurrent = 0xC000;
constexpr std::uint32_t ColorAnswered = 0xC0C000;
constexpr std::uint32_t ColorUnanswered = 0xE0E0E0;
constexpr std::uint32_t ColorMarked = 0x80FF;
constexpr std::uint32_t ColorCorrect = 0xFFFF;

} // namespace core
