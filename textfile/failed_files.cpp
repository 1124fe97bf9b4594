/*
 * Counts every write failure through the global write-failure handler and names each path on
 * stderr only the first time it fails. The destructor clears the handler.
 */
#include "textfile/failed_files.h"

#include <cstdio>
#include <utility>

#include "textfile/write_failure.h"

namespace textfile {

FailedFiles::FailedFiles(std::string program) : program_(std::move(program)) {
    SetWriteFailureHandler([this](const std::filesystem::path& path) {
        ++failures_;
        if (named_.insert(path).second) {
            std::fprintf(stderr, "%s: cannot write %s\n", program_.c_str(), path.c_str());
        }
    });
}

FailedFiles::~FailedFiles() {
    SetWriteFailureHandler({});
}

}  // namespace textfile
