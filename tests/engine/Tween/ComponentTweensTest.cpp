// SPDX-License-Identifier: MIT
#include "TweenFixture.h"

#include "engine/Render/Camera.h"
#include "engine/Render/CameraTweens.h"
#include "engine/UI/CanvasGroup.h"
#include "engine/UI/Image.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/UITweens.h"

#include <functional>

namespace engine::test {
namespace {

// The named shorthands each drive the property they name, from its current value to the end value.
TEST_F(TweenTest, NamedPropertyTweensReachTheirEndValues)
{
    // Each row pairs a starter with the readings due after 5 and after 10 frames. The starter
    // hands back a closure over the component it made, so the loop below can read any property as
    // one float.
    struct Case {
        const char* name;
        // Starts the tween (linear, 10 frames) and returns a reading of the property.
        std::function<std::function<float()>(GameObject*)> start;
        float halfway;
        float end;
    };
    const Case cases[] = {
        {"camera size",
         [](GameObject* o) {
             auto* camera = o->AddComponent<Camera>();
             // The size is set before the tween starts, so linear progress of one half gives 10 +
             // 0.5 * 20 = 20.
             camera->orthographicSize(10.0f);
             CameraTweens::Zoom(camera, 30.0f, 10 * frame).SetEase(Ease::Linear);
             return [camera] { return camera->orthographicSize(); };
         },
         20.0f, 30.0f},
        {"anchored position",
         [](GameObject* o) {
             // The cast holds because the loop creates every object with a RectTransform as its
             // transform.
             auto* rect = static_cast<RectTransform*>(o->transform());
             rect->anchoredPosition(Vector2(0, 100));
             UITweens::MoveAnchored(rect, Vector2(40, 100), 10 * frame).SetEase(Ease::Linear);
             // Adding both axes also checks that y keeps its 100: the sum goes from 100 through 20
             // + 100 = 120 to 140.
             return [rect] { return rect->anchoredPosition().x + rect->anchoredPosition().y; };
         },
         120.0f, 140.0f},
        {"group alpha",
         [](GameObject* o) {
             auto* group = o->AddComponent<CanvasGroup>();
             // The start is the alpha a new group has; the halfway value of 0.5 needs it to be 1.
             UITweens::Fade(group, 0.0f, 10 * frame).SetEase(Ease::Linear);
             return [group] { return group->alpha(); };
         },
         0.5f, 0.0f},
        {"graphic alpha keeps the colour",
         [](GameObject* o) {
             auto* image = o->AddComponent<Image>();
             image->color({0.2f, 0.4f, 0.6f, 1.0f});
             UITweens::Fade(image, 0.0f, 10 * frame).SetEase(Ease::Linear);
             // If the fade touched blue, this would add 100 and miss both expected values by far.
             return [image] { return image->color().a + (image->color().b == 0.6f ? 0.0f : 100.0f); };
         },
         0.5f, 0.0f},
        {"fill amount",
         [](GameObject* o) {
             auto* image = o->AddComponent<Image>();
             image->fillAmount(0.0f);
             UITweens::Fill(image, 0.6f, 10 * frame).SetEase(Ease::Linear);
             return [image] { return image->fillAmount(); };
         },
         0.3f, 0.6f},
        {"colour",
         [](GameObject* o) {
             auto* image = o->AddComponent<Image>();
             image->color(Color::Black());
             UITweens::Tint(image, {1.0f, 0.5f, 0.0f, 1.0f}, 10 * frame).SetEase(Ease::Linear);
             // Halfway, red is 0.5 and green 0.25, which gives 0.75; at the end 1 + 0.5 gives 1.5.
             return [image] { return image->color().r + image->color().g; };
         },
         0.75f, 1.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::function<float()> read = c.start(GameObject::Create<RectTransform>(c.name));
        Frame(5);
        EXPECT_NEAR(read(), c.halfway, 1e-4f);
        Frame(5);
        // Compared exactly, since the last frame must write the end value itself and not an
        // interpolation that lands near it.
        EXPECT_EQ(read(), c.end);
    }
}

} // namespace
} // namespace engine::test
