// SPDX-License-Identifier: MIT
#pragma once

class TESpawn;

// A pickup on the board: told, when it is placed, which pedestal it holds so that taking it can free
// that place again.
class TEIObtainable {
public:
    virtual ~TEIObtainable() = default;
    virtual void SetPositionIndex(int index, TESpawn* spawn) = 0;
};
