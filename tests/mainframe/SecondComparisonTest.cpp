// The second comparison started from chosen folder entries: the paths its panes get
// and the compare mode their kinds give.
#include "mainframe/SecondComparison.h"

#include <gtest/gtest.h>

namespace {

zdxFileToLoad File(const wxString& folder, const wxString& name)
{
    return {name, folder, 0};
}
zdxFileToLoad Folder(const wxString& folder)
{
    return {wxString(), folder, 1};
}

// Names ending in ".bin" are binary, names ending in "/" or ".zip" folder-like.
const zdxPathKinds kKinds = {
    [](const wxString& p) { return p.EndsWith("/") || p.EndsWith(".zip"); },
    [](const wxString& p) { return p.EndsWith(".bin"); }};

TEST(SecondComparison, PathOfAnEntry)
{
    EXPECT_EQ(PathToLoad(File("/a/src", "main.c")), "/a/src/main.c");
    EXPECT_EQ(PathToLoad(File("/a/src/", "main.c")), "/a/src/main.c");
    EXPECT_EQ(PathToLoad(Folder("/a/src")), "/a/src/");
    EXPECT_EQ(PathToLoad(File("/a/src", "")), "");
    EXPECT_EQ(PathToLoad(File("", "main.c")), "");
}

TEST(SecondComparison, ModeFromWhatWasChosen)
{
    const struct
    {
        const char* what;
        std::array<zdxFileToLoad, 3> chosen;
        bool forceText;
        int mode;
        bool binaryNote;
    } cases[] = {
        {"two text files", {{File("/b", "x.txt"), File("/a", "x.txt"), {}}}, false, 3, false},
        {"only the second frame", {{{}, File("/a", "x.txt"), {}}}, false, 3, false},
        {"three text files",
         {{File("/a", "1"), File("/a", "2"), File("/a", "3")}},
         false,
         4,
         false},
        {"a folder and a file", {{Folder("/a/d"), File("/a", "x.txt"), {}}}, false, 1, false},
        {"three folders", {{Folder("/a"), Folder("/b"), Folder("/c")}}, false, 2, false},
        {"an archive", {{File("/a", "k.zip"), File("/a", "x.txt"), {}}}, false, 1, false},
        {"one of three binary",
         {{File("/a", "1.txt"), File("/a", "2.bin"), File("/a", "3.txt")}},
         false,
         5,
         true},
        {"binary in text by force",
         {{File("/a", "1.bin"), File("/a", "2.bin"), {}}},
         true,
         3,
         false},
        {"nothing", {}, false, 3, false},
    };
    for (const auto& c : cases) {
        const zdxSecondComparison run = ChooseSecondComparison(c.chosen, c.forceText, kKinds);
        EXPECT_EQ(run.mode, c.mode) << c.what;
        EXPECT_EQ(run.binaryFound, c.binaryNote) << c.what;
    }
}

TEST(SecondComparison, PathsStayWholeAndInTheirFrames)
{
    // Blanks at either end and a path far beyond any fixed buffer are kept as chosen,
    // and with binary chosen the third path is still a path.
    const wxString longFolder = "/data/" + wxString('d', 1200);
    const std::array<zdxFileToLoad, 3> chosen = {File(" /a ", " one.bin"),
                                                 File(longFolder, "two.txt"), File("/c", "12345")};
    const zdxSecondComparison run = ChooseSecondComparison(chosen, false, kKinds);
    EXPECT_EQ(run.mode, 5);
    EXPECT_EQ(run.paths[0], " /a / one.bin");
    EXPECT_EQ(run.paths[1], longFolder + "/two.txt");
    EXPECT_EQ(run.paths[2], "/c/12345");
}

} // namespace
