// Loaded into the built program (LD_PRELOAD) to end it as kill -9 does at a fixed point
// of its work instead of a moment of chance: when it is about to rename an entry whose
// name holds ZD_KILL_BEFORE_RENAME (a save file put over its target, a staged copy put
// in place), it is killed before the rename. Every other call goes straight through.
#define _GNU_SOURCE
#include <dlfcn.h>
#include <signal.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

static void KillWhenNamed(const char* old)
{
    const char* part = getenv("ZD_KILL_BEFORE_RENAME");
    const char* slash = old ? strrchr(old, '/') : NULL;
    const char* name = slash ? slash + 1 : old;
    if (part && *part && name && strstr(name, part))
        kill(getpid(), SIGKILL);
}

int rename(const char* old, const char* now)
{
    KillWhenNamed(old);
    int (*real)(const char*, const char*) =
        (int (*)(const char*, const char*))dlsym(RTLD_NEXT, "rename");
    return real(old, now);
}

int renameat(int oldFolder, const char* old, int nowFolder, const char* now)
{
    KillWhenNamed(old);
    int (*real)(int, const char*, int, const char*) =
        (int (*)(int, const char*, int, const char*))dlsym(RTLD_NEXT, "renameat");
    return real(oldFolder, old, nowFolder, now);
}

int renameat2(int oldFolder, const char* old, int nowFolder, const char* now, unsigned int flags)
{
    KillWhenNamed(old);
    int (*real)(int, const char*, int, const char*, unsigned int) =
        (int (*)(int, const char*, int, const char*, unsigned int))dlsym(RTLD_NEXT, "renameat2");
    return real(oldFolder, old, nowFolder, now, flags);
}
