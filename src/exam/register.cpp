/*
 * Registers the seven mock-paper windows and the eleven paper loaders under their window names.
 * The loaders are registered through registerPaperLoaders. The page lookups in the shared paper
 * code find their windows by these names.
 */
#include "exam/register.h"

#include "exam/form16_single_choice_page.h"
#include "exam/form67_multiple_choice_page.h"
#include "exam/form68_true_false_page.h"
#include "exam/form69_calculation_page.h"
#include "exam/form136_case_analysis_sheet.h"
#include "exam/form144_account_picker.h"
#include "exam/form72_journal_entry_page.h"
#include "exam/paper_loaders.h"

#include "forms/named.h"

namespace exam {

void registerExamWindows()
{
    forms::registerForm<Form16>(QStringLiteral("Form16"));
    forms::registerForm<Form67>(QStringLiteral("Form67"));
    forms::registerForm<Form68>(QStringLiteral("Form68"));
    forms::registerForm<Form69>(QStringLiteral("Form69"));
    forms::registerForm<Form136>(QStringLiteral("Form136"));
    forms::registerForm<Form72>(QStringLiteral("Form72"));
    forms::registerForm<Form144>(QStringLiteral("Form144"));
    // Adds the eleven loader classes, named so that each one's spec lookup succeeds.
    registerPaperLoaders();
}

} // namespace exam
