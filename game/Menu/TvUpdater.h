// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Core/Subscription.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Handle.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class MeshRenderer;
class Texture;
} // namespace engine

// Paints a television's screen with the pictures of the channel TvMenu asks for: lit while the
// television menu is open, dark otherwise. The screen's material is shared, so every set that uses it
// shows the same picture. Sits on the television's model.
class TvUpdater : public engine::Component {
public:
    static constexpr const char* screenMaterial = "room_furniture_tvScreen";
    static constexpr int framesPerChannel = 4;

    // The renderer holding the screen material, and 4 frames per channel in channel order.
    void meshRenderer(engine::MeshRenderer* value);
    void textures(std::vector<std::shared_ptr<engine::Texture>> value) { frames = std::move(value); }

    // The shipped channel pictures ("Textures/Tv/channel<c>_<f>.png"), loaded once.
    static const std::vector<std::shared_ptr<engine::Texture>>& ShippedTextures();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    void OnUpdate(int channel);

    engine::Handle<engine::MeshRenderer> renderer;
    std::vector<std::shared_ptr<engine::Texture>> frames;
    engine::Subscription updates;
};
