// SPDX-License-Identifier: MIT
#pragma once

namespace engine {
class Transform;
}

class House;

// The house as the scene holds it: the house object (House and the navigation-mesh builder), the room
// and slot templates the house clones, the room shell models with every wall variant, and the camera
// rig looking down at the room on show.
class HouseTemplate {
public:
    // Registers the "Room" and "Slot" templates, then builds the house and the camera rig.
    static House* Build(engine::Transform* parent = nullptr);

    // The whole room, corner to corner, fits the width of a 9:16 screen.
    static constexpr float defaultZoom = 13.0f;
    static constexpr float transitionTime = 0.5f;
    // The camera looks down at this angle, from the front corner of the room.
    static constexpr float pitch = 30.0f;
    static constexpr float yaw = 45.0f;
    // How far above the rig the camera aims, so the walls and the floor sit in the middle of the view.
    static constexpr float aimHeight = 2.5f;
    // The pet model is one unit tall; in the house it stands twice that, so a bed's top (0.75) is at its
    // knees and a seat (1.0) at its hips, as the slots are measured.
    static constexpr float petScale = 2.0f;
    // Half the length of a room's side; the walls stand on its back edges.
    static constexpr float halfSize = 5.0f;
};
