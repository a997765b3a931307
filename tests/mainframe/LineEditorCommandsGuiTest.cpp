// The main window's Cut, Copy and Paste while the in-place line editor of a pane has
// the keyboard focus: they act on the editor's line, through the system clipboard,
// and leave the panes' lines alone until the editor writes its line.
#include "MainFrameFixture.h"

#include "mainframe/zdxSessionPage.h"
#include "support/TempDir.h"
#include "textview/CInPlaceEdit.h"
#include "textview/CListCtrlText3Ex.h"

#include <wx/clipbrd.h>

#include <chrono>
#include <thread>

namespace {

class LineEditorCommands : public MainFrame
{
protected:
    TempDir files;
};

TEST_F(LineEditorCommands, CutCopyAndPasteActOnTheOpenLineEditor)
{
    const std::string first = files.File("first.txt");
    const std::string second = files.File("second.txt");
    TempDir::WriteFile(first, "alpha\nbeta\n");
    TempDir::WriteFile(second, "alpha\nBETA\n");
    zdxSessionPage* page = Compared(first, second);
    ASSERT_NE(page, nullptr);
    frame->Show();
    frame->Raise();
    CListCtrlText3Ex& view = *page->PaneView(1);
    CInPlaceEdit* editor = view.OpenEditor(1);
    ASSERT_NE(editor, nullptr);
    for (int pass = 0; pass < 20 && wxWindow::FindFocus() != editor; ++pass) {
        wxYield();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    if (wxWindow::FindFocus() != editor)
        GTEST_SKIP() << "the display gives no keyboard focus";

    editor->SetSel(0, 2);
    Command(30024);
    EXPECT_EQ(ClipboardText(), "be");
    editor->SetSel(4, 4);
    Command(30026);
    EXPECT_EQ(editor->GetValue(), "betabe");
    editor->SetSel(0, 4);
    Command(30023);
    EXPECT_EQ(editor->GetValue(), "be");
    EXPECT_EQ(ClipboardText(), "beta");
    EXPECT_FALSE(editor->IsClosed());
    EXPECT_FALSE(Enabled(30007)); // nothing written to the panes yet
}

} // namespace
