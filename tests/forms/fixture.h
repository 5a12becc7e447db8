#pragma once

// Test-only windows for the conformance tests of the window layer: each test
// writes the design it needs and hooks the handlers it watches.

#include "forms/form.h"
#include "forms/testing/testing.h"

#include <QImage>
#include <QStringList>
#include <QWidget>

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

namespace conformance {

// A window whose design is whatever the test put in `design` before the
// first reference. Load and unload are counted; hooks see the instance.
template <int N>
class Window : public forms::Form {
public:
    Window() : Form(design) {}

    static inline forms::FormDesign design;
    static inline int loads = 0;
    static inline int unloads = 0;
    static inline std::function<void(Window&)> onLoad;
    static inline std::function<void(Window&)> onUnload;
    static inline std::function<void(Window&)> onCloseBox; // unset: the default, unload

    static void reset()
    {
        design = forms::FormDesign{};
        design.name = QStringLiteral("W%1").arg(N);
        design.caption = design.name;
        design.left = 1500 * N;
        design.top = 1500;
        loads = unloads = 0;
        onLoad = onUnload = onCloseBox = nullptr;
    }

    void closeBox() override
    {
        if (onCloseBox)
            onCloseBox(*this);
        else
            Form::closeBox();
    }

    template <class T>
    T& get(const QString& name, int index = -1)
    {
        auto* c = dynamic_cast<T*>(findControl(name, index));
        if (!c) {
            ADD_FAILURE() << "no control " << name.toStdString() << " of that kind in " << this->name().toStdString();
            std::abort();
        }
        return *c;
    }
    template <class T>
    forms::ControlArray<T>& array(const QString& name)
    {
        return controlArray<T>(name);
    }
    forms::MenuItem& menuItem(const QString& name, int index = -1) { return menu(name, index); }

protected:
    void formLoad() override
    {
        ++loads;
        if (onLoad)
            onLoad(*this);
    }
    void formUnload() override
    {
        ++unloads;
        if (onUnload)
            onUnload(*this);
    }
};

using W1 = Window<1>;
using W2 = Window<2>;
using W3 = Window<3>;

// Every conformance test starts from a fresh program and fresh designs.
class FormsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        forms::testing::resetAll();
        W1::reset();
        W2::reset();
        W3::reset();
    }
    void TearDown() override
    {
        // Hooks capture the test's locals; no window may call them later.
        forms::testing::resetAll();
    }
};

// What the user sees: the widget as painted, one pixel at a time.
inline QColor pixelOf(QWidget* w, QPoint p)
{
    const QImage img = w->grab().toImage();
    return img.pixelColor(p);
}

} // namespace conformance
