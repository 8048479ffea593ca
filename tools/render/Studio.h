// SPDX-License-Identifier: MIT
#pragma once

#include "base/Result.h"
#include "engine/Core/Math.h"
#include "engine/Render/Bitmap.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class GLRenderer;
class Window;
} // namespace engine

// One picture to draw: a model (posed by one of its clips) or an icon shape, seen by a camera that
// frames it, lit by the game's light rig.
struct Shot {
    std::string output;
    int width = 256;
    int height = 256;
    bool transparent = true; // icons; otherwise a floor and the interface's teal behind
    std::string model;       // under assets/
    std::string clip;        // played `seconds` in
    float seconds = 0.0f;
    std::map<std::string, std::map<std::string, std::string>> textures; // material -> property -> file
    std::vector<std::string> hide; // objects of the model left out (the cloth models a shot does not wear)
    std::string shape;             // IconShapes, when there is no model
    std::string texture;
    int count = 1;
    float yaw = 30.0f;   // degrees round from the front, to the subject's right
    float pitch = 18.0f; // degrees looking down
    float fill = 0.8f;   // share of the frame the subject's bounds fill
    // A part of the subject to frame instead of the whole (a face for a portrait), when frameRadius > 0.
    engine::Vector3 frameCentre{0.0f};
    float frameRadius = 0.0f;
    bool round = false; // cut to the inscribed circle, for a picture shown on a disc
};

// Draws shots offscreen through the engine's GL renderer, at twice the size and filtered down, so
// edges are smooth without multisampling. Owns the hidden window and the renderer.
class Studio {
public:
    static engine::Result<std::unique_ptr<Studio>> Open(int maxWidth, int maxHeight);
    ~Studio();

    engine::Result<engine::Bitmap> Draw(const Shot& shot);

private:
    Studio(std::unique_ptr<engine::Window> window, std::unique_ptr<engine::GLRenderer> renderer);

    std::unique_ptr<engine::Window> window;
    std::unique_ptr<engine::GLRenderer> renderer;
};
