#pragma once

#include <QString>

#include <cstdint>
#include <variant>
#include <vector>

namespace core {

// A variant that is empty, an integer or a text. Empty reads as "" where a
// text is expected and as 0 where a number is expected.
class Value {
public:
    Value() = default;
    Value(int v) : m_v(static_cast<std::int64_t>(v)) {}
    Value(std::int64_t v) : m_v(v) {}
    Value(const QString& s) : m_v(s) {}
    Value(const char* utf8) : m_v(QString::fromUtf8(utf8)) {}

    bool isEmpty() const { return std::holds_alternative<std::monostate>(m_v); }
    bool isText() const { return std::holds_alternative<QString>(m_v); }
    bool isInteger() const { return std::holds_alternative<std::int64_t>(m_v); }

    QString toText() const;
    // Texts read as their leading decimal number, as a numeric read of a
    // variant does; anything unreadable reads as 0.
    std::int64_t toInt() const;
    operator QString() const { return toText(); }

    // Compares as texts, so an empty element equals "".
    friend bool operator==(const Value& a, const Value& b) { return a.toText() == b.toText(); }
    friend bool operator==(const Value& a, const QString& b) { return a.toText() == b; }
    friend bool operator==(const Value& a, const char* b) { return a.toText() == QString::fromUtf8(b); }

private:
    std::variant<std::monostate, std::int64_t, QString> m_v;
};

// A fixed-bounds array of values. An index outside the bounds is never
// honoured: a read gives an empty value and a write is dropped, and both are
// counted so tests can assert that no code ever left the bounds.
class ValueArray {
public:
    ValueArray(int lower, int upper) : m_lower(lower), m_items(static_cast<std::size_t>(upper - lower + 1)) {}

    int lower() const { return m_lower; }
    int upper() const { return m_lower + static_cast<int>(m_items.size()) - 1; }
    bool inBounds(int i) const { return i >= lower() && i <= upper(); }

    const Value& operator()(int i) const;
    void set(int i, const Value& v);
    void clear();

    static long long boundsViolations();
    static void resetBoundsViolations();

private:
    int m_lower;
    std::vector<Value> m_items;
};

} // namespace core
