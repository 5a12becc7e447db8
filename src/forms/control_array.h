#pragma once

#include "forms/controls.h"

#include <QtGlobal>

#include <functional>
#include <map>
#include <memory>

namespace forms {

void countBoundsViolation(const char* what, const QString& name, int index);

// The elements of one control array, by index: any base, gaps allowed, one
// element allowed. One handler serves them all and gets the index.
template <class T>
class ControlArray {
public:
    explicit ControlArray(QString name) : m_name(std::move(name)) {}

    const QString& name() const { return m_name; }
    bool has(int i) const { return m_items.count(i) != 0; }
    T* find(int i) const
    {
        auto it = m_items.find(i);
        return it == m_items.end() ? nullptr : it->second;
    }
    // An index that names no element is a fault of the caller: it is counted
    // and answered with a detached, never-shown stand-in so the program goes on.
    T& operator()(int i) const
    {
        if (T* t = find(i))
            return *t;
        countBoundsViolation("control array", m_name, i);
        if (!m_standIn) {
            ControlSpec row = m_spec;
            row.index = i;
            row.isVisible = false;
            m_standIn = std::make_unique<T>(*m_form, row);
        }
        return *m_standIn;
    }
    int lowerBound() const { return m_items.empty() ? 0 : m_items.begin()->first; }
    int upperBound() const { return m_items.empty() ? -1 : m_items.rbegin()->first; }
    int count() const { return static_cast<int>(m_items.size()); }
    const std::map<int, T*>& elements() const { return m_items; }

    void onClick(std::function<void(int)> f) { each([f](T& t, int i) { t.onClick([f, i] { f(i); }); }); }
    void onDblClick(std::function<void(int)> f) { each([f](T& t, int i) { t.onDblClick([f, i] { f(i); }); }); }
    void onChange(std::function<void(int)> f) { each([f](T& t, int i) { t.onChange([f, i] { f(i); }); }); }
    void onGotFocus(std::function<void(int)> f) { each([f](T& t, int i) { t.onGotFocus([f, i] { f(i); }); }); }
    void onLostFocus(std::function<void(int)> f) { each([f](T& t, int i) { t.onLostFocus([f, i] { f(i); }); }); }
    void onKeyPress(std::function<void(int, int&)> f)
    {
        each([f](T& t, int i) { t.onKeyPress([f, i](int& k) { f(i, k); }); });
    }
    void onMouseDown(std::function<void(int, int, int, int, int)> f)
    {
        each([f](T& t, int i) { t.onMouseDown([f, i](int b, int s, int x, int y) { f(i, b, s, x, y); }); });
    }

    void insert(int i, T* t, Form* form, const ControlSpec& row)
    {
        if (m_items.empty()) {
            m_form = form;
            m_spec = row;
        }
        m_items[i] = t;
    }

private:
    template <class F>
    void each(F f)
    {
        for (auto& [i, t] : m_items)
            f(*t, i);
    }
    QString m_name;
    std::map<int, T*> m_items;
    Form* m_form = nullptr;
    ControlSpec m_spec;
    mutable std::unique_ptr<T> m_standIn;
};

} // namespace forms
