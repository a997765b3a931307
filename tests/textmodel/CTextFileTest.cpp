/*
 * Tests opening, mapping, reading and line counting of one text file through CTextFile. A file is
 * mapped whole or, when it is large or the caller says so, read through a window; after Close,
 * GetBuffer gives nothing. The line count works from the path without a call to Open, and is kept
 * until ResetFileData starts over. The process's own entries under /proc show that descriptor and
 * mapping are held read-only and are let go by Close.
 */
#include "textmodel/CTextFile.h"
#include "files/MappedFileFixtures.h"
#include "textmodel/TextHostFake.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>

namespace {

// The host is declared before the file that is given its address, so it is built first and
// destroyed last.
struct Opened
{
    FakeTextHost host;
    std::unique_ptr<CTextFile> file;
    Opened(const std::string& path, int whole = 1)
        : file(std::make_unique<CTextFile>(&host, 1, Wide(path).wc_str(), whole))
    {
    }
};

// How the process holds path now: the access modes of its descriptors of it ("r",
// "w" or "rw") and the permissions of its mappings of it ("r--s"), each once.
std::string HeldAs(const std::string& path)
{
    // The links under /proc carry resolved paths, so the name is resolved before comparing. A path
    // that cannot be resolved answers "missing", which differs from the empty answer for a file
    // that is not held.
    char real[PATH_MAX];
    if (!::realpath(path.c_str(), real))
        return "missing";
    std::string held;
    DIR* folder = ::opendir("/proc/self/fd");
    while (dirent* entry = folder ? ::readdir(folder) : nullptr) {
        char target[PATH_MAX] = {};
        const std::string link = std::string("/proc/self/fd/") + entry->d_name;
        // readlink writes no terminator; the zeroed buffer and the byte held back supply it. The
        // entries . and .. are no links and drop out here.
        if (::readlink(link.c_str(), target, sizeof target - 1) <= 0 || real != std::string(target))
            continue;
        std::ifstream info(std::string("/proc/self/fdinfo/") + entry->d_name);
        std::string key;
        int flags = 0;
        // The entries are pairs of name and value, and the body reads past the value of a name
        // that is not wanted. The flags are octal, and the mask below leaves the access mode:
        // 0100002 gives 2, read and write.
        while (info >> key && key != "flags:")
            info >> key;
        info >> std::oct >> flags;
        const int mode = flags & O_ACCMODE;
        held += mode == O_RDONLY ? " fd:r" : mode == O_WRONLY ? " fd:w" : " fd:rw";
    }
    if (folder)
        ::closedir(folder);
    std::ifstream maps("/proc/self/maps");
    for (std::string line; std::getline(maps, line);) {
        std::istringstream fields(line);
        std::string range, permissions, offset, device, inode, name;
        fields >> range >> permissions >> offset >> device >> inode >> name;
        if (name == real)
            held += " map:" + permissions;
    }
    return held;
}

} // namespace

TEST(CTextFile, KeepsTheFirst782CharactersOfItsPath)
{
    const std::wstring path(800, L'x');
    CTextFile file(nullptr, 1, path.c_str(), 1);
    EXPECT_EQ(std::wstring(file.m_szPath).size(), 782u);
    CTextFile none(nullptr, 2, nullptr, 0);
    EXPECT_EQ(none.m_szPath[0], L'\0');
    EXPECT_EQ(none.IsEntirelyMapped(), 0);
}

TEST(CTextFile, LargeFileIsOpenedWindowed)
{
    TempDir dir;
    const std::string path = dir.File("big.txt");
    Resize(path, 150ull << 20);
    Opened opened(path);
    int large = 0;
    // Whole mapping was asked for, yet the size makes Open go over to windows, report it through
    // large and answer 88.
    EXPECT_EQ(opened.file->Open(&large), 88);
    EXPECT_EQ(large, 1);
    EXPECT_EQ(opened.file->IsEntirelyMapped(), 0);
    EXPECT_EQ(opened.file->GetFileSize(), 150ull << 20);
    std::uint64_t size = 0;
    std::uint64_t chunk = 0;
    const std::uint64_t at = 100ull << 20;
    EXPECT_NE(opened.file->GetBuffer(&size, &at, &chunk), nullptr);
    EXPECT_EQ(chunk, 65536u);
    opened.file->Close(0);

    Opened windowed(path);
    // With the flag already set on entry the file is windowed from the start, and Open answers 1.
    int already = 1;
    EXPECT_EQ(windowed.file->Open(&already), 1);
    EXPECT_EQ(windowed.file->IsEntirelyMapped(), 0);
}

TEST(CTextFile, WholeFileBufferAndBytes)
{
    TempDir dir;
    const std::string path = dir.File("a.txt");
    TempDir::WriteFile(path, "abc");
    Opened opened(path);
    ASSERT_EQ(opened.file->Open(nullptr), 1);
    std::uint64_t size = 0;
    std::uint64_t chunk = 0;
    const unsigned char* bytes = opened.file->GetBuffer(&size, nullptr, &chunk);
    ASSERT_NE(bytes, nullptr);
    EXPECT_EQ(size, 3u);
    EXPECT_EQ(chunk, 3u);
    unsigned char byte = 0;
    // Positions count from one: 3 is the last byte of "abc", and 0 and 4 are refused.
    EXPECT_EQ(opened.file->GetByte(3, &byte), 1);
    EXPECT_EQ(byte, 'c');
    EXPECT_EQ(opened.file->GetByte(4, &byte), 0);
    EXPECT_EQ(opened.file->GetByte(0, &byte), 0);
    opened.file->Close(0);
    EXPECT_FALSE(opened.file->is_mapped());
    EXPECT_EQ(opened.file->GetBuffer(&size, nullptr, &chunk), nullptr);
}

