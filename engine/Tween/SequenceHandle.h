// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Tween/TweenHandle.h"

namespace engine {

// A started sequence. Appending takes a just-started tween out of the frame's list and into the
// sequence, which then plays it on its own time line; the child's handle reads inactive after.
class SequenceHandle : public TweenHandle {
public:
    SequenceHandle() = default;
    explicit SequenceHandle(std::uint64_t id) : TweenHandle(id) {}

    // Starts the child where the sequence currently ends.
    SequenceHandle& Append(TweenHandle child);
    // Starts the child together with the child placed last.
    SequenceHandle& Join(TweenHandle child);
    SequenceHandle& Insert(float at, TweenHandle child);
    SequenceHandle& AppendInterval(float seconds);
};

} // namespace engine
