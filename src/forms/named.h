#pragma once

#include "forms/form.h"

#include <QString>

#include <functional>
#include <memory>
#include <typeindex>

namespace forms {

// Windows reached by name, for handlers that open a window another part of
// the program provides. A window is registered once at start; a name with
// no window registered answers null and is not an error.
using FormFactory = std::function<std::unique_ptr<Form>()>;

void registerFormName(const QString& name, std::type_index type, FormFactory make);
void unregisterFormName(const QString& name);

template <class T>
void registerForm(const QString& name)
{
    registerFormName(name, typeid(T), [] { return std::make_unique<T>(); });
}

bool isFormNameRegistered(const QString& name);
// A reference by name: loads the window (running its load) when needed.
Form* formNamed(const QString& name);
bool isLoadedNamed(const QString& name);
void unloadNamed(const QString& name);

// A control of a window reached by name, or null when it has none of that kind.
template <class T>
T* controlOf(Form* f, const QString& name, int index = -1)
{
    return f ? dynamic_cast<T*>(f->findControl(name, index)) : nullptr;
}

// The same, the window reached by its name (and loaded when needed).
template <class T>
T* namedControl(const QString& window, const QString& name, int index = -1)
{
    return controlOf<T>(formNamed(window), name, index);
}

} // namespace forms
