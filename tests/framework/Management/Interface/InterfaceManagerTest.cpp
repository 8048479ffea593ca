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

// Checks that one interface scale reaches the canvas scalers in the scene and changes only their
// reference resolution. This helper builds a canvas object whose scaler starts at 800 by 600, a
// size the manager does not set here, so a scaler that was passed over shows up in the comparison.
engine::CanvasScaler* MakeScaler(const char* name, float match)
{
    engine::GameObject* object = engine::GameObject::Create<engine::RectTransform>(name);
    object->AddComponent<engine::Canvas>();
    auto* scaler = object->AddComponent<engine::CanvasScaler>();
    scaler->referenceResolution({800.0f, 600.0f});
    scaler->matchWidthOrHeight(match);
    return scaler;
}

TEST(InterfaceManager, SetsEveryScalerIncludingInactiveOnes)
{
    engine::Application::Reset();
    engine::Screen::SetSize(540, 960);
    engine::CanvasScaler* byHeight = MakeScaler("ByHeight", 1.0f);
    engine::CanvasScaler* hidden = MakeScaler("Hidden", 0.0f);
    // An inactive object is easily missed by a search of the scene, and its menu would then open
    // at the old scale.
    hidden->gameObject()->SetActive(false);

    // The reference keeps its width of 1080 and takes its height from the scale: 1920 * 1.2 =
    // 2304.
    InterfaceManager::instance()->SetScale(1.2f);
    for (engine::CanvasScaler* scaler : {byHeight, hidden}) {
        EXPECT_NEAR(scaler->referenceResolution().x, 1080.0f, 1e-2f) << scaler->gameObject()->name();
        EXPECT_NEAR(scaler->referenceResolution().y, 2304.0f, 1e-2f) << scaler->gameObject()->name();
    }
    EXPECT_FLOAT_EQ(byHeight->matchWidthOrHeight(), 1.0f) << "the scaler's other settings stay";

    // Scale 1 is the menus' own design; a larger scale is a taller reference and so, matched by
    // height, a smaller interface.
    InterfaceManager::instance()->SetScale(1.0f);
    const float atOne = byHeight->ScaleFactorFor({540.0f, 960.0f});
    EXPECT_FLOAT_EQ(atOne, 0.5f) << "a 960-pixel-tall screen shows the 1920-unit design at half size";
    InterfaceManager::instance()->SetScale(1.5f);
    // At scale 1.5 the reference is 1920 * 1.5 = 2880 units tall, so the factor is 960 / 2880, a
    // third, which equals 0.5 / 1.5.
    EXPECT_FLOAT_EQ(byHeight->ScaleFactorFor({540.0f, 960.0f}), atOne / 1.5f);
    // Leaves no canvas behind for the tests that follow in this process.
    engine::Application::Reset();
}

} // namespace
} // namespace Orvalis
