// SPDX-License-Identifier: MIT
#pragma once

#include "engine/UI/LinearLayoutGroup.h"

namespace engine {

// Children in a row from left to right in sibling order.
class HorizontalLayoutGroup : public LinearLayoutGroup {
public:
    HorizontalLayoutGroup() : LinearLayoutGroup(Axis::Horizontal) {}
};

} // namespace engine
