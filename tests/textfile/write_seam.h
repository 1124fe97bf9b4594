// Linked into a test program, this replaces the system write under textfile's writers,
// so a test can simulate a short write or a full disk at any byte.
#pragma once

#include <sys/types.h>

#include <cstddef>

namespace textfile {

using WriteCall = ssize_t (*)(int fd, const void* buf, size_t count);

// Every file write goes to `call` from now on; nullptr restores the system write.
void SetWriteCallForTest(WriteCall call);

}  // namespace textfile
