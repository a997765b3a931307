// Fixture files for the mapped-file readers: patterned contents, sparse files of
// any size (made with ftruncate, so no real data is written) and a count of the
// process's open descriptors.
#pragma once

#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <dirent.h>
#include <fcntl.h>
#include <string>
#include <unistd.h>

inline unsigned char PatternByte(std::uint64_t position)
{
    return static_cast<unsigned char>((position * 2654435761ULL) >> 13);
}

inline std::string Pattern(std::uint64_t size)
{
    std::string bytes(size, '\0');
    for (std::uint64_t i = 0; i < size; ++i)
        bytes[i] = static_cast<char>(PatternByte(i));
    return bytes;
}

inline void Resize(const std::string& path, std::uint64_t size)
{
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT, 0644);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::ftruncate(fd, static_cast<off_t>(size)), 0);
    ::close(fd);
}

inline int OpenDescriptors()
{
    int count = 0;
    DIR* folder = ::opendir("/proc/self/fd");
    while (folder && ::readdir(folder))
        ++count;
    if (folder)
        ::closedir(folder);
    return count;
}

inline wxString Wide(const std::string& path)
{
    return wxString::FromUTF8(path);
}
