// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Core/Math.h"
#include "engine/Scene/Component.h"

#include <string_view>
#include <vector>

namespace engine {

// Position, rotation and scale of a GameObject relative to its parent, and the parent/children links in
// sibling order. Always the first component of its object; subclasses (the UI rectangle) are chosen when
// the object is created. World space is y up with forward along +z; angles are degrees.
class Transform : public Component {
public:
    Transform() = default;

    Vector3 localPosition() const { return localPos; }
    void localPosition(Vector3 value);
    Vector3 position() const;
    void position(Vector3 value);

    Quaternion localRotation() const { return localRot; }
    void localRotation(Quaternion value);
    Quaternion rotation() const;
    void rotation(Quaternion value);
    Vector3 localEulerAngles() const;
    void localEulerAngles(Vector3 degrees);
    Vector3 eulerAngles() const;
    void eulerAngles(Vector3 degrees);

    Vector3 localScale() const { return localScl; }
    void localScale(Vector3 value);
    // The world scale, ignoring the skew a rotated, non-uniformly scaled parent would add.
    Vector3 lossyScale() const;

    Transform* parent() const { return parentTransform; }
    // Moves this object (and its subtree) under parent, or to the roots of its scene for null, as the
    // last sibling. With worldPositionStays the world position, rotation and scale are kept. A parent in
    // another scene moves the subtree into that scene. Making an object its own ancestor is refused.
    void SetParent(Transform* newParent, bool worldPositionStays = true);

    const std::vector<Transform*>& children() const { return childList; }
    int childCount() const { return static_cast<int>(childList.size()); }
    // Null when index is out of range.
    Transform* GetChild(int index) const;
    int GetSiblingIndex() const;
    // Clamped into the sibling range.
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    // A descendant by slash-separated names ("Panel/Button"), each step among direct children; null when
    // any step is missing.
    Transform* Find(std::string_view path) const;

    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;
    Vector3 TransformDirection(Vector3 local) const;
    Vector3 InverseTransformDirection(Vector3 world) const;

    Vector3 forward() const;
    Vector3 right() const;
    Vector3 up() const;
    // Turns forward towards a world point, keeping worldUp as the up hint. Nothing happens when the
    // target is this position.
    void LookAt(Vector3 worldPosition, Vector3 worldUp = Vector3(0, 1, 0));

    Matrix4 localToWorldMatrix() const;
    Matrix4 worldToLocalMatrix() const;

protected:
    // Called after any local position, rotation or scale change, and after a parent change.
    virtual void OnTransformChanged() {}
    // Called while this transform is among its parent's children whenever it changes their order or set:
    // before it leaves for another parent (or the roots), and after it moves among its siblings.
    virtual void OnSiblingsChanged() {}

private:
    friend class World;
    friend class GameObject;

    std::vector<Transform*>& siblings() const;

    Vector3 localPos{0, 0, 0};
    Quaternion localRot{1, 0, 0, 0};
    Vector3 localScl{1, 1, 1};
    Transform* parentTransform = nullptr;
    std::vector<Transform*> childList;
};

} // namespace engine
