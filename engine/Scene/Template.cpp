// SPDX-License-Identifier: MIT
#include "engine/Scene/Template.h"

#include "base/Log.h"

#include <map>

namespace engine {

namespace {

// Keeps named templates in one map, built on first use so that a static initialiser elsewhere can
// register before this file's own statics exist.
std::map<std::string, Template, std::less<>>& Registry()
{
    static std::map<std::string, Template, std::less<>> registry;
    return registry;
}

} // namespace

Template Template::Register(std::string name, Factory factory)
{
    // Copies name, since the next line still needs it as the key.
    Template registered(name, std::move(factory));
    Registry()[std::move(name)] = registered;
    return registered;
}

Template Template::Find(std::string_view name)
{
    auto found = Registry().find(name);
    if (found == Registry().end()) {
        Log::Error("Template: no template is registered as '{}'", name);
        return Template(std::string(name), {});
    }
    return found->second;
}

} // namespace engine
