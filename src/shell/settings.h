#pragma once

#include <QString>

namespace shell {

// Build-time settings: the publisher's addresses behind the link labels.
QString contactWebAddress(); // host part, without a scheme
QString contactMailAddress();

} // namespace shell
