// SPDX-License-Identifier: MIT
#include "engine/Net/NetworkVariableBase.h"

#include "base/Log.h"
#include "engine/Net/NetworkBehaviour.h"

namespace engine {

// Registers a variable with its behaviour and reports writes through it. The index is taken before
// the push, so a third variable gets 2, its own place in the list Written() refers to.
NetworkVariableBase::NetworkVariableBase(NetworkBehaviour& owner, std::string name)
    : behaviour(owner), variableName(std::move(name)), index(owner.variables.size())
{
    owner.variables.push_back(this);
}

bool NetworkVariableBase::MayWrite() const
{
    if (behaviour.isServer()) {
        return true;
    }
    Log::Error("NetworkVariable: {} is written by the server only; the write was refused", variableName);
    return false;
}

void NetworkVariableBase::Written() const
{
    behaviour.VariableWritten(index);
}

} // namespace engine
