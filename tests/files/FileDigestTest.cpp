/*
 * Checks four kinds of digest against known hex texts by three routes: a file's path, a stream fed
 * in pieces, and a source read until it ends. The table of cases goes through the first two
 * routes. A fixture with one small file covers paths that cannot be digested, and a scripted
 * source covers short and failed reads. Failure is told by an empty text, which differs from the
 * digest of no bytes: an empty file still gives "00000000" as its CRC-32.
 */
#include "files/FileDigest.h"

#include "support/TempDir.h"
#include "support/Unprivileged.h"

#include <algorithm>
#include <cstring>
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <vector>

namespace {

// One input with its expected text for each kind, in upper case hex. The name becomes part of the
// test's name, so it must be unique and hold only letters, digits or underscores.
struct DigestCase
{
    const char* name;
    // The lengths 55 to 65 surround the edges of the 64-byte block that MD5, SHA-1 and SHA-256
    // work on. 55 bytes, the 0x80 byte and the 8-byte length fill one block exactly; 56 bytes push
    // the length into a second block.
    std::string content;
    const char* crc32;
    const char* md5;
    const char* sha1;
    const char* sha256;
};

// Published check values, and for the other lengths the values of the system's
// md5sum, sha1sum, sha256sum and zlib.crc32.
const DigestCase kCases[] = {
    {"Empty", "", "00000000", "D41D8CD98F00B204E9800998ECF8427E",
     "DA39A3EE5E6B4B0D3255BFEF95601890AFD80709",
     "E3B0C44298FC1C149AFBF4C8996FB92427AE41E4649B934CA495991B7852B855"},
    {"CheckString", "123456789", "CBF43926", "25F9E794323B453885F5181F1B624D0B",
     "F7C3BC1D808E04732ADF679965CCC34CA7AE3441",
     "15E2B0D3C33891EBB0F1EF609EC419420C20E320CE94C65FBC8C3312448EB225"},
    {"Abc", "abc", "352441C2", "900150983CD24FB0D6963F7D28E17F72",
     "A9993E364706816ABA3E25717850C26C9CD0D89D",
     "BA7816BF8F01CFEA414140DE5DAE2223B00361A396177A9CB410FF61F20015AD"},
    {"TwoBlockMessage", "abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq", "171A3F5F",
     "8215EF0796A20BCAAAE116D3876C664A", "84983E441C3BD26EBAAE4AA1F95129E5E54670F1",
     "248D6A61D20638B8E5C026930C3E6039A33CE45964FF2167F6ECEDD419DB06C1"},
    {"A55", std::string(55, 'a'), "AADFE34E", "EF1772B6DFF9A122358552954AD0DF65",
     "C1C8BBDC22796E28C0E15163D20899B65621D65A",
     "9F4390F8D30C2DD92EC9F095B65E2B9AE9B0A925A5258E241C9F1E910F734318"},
    {"A56", std::string(56, 'a'), "79790D37", "3B0C8AC703F828B04C6C197006D17218",
     "C2DB330F6083854C99D4B5BFB6E8F29F201BE699",
     "B35439A4AC6F0948B6D6F9E3C6AF0F5F590CE20F1BDE7090EF7970686EC6738A"},
    {"A63", std::string(63, 'a'), "6824C5DE", "B06521F39153D618550606BE297466D5",
     "03F09F5B158A7A8CDAD920BDDC29B81C18A551F5",
     "7D3E74A05D7DB15BCE4AD9EC0658EA98E3F06EEECF16B4C6FFF2DA457DDC2F34"},
    {"A64", std::string(64, 'a'), "89B46555", "014842D480B571495A4A0363793F7367",
     "0098BA824B5C16427BD7A1122A5A442A25EC644D",
     "FFE054FE7AE0CB6DC65C3AF9B61D5209F439851DB43D0BA5997337DF154668EB"},
    {"A65", std::string(65, 'a'), "F33FAF5D", "C743A45E0D2E6A95CB859ADAE0248435",
     "11655326C708D70319BE2610E8A57D9A5B959D3B",
     "635361C48BB9EAB14198E76EA8AB7F1A41685D6AD62AA9146D301D4F17EB0AE0"},
    // A million bytes: 122 whole 8 KiB blocks and a part block.
    {"MillionA", std::string(1000000, 'a'), "DC25BFBC", "7707D6AE4E027C70EEA2A935C2296F21",
     "34AA973CD4C4DAA4F61EEB2BDBAD27316534016F",
     "CDC76E5C9914FB9281A1C7E284D73E67F1809A48A497200E046D39CCC7112CD0"},
};

// Has no members of its own; it ties the parameter type to the tests, so that each of them runs
// once for every entry of kCases.
class FileDigestVectors : public ::testing::TestWithParam<DigestCase>
{
};

TEST_P(FileDigestVectors, MatchTheStandards)
{
    const DigestCase& c = GetParam();
    TempDir dir;
    const std::string path = dir.File("data.bin");
    TempDir::WriteFile(path, c.content);
    EXPECT_EQ(GetLocalCRC(path, kDigestCrc32), c.crc32);
    EXPECT_EQ(GetLocalCRC(path, kDigestMd5), c.md5);
    EXPECT_EQ(GetLocalCRC(path, kDigestSha1), c.sha1);
    EXPECT_EQ(GetLocalCRC(path, kDigestSha256), c.sha256);
}

// Bytes as a transfer gives them: pieces of any length, empty ones without a buffer.
TEST_P(FileDigestVectors, AStreamInPiecesWithEmptyOnesBetweenGivesTheSame)
{
    const DigestCase& c = GetParam();
    const std::pair<int, const char*> kinds[] = {{kDigestCrc32, c.crc32},
                                                 {kDigestMd5, c.md5},
                                                 {kDigestSha1, c.sha1},
                                                 {kDigestSha256, c.sha256}};
    for (const auto& [kind, expected] : kinds) {
        DigestStream stream(kind);
        // An empty piece before any data must leave the starting state as it is, null pointer
        // included.
        stream.Update(nullptr, 0);
        // Seven does not divide 64, so pieces straddle the block edges and the stream has to carry
        // part blocks over. 64 bytes arrive as nine pieces of 7 and one of 1. For the empty
        // content the loop does not run at all.
        for (size_t at = 0; at < c.content.size(); at += 7) {
            stream.Update(c.content.data() + at, std::min<size_t>(7, c.content.size() - at));
            stream.Update(nullptr, 0);
        }
        EXPECT_EQ(stream.Finish(), expected) << kind;
    }
}

INSTANTIATE_TEST_SUITE_P(FileDigest, FileDigestVectors, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

const int kAllKinds[] = {kDigestCrc32, kDigestMd5, kDigestSha1, kDigestSha256};

class FileDigestFiles : public ::testing::Test
{
protected:
    void SetUp() override { TempDir::WriteFile(file, "123456789"); }

    // Must stay above file: members are initialised in the order of their declaration, and file is
    // built by calling dir.File().
    TempDir dir;
    const std::string file = dir.File("check.txt");
};

TEST_F(FileDigestFiles, UnknownKindsGiveNoText)
{
    // None of these numbers names a kind. The file itself is readable, so the empty text can come
    // only from the kind.
    for (int kind : {3, 16, 0, -1, 12})
        EXPECT_EQ(GetLocalCRC(file, kind), "") << kind;
}

TEST_F(FileDigestFiles, MissingOrEmptyPathGivesNoText)
{
    for (int kind : kAllKinds) {
        EXPECT_EQ(GetLocalCRC(dir.File("missing.txt"), kind), "");
        EXPECT_EQ(GetLocalCRC("", kind), "");
    }
}

// A folder opens for reading, but reading it fails; that used to give the digest of
// no bytes, so a folder matched every empty remote file.
TEST_F(FileDigestFiles, FolderGivesNoText)
{
    for (int kind : kAllKinds)
        EXPECT_EQ(GetLocalCRC(dir.Path(), kind), "") << kind;
}

TEST_F(FileDigestFiles, NamedPipeGivesNoTextWithoutWaiting)
{
    // Opening a pipe for reading normally waits until somebody opens it for writing. Nobody does
    // here, so a plain blocking open would hang the test instead of failing it.
    const std::string pipe = dir.File("pipe");
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    EXPECT_EQ(GetLocalCRC(pipe, kDigestSha256), "");
}

TEST_F(FileDigestFiles, UnreadableFileGivesNoText)
{
    // Mode 0 does not stop a process with root's rights from reading, hence the detour through
    // RunUnprivileged(). The lambda reports by its return value, and the expectation is made out
    // here.
    ASSERT_EQ(::chmod(file.c_str(), 0), 0);
    EXPECT_TRUE(RunUnprivileged(
        [this] {
            for (int kind : kAllKinds)
                if (!GetLocalCRC(file, kind).empty())
                    return false;
            return true;
        },
        dir.Path()));
}

TEST_F(FileDigestFiles, ConcurrentDigestsAgree)
{
    std::vector<std::thread> workers;
    // Sized before the threads start and never resized, so each thread can write its own element
    // without a lock.
    std::vector<wxString> results(8);
    // i is captured by value, because the loop changes it while the threads run. Eight threads
    // over four kinds compute each kind twice at the same time.
    for (size_t i = 0; i < results.size(); ++i)
        workers.emplace_back([&, i] { results[i] = GetLocalCRC(file, kAllKinds[i % 4]); });
    for (std::thread& worker : workers)
        worker.join();
    for (size_t i = 0; i < results.size(); ++i)
        EXPECT_EQ(results[i], GetLocalCRC(file, kAllKinds[i % 4]));
    // Pins one result to a known value; the comparisons above would also hold if every digest came
    // out empty.
    EXPECT_EQ(results[0], "CBF43926");
}

// Hands out its bytes a few at a time, then fails when told to.
class ScriptedSource : public DigestSource
{
public:
    ScriptedSource(std::string bytes, size_t step, bool failAtEnd)
        : m_bytes(std::move(bytes)), m_step(step), m_failAtEnd(failAtEnd)
    {
    }

    // Answers as read() does: a positive count, 0 at the end, -1 for a failure. The failure comes
    // only after all the bytes have been handed out, so the caller already has a digest under way
    // when it learns of it.
    ssize_t Read(void* buffer, size_t size) override
    {
        if (m_at == m_bytes.size())
            return m_failAtEnd ? -1 : 0;
        // The smallest of the room in the buffer, the step and what is left. With a step and size
        // above 0 this cannot be 0 here, which the caller would take for the end.
        const size_t count = std::min({size, m_step, m_bytes.size() - m_at});
        std::memcpy(buffer, m_bytes.data() + m_at, count);
        m_at += count;
        return static_cast<ssize_t>(count);
    }

private:
    std::string m_bytes;
    size_t m_step;
    bool m_failAtEnd;
    // Offset of the next byte to hand out; it never passes the end of m_bytes.
    size_t m_at = 0;
};

TEST(FileDigest, ShortReadsAddUpToTheWholeDigest)
{
    // Nine bytes at two a call arrive as 2, 2, 2, 2 and 1, then 0. A reader that took a short read
    // for the end would digest only "12".
    ScriptedSource source("123456789", 2, false);
    EXPECT_EQ(CZD_CRC::digest_calculatehash(kDigestCrc32, source), "CBF43926");
    ScriptedSource again("abc", 1, false);
    EXPECT_EQ(CZD_CRC::digest_calculatehash(kDigestSha1, again),
              "A9993E364706816ABA3E25717850C26C9CD0D89D");
}

// The old reader stopped at a failed read and gave the digest of the bytes it had.
TEST(FileDigest, FailedReadGivesNoDigest)
{
    for (int kind : kAllKinds) {
        // At most 8192 bytes a read, so at least three reads succeed before the one that fails.
        ScriptedSource source(std::string(20000, 'x'), 8192, true);
        EXPECT_EQ(CZD_CRC::digest_calculatehash(kind, source), "") << kind;
    }
}

TEST(FileDigest, HexTextIsUpperCaseHighNibbleFirst)
{
    // 0x0F must keep its leading zero, and 0xF0 beside it shows that the high nibble is written
    // first.
    const unsigned char bytes[] = {0x00, 0xAB, 0x0F, 0xF0, 0x9C};
    EXPECT_EQ(CZD_CRC::datatohexstring(bytes, sizeof bytes), "00AB0FF09C");
    EXPECT_EQ(CZD_CRC::datatohexstring(bytes, 0), "");
    // A null pointer gives an empty text even when the length says 3.
    EXPECT_EQ(CZD_CRC::datatohexstring(nullptr, 3), "");
}

} // namespace
