// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Core/Event.h"
#include "engine/Net/NetCodec.h"
#include "engine/Net/NetworkVariableBase.h"

#include <utility>

namespace engine {

// A value every peer reads and only the server writes. The server's writes reach every client (and a
// client that joins later gets the current value with the spawn); each change raises onValueChanged
// with the previous and the new value, on the server and on every client.
template <typename T> class NetworkVariable final : public NetworkVariableBase {
public:
    NetworkVariable(NetworkBehaviour& owner, std::string name, T initial = T{})
        : NetworkVariableBase(owner, std::move(name)), current(std::move(initial))
    {
    }

    Event<const T&, const T&> onValueChanged;

    const T& value() const { return current; }
    // False (and an error in the log) on a peer that is not the server.
    bool value(T next)
    {
        if (!MayWrite()) {
            return false;
        }
        Apply(std::move(next));
        Written();
        return true;
    }

    void Write(NetWriter& writer) const override { NetCodec<T>::Write(writer, current); }
    bool Receive(NetReader& reader) override
    {
        T next{};
        if (!NetCodec<T>::Read(reader, next) || !reader.finished()) {
            return false;
        }
        Apply(std::move(next));
        return true;
    }

private:
    void Apply(T next)
    {
        if (next == current) {
            return;
        }
        T previous = std::exchange(current, std::move(next));
        onValueChanged.Raise(previous, current);
    }

    T current;
};

} // namespace engine
