// Word, RTF and PDF documents as the sides of a text comparison, as a person opens them:
// the built program started on two versions of one document. The panes show the
// documents' text as the packaged converters read it (the lines tesseract reads off the
// screen, the status bar's block count as GNU diff counts the converters' own texts),
// and the documents are never written: a save of a merge into one is refused with the
// reason and leaves the file as it was. A refresh after one document went keeps the
// other's text. A file that is no such document is named with the reason.
#include "endtoend/GnuDiff.h"
#include "journeys/ScreenReading.h"
#include "journeys/ScreenText.h"
#include "support/DesktopProgram.h"
#include "support/ProgramOutput.h"
#include "support/ReadingWaits.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <string>
#include <vector>

namespace {

// The second pane's rows (the first's start at kFirstDocumentPaneX) and the status
// bar's summary with the result word after it on the 1400 by 900 screen.
constexpr int kDocumentPaneX = 720, kDocumentPaneY = 250, kDocumentPaneWidth = 455,
              kDocumentPaneHeight = 130;
constexpr int kFirstDocumentPaneX = 255;
constexpr int kDocumentStatusX = 680, kDocumentStatusY = 798, kDocumentStatusWidth = 560,
              kDocumentStatusHeight = 22;

struct DocumentCase
{
    const char* name;
    const char* extension;
    // The converter run by hand on a document, its text on standard output.
    std::vector<std::string> (*byHand)(const std::string& document);
};

const DocumentCase kDocumentCases[] = {
    {"Pdf", ".pdf",
     [](const std::string& d) {
         return std::vector<std::string>{"pdftotext", "-enc", "UTF-8", "-nopgbrk", d, "-"};
     }},
    {"Docx", ".docx",
     [](const std::string& d) {
         return std::vector<std::string>{"docx2txt", d, "-"};
     }},
    {"Rtf", ".rtf",
     [](const std::string& d) {
         return std::vector<std::string>{"catdoc", "-d", "utf-8", "-w", d};
     }},
};

std::string DocumentLine(std::string text)
{
    for (char& c : text)
        c = c == '\n' ? ' ' : c;
    return text;
}

// The text of the box the program shows over its window, its first line just below
// the window manager's title.
// Waits until the status bar's summary or result field holds part: the comparison's end.
bool WaitForDocumentStatus(DesktopProgram& desktop, const std::string& part)
{
    std::string status;
    return WaitUntilReads(
        [&] {
            return ScreenText(desktop, kDocumentStatusX, kDocumentStatusY, kDocumentStatusWidth,
                              kDocumentStatusHeight);
        },
        part, status, std::chrono::seconds(40));
}

std::string BoxText(DesktopProgram& desktop)
{
    constexpr int kAbove = 30;
    const DesktopProgram::Geometry box = desktop.ActiveGeometry();
    return ScreenText(
        ReadScreenWords(desktop, box.x, box.y - kAbove, box.width, box.height + kAbove, true));
}

class DocumentSide : public ::testing::TestWithParam<DocumentCase>
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(desktop.Ready());
        // The merge key takes the block the comparison opens at.
        desktop.PresetSettings(DesktopProgram::kOpenAtFirstDifference);
    }

    // A copy of a committed version in the run's home.
    std::string Version(const std::string& version)
    {
        const std::string name = std::string("minutes-") + version + GetParam().extension;
        const std::string path = desktop.Home() + "/" + name;
        TempDir::WriteFile(
            path, TempDir::ReadFile(std::string(ZD_SOURCE_DIR) + "/tests/data/documents/" + name));
        return path;
    }

    std::string ByHand(const std::string& document, const std::string& name)
    {
        const std::string text = ProgramOutput(GetParam().byHand(document));
        const std::string path = desktop.Home() + "/" + name;
        TempDir::WriteFile(path, text);
        return path;
    }

    DesktopProgram desktop;
};

