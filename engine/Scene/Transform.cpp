// SPDX-License-Identifier: MIT
#include "engine/Scene/Transform.h"

#include "base/Log.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Scene.h"
#include "engine/Scene/World.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Stores position, rotation and scale relative to the parent and works out world values on each
// call by walking up the parents, so no cached matrix can go stale. World setters convert into the
// parent's space and end in the local setters, which call OnTransformChanged. Each link is held
// twice, as parentTransform and as an entry in the list siblings() returns, and the two must
// change together.
constexpr float Tiny = 1e-6f;

// A divisor near zero returns the value undivided: 3 by 2 gives 1.5, but 3 by 0 stays 3 instead of
// becoming infinite.
float SafeDivide(float value, float by)
{
    return std::fabs(by) < Tiny ? value : value / by;
}

} // namespace

// The answer follows parentTransform, so a caller changing the parent must take the old list
// before the change and the new one after it.
std::vector<Transform*>& Transform::siblings() const
{
    return parentTransform != nullptr ? parentTransform->childList : gameObject()->scene()->roots;
}

void Transform::localPosition(Vector3 value)
{
    localPos = value;
    OnTransformChanged();
}

void Transform::localRotation(Quaternion value)
{
    // mat4_cast expects a unit quaternion; any other length would distort the matrix.
    localRot = glm::normalize(value);
    OnTransformChanged();
}

void Transform::localScale(Vector3 value)
{
    localScl = value;
    OnTransformChanged();
}

Matrix4 Transform::localToWorldMatrix() const
{
    // Applied right to left: scale, rotate, then move. With scale 2, no rotation and position (5,
    // 0, 0), the point (1, 0, 0) lands on (7, 0, 0).
    Matrix4 local = glm::translate(Matrix4(1.0f), localPos) * glm::mat4_cast(localRot) *
                    glm::scale(Matrix4(1.0f), localScl);
    return parentTransform != nullptr ? parentTransform->localToWorldMatrix() * local : local;
}

Matrix4 Transform::worldToLocalMatrix() const
{
    return glm::inverse(localToWorldMatrix());
}

Vector3 Transform::position() const
{
    return parentTransform != nullptr ? parentTransform->TransformPoint(localPos) : localPos;
}

void Transform::position(Vector3 value)
{
    localPosition(parentTransform != nullptr ? parentTransform->InverseTransformPoint(value) : value);
}

Quaternion Transform::rotation() const
{
    return parentTransform != nullptr ? glm::normalize(parentTransform->rotation() * localRot) : localRot;
}

void Transform::rotation(Quaternion value)
{
    // World rotation is parent times local, so the parent's inverse must stand on the left to
    // leave the local part.
    localRotation(parentTransform != nullptr ? glm::inverse(parentTransform->rotation()) * value : value);
}

Vector3 Transform::localEulerAngles() const
{
    return EulerFromQuaternion(localRot);
}

void Transform::localEulerAngles(Vector3 degrees)
{
    localRotation(QuaternionFromEuler(degrees));
}

Vector3 Transform::eulerAngles() const
{
    return EulerFromQuaternion(rotation());
}

void Transform::eulerAngles(Vector3 degrees)
{
    rotation(QuaternionFromEuler(degrees));
}

Vector3 Transform::lossyScale() const
{
    return parentTransform != nullptr ? parentTransform->lossyScale() * localScl : localScl;
}