TEST(CTextFile, CountsLines)
{
    // Each LF counts a line, and text after the last LF one more: "a\nb" gives 1 + 1. A lone CR
    // ends no line.
    const std::pair<std::string, unsigned> cases[] = {
        {"", 0}, {"a\nb", 2}, {"a\nb\n", 2}, {"a\r\nb\r\n", 2}, {"a\rb", 1},
    };
    TempDir dir;
    for (const auto& c : cases) {
        const std::string path = dir.File("count.txt");
        TempDir::WriteFile(path, c.first);
        Opened opened(path);
        EXPECT_EQ(opened.file->GetReadLinesCount(nullptr, nullptr), c.second) << c.first;
    }
}

TEST(CTextFile, CountsAcrossTheBlockBoundaryAndCaches)
{
    TempDir dir;
    const std::string path = dir.File("boundary.txt");
    // The two LFs are the last of the first 65536 bytes and the one right after them, a pair that
    // a count by blocks could lose or double.
    std::string text(65537, 'x');
    text[65535] = '\n';
    text[65536] = '\n';
    TempDir::WriteFile(path, text);
    Opened opened(path);
    EXPECT_EQ(opened.file->GetReadLinesCount(nullptr, nullptr), 2u);
    EXPECT_EQ(opened.file->m_bCountLines, 0);
    // The flag is 0 by now, so the new content with its three lines is not looked at.
    TempDir::WriteFile(path, "1\n2\n3\n");
    EXPECT_EQ(opened.file->GetReadLinesCount(nullptr, nullptr), 2u) << "cached";
}

// Line ends are counted a word at a time: bytes that differ from LF in the high bit
// only (0x8A), or that sit at every seam of a word and of a read, count as they are.
TEST(CTextFile, CountsEveryLineFeedAtEveryPlaceInAWordAndARead)
{
    const unsigned char alphabet[] = {'\n', 0x8A, 0x0B, 0x09, '\r', 0x00, 0xFF, 0x7F, 'a'};
    std::mt19937 random(20261217);
    TempDir dir;
    const std::string path = dir.File("random.txt");
    for (const std::size_t size :
         {std::size_t(1), std::size_t(7), std::size_t(8), std::size_t(9), std::size_t(63),
          std::size_t(1 << 20) - 1, std::size_t(1 << 20), std::size_t(1 << 20) + 13}) {
        std::string text(size, 'x');
        for (char& byte : text)
            byte = static_cast<char>(alphabet[random() % sizeof alphabet]);
        TempDir::WriteFile(path, text);
        const auto feeds = static_cast<unsigned>(std::count(text.begin(), text.end(), '\n'));
        Opened opened(path);
        EXPECT_EQ(opened.file->GetReadLinesCount(nullptr, nullptr),
                  feeds + (text.back() != '\n' ? 1 : 0))
            << size;
    }
}

TEST(CTextFile, WebAddressesAreNotCounted)
{
    CTextFile file(nullptr, 1, L"www.example.com/a.txt", 1);
    EXPECT_EQ(file.GetReadLinesCount(nullptr, nullptr), 0u);
    // The flag stays at 1, so this 0 is not kept as a finished count.
    EXPECT_EQ(file.m_bCountLines, 1);
}

TEST(CTextFile, ResetFileDataStartsOver)
{
    TempDir dir;
    const std::string path = dir.File("r.txt");
    TempDir::WriteFile(path, "a\nb");
    Opened opened(path, 0);
    // Encoding, line count and flag are moved off their starting values first, or the checks after
    // the reset would prove nothing.
    opened.file->m_nEncoding = 4;
    opened.file->GetReadLinesCount(nullptr, nullptr);
    opened.file->ResetFileData(3, Wide(path).wc_str());
    EXPECT_EQ(opened.file->m_nPane, 3);
    EXPECT_EQ(opened.file->m_nEncoding, 0u);
    EXPECT_EQ(opened.file->m_nLinesCount, 0u);
    EXPECT_EQ(opened.file->m_bCountLines, 1);
    EXPECT_EQ(opened.file->IsEntirelyMapped(), 1);
}

// Nothing writes through the mapping of a compared file: it is opened and mapped
// read-only, whole or through the window reader, also where the user may write it.
TEST(CTextFile, MapsTheUsersFileReadOnly)
{
    TempDir dir;
    const std::string small = dir.File("small.txt");
    TempDir::WriteFile(small, "one\ntwo\n");
    const std::string big = dir.File("big.txt");
    Resize(big, 150ull << 20);
    for (const std::string& path : {small, big}) {
        // The user may write the file, so the read-only descriptor and mapping found below are not
        // owed to its permissions.
        ASSERT_EQ(::access(path.c_str(), W_OK), 0);
        Opened opened(path);
        int large = 0;
        ASSERT_NE(opened.file->Open(&large), 0) << path;
        std::uint64_t size = 0;
        std::uint64_t chunk = 0;
        const std::uint64_t at = 0;
        ASSERT_NE(opened.file->GetBuffer(&size, large ? &at : nullptr, &chunk), nullptr);
        // One descriptor and one shared mapping, both read-only; a second of either would lengthen
        // the string.
        EXPECT_EQ(HeldAs(path), " fd:r map:r--s") << path;
        opened.file->Close(0);
        EXPECT_EQ(HeldAs(path), "") << path;
    }
}
