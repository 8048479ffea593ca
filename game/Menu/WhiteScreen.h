// SPDX-License-Identifier: MIT
#pragma once

#include "framework/Menu/Menu.h"

// A full-screen white overlay that fades in and out like any menu: the city map hides its camera jump
// behind it. Built by BuildWhiteScreen.
class WhiteScreen : public Orvalis::Menu<WhiteScreen> {};
