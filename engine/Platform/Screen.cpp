// SPDX-License-Identifier: MIT
#include "engine/Platform/Screen.h"

#include "base/Log.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdlib>
#include <optional>
#include <string>

namespace engine {
namespace {

// Holds the screen's size and origin in statics that the setters replace, and works out the safe
// area from the size. The inset is read from the environment again on each safeArea() call, and a
// malformed one counts as none. The size is 1080 by 1920 until SetSize is called.
struct Size {
    int width = 1080;
    int height = 1920;
};

Size& CurrentSize()
{
    static Size size;
    return size;
}

// top, right, bottom, left; nothing when the setting is absent or malformed.
std::optional<std::array<int, 4>> ReadInset()
{
    const char* value = std::getenv(std::string(Screen::insetVariable).c_str());
    if (value == nullptr || *value == '\0') {
        return std::nullopt;
    }
    std::array<int, 4> inset{};
    std::string_view text(value);
    // Each pass reads the number before the next comma and then drops it: "90,0,60,0" gives top
    // 90, right 0, bottom 60, left 0.
    for (std::size_t i = 0; i < inset.size(); ++i) {
        std::size_t comma = text.find(',');
        std::string_view part = text.substr(0, comma);
        auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), inset[i]);
        bool last = i + 1 == inset.size();
        // The number must fill its whole part, so "12px" fails. A comma must follow the first
        // three numbers and not the fourth, so three or five numbers fail too.
        if (error != std::errc() || end != part.data() + part.size() || inset[i] < 0 ||
            (last != (comma == std::string_view::npos))) {
            // Static, so that repeated safeArea() calls log the warning once per process.
            static bool warned = false;
            if (!warned) {
                warned = true;
                Log::Warning("Screen: ignoring {}=\"{}\"; expected four pixel counts top,right,bottom,left",
                             Screen::insetVariable, value);
            }
            return std::nullopt;
        }
        text = last ? std::string_view() : text.substr(comma + 1);
    }
    return inset;
}

} // namespace

int Screen::width()
{
    return CurrentSize().width;
}

int Screen::height()
{
    return CurrentSize().height;
}

void Screen::SetSize(int newWidth, int newHeight)
{
    CurrentSize() = Size{std::max(newWidth, 0), std::max(newHeight, 0)};
}

namespace {

ScreenRect::Point& CurrentOrigin()
{
    static ScreenRect::Point origin;
    return origin;
}

} // namespace

ScreenRect::Point Screen::origin()
{
    return CurrentOrigin();
}

void Screen::SetOrigin(int x, int y)
{
    CurrentOrigin() = {x, y};
}

ScreenRect Screen::safeArea()
{
    ScreenRect area{0, 0, width(), height()};
    if (auto inset = ReadInset()) {
        auto [top, right, bottom, left] = *inset;
        // With the origin at the bottom left, left and bottom move the corner, while top and right
        // only shrink the area. On 1080 by 1920, "90,0,60,0" gives y 60 and height 1770.
        area.x = std::min(left, area.width);
        area.y = std::min(bottom, area.height);
        // Insets larger than the screen leave an empty area, not a negative one.
        area.width = std::max(area.width - left - right, 0);
        area.height = std::max(area.height - top - bottom, 0);
    }
    return area;
}

} // namespace engine
