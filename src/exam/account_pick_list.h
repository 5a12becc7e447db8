#pragma once

#include <QStringList>

namespace exam {

// The accounts the account picker offers, headings included, in list order;
// sub-accounts carry their indent of one or two leading blanks.
const QStringList& accountPickList();

} // namespace exam
