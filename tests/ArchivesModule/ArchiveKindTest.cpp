/*
 * Pins how an archive's kind is chosen, from the path alone or from a side's archive code together
 * with its path, and what follows from the kind: whether it may be rewritten and what the entry of
 * a single compressed file is called.
 */
#include "ArchivesModule/ArchiveKind.h"
#include "files/ArchiveKinds.h"

#include <gtest/gtest.h>

namespace {

struct KindCase
{
    const char* path;
    ArchiveKind kind;
};

class ArchiveKindOfPathTest : public ::testing::TestWithParam<KindCase>
{
};

TEST_P(ArchiveKindOfPathTest, FollowsTheKindText)
{
    EXPECT_EQ(ArchiveKindOfPath(GetParam().path), GetParam().kind) << GetParam().path;
}

// The suffix counts in either case, and "x.1.tbz" is Other although "x.tbz" is TarBz2. A dot in a
// folder's name gives no suffix, as "/d.x/README" shows.
INSTANTIATE_TEST_SUITE_P(
    Table, ArchiveKindOfPathTest,
    ::testing::Values(
        KindCase{"/d/a.tar", ArchiveKind::Tar}, KindCase{"/d/a.tar.gz", ArchiveKind::TarGz},
        KindCase{"/d/a.tgz", ArchiveKind::TarGz}, KindCase{"/d/X.TAR.GZ", ArchiveKind::TarGz},
        KindCase{"/d/X.TGZ", ArchiveKind::TarGz}, KindCase{"/d/x.tbz", ArchiveKind::TarBz2},
        KindCase{"/d/x.tb2", ArchiveKind::TarBz2}, KindCase{"/d/x.tar.bz2", ArchiveKind::TarBz2},
        KindCase{"/d/x.1.tbz", ArchiveKind::Other}, KindCase{"/d/notes.txt.gz", ArchiveKind::Gz},
        KindCase{"/d/notes.txt.bz2", ArchiveKind::Bz2},
        KindCase{"/d/src.Bak.tar.gz", ArchiveKind::TarGz}, KindCase{"/d/a.zip", ArchiveKind::Zip},
        KindCase{"/d/a.jar", ArchiveKind::Jar}, KindCase{"/d/a.rar", ArchiveKind::Rar},
        KindCase{"/d/data.xyz", ArchiveKind::Other}, KindCase{"/d.x/README", ArchiveKind::Other}));

TEST(ArchiveKindOfSideTest, TakesZipJarAndRarFromTheCodeAndTheTarFamilyFromThePath)
{
    // The code wins over the path here: "a.bin" alone has no archive suffix.
    EXPECT_EQ(ArchiveKindOfSide(ZD_ARCHIVE_ZIP, "/d/a.bin"), ArchiveKind::Zip);
    EXPECT_EQ(ArchiveKindOfSide(ZD_ARCHIVE_JAR, "/d/a.jar"), ArchiveKind::Jar);
    EXPECT_EQ(ArchiveKindOfSide(ZD_ARCHIVE_RAR, "/d/a.rar"), ArchiveKind::Rar);
    EXPECT_EQ(ArchiveKindOfSide(ZD_ARCHIVE_TAR, "/d/notes.txt.gz"), ArchiveKind::Gz);
    EXPECT_EQ(ArchiveKindOfSide(ZD_ARCHIVE_TAR, "/d/a.tgz"), ArchiveKind::TarGz);
    EXPECT_EQ(ArchiveKindOfSide(ZD_ARCHIVE_TAR_BZ2, "/d/a.tbz"), ArchiveKind::TarBz2);
    // With a tar code an unknown suffix falls back to Tar, where ArchiveKindOfPath gives Other for
    // one such as ".xyz".
    EXPECT_EQ(ArchiveKindOfSide(ZD_ARCHIVE_TAR, "/d/a.odd"), ArchiveKind::Tar);
}

TEST(ArchiveKindTest, SaysWhatMayBeRewritten)
{
    for (ArchiveKind kind : {ArchiveKind::Tar, ArchiveKind::TarGz, ArchiveKind::Gz,
                             ArchiveKind::Bz2, ArchiveKind::Zip, ArchiveKind::Jar})
        EXPECT_TRUE(IsRewritableKind(kind));
    // TarBz2 is refused although both Tar and Bz2 are accepted, so the answer cannot be derived
    // from the compression alone.
    for (ArchiveKind kind : {ArchiveKind::TarBz2, ArchiveKind::Rar, ArchiveKind::Other})
        EXPECT_FALSE(IsRewritableKind(kind));
    EXPECT_EQ(SingleFileEntryName("/d/notes.txt.gz"), "notes.txt");
    // Only the last suffix goes, so the inner ".tar" stays. A path that is nothing but the suffix
    // leaves an empty name.
    EXPECT_EQ(SingleFileEntryName("/d/x.tar.bz2"), "x.tar");
    EXPECT_EQ(SingleFileEntryName("/d/.gz"), "");
}

} // namespace
