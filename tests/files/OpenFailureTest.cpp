// Why a file cannot be opened, in the system's words, on paths the test makes; the
// null device, by any name, reads as an empty file and no other device does.
#include "files/OpenFailure.h"

#include "support/TempDir.h"
#include "support/Unprivileged.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

TEST(OpenFailure, NamesThePathAndTheSystemsReason)
{
    TempDir dir;
    TempDir::WriteFile(dir.File("plain.txt"), "text\n");
    TempDir::WriteFile(dir.File("empty.txt"), "");
    ASSERT_EQ(::mkdir(dir.File("folder").c_str(), 0700), 0);
    ASSERT_EQ(::mkfifo(dir.File("fifo").c_str(), 0600), 0); // no writer: must not block
    ASSERT_EQ(::symlink("/dev/null", dir.File("null").c_str()), 0);
    const struct
    {
        std::string path;
        const char* reason;
    } cases[] = {
        {dir.File("plain.txt"), ""},
        {dir.File("empty.txt"), ""},
        {dir.File("fifo"), "it is not a regular file"},
        {"/dev/zero", "it is not a regular file"},
        {"/dev/null", ""}, // reads as an empty file
        {dir.File("null"), ""},
        {dir.File("gone.txt"), "No such file or directory"},
        {dir.File("folder"), "Is a directory"},
        {dir.File("plain.txt/inside"), "Not a directory"},
    };
    for (const auto& c : cases) {
        const wxString path = wxString::FromUTF8(c.path);
        EXPECT_EQ(OpenFailureReason(path), c.reason) << c.path;
        EXPECT_EQ(CannotOpenFileText(path),
                  *c.reason ? "Cannot open file \"" + path + "\": " + c.reason + "."
                            : "Cannot open file \"" + path + "\".");
        EXPECT_EQ(FileCannotBeOpenedText(path),
                  *c.reason ? "The file " + path + " cannot be opened: " + c.reason + "."
                            : "The file " + path + " cannot be opened.");
    }
}

TEST(OpenFailure, AFileTheUserMayNotReadIsPermissionDenied)
{
    TempDir dir;
    const std::string locked = dir.File("locked.txt");
    TempDir::WriteFile(locked, "secret\n");
    ASSERT_EQ(::chmod(locked.c_str(), 0), 0);
    EXPECT_TRUE(RunUnprivileged(
        [&] { return OpenFailureReason(wxString::FromUTF8(locked)) == "Permission denied"; },
        dir.Path()));
}
