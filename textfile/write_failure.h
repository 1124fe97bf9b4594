// Every write that the programs fail to make is told here with the file's path, so that
// a program can tell its user: a window warns once per file, a tool prints it and ends
// with a failure status. Without a handler failures stay silent, as the callers' return
// values already say.
#pragma once

#include <filesystem>
#include <functional>

namespace textfile {

using WriteFailureHandler = std::function<void(const std::filesystem::path&)>;

// Replaces the handler (an empty one restores silence).
void SetWriteFailureHandler(WriteFailureHandler handler);
// Called by the file operations on each failure, and by callers that refuse a write
// (a log that could not be started, a save without its backup).
void ReportWriteFailure(const std::filesystem::path& path);

}  // namespace textfile
