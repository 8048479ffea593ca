// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Scene/Component.h"

namespace engine {

// Clips everything under its object to its rectangle: the renderer draws no pixel outside it and the
// event system takes no hit there. A scroll view's viewport carries one so rows scrolled out of view
// can be neither seen nor pressed.
class RectMask : public Component {};

} // namespace engine
