// SPDX-License-Identifier: MIT
#pragma once

#include "framework/Menu/Menu.h"

namespace Orvalis {

// The busy overlay: callers open it before a backend request, an advert or a scene load and close it
// when the answer comes. It swallows touches while shown. The game's own overlay derives from it.
// Built by BuildLoadingMenu.
class LoadingMenu : public Menu<LoadingMenu> {};

} // namespace Orvalis
