// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Core/Math.h"
#include "engine/Scene/Handle.h"
#include "framework/Base/Singleton.h"

#include <functional>

namespace engine {
class GameObject;
}

// The city view: an area of the house scene far from the rooms, where the camera goes behind a white
// fade to show the places of the city. The city's models and colliders are its child "City", switched
// on only while the camera is there, so a house frame neither draws nor hits them. Built by MapTemplate.
class Map : public Orvalis::Singleton<Map> {
public:
    using Callback = std::function<void()>;
    // The camera's size over the city.
    static constexpr float zoom = 30.0f;

    void city(engine::GameObject* value);
    engine::GameObject* city() const;

    // Zooms out over the room, jumps to the city behind the white screen and calls back once the white
    // screen has faded out. Closes the status display.
    void Open(Callback callback);
    // The way back to where the camera was before Open; reopens the status display.
    void Close(Callback callback);

    bool isOpen() const { return open; }
    engine::Vector3 lastCameraPosition() const { return returnPosition; }

private:
    engine::Handle<engine::GameObject> cityObject;
    engine::Vector3 returnPosition{0.0f};
    bool open = false;
};
