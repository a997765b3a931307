// How a save ends towards the window: its progress ends as "Complete" only once the
// target was replaced, and as a failure on every other way, which is also said.
#include "textmodel/ConversionOutcome.h"

#include "TextHostFake.h"
#include "files/CMemoryToDiskFileLimit.h"
#include "files/SaveFile.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cstring>
#include <sys/stat.h>

TEST(ConversionOutcome, TheProgressEndsAsTheSaveDid)
{
    const struct
    {
        const char* name;
        bool replaceable; // false: a folder has taken the target's name meanwhile
        bool failed;
        bool replaced;
        unsigned completion;
    } cases[] = {
        {"replaced", true, false, true, 2},
        {"a line could not be written", true, true, false, 3},
        {"the target could not be replaced", false, false, false, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const std::string target = dir.File("saved.txt");
        FakeTextHost host;
        SaveFile save{wxString::FromUTF8(target)};
        ASSERT_TRUE(save.Create());
        ASSERT_TRUE(save.Write("text\n", 5));
        if (!c.replaceable) {
            ASSERT_EQ(::mkdir(target.c_str(), 0700), 0);
            TempDir::WriteFile(target + "/inside", "");
        }
        RecordingProgress progress(host.progress);
        EXPECT_EQ(FinishConvertedSave(host, save, &progress, false, c.failed), c.replaced);
        EXPECT_EQ(host.progress.completions, std::vector<unsigned>{c.completion});
        EXPECT_EQ(host.errors.size(), c.replaceable ? 0u : 1u);
        EXPECT_EQ(c.replaced, TempDir::Exists(target) && TempDir::ReadFile(target) == "text\n");
    }
}

// A write the disk refuses (here the file-size limit, as a full disk would) fails the
// save, which says which file and the system's reason, and leaves the file as it was.
TEST(ConversionOutcome, AWriteTheDiskRefusesIsSaidWithItsReason)
{
    TempDir dir;
    const std::string target = dir.File("saved.txt");
    TempDir::WriteFile(target, "old\n");
    FakeTextHost host;
    SaveFile save{wxString::FromUTF8(target)};
    ASSERT_TRUE(save.Create());
    const std::string bytes(64 * 1024, 'x');
    {
        FileSizeLimit limit(4096);
        EXPECT_FALSE(save.Write(bytes.data(), bytes.size()));
    }
    EXPECT_EQ(EFBIG, save.Error());
    RecordingProgress progress(host.progress);
    EXPECT_FALSE(FinishConvertedSave(host, save, &progress, false, true));
    ASSERT_EQ(1u, host.errors.size());
    EXPECT_EQ("The file " + target + " could not be written (" + std::strerror(EFBIG) +
                  "); it was left as it was.",
              host.errors[0].ToStdString());
    EXPECT_EQ("old\n", TempDir::ReadFile(target));
}

// A save file that cannot be closed says so, and the target stays as it was.
TEST(ConversionOutcome, ASaveFileThatCannotBeClosedIsSaid)
{
    TempDir dir;
    const std::string target = dir.File("saved.txt");
    TempDir::WriteFile(target, "old\n");
    FakeTextHost host;
    SaveFile save{wxString::FromUTF8(target)}; // never opened: closing it fails
    RecordingProgress progress(host.progress);
    EXPECT_FALSE(FinishConvertedSave(host, save, &progress, false, false));
    ASSERT_EQ(1u, host.errors.size());
    EXPECT_EQ("Could not close file", host.errors[0]);
    EXPECT_EQ("old\n", TempDir::ReadFile(target));
}
