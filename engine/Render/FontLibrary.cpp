// SPDX-License-Identifier: MIT
#include "engine/Render/FontLibrary.h"

#include "base/Log.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <array>
#include <set>

namespace engine {
namespace {

// Maps a family name and style to an open SDL_ttf font, through one process-wide Library that
// holds the families, the open fonts and the files already reported as failing. Get starts SDL_ttf
// on first use, picks the face file and opens it only if that file, size and underline are not
// open yet. The Library owns the fonts, so callers must not close them.
constexpr const char* DejaVuDirectory = "/usr/share/fonts/truetype/dejavu/";

struct Family {
    std::array<std::filesystem::path, 4> faces; // regular, bold, italic, bold italic
};

struct Library {
    std::map<std::string, Family, std::less<>> families;
    std::map<std::tuple<std::filesystem::path, int, bool>, TTF_Font*> open; // file, size, underline
    std::set<std::filesystem::path> reported;
    bool initialised = false;

    Library()
    {
        const std::string d = DejaVuDirectory;
        // Registered before any lookup can happen, which lets Get use the result of its fallback
        // search without checking it.
        families.emplace(std::string(FontLibrary::DefaultFamily),
                         Family{{d + "DejaVuSans.ttf", d + "DejaVuSans-Bold.ttf",
                                 d + "DejaVuSans-Oblique.ttf", d + "DejaVuSans-BoldOblique.ttf"}});
    }
    Library(const Library&) = delete;
    Library& operator=(const Library&) = delete;
    // The open faces live as long as the process; they are closed when it ends.
    ~Library()
    {
        for (auto& entry : open) {
            if (entry.second != nullptr) {
                TTF_CloseFont(entry.second);
            }
        }
        // TTF_Quit comes after the fonts are closed, since a font must not be closed once the
        // library is shut down.
        if (initialised) {
            TTF_Quit();
        }
    }
};

Library& Fonts()
{
    // Built on the first call, so families can be added during start-up whatever the order of
    // static initialisation.
    static Library library;
    return library;
}

std::size_t FaceIndex(TextStyle style)
{
    // Must match the order of Family::faces: bold alone is 1, italic alone 2, both 3. Underline
    // does not choose a file.
    return (style.bold ? 1u : 0u) + (style.italic ? 2u : 0u);
}

} // namespace

void FontLibrary::AddFamily(std::string family, std::filesystem::path regular, std::filesystem::path bold,
                            std::filesystem::path italic, std::filesystem::path boldItalic)
{
    // A missing bold italic takes the bold face first and the regular one only if bold is missing
    // too.
    Family faces{{regular, bold.empty() ? regular : bold, italic.empty() ? regular : italic,
                  boldItalic.empty() ? (bold.empty() ? regular : bold) : boldItalic}};
    Fonts().families.insert_or_assign(std::move(family), std::move(faces));
}

bool FontLibrary::HasFamily(std::string_view family)
{
    return Fonts().families.find(family) != Fonts().families.end();
}

TTF_Font* FontLibrary::Get(std::string_view family, TextStyle style, int pixelSize)
{
    Library& library = Fonts();
    if (!library.initialised) {
        if (TTF_Init() != 0) {
            Log::Error("FontLibrary: SDL_ttf failed to start: {}", TTF_GetError());
            return nullptr;
        }
        library.initialised = true;
    }
    auto found = library.families.find(family);
    if (found == library.families.end()) {
        found = library.families.find(DefaultFamily);
    }
    const std::filesystem::path& file = found->second.faces[FaceIndex(style)];
    const int size = std::clamp(pixelSize, 1, 1024);
    // Keyed by file, not family, so families that share a file share its open font, and replacing
    // a family cannot return a font of its old file.
    const auto key = std::make_tuple(file, size, style.underline);
    if (auto open = library.open.find(key); open != library.open.end()) {
        return open->second;
    }
    TTF_Font* font = TTF_OpenFont(file.string().c_str(), size);
    if (font == nullptr) {
        // Only the message is limited to once per file. The failure itself is not cached, so a
        // later Get tries the file again.
        if (library.reported.insert(file).second) {
            Log::Error("FontLibrary: cannot open \"{}\": {}", file.string(), TTF_GetError());
        }
        return nullptr;
    }
    // Underlined faces are opened apart, since switching a font's style drops its glyph cache.
    if (style.underline) {
        TTF_SetFontStyle(font, TTF_STYLE_UNDERLINE);
    }
    library.open.emplace(key, font);
    return font;
}

// Pointers handed out by Get dangle after this, so holders must ask again. Families, reported
// files and SDL_ttf itself stay as they are.
void FontLibrary::Clear()
{
    Library& library = Fonts();
    for (auto& [key, font] : library.open) {
        TTF_CloseFont(font);
    }
    library.open.clear();
}

} // namespace engine
