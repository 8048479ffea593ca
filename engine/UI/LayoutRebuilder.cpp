// SPDX-License-Identifier: MIT
#include "engine/UI/LayoutRebuilder.h"

#include "engine/Scene/GameObject.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/ContentSizeFitter.h"
#include "engine/UI/LayoutGroup.h"
#include "engine/UI/Text.h"

namespace engine {
namespace {

// Lays out a subtree one axis at a time and records which canvas needs it. Rebuild works from the
// top down: an object's fitter sets its own size, its group then places the children, and only
// after that does the walk descend. MarkLayoutForRebuild lays nothing out; it sets a flag on a
// canvas. PreferredSize is the measuring side, reading sizes without moving anything itself.
template <typename T> T* Live(const GameObject* object)
{
    for (T* component : object->GetComponents<T>()) {
        if (component->isActiveAndEnabled()) {
            return component;
        }
    }
    return nullptr;
}

void Rebuild(RectTransform* rect, Axis axis)
{
    GameObject* object = rect->gameObject();
    if (!object->activeInHierarchy()) {
        return;
    }
    // The fitter goes before the group because a group divides up the rectangle's current size,
    // which the fitter may still change.
    if (auto* fitter = Live<ContentSizeFitter>(object)) {
        fitter->Fit(axis);
    }
    if (auto* group = Live<LayoutGroup>(object)) {
        group->SetLayout(axis);
    }
    // A child that is not a RectTransform ends the walk there, so rectangles beneath it are not
    // reached.
    for (Transform* child : rect->children()) {
        if (auto* childRect = dynamic_cast<RectTransform*>(child)) {
            Rebuild(childRect, axis);
        }
    }
}

} // namespace

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* rect)
{
    if (rect == nullptr) {
        return;
    }
    Rebuild(rect, Axis::Horizontal);
    Rebuild(rect, Axis::Vertical);
}

void LayoutRebuilder::MarkLayoutForRebuild(const Transform* changed)
{
    // The topmost enabled canvas above is the one whose layout pass reaches `changed`.
    Canvas* root = nullptr;
    for (const Transform* node = changed; node != nullptr; node = node->parent()) {
        GameObject* object = node->gameObject();
        if (object == nullptr) {
            return;
        }
        // The loop does not stop at the first match, so a canvas nested in another leaves the
        // outer one in root.
        if (auto* canvas = object->GetComponent<Canvas>(); canvas != nullptr && canvas->enabled()) {
            root = canvas;
        }
    }
    if (root != nullptr) {
        root->layoutDirty = true;
    }
}

float LayoutRebuilder::PreferredSize(RectTransform* rect, Axis axis)
{
    GameObject* object = rect->gameObject();
    if (auto* group = Live<LayoutGroup>(object)) {
        return group->PreferredSize(axis);
    }
    if (auto* text = Live<Text>(object)) {
        return axis == Axis::Horizontal ? text->PreferredSize().x : text->PreferredSize(rect->rect().width).y;
    }
    // The Axis values double as vector indices: Horizontal is 0 for x, Vertical is 1 for y.
    return rect->rect().size()[static_cast<int>(axis)];
}

} // namespace engine
