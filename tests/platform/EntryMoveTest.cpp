/*
 * Checks that a folder is moved only to a free name. The same source is first tried against an
 * empty folder and a file, which must both survive with the source intact, and is then moved to an
 * unused name with its contents.
 */
#include "platform/EntryMove.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

TEST(RenameNoReplace, MovesAFolderButNeverOverWhatIsThere)
{
    TempDir dir;
    const std::string source = dir.File("source");
    ASSERT_EQ(::mkdir(source.c_str(), 0700), 0);
    TempDir::WriteFile(source + "/entry", "kept");
    // A plain rename would replace an empty folder or a file without a word.
    const std::string emptyFolder = dir.File("empty");
    ASSERT_EQ(::mkdir(emptyFolder.c_str(), 0700), 0);
    const std::string file = dir.File("file");
    TempDir::WriteFile(file, "theirs");
    // The source must still be whole after each refusal, because the next round and the final move
    // use it again.
    for (const std::string& taken : {emptyFolder, file}) {
        SCOPED_TRACE(taken);
        std::string error;
        EXPECT_FALSE(zdPlatform::RenameNoReplace(source, taken, &error));
        // The message has to name the source path, so a caller can show it as it is.
        EXPECT_NE(error.find("cannot move " + source), std::string::npos) << error;
        EXPECT_EQ(TempDir::ReadFile(source + "/entry"), "kept");
    }
    EXPECT_EQ(TempDir::ReadFile(file), "theirs");
    EXPECT_TRUE(TempDir::Names(emptyFolder).empty());

    const std::string target = dir.File("target");
    ASSERT_TRUE(zdPlatform::RenameNoReplace(source, target));
    EXPECT_EQ(TempDir::ReadFile(target + "/entry"), "kept");
    EXPECT_FALSE(TempDir::Exists(source));
}
