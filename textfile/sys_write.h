// The one call that writes the programs' files, in a translation unit of its own: a test
// links its own definition in its place to simulate short writes and a full disk
// (tests/textfile/write_seam.h), while the programs call the system directly.
#pragma once

#include <sys/types.h>

#include <cstddef>

namespace textfile::detail {

ssize_t SysWrite(int fd, const void* buf, size_t count);

}  // namespace textfile::detail
