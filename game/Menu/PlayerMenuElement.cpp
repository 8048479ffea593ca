// SPDX-License-Identifier: MIT
#include "game/Menu/PlayerMenuElement.h"

#include "base/Log.h"
#include "engine/Audio/AudioClip.h"
#include "framework/Management/Audio/AudioManager.h"
#include "game/Data/MusicData.h"

// Ties a catalogue row to one music track: Setup remembers the track and fills the row, and
// Applying supplies the action that loads its clip and plays it.
void PlayerMenuElement::Setup(const MusicData& musicData, Callback callback)
{
    chosen = &musicData;
    SetupRow(musicData, "Music", std::move(callback));
}

const CatalogueBuyFlow::Screen& PlayerMenuElement::screen() const
{
    // Static because a reference is returned; all music rows share this one description.
    static const CatalogueBuyFlow::Screen musics{"purchase_music", {}};
    return musics;
}

CatalogueMenuElement::Callback PlayerMenuElement::Applying() const
{
    // Captures the track's pointer and not the row, so the action doesn't rely on the row still
    // existing. Setup must have run first, as the pointer is dereferenced unchecked.
    return [music = chosen] { PlayMusic(*music); };
}

void PlayerMenuElement::PlayMusic(const MusicData& musicData)
{
    Orvalis::AudioManager* audio = Orvalis::AudioManager::instance();
    if (audio == nullptr) {
        return;
    }
    engine::Result<std::shared_ptr<engine::AudioClip>> clip =
        engine::AudioClip::Load(musicData.clip + ".ogg");
    if (!clip) {
        // The track changes to silence rather than leaving the old one on as if it were the choice.
        engine::Log::Warning("PlayerMenuElement: the track \"{}\" has no sound: {}", musicData.name,
                             clip.error());
        audio->PlayMusic(nullptr, 1.0f);
        return;
    }
    audio->PlayMusic(std::move(clip).value(), 1.0f);
}
