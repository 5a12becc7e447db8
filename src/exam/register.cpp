#include "exam/register.h"

#include "exam/form16_single_choice_page.h"
#include "exam/paper_loaders.h"

#include "forms/named.h"

namespace exam {

void registerExamWindows()
{
    forms::registerForm<Form16>(QStringLiteral("Form16"));
    registerPaperLoaders();
}

} // namespace exam
