// SPDX-License-Identifier: MIT
#pragma once

#include "engine/UI/LinearLayoutGroup.h"

namespace engine {

// Children stacked from the top down in sibling order.
class VerticalLayoutGroup : public LinearLayoutGroup {
public:
    VerticalLayoutGroup() : LinearLayoutGroup(Axis::Vertical) {}
};

} // namespace engine
