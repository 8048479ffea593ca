// SPDX-License-Identifier: MIT
#pragma once

namespace engine {
class Canvas;
}

// Every menu of the house scene, built on one menu canvas in drawing order (the later above). The
// scene builds them through this, and so does the test that lays each menu out in every language, so
// a menu added here is checked there too.
class HouseMenus {
public:
    static engine::Canvas* Build();
};