TEST_P(DocumentSide, TheDocumentsAreComparedAsTheirTextAndNeverWritten)
{
    const std::string older = Version("old");
    const std::string newer = Version("new");
    const std::string olderBytes = TempDir::ReadFile(older);
    const std::vector<DiffHunk> hunks =
        GnuDiffHunks(ByHand(older, "old.txt"), ByHand(newer, "new.txt"));
    ASSERT_EQ(2u, hunks.size());

    ASSERT_TRUE(desktop.Start({older, newer})) << desktop.Output();
    WaitForDocumentStatus(desktop, std::to_string(hunks.size()) + " Block(s) diff");
    std::string shown;
    WaitUntilReads(
        [&] {
            return DocumentLine(ScreenText(desktop, kDocumentPaneX, kDocumentPaneY,
                                           kDocumentPaneWidth, kDocumentPaneHeight));
        },
        "Next meeting: the second Tuesday of March.", shown);
    // The rows of the blocks are marked in colour, which tesseract reads less well.
    EXPECT_NE(shown.find("Dmitri"), std::string::npos) << shown;
    EXPECT_NE(shown.find("The compost bins stay where they are."), std::string::npos) << shown;
    EXPECT_NE(shown.find("Next meeting: the second Tuesday of March."), std::string::npos) << shown;
    const std::string status = ScreenText(desktop, kDocumentStatusX, kDocumentStatusY,
                                          kDocumentStatusWidth, kDocumentStatusHeight);
    EXPECT_NE(status.find(std::to_string(hunks.size()) + " Block(s) diff"), std::string::npos)
        << status;

    // The second's block merged into the first, then Ctrl+S: refused, the reason said.
    desktop.Keys({"alt+Left"});
    ASSERT_TRUE(desktop.WaitForFocusedWindows(2)) << "no merge question";
    desktop.Keys({"alt+y"});
    ASSERT_TRUE(desktop.WaitForFocusedWindows(1)) << "the question stays open";
    desktop.Keys({"ctrl+s"});
    ASSERT_TRUE(desktop.WaitForFocusedWindows(2)) << "nothing was said";
    std::string said;
    WaitUntilReads([&] { return BoxText(desktop); }, "cannot be written back into the document",
                   said);
    EXPECT_NE(said.find("cannot be written back into the document"), std::string::npos) << said;
    desktop.Keys({"Return"});
    ASSERT_TRUE(desktop.WaitForWindowCount(1))
        << "a save dialog follows: " << desktop.ActiveTitle();
    EXPECT_EQ(olderBytes, TempDir::ReadFile(older));
    EXPECT_EQ((std::set<std::string>{"minutes-new" + std::string(GetParam().extension),
                                     "minutes-old" + std::string(GetParam().extension), "new.txt",
                                     "old.txt"}),
              [this] {
                  std::set<std::string> files;
                  for (const std::string& name : TempDir::Names(desktop.Home()))
                      if (name.find("minutes") == 0 || name.find(".txt") != std::string::npos)
                          files.insert(name);
                  return files;
              }());
}

// A refresh after one document went: the box names it, and the other keeps its text in
// its pane, as a plain file does; the status bar no longer tells the old result.
TEST_P(DocumentSide, ARefreshWithoutOneDocumentKeepsTheOthersText)
{
    const std::string older = Version("old");
    const std::string newer = Version("new");
    ASSERT_TRUE(desktop.Start({older, newer})) << desktop.Output();
    ASSERT_TRUE(WaitForDocumentStatus(desktop, "Block(s) diff"));
    ASSERT_EQ(0, std::rename(newer.c_str(), (newer + ".moved").c_str()));
    desktop.Keys({"ctrl+r"}); // View > Refresh
    ASSERT_TRUE(desktop.WaitForWindowCount(2)) << "the gone document is not named";
    ASSERT_TRUE(desktop.WaitForDialog("ZandolinX Error!")) << desktop.ActiveTitle();
    std::string said;
    WaitUntilReads([&] { return BoxText(desktop); }, "Cannot open file", said);
    EXPECT_NE(BoxText(desktop).find("Cannot open file"), std::string::npos) << BoxText(desktop);
    desktop.Keys({"Return"});
    ASSERT_TRUE(desktop.WaitForWindowCount(1));
    WaitForDocumentStatus(desktop, "Nothing");
    const std::string shown = DocumentLine(ScreenText(desktop, kFirstDocumentPaneX, kDocumentPaneY,
                                                      kDocumentPaneWidth, kDocumentPaneHeight));
    EXPECT_NE(shown.find("The compost bins stay where they are."), std::string::npos) << shown;
    const std::string status = ScreenText(desktop, kDocumentStatusX, kDocumentStatusY,
                                          kDocumentStatusWidth, kDocumentStatusHeight);
    EXPECT_EQ(status.find("Block(s) diff"), std::string::npos) << status;
    EXPECT_NE(status.find("Nothing"), std::string::npos) << status;
}

INSTANTIATE_TEST_SUITE_P(Kinds, DocumentSide, ::testing::ValuesIn(kDocumentCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A file named as a PDF that holds no PDF is named with the reason, and nothing of it
// is shown as text.
TEST(DocumentSideRefusal, AFileThatIsNoDocumentIsNamedWithTheReason)
{
    DesktopProgram desktop;
    ASSERT_TRUE(desktop.Ready());
    const std::string fake = desktop.Home() + "/scan.pdf";
    const std::string other = desktop.Home() + "/other.pdf";
    TempDir::WriteFile(fake, "these are no PDF bytes\n");
    TempDir::WriteFile(other, TempDir::ReadFile(std::string(ZD_SOURCE_DIR) +
                                                "/tests/data/documents/minutes-old.pdf"));
    ASSERT_TRUE(desktop.StartShowing(2, {fake, other})) << desktop.Output();
    ASSERT_TRUE(desktop.WaitForFocusedWindows(2));
    std::string said;
    WaitUntilReads([&] { return BoxText(desktop); }, "It is not a PDF document.", said);
    EXPECT_NE(said.find("scan.pdf cannot be shown as text"), std::string::npos) << said;
    EXPECT_NE(said.find("It is not a PDF document."), std::string::npos) << said;
    desktop.Keys({"Return"});
    ASSERT_TRUE(desktop.WaitForWindowCount(1));
    // Nothing of it is to show: the program is let end what it does.
    ASSERT_TRUE(desktop.WaitSettled());
    const std::string shown = DocumentLine(ScreenText(desktop, kDocumentPaneX, kDocumentPaneY,
                                                      kDocumentPaneWidth, kDocumentPaneHeight));
    EXPECT_EQ(shown.find("garden committee"), std::string::npos) << shown;
}

} // namespace
