// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Scene/Component.h"
#include "engine/Scene/Handle.h"
#include "engine/UI/Image.h"

// Shows a picture of the seasonal event in force on its image: the event's logo, illustration or sky.
// With no event in force the image keeps the sprite it was built with. It looks once, before its first
// frame, since the event stands for the whole run.
class EventImage : public engine::Component {
public:
    enum class Type { Logo = 0, Illustration = 1, Sky = 2 };

    Type type = Type::Logo;

    void image(engine::Image* value) { target = value; }
    engine::Image* image() const { return target.get(); }

protected:
    void Start() override;

private:
    engine::Handle<engine::Image> target;
};
