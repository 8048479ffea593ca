// SPDX-License-Identifier: MIT
#pragma once

// What a touch on a slot asks for. The value is also the id the slot's tutorial target reports.
enum class SlotInteractionType {
    Interact = 0, // a tap: the slot's activity
    Edit = 1,     // a long press: the slot's furniture screen
};
