#pragma once

#include "content/content.h"
#include "forms/form.h"

#include <vector>

// The paper loaders: windows without controls whose load writes the chosen
// mock paper into the question arrays. Which papers each one holds is data.
namespace exam {

// A run of sets of one subject that a loader holds.
struct LoaderBlock {
    content::Subject subject;
    int first; // set numbers, inclusive
    int last;
};

struct LoaderSpec {
    const char* name;
    std::vector<LoaderBlock> blocks; // tried in order
};

// All eleven, in the order "确定" runs them.
const std::vector<LoaderSpec>& paperLoaderSpecs();

class PaperLoader : public forms::Form {
protected:
    explicit PaperLoader(const char* name);
    void formLoad() override;

private:
    const LoaderSpec& m_spec;
};

// One class per loader, so each has its own identity in the window registry.
template <int Number>
class PaperLoaderForm : public PaperLoader {
public:
    PaperLoaderForm() : PaperLoader(nameOf()) {}

private:
    static const char* nameOf();
};

using Form80 = PaperLoaderForm<80>;
using Form81 = PaperLoaderForm<81>;
using Form82 = PaperLoaderForm<82>;
using Form83 = PaperLoaderForm<83>;
using Form84 = PaperLoaderForm<84>;
using Form85 = PaperLoaderForm<85>;
using Form86 = PaperLoaderForm<86>;
using Form87 = PaperLoaderForm<87>;
using Form142 = PaperLoaderForm<142>;
using Form137 = PaperLoaderForm<137>;
using Form145 = PaperLoaderForm<145>;

void registerPaperLoaders();

} // namespace exam
