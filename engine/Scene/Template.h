// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {

class GameObject;
class Transform;

// A template (what an editor calls a prefab): a factory that builds an object tree under a parent and
// returns its root. Because the factory builds the tree in code, references inside the tree are right
// by construction. Templates may be registered by name so data can refer to them.
class Template {
public:
    using Factory = std::function<GameObject*(Transform* parent)>;

    Template() = default;
    Template(std::string name, Factory factory) : templateName(std::move(name)), build(std::move(factory)) {}

    // Registers (or replaces) a named template and returns it.
    static Template Register(std::string name, Factory factory);
    // An empty template (valid() false) when no template has that name.
    static Template Find(std::string_view name);

    const std::string& name() const { return templateName; }
    bool valid() const { return static_cast<bool>(build); }

private:
    friend class Object;

    std::string templateName;
    Factory build;
};

} // namespace engine
