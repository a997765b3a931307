// How a save ends towards the window: its progress ends as "Complete" only once the
// target was replaced, and as a failure on every other way, which is also said.
#include "textmodel/ConversionOutcome.h"

#include "TextHostFake.h"
#include "files/SaveFile.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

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
