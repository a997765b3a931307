// A line of a real file edited in place (double click, type, Enter) in each form the
// file can take on disk: the pane shows the new line, Save writes exactly the file
// with that line changed in the file's own encoding and line ends, undo takes it back;
// closing with the edit unsaved asks first, and Cancel keeps the window, the edit and
// the file as they were.
#include "EndToEndFixture.h"
#include "FileVariants.h"
#include "GnuDiff.h"

#include <wx/aui/auibook.h>

namespace {

// Characters the panes also use as markers (middle dot, plus-minus, pilcrow,
// currency sign), and letters beyond ASCII that Windows-1252 holds.
const char kEditTyped[] =
    "  * D\xC3\xA9j\xC3\xA0 vu: \xC2\xB7 \xC2\xB1 \xC2\xB6 \xC2\xA4 J\xC3\xB6rg";
// The 0-based line of the first file the test edits: a line both files share.
constexpr int kEditInPlaceLine = 20;

class EditInPlace : public EndToEnd, public ::testing::WithParamInterface<FileVariant>
{
protected:
    void SetUp() override
    {
        EndToEnd::SetUp();
        firstText = WithLineEnds(GetParam(), Fixture("changelog-old.txt"));
        secondText = WithLineEnds(GetParam(), Fixture("changelog-new.txt"));
        firstBytes = EncodeLines(GetParam(), firstText);
        first = Put("first.txt", firstBytes);
        second = Put("second.txt", EncodeLines(GetParam(), secondText));
    }
    // The first file's text with its line (0-based) replaced by text.
    std::string FirstWithLine(int line, const std::string& text) const
    {
        std::vector<std::string> lines = SplitLines(firstText);
        const std::string& old = lines[line];
        const size_t end = old.find_first_of("\r\n");
        lines[line] = text + (end == std::string::npos ? "" : old.substr(end));
        std::string out;
        for (const std::string& each : lines)
            out += each;
        return out;
    }

    std::string firstText, secondText, firstBytes, first, second;
};

TEST_P(EditInPlace, AnEditedLineIsShownAndSavedInTheFilesOwnForm)
{
    zdxSessionPage& page = Compared({first, second});
    const int row = RowOfLine(page, kEditInPlaceLine + 1);
    ASSERT_GE(row, 0);
    EditRow(page, row, kEditTyped);
    const std::string expected = FirstWithLine(kEditInPlaceLine, kEditTyped);
    EXPECT_EQ(PaneText(page, 1), expected);
    ASSERT_TRUE(Save(page));
    EXPECT_EQ(TempDir::ReadFile(first), EncodeLines(GetParam(), expected));
}

TEST_P(EditInPlace, UndoTakesTheEditBack)
{
    zdxSessionPage& page = Compared({first, second});
    const wxString status = Status();
    EditRow(page, RowOfLine(page, kEditInPlaceLine + 1), kEditTyped);
    ASSERT_NE(PaneText(page, 1), firstText);
    ASSERT_TRUE(Run(page, kUndo));
    EXPECT_EQ(PaneText(page, 1), firstText);
    EXPECT_EQ(Status(), status);
    EXPECT_FALSE(Enabled(kSave));
    EXPECT_EQ(TempDir::ReadFile(first), firstBytes);
}

TEST_P(EditInPlace, ClosingWithTheEditUnsavedAsksAndCancelKeepsEverything)
{
    zdxSessionPage& page = Compared({first, second});
    EditRow(page, RowOfLine(page, kEditInPlaceLine + 1), kEditTyped);
    const std::string edited = PaneText(page, 1);
    auto* notebook = dynamic_cast<wxAuiNotebook*>(page.GetParent());
    ASSERT_NE(notebook, nullptr);
    wxAuiNotebookEvent close(wxEVT_AUINOTEBOOK_PAGE_CLOSE, notebook->GetId());
    close.SetEventObject(notebook);
    close.SetSelection(notebook->GetPageIndex(&page));
    prompts.AnswerBox(zdxANSWER_CANCEL);
    notebook->ProcessWindowEvent(close);
    EXPECT_FALSE(close.IsAllowed());
    EXPECT_EQ(prompts.boxes.size(), 1u);
    ASSERT_EQ(frame->ActiveSessionPage(), &page);
    EXPECT_EQ(PaneText(page, 1), edited);
    EXPECT_TRUE(Enabled(kSave));
    EXPECT_EQ(TempDir::ReadFile(first), firstBytes);

    // Leaving the program asks the same way and stays.
    prompts.AnswerBox(zdxANSWER_CANCEL);
    EXPECT_FALSE(frame->Close(false));
    EXPECT_EQ(prompts.boxes.size(), 2u);
    EXPECT_EQ(PaneText(page, 1), edited);
    EXPECT_EQ(TempDir::ReadFile(first), firstBytes);
}

INSTANTIATE_TEST_SUITE_P(Variants, EditInPlace, ::testing::ValuesIn(kFileVariants),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
