/*
 * Paper loaders are controlless 1×1 windows whose load event copies one chosen paper set into the
 * question arrays. The spec table decides which subject and set numbers each loader covers.
 * PaperLoaderForm<N> builds its name "FormN", and the constructor looks that name up in the table.
 * Every instantiated number therefore needs a row there and a matching registration. formLoad
 * reads the chooser state: the subject buttons on Form21 and the set name in Form10's combo box.
 */
#include "exam/paper_loaders.h"

#include "core/module1.h"
#include "forms/named.h"
#include "shell/form10_paper_set_chooser.h"
#include "shell/form21_mock_exam_chooser.h"

#include <QByteArray>

namespace exam {

using content::Subject;
using forms::FormDesign;

const std::vector<LoaderSpec>& paperLoaderSpecs()
{
    // Accounting basics sets 1–20 are split over four loaders, five sets each. The other two
    // subjects put sets 1–18 in runs of six and share Form145, which has one block each for sets
    // 19–20.
    static const std::vector<LoaderSpec> specs{
        {"Form80", {{Subject::AccountingBasics, 1, 5}}},
        {"Form81", {{Subject::FinancialRegulations, 1, 6}}},
        {"Form82", {{Subject::ComputerizedAccounting, 1, 6}}},
        {"Form83", {{Subject::AccountingBasics, 6, 10}}},
        {"Form84", {{Subject::FinancialRegulations, 7, 12}}},
        {"Form85", {{Subject::ComputerizedAccounting, 7, 12}}},
        {"Form86", {{Subject::AccountingBasics, 11, 15}}},
        {"Form87", {{Subject::FinancialRegulations, 13, 18}}},
        {"Form142", {{Subject::ComputerizedAccounting, 13, 18}}},
        {"Form137", {{Subject::AccountingBasics, 16, 20}}},
        {"Form145", {{Subject::FinancialRegulations, 19, 20}, {Subject::ComputerizedAccounting, 19, 20}}},
    };
    return specs;
}

namespace {

const LoaderSpec& specNamed(const char* name)
{
    // The name must appear in the table; lookup is an exact byte comparison.
    for (const LoaderSpec& s : paperLoaderSpecs())
        if (qstrcmp(s.name, name) == 0)
            return s;
    Q_UNREACHABLE();
}

FormDesign loaderDesign(const char* name)
{
    FormDesign d;
    d.name = QString::fromLatin1(name);
    d.caption = d.name;
    d.clientWidth = 1;
    d.clientHeight = 1;
    return d;
}

} // namespace

// m_spec refers into the function-static vector, so the reference stays valid for the program's
// life.
PaperLoader::PaperLoader(const char* name) : Form(loaderDesign(name)), m_spec(specNamed(name)) {}

// The first block whose subject is chosen and whose set the chooser names
// exactly is the only one taken; a set without content writes nothing.
void PaperLoader::formLoad()
{
    const auto& subjects = forms::form<shell::Form21>().Option1;
    const QString chosen = forms::form<shell::Form10>().Combo1.text();
    // Example: Form145, financial regulations chosen, combo naming set 20. The first block
    // matches, its records are written, and the loop stops. If the set name falls outside a
    // block's range, the next block is tried.
    for (const LoaderBlock& b : m_spec.blocks) {
        if (!subjects(content::subjectIndex(b.subject)).value())
            continue;
        for (int n = b.first; n <= b.last; ++n) {
            if (chosen != content::paperSetName(n))
                continue;
            if (const content::PaperSet* paper = content::windowLibrary().paperSet(b.subject, n))
                core::writeRecords(paper->items);
            // Returning here also covers a matched set with no content, so later blocks are not
            // tried.
            return;
        }
    }
}

template <int Number>
const char* PaperLoaderForm<Number>::nameOf()
{
    // One static per instantiation, so the pointer from constData stays valid. For example, Number
    // 137 yields "Form137".
    static const QByteArray name = "Form" + QByteArray::number(Number);
    return name.constData();
}

void registerPaperLoaders()
{
    using forms::registerForm;
    // These names must equal what nameOf builds, or the window looked up by name will not be the
    // one whose spec it finds.
    registerForm<Form80>(QStringLiteral("Form80"));
    registerForm<Form81>(QStringLiteral("Form81"));
    registerForm<Form82>(QStringLiteral("Form82"));
    registerForm<Form83>(QStringLiteral("Form83"));
    registerForm<Form84>(QStringLiteral("Form84"));
    registerForm<Form85>(QStringLiteral("Form85"));
    registerForm<Form86>(QStringLiteral("Form86"));
    registerForm<Form87>(QStringLiteral("Form87"));
    registerForm<Form142>(QStringLiteral("Form142"));
    registerForm<Form137>(QStringLiteral("Form137"));
    registerForm<Form145>(QStringLiteral("Form145"));
}

} // namespace exam
