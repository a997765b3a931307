// The window's status decoding: the codes of the engine's decoder, the all-identical
// flag cleared only when asked and only by a state that is not identical (a newer
// state that an identical one then overrides counts), the no-override flag and the
// missing session or code pointer.
#include "comparewindow/model/FolderStatusDecoding.h"
#include "folders/DirStatusDecoder.h"
#include "folders/directory_result_file_data.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Sides count from 0 here, so Bit(ZD_ST_PRESENT, 1) says that the second side has the entry.
constexpr uint64_t Bit(int group, int side)
{
    return ZdSideBit(group, side);
}

constexpr uint64_t kFolder = ZdStatusBit(ZD_ST_FOLDER);
constexpr uint64_t kBoth = Bit(ZD_ST_PRESENT, 0) | Bit(ZD_ST_PRESENT, 1);
// The third side gets no bits at all, so the rows built on this expect code 3 for it with files
// and 4 with folders.
constexpr uint64_t kSame = kBoth | Bit(ZD_ST_IDENTICAL, 0) | Bit(ZD_ST_IDENTICAL, 1);

// The first fields are what one call is given, codes, folder and allIdentical what it must leave
// behind: the three written codes, the return value and the flag.
struct DecodingCase
{
    const char* what;
    int mode;
    // A side counts as lacking an entry only if it has a path. The first two rows share one status
    // and differ in the third path and the mode; the flag stays true in the first and turns false
    // in the second.
    bool paths[3];
    uint64_t status;
    int reset;
    // The engine's decoder takes the opposite sense, so the test passes it noOverride == 0. In
    // mode 7 a folder present on both sides decodes to 2 with 0 here, and to 15 with 1.
    int noOverride;
    uint8_t codes[3];
    int folder;
    // Codes other than identical don't have to clear it: the folder that was not compared gives
    // 13, 13 and leaves it true.
    bool allIdentical;
};

const DecodingCase kCases[] = {
    {"identical files", 1, {true, true, false}, kSame, 1, 0, {1, 1, 3}, 0, true},
    {"a third side with a path lacks the file",
     2,
     {true, true, true},
     kSame,
     1,
     0,
     {1, 1, 3},
     0,
     false},
    {"the same without the reset flag", 2, {true, true, true}, kSame, 0, 0, {1, 1, 3}, 0, true},
    {"newer, then identical",
     1,
     {true, true, false},
     kSame | Bit(ZD_ST_NEWER, 0),
     1,
     0,
     {1, 1, 3},
     0,
     false},
    {"different files",
     1,
     {true, true, false},
     kBoth | Bit(ZD_ST_DIFFERENT, 0) | Bit(ZD_ST_DIFFERENT, 1),
     1,
     0,
     {11, 11, 3},
     0,
     false},
    {"same time, different content",
     1,
     {true, true, false},
     kBoth | Bit(ZD_ST_SAME_TIME, 0) | Bit(ZD_ST_SAME_TIME, 1),
     1,
     0,
     {20, 20, 3},
     0,
     false},
    {"an error", 1, {true, true, false}, kSame | Bit(ZD_ST_ERROR, 1), 1, 0, {1, 17, 3}, 0, false},
    {"a file only on the first side",
     1,
     {true, true, false},
     Bit(ZD_ST_PRESENT, 0),
     1,
     0,
     {16, 3, 3},
     0,
     false},
    {"identical folders", 1, {true, true, false}, kFolder | kSame, 1, 0, {2, 2, 4}, 1, true},
    {"a folder not compared",
     1,
     {true, true, false},
     kFolder | kBoth | Bit(ZD_ST_NOT_COMPARED, 0) | Bit(ZD_ST_NOT_COMPARED, 1),
     1,
     0,
     {13, 13, 4},
     1,
     true},
    {"synchronisation folders", 7, {true, true, false}, kFolder | kBoth, 1, 0, {2, 2, 4}, 1, true},
    {"synchronisation root row",
     7,
     {true, true, false},
     kFolder | kBoth,
     1,
     1,
     {15, 15, 4},
     1,
     true},
};

TEST(FolderStatusDecoding, DecodesAndClearsTheAllIdenticalFlagAsTheSessionSays)
{
    for (const DecodingCase& c : kCases) {
        SCOPED_TRACE(c.what);
        // The flag stays cleared from call to call, so each row needs a decoder of its own; a
        // shared one would carry the false of one row into the next.
        FolderStatusDecoding decoding;
        decoding.SetSession(c.mode, c.paths);
        // No row expects 99, so a code the decoder forgot to write shows up.
        uint8_t codes[3] = {99, 99, 99};
        EXPECT_EQ(
            decoding.GetDirStatus(c.status, &codes[0], &codes[1], &codes[2], c.reset, c.noOverride),
            c.folder);
        EXPECT_EQ(codes[0], c.codes[0]);
        EXPECT_EQ(codes[1], c.codes[1]);
        EXPECT_EQ(codes[2], c.codes[2]);
        EXPECT_EQ(decoding.AllIdentical(), c.allIdentical);
        // The engine's decoder gives the same codes.
        uint8_t engine[3] = {};
        ::GetDirStatus(c.status, engine, c.mode, c.noOverride == 0);
        EXPECT_EQ(std::vector<int>(engine, engine + 3), std::vector<int>(codes, codes + 3));
    }
}

TEST(FolderStatusDecoding, WithoutASessionOrACodePointerNothingIsWritten)
{
    FolderStatusDecoding decoding;
    uint8_t codes[3] = {99, 99, 99};
    const uint64_t different = kFolder | kBoth | Bit(ZD_ST_DIFFERENT, 0);
    // The status has the folder bit, yet without a session the answer is 0.
    EXPECT_EQ(decoding.GetDirStatus(different, &codes[0], &codes[1], &codes[2], 1, 0), 0);
    const bool paths[3] = {true, true, false};
    decoding.SetSession(1, paths);
    // One null pointer stops the whole call: the two codes that could be written keep their 99,
    // and the flag is not cleared although reset is 1 and the status says different.
    EXPECT_EQ(decoding.GetDirStatus(different, &codes[0], nullptr, &codes[2], 1, 0), 0);
    EXPECT_EQ(codes[0], 99);
    EXPECT_EQ(codes[2], 99);
    EXPECT_TRUE(decoding.AllIdentical());
    // A side that loses its path no longer counts its missing entries.
    decoding.SetSidePath(1, false);
    decoding.GetDirStatus(Bit(ZD_ST_PRESENT, 0), &codes[0], &codes[1], &codes[2], 1, 0);
    EXPECT_TRUE(decoding.AllIdentical());
    decoding.SetSidePath(1, true);
    // The same status as two calls before, an entry on the first side only. With the second side's
    // path back, its missing entry now clears the flag.
    decoding.GetDirStatus(Bit(ZD_ST_PRESENT, 0), &codes[0], &codes[1], &codes[2], 1, 0);
    EXPECT_FALSE(decoding.AllIdentical());
    decoding.ResetAllIdentical();
    EXPECT_TRUE(decoding.AllIdentical());
}

} // namespace
