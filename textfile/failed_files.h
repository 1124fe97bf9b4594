// For command-line programs: every file that could not be written is named on stderr
// the first time it fails, and counted, so the program can end with a failure status.
#pragma once

#include <filesystem>
#include <set>
#include <string>

namespace textfile {

class FailedFiles {
  public:
    // Installs itself as the write-failure handler until destroyed.
    explicit FailedFiles(std::string program);
    ~FailedFiles();
    FailedFiles(const FailedFiles&) = delete;
    FailedFiles& operator=(const FailedFiles&) = delete;

    int Failures() const { return failures_; }  // every failure, repeats included

  private:
    std::string program_;
    std::set<std::filesystem::path> named_;
    int failures_ = 0;
};

}  // namespace textfile
