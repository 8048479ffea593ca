// SPDX-License-Identifier: MIT
#pragma once

namespace engine {

// The scene side of the frame, called by the application's loop in this order each frame:
// BeginFrame (finish scene loads and unloads asked for earlier), RunStarts, FixedUpdate per fixed step,
// Update, LateUpdate, and EndFrame (free what was destroyed). Nothing else should call these.
class SceneLoop {
public:
    static void BeginFrame();
    static void RunStarts();
    static void FixedUpdate();
    static void Update();
    static void LateUpdate();
    static void EndFrame();
    // Tells every live component (OnApplicationPause).
    static void ApplicationPause(bool paused);
};

} // namespace engine
