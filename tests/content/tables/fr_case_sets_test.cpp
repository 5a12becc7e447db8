// The seven case sets of the financial-regulations bank.
#include "content/rows.h"

using namespace content_rows;

namespace {

// Builds one case-analysis row of the financial-regulations bank for chapter k, section j and set
// s, whose material has the given number of lines and ends on the closing text, with one key per
// sub-question.
PracticeRow caseSet(int k, int j, int s, int lines, const char* closing, std::vector<const char*> keys)
{
    PracticeRow r;
    r.subject = FinancialRegulations;
    r.type = CaseAnalysis;
    r.chapter = k;
    r.section = j;
    r.set = s;
    // The count is read before the move below empties keys; the first set's four keys give a count
    // of 4.
    r.count = static_cast<int>(keys.size());
    r.keySequence = std::move(keys);
    r.stemEnding = "。";
    r.analysisEnding = "。";
    r.optionsDistinct = true;
    r.materialLines = lines;
    r.materialLastLine = closing;
    return r;
}

// The immediately called lambda lets the table attach expects and repeats to single rows before it
// becomes const.
const std::vector<PracticeRow> kRows = [] {
    std::vector<PracticeRow> rows = {
        caseSet(1, 4, 0, 5, "  根据材料，回答问题：", {"ACD", "BD", "A", "A"}),
        caseSet(1, 4, 1, 5, "  根据以上资料，回答下列问题：", {"C", "D", "CD", "ABD", "A"}),
        caseSet(1, 4, 2, 6, "  根据题意回答下列问题：", {"ABCD", "BD", "ABCD", "ABCD", "ACD"}),
        caseSet(1, 5, 0, 9, "  要求：根据上述资料，回答下列问题：", {"B", "BC", "C", "BD", "ABCD"}),
        caseSet(2, 2, 0, 7, "  要求：根据以上情况，回答以下问题：", {"B", "A", "B", "ABCD", "AD"}),
        caseSet(2, 3, 0, 2, "  根据以上资料，回答以下问题：", {"BC", "BCD", "BC", "BC", "BC"}),
        caseSet(4, 0, 0, 7, "  根据以上情况，请回答如下问题：", {"B", "ABCD", "ABCD", "ABCD", "ABCD"}),
    };
    // The sample sub-question that the bank fixes word for word.
    rows[0].expects = {
        {4, Field::Stem, "（4）会计主管人员办理交接手续时，由（）负责监交。"},
        {4, Field::OptionA, "(A) 单位领导人"},
        {4, Field::OptionB, "(B) 会计机构负责人"},
        {4, Field::OptionC, "(C) 总会计师"},
        {4, Field::OptionD, "(D) 会计主管人员"},
        {4, Field::Analysis, "会计机构负责人（会计主管人员）办理交接手续，由单位负责人监交，必要时主管单位可以派人会同监交。"},
    };
    // Sub-questions 3 and 4 ask the same question with other options.
    rows[5].repeats = {{.item = 4, .of = 3, .fields = {Field::Stem, Field::Key}}};
    // The patches above reach rows by position, so reordering the list would attach them to
    // another set.
    return rows;
}();

} // namespace

KJ_CONTENT_ROWS(FinancialRegulationsCaseSets, PracticeRowTest, kRows)
