// SPDX-License-Identifier: MIT
#pragma once

namespace Orvalis {

// One state of a StateMachine. The machine calls Exit on the state it leaves before Enter on the next.
class IState {
public:
    virtual ~IState() = default;
    virtual void Enter() = 0;
    virtual void Tick() = 0;
    virtual void Exit() = 0;
};

} // namespace Orvalis
