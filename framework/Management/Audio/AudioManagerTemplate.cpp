// SPDX-License-Identifier: MIT
#include "framework/Management/Audio/AudioManagerTemplate.h"

#include "engine/Audio/AudioMixer.h"
#include "engine/Scene/GameObject.h"
#include "framework/Management/Audio/AudioManager.h"

#include <memory>

namespace Orvalis {

// Builds one mixer and shares it between the manager, whose channels set its parameters, and the
// three sources, which play through its groups.
AudioManager* BuildAudioManager(engine::GameObject& object)
{
    auto mixer = std::make_shared<engine::AudioMixer>();
    (void)mixer->AddGroup("Master", "Master");
    for (const char* group : {"Music", "Ambient", "Sfx"}) {
        (void)mixer->AddGroup(group, group, "Master");
    }

    auto* manager = object.AddComponent<AudioManager>();
    // Must be set before AudioManager::Initialize runs: the channels take their mixer there once,
    // and one assigned later would not reach them.
    manager->audioMixer(mixer);
    manager->musicSource().output(mixer, "Music");
    manager->musicSource().loop(true);
    manager->ambientSource().output(mixer, "Ambient");
    manager->ambientSource().loop(true);
    manager->sfxSource().output(mixer, "Sfx");
    return manager;
}

} // namespace Orvalis
