// SPDX-License-Identifier: MIT
#pragma once

#include "engine/App/Application.h"
#include "engine/Scene/GameObject.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine::test {

// The lifecycle calls of every Recorder, as "<object>.<hook>", in the order they happened.
inline std::vector<std::string>& Calls()
{
    static std::vector<std::string> calls;
    return calls;
}

// Records every hook it receives; Update-family hooks only when asked, so lifecycle tables stay short.
class Recorder : public Component {
public:
    explicit Recorder(bool frames = false) : recordFrames(frames) {}

protected:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { NoteFrame("Update"); }
    void FixedUpdate() override { NoteFrame("FixedUpdate"); }
    void LateUpdate() override { NoteFrame("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

    void Note(const char* hook) { Calls().push_back(gameObject()->name() + "." + hook); }
    void NoteFrame(const char* hook)
    {
        if (recordFrames) {
            Note(hook);
        }
    }

private:
    bool recordFrames;
};

// Each test starts from an empty world on the manual clock.
class SceneTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Application::Reset();
        Calls().clear();
    }
    void TearDown() override { Application::Reset(); }

    // One fixed step per frame keeps the recorded frames short.
    static void Frame(int count = 1) { Application::StepFrames(count, 1.0f / 50.0f); }
    static std::vector<std::string> TakeCalls()
    {
        std::vector<std::string> taken;
        taken.swap(Calls());
        return taken;
    }
};

} // namespace engine::test
