// SPDX-License-Identifier: MIT
#pragma once

#include <concepts>
#include <cstdint>
#include <functional>

namespace engine {

class Object;

namespace detail {
// The live object registered under an id, or null once it has been freed (also after its slot was
// reused: the generation in the id no longer matches).
Object* ResolveObject(std::uint64_t id);
std::uint64_t ObjectIdOf(const Object* object);
} // namespace detail

// A weak reference to a scene object or component: slot and generation packed in 64 bits, zero is empty.
// It reads as null once the object has been freed at the end of the frame it was destroyed in. This is
// the only reference that may be kept past one call; T is GameObject or any Component type.
template <typename T> class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* object) : packed(detail::ObjectIdOf(object)) {}
    template <typename U>
    requires std::convertible_to<U*, T*> Handle(const Handle<U>& other) : packed(other.id()) {}

    T* get() const
    {
        Object* object = detail::ResolveObject(packed);
        return object != nullptr ? static_cast<T*>(object) : nullptr;
    }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }

    void reset() { packed = 0; }
    std::uint64_t id() const { return packed; }

    friend bool operator==(const Handle& a, const Handle& b) { return a.packed == b.packed; }

private:
    std::uint64_t packed = 0;
};

} // namespace engine

template <typename T> struct std::hash<engine::Handle<T>> {
    std::size_t operator()(const engine::Handle<T>& handle) const noexcept
    {
        return std::hash<std::uint64_t>{}(handle.id());
    }
};
