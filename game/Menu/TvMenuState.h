// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Scene/Handle.h"
#include "framework/Menu/Menu.h"

#include <string>

namespace engine {
class Image;
class Transform;
} // namespace engine

// The small bubble over the pet while it watches television: a heart on the channel it likes, a frown
// on the others. Lives on a world-space canvas under the pet and turns to the camera as it opens.
class TvMenuState : public Orvalis::Menu<TvMenuState> {
public:
    void Open(Callback callback = {}) override;
    void Set(bool like);

    // Scene values.
    void cameraTransform(engine::Transform* value);
    void iconImage(engine::Image* value);
    std::string likeIcon;
    std::string dislikeIcon;

private:
    engine::Handle<engine::Transform> cameraHandle;
    engine::Handle<engine::Image> icon;
};
