// SPDX-License-Identifier: MIT
#include "game/Menu/TvUpdater.h"

#include "base/Log.h"
#include "engine/Core/Random.h"
#include "engine/Render/Material.h"
#include "engine/Render/MeshRenderer.h"
#include "engine/Render/Texture.h"
#include "game/Menu/TvMenu.h"

#include <fmt/format.h>

// Answers each TvMenu::OnTvUpdated raise between enable and disable by finding the screen material
// by name, colouring it white or black, and giving it a picture from `frames`. Whether it is lit
// is read from the menu at that moment; the channel number only selects the picture. Start sends
// channel 0 down the same path, so the screen gets its colour before the menu raises anything.
void TvUpdater::meshRenderer(engine::MeshRenderer* value)
{
    renderer = value;
}

const std::vector<std::shared_ptr<engine::Texture>>& TvUpdater::ShippedTextures()
{
    // The lambda runs on the first call only, so a picture that failed to load then stays null in
    // later calls.
    static const std::vector<std::shared_ptr<engine::Texture>> loaded = [] {
        std::vector<std::shared_ptr<engine::Texture>> all;
        for (int channel = 0; channel < TvMenu::channelCount; ++channel) {
            for (int frame = 0; frame < framesPerChannel; ++frame) {
                const std::string path = fmt::format("Textures/Tv/channel{}_{}.png", channel, frame);
                engine::Result<std::shared_ptr<engine::Texture>> texture = engine::Texture::Load(path);
                if (!texture) {
                    engine::Log::Error("TvUpdater: no picture {}: {}", path, texture.error());
                    // The null holds the place, since pictures are found by position: channel 2,
                    // frame 1 belongs at 2 * 4 + 1 = 9.
                    all.push_back(nullptr);
                    continue;
                }
                all.push_back(std::move(texture).value());
            }
        }
        return all;
    }();
    return loaded;
}

void TvUpdater::OnEnable()
{
    engine::Handle<TvUpdater> self(this);
    updates = TvMenu::OnTvUpdated.Add([self](int channel) {
        if (TvUpdater* updater = self.get()) {
            updater->OnUpdate(channel);
        }
    });
}

void TvUpdater::OnDisable()
{
    updates.Reset();
}

void TvUpdater::Start()
{
    OnUpdate(0);
}

void TvUpdater::OnUpdate(int channel)
{
    engine::MeshRenderer* screen = renderer.get();
    if (screen == nullptr) {
        return;
    }
    std::shared_ptr<engine::Material> material;
    for (const std::shared_ptr<engine::Material>& candidate : screen->sharedMaterials()) {
        if (candidate != nullptr && candidate->name() == screenMaterial) {
            material = candidate;
            break;
        }
    }
    if (material == nullptr) {
        return;
    }
    const TvMenu* menu = TvMenu::instance();
    const bool lit = menu != nullptr && menu->isOpen();
    material->color(lit ? engine::Color{1.0f, 1.0f, 1.0f, 1.0f} : engine::Color{0.0f, 0.0f, 0.0f, 1.0f});
    // The colour is already set by now, so an unknown channel can still light or darken the screen
    // while its picture stays.
    if (channel < 0 || channel >= TvMenu::channelCount) {
        return;
    }
    // Both ends included: the channel's four frames.
    const int index =
        engine::Random::Range(framesPerChannel * channel, framesPerChannel * channel + framesPerChannel);
    // A list that is too short, or a null entry, leaves the previous picture on the material.
    if (index < static_cast<int>(frames.size()) && frames[static_cast<std::size_t>(index)] != nullptr) {
        material->mainTexture(frames[static_cast<std::size_t>(index)]);
    }
}
