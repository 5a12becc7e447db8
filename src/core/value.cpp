/*
 * Implements Value's conversions and ValueArray's bounds-checked access. Every array shares one
 * process-wide counter of out-of-range reads and writes, which tests read and reset. Each such
 * access is logged, and a bad read returns a reference to one shared empty value, so it stays
 * valid.
 */
#include "core/value.h"

#include <QtGlobal>

namespace core {

namespace {
long long g_violations = 0;
const Value g_empty;
} // namespace

QString Value::toText() const
{
    if (const auto* s = std::get_if<QString>(&m_v))
        return *s;
    if (const auto* i = std::get_if<std::int64_t>(&m_v))
        return QString::number(*i);
    return {};
}

std::int64_t Value::toInt() const
{
    if (const auto* i = std::get_if<std::int64_t>(&m_v))
        return *i;
    if (const auto* s = std::get_if<QString>(&m_v)) {
        // Only an optional sign and the ASCII digits after it are kept. So " 42abc" reads 42, and
        // "abc" or "-" read 0 because toLongLong fails on them. A prefix too large for 64 bits
        // also fails and reads 0.
        const QString t = s->trimmed();
        qsizetype end = 0;
        if (end < t.size() && (t[end] == u'-' || t[end] == u'+'))
            ++end;
        while (end < t.size() && t[end].isDigit() && t[end].unicode() < 128)
            ++end;
        bool ok = false;
        const std::int64_t n = t.left(end).toLongLong(&ok);
        return ok ? n : 0;
    }
    return 0;
}

const Value& ValueArray::operator()(int i) const
{
    if (!inBounds(i)) {
        ++g_violations;
        qWarning("ValueArray: read of index %d outside %d..%d", i, lower(), upper());
        return g_empty;
    }
    // Elements are stored from the lower bound, so in an array of 0 to 70 element 61 sits at
    // position 61.
    return m_items[static_cast<std::size_t>(i - m_lower)];
}

void ValueArray::set(int i, const Value& v)
{
    if (!inBounds(i)) {
        ++g_violations;
        qWarning("ValueArray: write of index %d outside %d..%d", i, lower(), upper());
        return;
    }
    m_items[static_cast<std::size_t>(i - m_lower)] = v;
}

void ValueArray::clear()
{
    for (auto& v : m_items)
        v = Value();
}

long long ValueArray::boundsViolations() { return g_violations; }
void ValueArray::resetBoundsViolations() { g_violations = 0; }

} // namespace core
