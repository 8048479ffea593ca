// SPDX-License-Identifier: MIT
#include "engine/Render/Renderer.h"

#include "base/Log.h"
#include "engine/App/Application.h"

#include <stb_image_write.h>

namespace engine {
namespace {

// Keeps track of the renderer attached last and saves the last frame as a PNG. One static pointer,
// shared by all instances, is set on attaching and read through current(). Screenshot works on
// whatever pixels the concrete renderer's ReadPixels returns.
Renderer*& Current()
{
    static Renderer* current = nullptr;
    return current;
}

} // namespace

Renderer::~Renderer()
{
    // A renderer attached later has taken the pointer over, so only the one still current may null
    // it.
    if (Current() == this) {
        Current() = nullptr;
    }
}

Renderer* Renderer::current()
{
    return Current();
}

void Renderer::Attach()
{
    hook = Application::AddPhaseHook(FramePhase::Render, [this] { Render(); });
    Current() = this;
}

Status Renderer::Screenshot(const std::filesystem::path& path) const
{
    auto pixels = ReadPixels();
    if (!pixels) {
        Log::Error("Renderer: no screenshot: {}", pixels.error());
        return Status::Fail(pixels.error());
    }
    Bitmap image = std::move(pixels).value();
    image.FlipVertically(); // PNG rows run from the top
    std::error_code error;
    // A failure to make the directory does not throw; it shows up as a failed write below.
    if (path.has_parent_path()) {
        std::filesystem::create_directories(path.parent_path(), error);
    }
    if (stbi_write_png(path.string().c_str(), image.width(), image.height(), 4, image.pixels().data(),
                       image.width() * 4) == 0) {
        Log::Error("Renderer: cannot write the screenshot \"{}\"", path.string());
        return Status::Fail("cannot write " + path.string());
    }
    Log::Info("Renderer: screenshot written to \"{}\"", path.string());
    return Status::Ok();
}

} // namespace engine
