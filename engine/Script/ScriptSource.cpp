// SPDX-License-Identifier: MIT
#include "engine/Script/ScriptSource.h"

#include <fmt/format.h>

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

namespace engine {

Result<ScriptSource> ScriptSource::Open(const std::string& path)
{
    // Standard input belongs to the process, so the source is told not to own it and Close leaves
    // it open.
    if (path == "-") {
        return Result<ScriptSource>::Ok(ScriptSource(STDIN_FILENO, false));
    }
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) {
        return Result<ScriptSource>::Fail(
            fmt::format("cannot open the script {}: {}", path, std::strerror(errno)));
    }
    return Result<ScriptSource>::Ok(ScriptSource(descriptor, true));
}

// The source moved from is left with fd -1 and no ownership, so its destructor closes nothing and
// the descriptor is closed once.
ScriptSource::ScriptSource(ScriptSource&& other) noexcept
    : fd(std::exchange(other.fd, -1)), ownsFd(std::exchange(other.ownsFd, false)), ended(other.ended),
      buffer(std::move(other.buffer)), failure(std::move(other.failure)), lines(other.lines)
{
}

ScriptSource& ScriptSource::operator=(ScriptSource&& other) noexcept
{
    // On a self-move, Close would give up the descriptor that is about to be taken over.
    if (this != &other) {
        Close();
        fd = std::exchange(other.fd, -1);
        ownsFd = std::exchange(other.ownsFd, false);
        ended = other.ended;
        buffer = std::move(other.buffer);
        failure = std::move(other.failure);
        lines = other.lines;
    }
    return *this;
}

ScriptSource::~ScriptSource()
{
    Close();
}

void ScriptSource::Close()
{
    if (ownsFd && fd >= 0) {
        ::close(fd);
    }
    // Forgetting the descriptor makes a second Close do nothing; otherwise it could close a number
    // that the system has since given to another file.
    fd = -1;
}

// Each pass looks in the buffer before it touches the descriptor, so several lines that arrived in
// one chunk are handed out one per call. A partial line stays in the buffer over Pending results
// until the rest of it arrives.
ScriptSource::Next ScriptSource::Read(std::string& line)
{
    for (;;) {
        // Editors on some systems start a UTF-8 file with a byte-order mark; it is not part of the command.
        if (lines == 0 && buffer.starts_with("\xEF\xBB\xBF")) {
            buffer.erase(0, 3);
        }
        if (const std::size_t end = buffer.find('\n'); end != std::string::npos) {
            line = buffer.substr(0, end);
            buffer.erase(0, end + 1);
            ++lines;
            return Next::Line;
        }
        if (ended) {
            if (buffer.empty()) {
                return Next::End;
            }
            // A last line without its line end still counts.
            line = std::exchange(buffer, {});
            ++lines;
            return Next::Line;
        }
        // The time-out of 0 makes poll answer at once. It has to come before read, which would
        // otherwise wait on a terminal or pipe that has nothing yet.
        pollfd ready{fd, POLLIN, 0};
        const int polled = ::poll(&ready, 1, 0);
        if (polled == 0) {
            return Next::Pending;
        }
        if (polled < 0) {
            if (errno == EINTR) {
                continue;
            }
            failure = fmt::format("cannot read the script: {}", std::strerror(errno));
            // Setting ended and going round again, instead of returning, still hands out text
            // already buffered before End is reported.
            ended = true;
            continue;
        }
        char chunk[4096];
        // A read of 0 bytes is the end of the input. EINTR and EAGAIN are not failures: the loop
        // goes back to poll, which decides between reading again and Pending.
        const ssize_t got = ::read(fd, chunk, sizeof chunk);
        if (got > 0) {
            buffer.append(chunk, static_cast<std::size_t>(got));
        } else if (got == 0) {
            ended = true;
        } else if (errno != EINTR && errno != EAGAIN) {
            failure = fmt::format("cannot read the script: {}", std::strerror(errno));
            ended = true;
        }
    }
}

} // namespace engine
