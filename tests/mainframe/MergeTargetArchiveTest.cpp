// Merges into archives that cannot be repacked are refused, whatever the case of the
// suffix; archives that can be rebuilt and plain folders take them.
#include "mainframe/MergeTargetArchive.h"

#include <gtest/gtest.h>

namespace {

TEST(MergeTargetArchive, RefusesOnlyArchivesThatCannotBeRepacked)
{
    const struct
    {
        const char* path;
        bool refused;
    } cases[] = {
        {"/data/backup.tar.bz2", true},
        {"/data/backup.TAR.BZ2", true},
        {"/data/backup.Tar.Bz2/", true},
        {"/data/log.gz", true},
        {"/data/log.GZ", true},
        {"/data/raw.bz2", true},
        {"/data/set.tbz", true},
        {"/data/set.TB2", true},
        {"/data/backup.tar.gz", false},
        {"/data/backup.TGZ", false},
        {"/data/backup.zip", false},
        {"/data/backup.tar", false},
        {"/data/app.JAR", false},
        {"/data/folder/", false},
        {"", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RefusesMergeTarget(c.path), c.refused) << c.path;
}

} // namespace
