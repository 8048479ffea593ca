// SPDX-License-Identifier: MIT
#include "framework/Management/Audio/AudioManager.h"

#include "engine/Audio/AudioClip.h"
#include "framework/Menu/ValueFade.h"

namespace Orvalis {

void AudioManager::Initialize(Callback callback)
{
    // The channels are made once; a second start-up keeps them and the volumes set on them.
    if (!masterChannel) {
        masterChannel.emplace("Master", mixer);
        musicChannel.emplace("Music", mixer);
        ambientChannel.emplace("Ambient", mixer);
        sfxChannel.emplace("Sfx", mixer);
    }
    if (callback) {
        callback(InitializationResponse(true, "error"));
    }
}

void AudioManager::PlayMusic(Clip clip, float time, std::function<void()> callback)
{
    ChangeClip(musicPlayer, musicChange, std::move(clip), time, std::move(callback));
}

void AudioManager::PlayAmbient(Clip clip, float time, std::function<void()> callback)
{
    ChangeClip(ambientPlayer, ambientChange, std::move(clip), time, std::move(callback));
}

void AudioManager::PlaySfx(const Clip& clip)
{
    if (clip) {
        sfxPlayer.PlayOneShot(clip);
    }
}

void AudioManager::ChangeClip(engine::AudioSource& source, Change& change, Clip clip, float time,
                              std::function<void()> callback)
{
    // A change that interrupts another keeps the volume that one set out to restore: the source is
    // faded down at this point and its current volume is not the player's.
    const float restored = change.running ? change.rememberedVolume : source.volume();
    change.fade.Stop();
    change.running = true;
    change.rememberedVolume = restored;
    const std::uint64_t generation = ++change.generation;

    auto finish = [&change, callback = std::move(callback)] {
        change.running = false;
        if (callback) {
            callback();
        }
    };
    FadeVolume(source, change, generation, 0.0f, time / 2.0f,
               [this, &source, &change, generation, restored, time, clip = std::move(clip),
                finish = std::move(finish)]() mutable {
                   source.Stop();
                   if (!clip) {
                       source.volume(restored);
                       finish();
                       return;
                   }
                   source.clip(std::move(clip));
                   source.Play();
                   FadeVolume(source, change, generation, restored, time / 2.0f, std::move(finish));
               });
}

void AudioManager::FadeVolume(engine::AudioSource& source, Change& change, std::uint64_t generation,
                              float value, float time, std::function<void()> then)
{
    // The sources and the change records are members, and the fade runs on this component, so they
    // outlive every step of it.
    ValueFade::Target target{[] { return true; }, [&source] { return source.volume(); },
                             [&source](float volume) { source.volume(volume); }};
    engine::RoutineHandle fade = ValueFade::Start(*this, std::move(target), value, time,
                                                  [&change, generation, then = std::move(then)] {
                                                      if (change.generation == generation) {
                                                          then();
                                                      }
                                                  });
    // A fade of no time has ended, and may have started the next one, before Start returned: keep the
    // handle only of a fade that still runs for this change.
    if (fade.IsRunning() && change.generation == generation) {
        change.fade = std::move(fade);
    }
}

} // namespace Orvalis
