// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace engine {

// Reads one message written by NetWriter from bytes a peer sent, so nothing it says is trusted: every
// length is checked against what is left, and the first read that does not fit fails this read and
// every later one (ok() turns false and stays false). The bytes must outlive the reader.
class NetReader {
public:
    explicit NetReader(std::span<const std::uint8_t> bytes) : data(bytes) {}

    bool U8(std::uint8_t& value);
    bool U16(std::uint16_t& value);
    bool U32(std::uint32_t& value);
    bool I32(std::int32_t& value);
    // Only 0 and 1 are booleans; any other byte fails the read.
    bool Bool(bool& value);
    // A length-prefixed text; fails when it claims more than maxBytes or more than what is left.
    bool Text(std::string& value, std::size_t maxBytes = 65535);
    // A length-prefixed block, viewed in place.
    bool Block(std::span<const std::uint8_t>& value);
    // Exactly count bytes.
    bool Raw(std::size_t count, std::vector<std::uint8_t>& value);

    bool ok() const { return good; }
    std::size_t remaining() const { return good ? data.size() - position : 0; }
    // True when every byte was read and no read failed: a message with trailing bytes is malformed.
    bool finished() const { return good && position == data.size(); }

private:
    bool Take(std::size_t count, const std::uint8_t*& start);

    std::span<const std::uint8_t> data;
    std::size_t position = 0;
    bool good = true;
};

} // namespace engine
