// Loaded into the built program (LD_PRELOAD) to cut a file short for the program's
// reads, on a fixed schedule instead of a race: the file named by ZD_CUT_READS_FILE
// keeps its size for every look at it, but its reads end at its half, as they do once
// another program has cut it after its size was taken. Only that file is touched; every
// other call goes straight through.
#define _GNU_SOURCE
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/types.h>
#include <unistd.h>

// Half the file's size when fd is the file to cut (by device and inode, so any name
// of it counts); -1 for every other descriptor.
static off_t HalfOfTarget(int fd)
{
    const char* path = getenv("ZD_CUT_READS_FILE");
    struct stat target;
    struct stat opened;
    if (!path || fd < 0 || stat(path, &target) != 0 ||
        (int)syscall(SYS_fstat, fd, &opened) != 0 || target.st_dev != opened.st_dev ||
        target.st_ino != opened.st_ino)
        return -1;
    return target.st_size / 2;
}

// How much of count may be read at offset before the cut.
static size_t Allowed(off_t half, off_t offset, size_t count)
{
    if (offset >= half)
        return 0;
    return (size_t)(half - offset) < count ? (size_t)(half - offset) : count;
}

ssize_t read(int fd, void* buffer, size_t count)
{
    const off_t half = HalfOfTarget(fd);
    if (half >= 0)
        count = Allowed(half, (off_t)syscall(SYS_lseek, fd, 0, SEEK_CUR), count);
    return (ssize_t)syscall(SYS_read, fd, buffer, count);
}

ssize_t pread(int fd, void* buffer, size_t count, off_t offset)
{
    const off_t half = HalfOfTarget(fd);
    if (half >= 0)
        count = Allowed(half, offset, count);
    return (ssize_t)syscall(SYS_pread64, fd, buffer, count, offset);
}

ssize_t pread64(int fd, void* buffer, size_t count, off_t offset)
{
    return pread(fd, buffer, count, offset);
}
