/*
 * Sends every SysWrite through a function that can be swapped out, so that tests can fake a disk
 * that fills up. FullDiskAfter installs FillingDisk with a byte budget for as long as it lives.
 */
#include "write_seam.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "textfile/sys_write.h"

namespace textfile {
namespace {
WriteCall writeCall = nullptr;
size_t diskRoom = 0;

ssize_t FillingDisk(int fd, const void* buf, size_t count) {
    if (diskRoom == 0) {
        errno = ENOSPC;
        return -1;
    }
    // For example, with 10 bytes of room a 25-byte write is cut to 10, the room drops to 0, and
    // the next write fails with ENOSPC.
    const size_t n = std::min(count, diskRoom);
    const ssize_t done = ::write(fd, buf, n);
    if (done > 0) diskRoom -= static_cast<size_t>(done);
    return done;
}
}  // namespace

void SetWriteCallForTest(WriteCall call) {
    writeCall = call;
}

FullDiskAfter::FullDiskAfter(size_t bytes) {
    diskRoom = bytes;
    SetWriteCallForTest(FillingDisk);
}

FullDiskAfter::~FullDiskAfter() {
    SetWriteCallForTest(nullptr);
}

// Defined here, so the library's own definition is never linked into a test program.
ssize_t detail::SysWrite(int fd, const void* buf, size_t count) {
    return (writeCall ? writeCall : ::write)(fd, buf, count);
}

}  // namespace textfile
