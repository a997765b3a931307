// Loaded into the built program (LD_PRELOAD) so that closing the file named by
// ZD_FAIL_CLOSE_FILE fails, as a close on a network disk may: the descriptor is
// released, yet the call answers -1 with EIO. Every other close goes straight through.
#define _GNU_SOURCE
#include <errno.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

// By device and inode, so any name of the file counts.
static int IsTarget(int fd)
{
    const char* path = getenv("ZD_FAIL_CLOSE_FILE");
    struct stat target;
    struct stat opened;
    return path && fd >= 0 && stat(path, &target) == 0 &&
           (int)syscall(SYS_fstat, fd, &opened) == 0 && target.st_dev == opened.st_dev &&
           target.st_ino == opened.st_ino;
}

int close(int fd)
{
    const int target = IsTarget(fd);
    const int result = (int)syscall(SYS_close, fd);
    if (!target)
        return result;
    errno = EIO;
    return -1;
}
