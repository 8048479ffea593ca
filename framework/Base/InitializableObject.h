// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Scene/Component.h"
#include "engine/Scene/Handle.h"

namespace Orvalis {

class IInitializable;

// Marks a service object as one step of the ordered start-up: the start-up list holds these, and each
// names the IInitializable component on its own object.
class InitializableObject : public engine::Component {
public:
    // The IInitializable component of this object, looked up on first use and kept; a lookup that
    // found nothing, or whose component is gone, is repeated on the next read. Null when there is none.
    IInitializable* initializable();

private:
    engine::Handle<engine::Component> found;
};

} // namespace Orvalis
