// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <memory>

namespace engine {

namespace detail {
// What a Subscription needs of the list it came from, whatever the listener's argument types.
class ListenerListBase {
public:
    virtual ~ListenerListBase() = default;
    virtual void Remove(std::uint64_t id) = 0;
};
} // namespace detail

// Ownership of one listener on an Event. Resetting or destroying it removes the listener; it never
// outlives the event in a harmful way (an event that is gone simply has nothing left to remove).
class Subscription {
public:
    Subscription() = default;
    Subscription(std::weak_ptr<detail::ListenerListBase> list, std::uint64_t id)
        : owner(std::move(list)), listener(id)
    {
    }
    ~Subscription() { Reset(); }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    Subscription(Subscription&& other) noexcept : owner(std::move(other.owner)), listener(other.listener)
    {
        other.listener = 0;
    }
    Subscription& operator=(Subscription&& other) noexcept
    {
        if (this != &other) {
            Reset();
            owner = std::move(other.owner);
            listener = other.listener;
            other.listener = 0;
        }
        return *this;
    }

    // Idempotent; safe during a raise of the same event.
    void Reset()
    {
        if (listener != 0) {
            if (auto list = owner.lock()) {
                list->Remove(listener);
            }
        }
        owner.reset();
        listener = 0;
    }

    bool active() const { return listener != 0 && !owner.expired(); }

private:
    std::weak_ptr<detail::ListenerListBase> owner;
    std::uint64_t listener = 0;
};

} // namespace engine
