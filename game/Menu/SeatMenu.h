// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Scene/Handle.h"
#include "engine/UI/Button.h"
#include "framework/Menu/Menu.h"

// The seat, shown while the pet sits on a chair or a bench: only a close button, which lets it get up.
class SeatMenu : public Orvalis::Menu<SeatMenu> {
public:
    void Open(Callback callback = {}) override;
    void Close(Callback callback = {}) override;

    void closeButton(engine::Button* value) { close = value; }

private:
    engine::Handle<engine::Button> close;
    // From the request to the end of the fade: a second tap on close then changes nothing.
    bool closing = false;
};
