// Linked into a test program, this replaces the system write under textfile's writers,
// so a test can simulate a short write or a full disk at any byte.
#pragma once

#include <sys/types.h>

#include <cstddef>

namespace textfile {

using WriteCall = ssize_t (*)(int fd, const void* buf, size_t count);

// Every file write goes to `call` from now on; nullptr restores the system write.
void SetWriteCallForTest(WriteCall call);

// While it lives, the disk takes `bytes` more bytes (writes past them are cut short) and
// is then full: every further write fails with ENOSPC.
class FullDiskAfter {
  public:
    explicit FullDiskAfter(size_t bytes);
    ~FullDiskAfter();
    FullDiskAfter(const FullDiskAfter&) = delete;
    FullDiskAfter& operator=(const FullDiskAfter&) = delete;
};

}  // namespace textfile
