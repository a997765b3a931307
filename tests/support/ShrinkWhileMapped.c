// Loaded into the built program (LD_PRELOAD) to cut a file short while the program reads
// it, on a fixed schedule instead of a race: whenever the program maps the file named by
// ZD_SHRINK_FILE, the next size it asks of that descriptor is answered as the file
// stood, and then the file loses its second half. The program has taken that size as
// what it may read, and its next reads past the new end fall on pages the file no
// longer has. Only that file is touched; every other call goes straight through.
#define _GNU_SOURCE
#include <pthread.h>
#include <stdlib.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/types.h>
#include <unistd.h>

enum
{
    kArmed = 16
};

static pthread_mutex_t g_lock = PTHREAD_MUTEX_INITIALIZER;
static int g_armed[kArmed];
static int g_armedCount;

// The system's own calls, past every wrapper: a sanitizer's runtime that wraps them may
// not be ready when the first mappings are made.
static int RealFstat(int fd, struct stat* status)
{
    return (int)syscall(SYS_fstat, fd, status);
}

// Whether fd is the file to shrink (compared by device and inode, so any name of it counts).
static int IsTarget(int fd)
{
    const char* path = getenv("ZD_SHRINK_FILE");
    struct stat target;
    struct stat opened;
    if (!path || fd < 0 || stat(path, &target) != 0 || RealFstat(fd, &opened) != 0)
        return 0;
    return target.st_dev == opened.st_dev && target.st_ino == opened.st_ino;
}

static void Arm(int fd)
{
    pthread_mutex_lock(&g_lock);
    if (g_armedCount < kArmed)
        g_armed[g_armedCount++] = fd;
    pthread_mutex_unlock(&g_lock);
}

// Whether fd was armed; it is disarmed.
static int Disarm(int fd)
{
    int found = 0;
    pthread_mutex_lock(&g_lock);
    for (int i = 0; i < g_armedCount; ++i) {
        if (g_armed[i] == fd) {
            g_armed[i] = g_armed[--g_armedCount];
            found = 1;
            break;
        }
    }
    pthread_mutex_unlock(&g_lock);
    return found;
}

static void* MapAndArm(void* address, size_t length, int protection, int flags, int fd,
                       off_t offset)
{
    void* mapped = (void*)syscall(SYS_mmap, address, length, protection, flags, fd, offset);
    if (mapped != MAP_FAILED && IsTarget(fd))
        Arm(fd);
    return mapped;
}

void* mmap(void* address, size_t length, int protection, int flags, int fd, off_t offset)
{
    return MapAndArm(address, length, protection, flags, fd, offset);
}

void* mmap64(void* address, size_t length, int protection, int flags, int fd, off_t offset)
{
    return MapAndArm(address, length, protection, flags, fd, offset);
}

static int StatAndShrink(int fd, struct stat* status)
{
    const int answer = RealFstat(fd, status);
    // The program's descriptor may be read-only: the file is cut through its name.
    if (answer == 0 && Disarm(fd) && truncate(getenv("ZD_SHRINK_FILE"), status->st_size / 2) != 0)
        abort();
    return answer;
}

int fstat(int fd, struct stat* status)
{
    return StatAndShrink(fd, status);
}

int fstat64(int fd, struct stat64* status)
{
    return StatAndShrink(fd, (struct stat*)status);
}
