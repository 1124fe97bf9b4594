/*
 * Keeps one optional fatal-failure handler; Fatal calls it if set, then writes the message to
 * stderr and aborts.
 */
#include <cstdio>

#include "dim.h"

namespace core {
namespace {
FatalHandler g_handler = nullptr;
}

void SetFatalHandler(FatalHandler handler) {
    g_handler = handler;
}

void Fatal(std::string_view message) {
    if (g_handler) g_handler(message);
    std::fprintf(stderr, "%.*s\n", static_cast<int>(message.size()), message.data());
    std::abort();
}

}  // namespace core
