/*
 * Checks how a path is sorted into archive, folder or neither, and how it is cut down to the
 * folder that holds it. The suffix table works on path text alone, while the folder cases make
 * real directories in a TempDir, because what is on disk changes the answer.
 */
#include "files/PathClassification.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

struct ClassCase
{
    const char* path;
    int mode;
    int expected;
};

TEST(PathClassification, ArchiveCodesBySuffix)
{
    // Case and a trailing slash make no difference to these results. A lone .bz2 gives 32, as .gz
    // and .tar do, while .tar.bz2, .tbz and .tb2 give 128.
    const ClassCase cases[] = {
        {"/t/a.tar.gz", 0, 32}, {"/t/a.TGZ", 0, 32},      {"/t/a.tar.bz2", 0, 128},
        {"/t/a.zip/", 0, 4},    {"/t/a.zip/", 1, 4},      {"/t/a.txt", 0, 0},
        {"/t/a.rar", 0, 8},     {"/t/a.rar", 1, 8},       {"/t/a.jar", 0, 16},
        {"/t/a.tar", 0, 32},    {"/t/a.tbz", 0, 128},     {"/t/a.tb2", 0, 128},
        {"/t/x.txt.gz", 0, 32}, {"/t/a.bz2", 0, 32},      {"/t/README", 0, 0},
        {"/t/X.ZIP", 0, 4},     {"/t/my.file.zip", 0, 4}, {"", 0, 0},
    };
    for (const ClassCase& c : cases)
        EXPECT_EQ(IsArchiveOrFolderOrFile(c.path, c.mode), c.expected)
            << c.path << " mode " << c.mode;
}

TEST(PathClassification, ExistingFolderIsAFolderWhateverItsName)
{
    TempDir dir;
    ASSERT_EQ(::mkdir(dir.File("x.zip").c_str(), 0700), 0);
    EXPECT_EQ(IsArchiveOrFolderOrFile(dir.File("x.zip"), 0), 2);
    // The directory wins over its .zip suffix, which would give 4, in both modes and with a
    // trailing slash.
    EXPECT_EQ(IsArchiveOrFolderOrFile(dir.File("x.zip") + "/", 1), 2);
}

TEST(PathClassification, FolderPartOfPaths)
{
    TempDir dir;
    const std::string base = dir.Path();
    ASSERT_EQ(::mkdir(dir.File("b").c_str(), 0700), 0);
    const std::pair<std::string, std::string> cases[] = {
        {base + "/b/c.txt", base + "/b"},
        {base + "/b/", base + "/b"},
        {base + "/b", base},
        {base + "/x.zip/", base},
    };
    for (const auto& [input, expected] : cases) {
        wxString path = input;
        EXPECT_TRUE(get_folder_path(path)) << input;
        EXPECT_EQ(path, expected);
    }
    // The argument is rewritten even on failure: false says that the folder left in it does not
    // exist.
    wxString missing = base + "/none/c.txt";
    EXPECT_FALSE(get_folder_path(missing));
    EXPECT_EQ(missing, base + "/none");
}

} // namespace
