#include "files/ArchiveKinds.h"

#include <gtest/gtest.h>

namespace {

TEST(ArchiveKindsTest, EachPredicateHoldsForExactlyItsCode)
{
    struct Predicate
    {
        bool (*test)(uint64_t);
        uint64_t code;
    };
    const Predicate kinds[] = {{IsZipArchive, 4},  {IsRarArchive, 8},    {IsJarArchive, 16},
                               {IsTarArchive, 32}, {IsTarGZArchive, 64}, {IsTarBZArchive, 128}};
    for (const Predicate& kind : kinds) {
        for (uint64_t code = 0; code <= 512; ++code)
            EXPECT_EQ(kind.test(code), code == kind.code) << kind.code << " vs " << code;
    }
}

TEST(ArchiveKindsTest, IsArchiveOnlyForSingleArchiveBits)
{
    for (uint64_t code : {4, 8, 16, 32, 64, 128})
        EXPECT_TRUE(IsArchive(code)) << code;
    for (uint64_t code : {0, 1, 2, 12, 96, 256, 0xFC})
        EXPECT_FALSE(IsArchive(code)) << code;
}

struct SuffixCase
{
    const char* path;
    const char* before; // what the caller passes in
    const char* after;
};

class ArchiveSuffixTest : public ::testing::TestWithParam<SuffixCase>
{
};

TEST_P(ArchiveSuffixTest, RecognisesTheSuffixOfTheFileName)
{
    wxString suffix = GetParam().before;
    GetArchiveExtension(GetParam().path, suffix);
    EXPECT_EQ(suffix, GetParam().after);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ArchiveSuffixTest,
    ::testing::Values(SuffixCase{"a/b/x.tar.gz", "", "tar.gz"}, SuffixCase{"x.txt.gz", "", "gz"},
                      SuffixCase{"x.tar.bz2", "", "tar.bz2"}, SuffixCase{"x.bz2", "", "bz2"},
                      SuffixCase{"/d/x.tar", "", "tar"}, SuffixCase{"x.tgz", "", "tgz"},
                      SuffixCase{"x.zip", "", "zip"}, SuffixCase{"x.jar", "", "jar"},
                      SuffixCase{"x.rar.RAR", "", "rar"}, SuffixCase{"x.jar.JAR", "", "jar"},
                      // The substring tests are case-sensitive.
                      SuffixCase{"X.ZIP", "", ""}, SuffixCase{"x.tbz", "", ""},
                      // ".gz" decides, so the zip branch is never tried.
                      SuffixCase{"a.gz.zip", "", ""},
                      // A folder named like an archive does not count.
                      SuffixCase{"/a.zip/readme", "", ""},
                      // Nothing found: the caller's text stays.
                      SuffixCase{"x.gz.txt", "txt", "txt"}, SuffixCase{"x.tar.xz", "xz", "xz"}));

TEST(ArchiveKindsTest, ProgressCaptionIsTheFileName)
{
    EXPECT_EQ(CreateProgresDlgArchiveCaption("/a/b/data.tar.gz"), "data.tar.gz");
    EXPECT_EQ(CreateProgresDlgArchiveCaption("/a/b/README"), "README");
    EXPECT_EQ(CreateProgresDlgArchiveCaption("data.zip"), "data.zip");
}

} // namespace

namespace {

// Merges, deletions and synchronisations into these kinds are refused before anything
// changes, whatever the case of the suffix; the kinds that are written take them.
TEST(ArchiveKindsTest, UnwrittenKindsAreNamedWithTheirReason)
{
    const struct
    {
        const char* path;
        const char* kind;
    } cases[] = {
        {"/data/backup.tar.bz2", "tar.bz2"},
        {"/data/backup.TAR.BZ2", "tar.bz2"},
        {"/data/backup.Tar.Bz2/", "tar.bz2"},
        // A single compressed file is compressed again from its one file.
        {"/data/log.gz", ""},
        {"/data/log.GZ", ""},
        {"/data/raw.bz2", ""},
        {"/data/set.tbz", "tbz"},
        {"/data/set.TB2", "tb2"},
        {"/data/old.rar", "rar"},
        {"/data/old.RAR/", "rar"},
        {"/data/backup.tar.gz", ""},
        {"/data/backup.TGZ", ""},
        {"/data/backup.zip", ""},
        {"/data/backup.tar", ""},
        {"/data/app.JAR", ""},
        {"/data/folder/", ""},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(UnwrittenArchiveKind(c.path), c.kind) << c.path;
    EXPECT_EQ(UnwrittenArchiveReason("tar.bz2"), "tar.bz2 archives are not written.");
    EXPECT_EQ(UnwrittenArchiveReason("rar"),
              "rar archives are only read, as no free program writes them.");
}

} // namespace

namespace {

// The kinds a merge is refused for, found by the suffix search, whose letter case counts:
// a name it does not find as an archive goes ahead (its copy is then judged on its own).
TEST(ArchiveKinds, MergesAreRefusedForTheKindsTheyDoNotWrite)
{
    const struct
    {
        const char* path;
        bool refused;
    } cases[] = {
        {"/data/log.gz", true},
        {"/data/raw.bz2", true},
        {"/data/backup.tar.bz2", true},
        {"/data/backup.tar.bz2/", true},
        {"/data/set.tbz", true},
        {"/data/set.tb2", true},
        {"/data/old.rar", true},
        {"/data/old.rar/", true},
        {"/data/backup.TAR.BZ2", false},
        {"/data/log.GZ", false},
        {"/data/backup.tar.gz", false},
        {"/data/backup.tgz", false},
        {"/data/backup.zip", false},
        {"/data/backup.tar", false},
        {"/data/app.jar", false},
        {"/data/folder/", false},
        {"", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RefusesMerging(c.path), c.refused) << c.path;
}

} // namespace
