// SPDX-License-Identifier: MIT
#pragma once

#include <string>

namespace engine {

class NetReader;
class NetWriter;
class NetworkBehaviour;

// What NetworkLayer needs of a replicated variable whatever its type. A variable is a field of its
// NetworkBehaviour and registers with it on construction, so its index is its place among the fields.
class NetworkVariableBase {
public:
    NetworkVariableBase(const NetworkVariableBase&) = delete;
    NetworkVariableBase& operator=(const NetworkVariableBase&) = delete;
    virtual ~NetworkVariableBase() = default;

    const std::string& name() const { return variableName; }

    virtual void Write(NetWriter& writer) const = 0;
    // Takes a value the server sent and raises the change notice when it differs. False, keeping the
    // old value, when the bytes are not exactly one value of the variable's type.
    virtual bool Receive(NetReader& reader) = 0;

protected:
    NetworkVariableBase(NetworkBehaviour& owner, std::string name);

    // Only the server writes; a write anywhere else is refused with an error in the log.
    bool MayWrite() const;
    // Sends the new value to every client once the object is spawned.
    void Written() const;

private:
    NetworkBehaviour& behaviour;
    std::string variableName;
    std::size_t index;
};

} // namespace engine
