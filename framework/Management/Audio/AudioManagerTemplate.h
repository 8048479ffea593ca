// SPDX-License-Identifier: MIT
#pragma once

namespace engine {
class GameObject;
}

namespace Orvalis {

class AudioManager;

// Makes `object` the sound service: the mixer with the groups Master, and Music, Ambient and Sfx under
// it, each driven by the decibel parameter of the same name; the looping music and ambience sources
// and the effects source, each routed through its group, at full volume.
AudioManager* BuildAudioManager(engine::GameObject& object);

} // namespace Orvalis
