// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Scene/Component.h"
#include "engine/Scene/Handle.h"
#include "engine/UI/Text.h"
#include "framework/Menu/TextStyleDataAsset.h"

#include <optional>

namespace Orvalis {

// Gives the Text on its object an authored style. A text left without a style shows in red, so that a
// missing style is seen at a glance rather than passing as the default look.
class TextStyle : public engine::Component {
public:
    TextStyle();

    engine::Text* text();
    const std::optional<TextStyleDataAsset>& style() const { return styleAsset; }
    // Applies the new style at once, as a style authored before creation would be.
    void style(std::optional<TextStyleDataAsset> value)
    {
        styleAsset = std::move(value);
        UpdateStyle();
    }

    void UpdateStyle();

private:
    engine::Handle<engine::Text> textComponent;
    std::optional<TextStyleDataAsset> styleAsset;
};

} // namespace Orvalis
