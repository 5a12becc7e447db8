#include "core/module1.h"

namespace core {

void Module1::reset()
{
    *this = Module1();
}

Module1& module1()
{
    static Module1 m;
    return m;
}

} // namespace core
