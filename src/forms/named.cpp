/*
 * Lets a window class be reached by a text name. Each registered name maps to its type and a
 * factory, and formNamed mirrors form<T>() by returning the live instance or making, registering
 * and loading a new one.
 */
#include "forms/named.h"

#include <QHash>

namespace forms {

namespace {
struct Entry {
    std::type_index type;
    FormFactory make;
};
QHash<QString, Entry>& names()
{
    static QHash<QString, Entry> n;
    return n;
}
} // namespace

// Registering a name again replaces its entry.
void registerFormName(const QString& name, std::type_index type, FormFactory make)
{
    names().insert(name, Entry{type, std::move(make)});
}

void unregisterFormName(const QString& name) { names().remove(name); }

bool isFormNameRegistered(const QString& name) { return names().contains(name); }

// An unregistered name gives nullptr and creates nothing.
Form* formNamed(const QString& name)
{
    auto it = names().find(name);
    if (it == names().end())
        return nullptr;
    if (Form* f = Registry::find(it->type))
        return f;
    std::unique_ptr<Form> owned = it->make();
    Form* raw = owned.get();
    Registry::add(it->type, std::move(owned));
    Registry::runLoad(*raw);
    return raw;
}

bool isLoadedNamed(const QString& name)
{
    auto it = names().find(name);
    return it != names().end() && Registry::find(it->type) != nullptr;
}

// An unregistered name is ignored.
void unloadNamed(const QString& name)
{
    auto it = names().find(name);
    if (it != names().end())
        Registry::unload(it->type);
}

} // namespace forms
