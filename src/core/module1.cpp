/*
 * Holds the single shared Module1 and copies loaded question records into its arrays; each record
 * writes only the fields it says it holds, so the other fields keep their earlier values.
 */
#include "core/module1.h"

namespace core {

// Assigning a new Module1 restores every array to its declared bounds, all values empty.
void Module1::reset()
{
    *this = Module1();
}

Module1& module1()
{
    // Built on the first call and shared by every caller for the rest of the run.
    static Module1 m;
    return m;
}

void writeRecords(const QList<content::QuestionRecord>& records)
{
    Module1& m = module1();
    for (const content::QuestionRecord& r : records) {
        if (r.hasStem)
            m.QuestionStem.set(r.index, r.stem);
        if (r.hasOptions) {
            m.OptionA.set(r.index, r.optionA);
            m.OptionB.set(r.index, r.optionB);
            m.OptionC.set(r.index, r.optionC);
            m.OptionD.set(r.index, r.optionD);
        }
        if (r.hasKey)
            m.AnswerKey.set(r.index, r.key);
        if (r.hasAnalysis)
            m.Analysis.set(r.index, r.analysis);
    }
}

} // namespace core
