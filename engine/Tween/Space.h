// SPDX-License-Identifier: MIT
#pragma once

namespace engine {

// Which of a transform's values a tween moves: the world one or the one relative to the parent.
enum class Space { World, Local };

} // namespace engine
