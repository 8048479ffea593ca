// SPDX-License-Identifier: MIT
#include "engine/UI/Image.h"

#include "engine/Core/Numeric.h"

namespace engine {

// Bounds the fill fraction when it is set, not when read.
void Image::fillAmount(float value)
{
    amount = ClampMinThenMax(value, 0.0f, 1.0f);
}

} // namespace engine
