// SPDX-License-Identifier: MIT
#pragma once

#include "game/Menu/CatalogueMenuElement.h"

struct MusicData;

// One row of the music player's screen; choosing it plays the track at once. The choice is not saved. Built
// by BuildPlayerMenuElement.
class PlayerMenuElement : public CatalogueMenuElement {
public:
    // `callback` closes the screen once the track plays.
    void Setup(const MusicData& musicData, Callback callback);

    const MusicData* music() const { return chosen; }

protected:
    const CatalogueBuyFlow::Screen& screen() const override;
    Callback Applying() const override;

private:
    // Fades the running music out and the track in over a second.
    static void PlayMusic(const MusicData& musicData);

    const MusicData* chosen = nullptr;
};
