#pragma once

namespace core {

// The three subjects, in the order every chooser and table uses.
enum class ExamSubject { AccountingBasics = 0, FinancialRegulations = 1, ComputerizedAccounting = 2 };

} // namespace core
