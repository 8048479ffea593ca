// SPDX-License-Identifier: MIT
#include "framework/Management/Interface/InterfaceManager.h"

#include "engine/App/Application.h"
#include "engine/Platform/Screen.h"
#include "engine/Scene/GameObject.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/CanvasScaler.h"
#include "engine/UI/RectTransform.h"

#include <gtest/gtest.h>

namespace Orvalis {
namespace {

engine::CanvasScaler* MakeScaler(const char* name, float match)
{
    engine::GameObject* object = engine::GameObject::Create<engine::RectTransform>(name);
    object->AddComponent<engine::Canvas>();
    auto* scaler = object->AddComponent<engine::CanvasScaler>();
    scaler->referenceResolution({1080.0f, 1920.0f});
    scaler->matchWidthOrHeight(match);
    return scaler;
}

TEST(InterfaceManager, SetsEveryScalerIncludingInactiveOnes)
{
    engine::Application::Reset();
    engine::Screen::SetSize(1000, 2000);
    engine::CanvasScaler* byHeight = MakeScaler("ByHeight", 1.0f);
    engine::CanvasScaler* hidden = MakeScaler("Hidden", 0.0f);
    hidden->gameObject()->SetActive(false);

    InterfaceManager::instance()->SetScale(1.2f);
    for (engine::CanvasScaler* scaler : {byHeight, hidden}) {
        EXPECT_EQ(scaler->referenceResolution(), engine::Vector2(1000.0f, 1200.0f)) << scaler->gameObject()->name();
    }
    EXPECT_FLOAT_EQ(byHeight->matchWidthOrHeight(), 1.0f) << "the scaler's other settings stay";

    // A larger scale is a taller reference and so, matched by height, a smaller interface.
    const float atOne = [&] {
        InterfaceManager::instance()->SetScale(1.0f);
        return byHeight->ScaleFactorFor({1000.0f, 2000.0f});
    }();
    InterfaceManager::instance()->SetScale(1.5f);
    EXPECT_FLOAT_EQ(atOne, 2.0f);
    EXPECT_FLOAT_EQ(byHeight->ScaleFactorFor({1000.0f, 2000.0f}), 2.0f / 1.5f);
    engine::Application::Reset();
}

} // namespace
} // namespace Orvalis
