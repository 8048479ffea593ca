// SPDX-License-Identifier: MIT
#include "framework/Menu/TextStyle.h"

#include "engine/Scene/GameObject.h"

namespace Orvalis {

// Copies an authored style onto the Text of the same object. The constructor already does so, and
// since no style is set by then, the text is red until one is given.
TextStyle::TextStyle()
{
    UpdateStyle();
}

engine::Text* TextStyle::text()
{
    // Looked up again while the handle is empty, so a Text added later is found by the next call.
    if (!textComponent) {
        textComponent = gameObject()->GetComponent<engine::Text>();
    }
    return textComponent.get();
}

void TextStyle::UpdateStyle()
{
    engine::Text* target = text();
    if (target == nullptr) {
        return;
    }
    if (!styleAsset) {
        target->color(engine::Color{1.0f, 0.0f, 0.0f, 1.0f});
        return;
    }
    target->font(styleAsset->font);
    target->fontSize(styleAsset->size);
    target->color(styleAsset->color);
    target->fontStyle(styleAsset->styles);
}

} // namespace Orvalis
