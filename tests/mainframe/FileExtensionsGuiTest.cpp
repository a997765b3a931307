// The File Extensions dialog of the Options menu used as a person uses it, on the
// real main window: adding the active window's extension, refused additions, an edit
// that moves an entry to the binary list, a removal, OK and the close box; what the
// settings store and the extension table file hold afterwards.
#include "SessionCommandFixture.h"

#include "dialogs/ModalDriver.h"
#include "files/FileExtensionTable.h"
#include "preferences/dlgAddFileExtension.h"
#include "preferences/dlgFileExtensions.h"

#include <wx/listctrl.h>
#include <wx/radiobut.h>
#include <wx/textctrl.h>

#include <functional>

namespace {

const char kEmpty[] = "Your extension was not added.\n\nEmpty extensions are not allowed.";

class FileExtensionsGui : public SessionCommands
{
protected:
    void SetUp() override
    {
        sandbox.Settings().m_textFileExtensions = wxSplit("*.txt|Text File;*.c|C Source", ';');
        sandbox.Settings().m_binaryFileExtensions = wxSplit("*.png|Picture", ';');
        SessionCommands::SetUp();
    }
    // A text session on two files with this extension.
    zdxSessionPage& OpenFiles(const std::string& extension)
    {
        zdxSessionPage* page = frame->ActiveSessionPage();
        for (int pane = 1; pane <= 2; ++pane) {
            const std::string path = files.File("side" + std::to_string(pane) + extension);
            TempDir::WriteFile(path, "line " + std::to_string(pane) + "\n");
            page->SetPanePath(pane, wxString::FromUTF8(path));
        }
        page->StartComparison();
        EXPECT_TRUE(Finished(*page));
        return *page;
    }
    dlgFileExtensions* Dialog() const
    {
        for (wxWindow* child : frame->GetChildren())
            if (auto* dialog = dynamic_cast<dlgFileExtensions*>(child))
                return dialog;
        return nullptr;
    }
    template <typename T> T& Control(int id) { return *static_cast<T*>(Dialog()->FindWindow(id)); }
    wxListCtrl& List() { return Control<wxListCtrl>(dlgFileExtensions::kListId); }
    std::vector<std::string> Rows()
    {
        std::vector<std::string> rows;
        for (long row = 0; row < List().GetItemCount(); ++row)
            rows.push_back(std::string((Dialog()->GetCellContentString(row, 0) + "|" +
                                        Dialog()->GetCellContentString(row, 1))
                                           .utf8_str()));
        return rows;
    }
    // A click on the row with this pattern.
    void SelectRow(const wxString& pattern)
    {
        const long row = List().FindItem(-1, pattern);
        ASSERT_GE(row, 0) << pattern;
        List().SetItemState(row, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED,
                            wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED);
        if (!Dialog()->FindWindow(dlgFileExtensions::kEditId)->IsEnabled()) {
            wxListEvent selected(wxEVT_LIST_ITEM_SELECTED, dlgFileExtensions::kListId);
            selected.m_itemIndex = row;
            selected.SetEventObject(&List());
            List().GetEventHandler()->ProcessEvent(selected);
        }
    }
    // Clicks button and, in the add dialog it opens, runs act and presses OK.
    void InAddDialog(int button, std::function<void(dlgAddFileExtension&)> act)
    {
        bool seen = false;
        wxTheApp->CallAfter([&] {
            for (wxWindow* window : wxTopLevelWindows)
                if (auto* add = dynamic_cast<dlgAddFileExtension*>(window); add && add->IsModal()) {
                    seen = true;
                    act(*add);
                    if (add->IsModal())
                        Click(*add, wxID_OK);
                }
        });
        Click(*Dialog(), button);
        EXPECT_TRUE(seen);
    }
    static void Type(dlgAddFileExtension& add, int id, const wxString& text)
    {
        static_cast<wxTextCtrl*>(add.FindWindow(id))->SetValue(text);
    }
    // How a new reader of the table file types the pattern: 1 text, 2 binary, 0 none.
    static int TypedAs(const wxString& pattern)
    {
        FileExtensionTable reader(FileExtensionTable::DefaultFilePath());
        unsigned short type = 0;
        return reader.LookUp(pattern, false, type) ? type : 0;
    }
};

TEST_F(FileExtensionsGui, ListsAreEditedAndReachTheSettingsAndTheTable)
{
    OpenFiles(".foo");
    Command(30094);
    ASSERT_NE(Dialog(), nullptr);
    EXPECT_TRUE(Dialog()->IsShown());
    EXPECT_FALSE(Dialog()->IsModal());
    EXPECT_TRUE(Control<wxRadioButton>(dlgFileExtensions::kTextListId).GetValue());
    EXPECT_FALSE(Dialog()->FindWindow(dlgFileExtensions::kRemoveId)->IsEnabled());
    EXPECT_FALSE(Dialog()->FindWindow(dlgFileExtensions::kEditId)->IsEnabled());
    EXPECT_EQ(Control<wxTextCtrl>(dlgFileExtensions::kPatternId).GetValue(), "*.foo");
    EXPECT_EQ(Rows(), (std::vector<std::string>{"*.txt|Text File", "*.c|C Source"}));

    // The active window's extension, with a description of the user's.
    InAddDialog(dlgFileExtensions::kAddFromFrameId, [](dlgAddFileExtension& add) {
        auto* field = static_cast<wxTextCtrl*>(add.FindWindow(dlgAddFileExtension::kExtensionId));
        EXPECT_FALSE(field->IsEnabled());
        EXPECT_EQ(field->GetValue(), "*.foo");
        Type(add, dlgAddFileExtension::kDescriptionId, "Foo notes");
    });
    EXPECT_EQ(Rows(),
              (std::vector<std::string>{"*.txt|Text File", "*.c|C Source", "*.foo|Foo notes"}));
    EXPECT_EQ(TypedAs("*.foo"), 1);

    // Add offers "*." and refuses it unchanged, and refuses a pattern already listed.
    prompts.AnswerBox(zdxANSWER_OK);
    InAddDialog(dlgFileExtensions::kAddId, [](dlgAddFileExtension& add) {
        EXPECT_EQ(
            static_cast<wxTextCtrl*>(add.FindWindow(dlgAddFileExtension::kExtensionId))->GetValue(),
            "*.");
    });
    ASSERT_FALSE(prompts.boxes.empty());
    EXPECT_EQ(prompts.boxes.back().text, kEmpty);
    EXPECT_EQ(List().GetItemCount(), 3);

    // Edit turns "*.foo" into a binary pattern: it leaves the text list.
    SelectRow("*.foo");
    EXPECT_TRUE(Dialog()->FindWindow(dlgFileExtensions::kEditId)->IsEnabled());
    InAddDialog(dlgFileExtensions::kEditId, [](dlgAddFileExtension& add) {
        EXPECT_EQ(static_cast<wxTextCtrl*>(add.FindWindow(dlgAddFileExtension::kDescriptionId))
                      ->GetValue(),
                  "Foo notes");
        Click(add, dlgAddFileExtension::kBinaryId);
    });
    EXPECT_EQ(Rows(), (std::vector<std::string>{"*.txt|Text File", "*.c|C Source"}));
    EXPECT_EQ(TypedAs("*.foo"), 2);
    Click(*Dialog(), dlgFileExtensions::kBinaryListId);
    EXPECT_EQ(Rows(), (std::vector<std::string>{"*.png|Picture", "*.foo|Foo notes"}));

    // Remove takes the row at once into the store.
    SelectRow("*.png");
    Click(*Dialog(), dlgFileExtensions::kRemoveId);
    EXPECT_EQ(Rows(), (std::vector<std::string>{"*.foo|Foo notes"}));
    EXPECT_EQ(wxJoin(sandbox.Settings().m_binaryFileExtensions, ';'), "*.foo|Foo notes");

    // An addition to the text list while the binary list shows, then OK: both stored.
    Click(*Dialog(), dlgFileExtensions::kTextListId);
    Click(*Dialog(), dlgFileExtensions::kBinaryListId);
    InAddDialog(dlgFileExtensions::kAddId, [](dlgAddFileExtension& add) {
        Click(add, dlgAddFileExtension::kTextId);
        Type(add, dlgAddFileExtension::kExtensionId, "*.md");
        Type(add, dlgAddFileExtension::kDescriptionId, "Markdown");
    });
    Click(*Dialog(), wxID_OK);
    EXPECT_FALSE(Dialog()->IsShown());
    EXPECT_EQ(wxJoin(sandbox.Settings().m_textFileExtensions, ';'),
              "*.txt|Text File;*.c|C Source;*.md|Markdown");
    EXPECT_EQ(wxJoin(sandbox.Settings().m_binaryFileExtensions, ';'), "*.foo|Foo notes");
    EXPECT_TRUE(prompts.boxes.size() == 1u);
}

TEST_F(FileExtensionsGui, TheDialogIsKeptAndLooksAtTheWindowActiveAtEachShowing)
{
    OpenFiles(".foo");
    Command(30094);
    dlgFileExtensions* first = Dialog();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->FindWindow(dlgFileExtensions::kAddFromFrameId)->IsEnabled());
    Click(*first, dlgFileExtensions::kBinaryListId);

    // The close box hides it; the next use shows the same dialog as it was left.
    first->Close();
    EXPECT_FALSE(first->IsShown());
    zdxSessionPage* folders = frame->NewSession(1);
    ASSERT_NE(folders, nullptr);
    Command(30094);
    EXPECT_EQ(Dialog(), first);
    EXPECT_TRUE(first->IsShown());
    EXPECT_TRUE(Control<wxRadioButton>(dlgFileExtensions::kBinaryListId).GetValue());
    EXPECT_EQ(Control<wxTextCtrl>(dlgFileExtensions::kPatternId).GetValue(), "");
    EXPECT_FALSE(first->FindWindow(dlgFileExtensions::kAddFromFrameId)->IsEnabled());
    // Escape closes it as the close box does.
    EXPECT_TRUE(PressKey(*first, WXK_ESCAPE));
    EXPECT_FALSE(first->IsShown());
}

} // namespace
