// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Scene/Handle.h"
#include "engine/UI/Button.h"
#include "engine/UI/RectTransform.h"
#include "framework/Menu/Menu.h"

#include <utility>

// The prompt that asks the player whether they like the game, on one launch only: the one counted
// `count` starts after the first. A yes leads to the game's page in the store, a no to the support
// page, each after a question. Nothing about the answer is kept. Built by BuildReviewMenu.
class ReviewMenu : public Orvalis::Menu<ReviewMenu> {
public:
    // Shows the prompt when this is its launch; true when it was shown.
    bool Open();
    // The plain opening, without the launch check. Overridden without a default argument, so a call
    // with none is the check above, to every compiler.
    void Open(Callback callback) override { Menu::Open(std::move(callback)); }

    struct Parts {
        engine::RectTransform* panel = nullptr;
        engine::Button* positiveButton = nullptr;
        engine::Button* negativeButton = nullptr;
        int count = 0;
    };
    void parts(const Parts& value);

    int count() const { return launch; }
    engine::Button* positiveButton() const { return positive.get(); }
    engine::Button* negativeButton() const { return negative.get(); }

private:
    // Closes, then asks `question`; a yes opens `url`.
    void Answer(const char* question, std::string url);

    engine::Handle<engine::RectTransform> panelRect;
    engine::Handle<engine::Button> positive;
    engine::Handle<engine::Button> negative;
    int launch = 0;
};
