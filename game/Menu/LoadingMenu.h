// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Scene/Handle.h"
#include "engine/UI/RectTransform.h"
#include "framework/Menu/LoadingMenu.h"

// The house scene's busy overlay, the one every Orvalis::LoadingMenu::instance() finds there: its
// spinner turns clockwise once a second from the start of Open to the end of the closing fade.
// Built by BuildLoadingMenu.
class LoadingMenu : public Orvalis::LoadingMenu {
public:
    static constexpr float degreesPerSecond = 360.0f;

    void loadingIcon(engine::RectTransform* value) { icon = value; }
    engine::RectTransform* loadingIcon() const { return icon.get(); }

protected:
    void Update() override;

private:
    engine::Handle<engine::RectTransform> icon;
};
