// SPDX-License-Identifier: MIT
#pragma once

// How the pet crosses the house: at its running or its walking speed.
enum class MovementMode { Run = 0, Walk = 1 };
