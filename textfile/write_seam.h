// A seam for tests: the system call that writes the programs' files, so that a test can
// simulate a short write or a full disk at any byte.
#pragma once

#include <sys/types.h>

#include <cstddef>

namespace textfile {

using WriteCall = ssize_t (*)(int fd, const void* buf, size_t count);

// Replaces ::write for every file write; nullptr restores it.
void SetWriteCallForTest(WriteCall call);

}  // namespace textfile
