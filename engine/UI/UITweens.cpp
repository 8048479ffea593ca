// SPDX-License-Identifier: MIT
#include "engine/UI/UITweens.h"

#include "engine/Tween/Tweens.h"
#include "engine/UI/CanvasGroup.h"
#include "engine/UI/Graphic.h"
#include "engine/UI/Image.h"
#include "engine/UI/RectTransform.h"

namespace engine {

TweenHandle UITweens::MoveAnchored(RectTransform* rect, Vector2 to, float duration)
{
    return Tweens::To(rect, &RectTransform::anchoredPosition, &RectTransform::anchoredPosition, to, duration);
}

TweenHandle UITweens::Fade(CanvasGroup* group, float alpha, float duration)
{
    return Tweens::To(group, &CanvasGroup::alpha, &CanvasGroup::alpha, alpha, duration);
}

TweenHandle UITweens::Fade(Graphic* graphic, float alpha, float duration)
{
    return Tweens::To<Graphic, float>(
        graphic, [](Graphic& target) { return target.color().a; },
        [](Graphic& target, float value) {
            Color color = target.color();
            color.a = value;
            target.color(color);
        },
        alpha, duration);
}

TweenHandle UITweens::Fill(Image* image, float amount, float duration)
{
    return Tweens::To(image, &Image::fillAmount, &Image::fillAmount, amount, duration);
}

TweenHandle UITweens::Tint(Graphic* graphic, Color to, float duration)
{
    return Tweens::To(graphic, &Graphic::color, &Graphic::color, to, duration);
}

} // namespace engine
