#include "write_seam.h"

#include <unistd.h>

#include "textfile/sys_write.h"

namespace textfile {
namespace {
WriteCall writeCall = nullptr;
}  // namespace

void SetWriteCallForTest(WriteCall call) {
    writeCall = call;
}

// Defined here, so the library's own definition is never linked into a test program.
ssize_t detail::SysWrite(int fd, const void* buf, size_t count) {
    return (writeCall ? writeCall : ::write)(fd, buf, count);
}

}  // namespace textfile