Vector3 Transform::TransformPoint(Vector3 local) const
{
    return Vector3(localToWorldMatrix() * Vector4(local, 1.0f));
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const
{
    return Vector3(worldToLocalMatrix() * Vector4(world, 1.0f));
}

Vector3 Transform::TransformDirection(Vector3 local) const
{
    return rotation() * local;
}

Vector3 Transform::InverseTransformDirection(Vector3 world) const
{
    return glm::inverse(rotation()) * world;
}

Vector3 Transform::forward() const
{
    return rotation() * Vector3(0, 0, 1);
}

Vector3 Transform::right() const
{
    return rotation() * Vector3(1, 0, 0);
}

Vector3 Transform::up() const
{
    return rotation() * Vector3(0, 1, 0);
}

void Transform::LookAt(Vector3 worldPosition, Vector3 worldUp)
{
    Vector3 direction = worldPosition - position();
    if (glm::length(direction) < Tiny) {
        return;
    }
    direction = glm::normalize(direction);
    // Choosing by z keeps the new hint from being parallel too: straight up (0, 1, 0) has z 0 and
    // gets the z axis, while a direction along z gets the x axis.
    if (glm::length(glm::cross(direction, worldUp)) < Tiny) {
        // Looking straight along the up hint: any up at right angles will do.
        worldUp = std::fabs(direction.z) < 0.9f ? Vector3(0, 0, 1) : Vector3(1, 0, 0);
    }
    rotation(glm::quatLookAtLH(direction, worldUp));
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays)
{
    if (newParent == parentTransform) {
        return;
    }
    GameObject* object = gameObject();
    if (object->tearingDown) {
        Log::Error("Transform: '{}' is being destroyed and cannot change parent", object->name());
        return;
    }
    // A loop in the parent links would make the recursive world lookups run without end.
    for (const Transform* ancestor = newParent; ancestor != nullptr; ancestor = ancestor->parentTransform) {
        if (ancestor == this) {
            Log::Error("Transform: '{}' cannot become a child of itself or of its own descendant",
                       object->name());
            return;
        }
    }
    // Read before the links change, because all three go through the current parent.
    Vector3 worldPosition = position();
    Quaternion worldRotation = rotation();
    Vector3 worldScale = lossyScale();

    OnSiblingsChanged();
    auto& oldSiblings = siblings();
    oldSiblings.erase(std::remove(oldSiblings.begin(), oldSiblings.end(), this), oldSiblings.end());
    parentTransform = newParent;
    // With no new parent the object stays in its scene, and siblings() below then gives that
    // scene's roots.
    if (newParent != nullptr && newParent->gameObject()->scene() != object->scene()) {
        World::Get().MoveSubtree(object, newParent->gameObject()->scene());
    }
    siblings().push_back(this);

    // Writes the fields directly, not through the setters, so OnTransformChanged runs once, after
    // all three agree. When the flag is false the local values stay and the object shifts in the
    // world.
    if (worldPositionStays) {
        Vector3 parentScale = newParent != nullptr ? newParent->lossyScale() : Vector3(1, 1, 1);
        localPos = newParent != nullptr ? newParent->InverseTransformPoint(worldPosition) : worldPosition;
        localRot = newParent != nullptr ? glm::normalize(glm::inverse(newParent->rotation()) * worldRotation)
                                        : worldRotation;
        localScl = Vector3(SafeDivide(worldScale.x, parentScale.x), SafeDivide(worldScale.y, parentScale.y),
                           SafeDivide(worldScale.z, parentScale.z));
    }
    OnTransformChanged();
    object->RefreshActive();
}

Transform* Transform::GetChild(int index) const
{
    if (index < 0 || index >= childCount()) {
        return nullptr;
    }
    return childList[static_cast<std::size_t>(index)];
}

int Transform::GetSiblingIndex() const
{
    const auto& list = siblings();
    auto found = std::find(list.begin(), list.end(), this);
    return static_cast<int>(found - list.begin());
}

void Transform::SetSiblingIndex(int index)
{
    // Removing first makes index count the other siblings: in A, B, C, moving A to 2 leaves B, C
    // and gives B, C, A. SetAsLastSibling passes 3 here, which is clamped to 2.
    auto& list = siblings();
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
    index = std::max(0, std::min(index, static_cast<int>(list.size())));
    list.insert(list.begin() + index, this);
    OnSiblingsChanged();
}

void Transform::SetAsLastSibling()
{
    SetSiblingIndex(static_cast<int>(siblings().size()));
}

Transform* Transform::Find(std::string_view path) const
{
    const Transform* current = this;
    // Takes one name per turn: "Panel/Button" gives step "Panel" and leaves "Button". An empty
    // path returns this transform itself.
    while (!path.empty()) {
        std::size_t slash = path.find('/');
        std::string_view step = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        const Transform* next = nullptr;
        for (const Transform* child : current->childList) {
            // The first child with the name wins, and the search does not come back to try a later
            // sibling of the same name.
            if (child->gameObject()->name() == step) {
                next = child;
                break;
            }
        }
        if (next == nullptr) {
            return nullptr;
        }
        current = next;
    }
    return const_cast<Transform*>(current);
}

} // namespace engine
