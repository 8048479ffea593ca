// SPDX-License-Identifier: MIT
#pragma once

// How full a bar of `value` out of `max` is. A maximum of 0 (a need never given one, or the experience
// before the game record exists) shows an empty bar rather than dividing by zero.
inline float FillRatio(float value, float max)
{
    return max > 0.0f ? value / max : 0.0f;
}
