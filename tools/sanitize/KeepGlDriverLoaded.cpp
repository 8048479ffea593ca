// SPDX-License-Identifier: MIT
// Linked into every target of the sanitized build only. The GL driver is loaded with the first GL
// context and unloaded with the last, so what it keeps for the process is reported at exit as a leak in
// a module that no longer exists, which no suppression can name. Loading it once up front, never to be
// unloaded, keeps its name on those reports.
#include <dlfcn.h>

namespace {

__attribute__((constructor)) void KeepGlDriverLoaded()
{
    // Absent on a machine without Mesa's software driver: then there is nothing to keep.
    (void)dlopen("/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so", RTLD_LAZY | RTLD_NODELETE);
}

} // namespace
