// SPDX-License-Identifier: MIT
#pragma once

class GameSceneController;

// The house scene's playing field as the scene holds it: the "GameSceneController" object with the
// house music and city ambience, and under it what a minigame hides: the house and its camera rig,
// the city map, and the pet at the living room's spawn point (it walks once the house has baked its
// navigation mesh), its need bubble facing the house camera; and the coverings screen behind a long
// press on a wall or a floor.
class GameSceneTemplate {
public:
    static GameSceneController* Build();
};
