// SPDX-License-Identifier: MIT
#pragma once

#include "engine/App/Application.h"
#include "engine/Scene/GameObject.h"
#include "engine/Tween/Tweens.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine::test {

// A float property on a component, noting each write so the update order can be read back.
class Dial : public Component {
public:
    float value() const { return current; }
    void value(float v)
    {
        current = v;
        Writes().push_back(gameObject()->name());
    }

    static std::vector<std::string>& Writes()
    {
        static std::vector<std::string> writes;
        return writes;
    }

private:
    float current = 0.0f;
};

// Each test starts from an empty world and no tweens, on the manual clock at 30 frames per second.
class TweenTest : public ::testing::Test {
protected:
    static constexpr float frame = 1.0f / 30.0f;

    void SetUp() override
    {
        Application::Reset();
        Tweens::Clear();
        Dial::Writes().clear();
    }
    void TearDown() override
    {
        Tweens::Clear();
        Application::Reset();
    }

    static void Frame(int count = 1) { Application::StepFrames(count, frame); }

    static Dial* MakeDial(const std::string& name) { return GameObject::Create(name)->AddComponent<Dial>(); }

    static TweenHandle Turn(Dial* dial, float to, float duration)
    {
        return Tweens::To(dial, &Dial::value, &Dial::value, to, duration).SetEase(Ease::Linear);
    }
};

} // namespace engine::test
