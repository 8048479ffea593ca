// SPDX-License-Identifier: MIT
#pragma once

#include <memory>
#include <string_view>
#include <utility>
#include <vector>

namespace Orvalis {

// A catalogue: records in the order its builder chose, looked up by name. The records are held once
// and shared, so a record handed out by Share stays valid for as long as anyone holds it.
template <typename T> class EntityDataArray {
public:
    EntityDataArray() : records(std::make_shared<std::vector<T>>()) {}
    explicit EntityDataArray(std::vector<T> values)
        : records(std::make_shared<std::vector<T>>(std::move(values)))
    {
    }

    std::vector<T>& values() { return *records; }
    const std::vector<T>& values() const { return *records; }
    std::vector<T>& Get() { return *records; }
    const std::vector<T>& Get() const { return *records; }

    // The first record whose name is exactly `name` (case counts), or null.
    T* Get(std::string_view name) const
    {
        for (T& record : *records) {
            if (record.name == name) {
                return &record;
            }
        }
        return nullptr;
    }

    // As Get(name), as a reference that keeps the whole catalogue alive.
    std::shared_ptr<T> Share(std::string_view name) const
    {
        T* found = Get(name);
        return found != nullptr ? std::shared_ptr<T>(records, found) : nullptr;
    }

private:
    std::shared_ptr<std::vector<T>> records;
};

} // namespace Orvalis
