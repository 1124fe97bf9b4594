/*
 * Passes every write straight to the system call, result unchanged.
 */
#include "textfile/sys_write.h"

#include <unistd.h>

namespace textfile::detail {

ssize_t SysWrite(int fd, const void* buf, size_t count) {
    return ::write(fd, buf, count);
}

}  // namespace textfile::detail
