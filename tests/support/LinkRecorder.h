// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Platform/Platform.h"

#include <string>
#include <vector>

namespace engine::test {

// Stands in for the desktop's link opener while it lives: the addresses that would have opened in a
// browser are kept in `opened`, in order. Restores the default opener when destroyed.
class LinkRecorder {
public:
    LinkRecorder()
    {
        Platform::linkOpener([this](const std::string& url) {
            opened.push_back(url);
            return Status::Ok();
        });
    }
    ~LinkRecorder() { Platform::linkOpener({}); }
    LinkRecorder(const LinkRecorder&) = delete;
    LinkRecorder& operator=(const LinkRecorder&) = delete;

    std::vector<std::string> opened;
};

} // namespace engine::test
