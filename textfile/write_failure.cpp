#include "textfile/write_failure.h"

#include <utility>

namespace textfile {
namespace {
WriteFailureHandler& Handler() {
    static WriteFailureHandler handler;
    return handler;
}
}  // namespace

void SetWriteFailureHandler(WriteFailureHandler handler) {
    Handler() = std::move(handler);
}

void ReportWriteFailure(const std::filesystem::path& path) {
    // A copy, so a handler may replace itself while it runs.
    if (const WriteFailureHandler h = Handler()) h(path);
}

}  // namespace textfile
