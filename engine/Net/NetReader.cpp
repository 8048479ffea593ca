// SPDX-License-Identifier: MIT
#include "engine/Net/NetReader.h"

namespace engine {

// Decodes the fields of one message in the order they were written. Take is the one place that
// checks the length left and moves position; the fixed-width reads and Raw build on it, Block
// reads a 16-bit length and then takes that many bytes, and Text copies out of a Block. A failed
// read leaves the caller's value as it was and clears good, which makes the later reads fail too.
bool NetReader::Take(std::size_t count, const std::uint8_t*& start)
{
    // position stays at or below data.size(), so the subtraction cannot wrap, as position + count
    // could for a huge count.
    if (!good || count > data.size() - position) {
        good = false;
        return false;
    }
    start = data.data() + position;
    position += count;
    return true;
}

bool NetReader::U8(std::uint8_t& value)
{
    const std::uint8_t* start = nullptr;
    if (!Take(1, start)) {
        return false;
    }
    value = start[0];
    return true;
}

bool NetReader::U16(std::uint16_t& value)
{
    const std::uint8_t* start = nullptr;
    if (!Take(2, start)) {
        return false;
    }
    value = static_cast<std::uint16_t>(start[0] | (start[1] << 8));
    return true;
}

bool NetReader::U32(std::uint32_t& value)
{
    const std::uint8_t* start = nullptr;
    if (!Take(4, start)) {
        return false;
    }
    // Each byte is widened first; otherwise start[3] would be shifted as a signed int, into its
    // sign bit.
    value = static_cast<std::uint32_t>(start[0]) | (static_cast<std::uint32_t>(start[1]) << 8) |
            (static_cast<std::uint32_t>(start[2]) << 16) | (static_cast<std::uint32_t>(start[3]) << 24);
    return true;
}

bool NetReader::I32(std::int32_t& value)
{
    std::uint32_t raw = 0;
    if (!U32(raw)) {
        return false;
    }
    value = static_cast<std::int32_t>(raw);
    return true;
}

bool NetReader::Bool(bool& value)
{
    std::uint8_t raw = 0;
    if (!U8(raw)) {
        return false;
    }
    if (raw > 1) {
        good = false;
        return false;
    }
    value = raw == 1;
    return true;
}

bool NetReader::Text(std::string& value, std::size_t maxBytes)
{
    std::span<const std::uint8_t> bytes;
    if (!Block(bytes)) {
        return false;
    }
    if (bytes.size() > maxBytes) {
        good = false;
        return false;
    }
    value.assign(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    return true;
}

bool NetReader::Block(std::span<const std::uint8_t>& value)
{
    std::uint16_t length = 0;
    const std::uint8_t* start = nullptr;
    if (!U16(length) || !Take(length, start)) {
        return false;
    }
    // A view into the reader's own bytes, not a copy: it is good for as long as they are.
    value = std::span<const std::uint8_t>(start, length);
    return true;
}

bool NetReader::Raw(std::size_t count, std::vector<std::uint8_t>& value)
{
    const std::uint8_t* start = nullptr;
    if (!Take(count, start)) {
        return false;
    }
    value.assign(start, start + count);
    return true;
}

} // namespace engine
