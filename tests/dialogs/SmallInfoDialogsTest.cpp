// The about box, the reload question, the file properties dialog and the folder
// symbols legend, each run as a person uses it: modal runs ended by clicks and keys
// within a time limit, read back from their controls.
#include "ModalDriver.h"

#include "appgui/BuiltInBitmaps.h"
#include "dialogs/AboutText.h"
#include "dialogs/CCDetectFilesOnChage.h"
#include "dialogs/FolderCompareSymbols.h"
#include "dialogs/dlgAbout.h"
#include "dialogs/zdxFilePropertiesDlg.h"
#include "support/ProgramOutput.h"
#include "support/TestCatalog.h"

#include <gtest/gtest.h>
#include <wx/collpane.h>
#include <wx/frame.h>
#include <wx/hyperlink.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/translation.h>

#include <string>
#include <vector>

namespace {

bool SamePixels(const wxBitmap& a, const wxBitmap& b)
{
    const wxImage x = a.ConvertToImage();
    const wxImage y = b.ConvertToImage();
    if (!x.IsOk() || !y.IsOk() || x.GetSize() != y.GetSize())
        return false;
    const size_t bytes = static_cast<size_t>(x.GetWidth() * x.GetHeight() * 3);
    return std::equal(x.GetData(), x.GetData() + bytes, y.GetData());
}

TEST(AboutBox, TheVersionAndBuildLinesCarryTheirValues)
{
    dlgAbout about(nullptr, "16.0.0.2", 10397, "About...");
    EXPECT_EQ(about.VersionText()->GetValue(), "Version: 16.0.0.2");
    const wxString created = about.CreatedText()->GetValue();
    ASSERT_TRUE(created.StartsWith("Created: "));
    wxString when = created.Mid(9);
    when.Replace(",", "");
    EXPECT_NE(ProgramOutput({"date", "-d", when.utf8_string(), "+%s"}), "<failed>") << when;
    ASSERT_EQ(about.GetIcons().GetIconCount(), 1u);
    EXPECT_TRUE(SamePixels(about.GetIcons().GetIconByIndex(0), dlgAbout::ProductPicture()));
    EXPECT_TRUE(dlgAbout::ProductPicture().IsOk());
}

TEST(AboutBox, ATranslationIsNeverUsedAsAFormat)
{
    EXPECT_EQ(FillPlaceholder("%s %n", "16.0.0.2"), "16.0.0.2 %n");
    EXPECT_EQ(FillPlaceholder("%d %s %x", "v"), "%d v %x");
    EXPECT_EQ(FillPlaceholder("Version", "v"), "Version");
}

// A catalogue made by msgfmt whose translation of the version line holds directives.
TEST(AboutBox, AHostileCatalogueShowsItsTextWithTheVersion)
{
    const TestCatalog catalog("msgid \"Version: %s\"\nmsgstr \"%s %n\"\n\n"
                              "msgid \"Created: %s\"\nmsgstr \"%n%n%n %s\"\n");
    ASSERT_TRUE(catalog.Installed());
    {
        dlgAbout about(nullptr, "16.0.0.2", 10397, "About...");
        EXPECT_EQ(about.VersionText()->GetValue(), "16.0.0.2 %n");
        EXPECT_TRUE(about.CreatedText()->GetValue().StartsWith("%n%n%n "));
    }
}

TEST(AboutBox, LicensedSoftwareUnfoldsGrowingTheBoxAndLinksReachTheOpener)
{
    std::vector<std::vector<std::string>> started;
    dlgAbout::SetBrowserStarter([&started](const std::vector<std::string>& argv) {
        started.push_back(argv);
        return true;
    });
    dlgAbout about(nullptr, "16.0.0.2", 10397, "About...");
    bool stayedOpen = false;
    wxSize folded, unfolded, refolded;
    const int result = RunModal(about, [&] {
        folded = about.GetSize();
        EXPECT_TRUE(about.Credits()->IsCollapsed());
        const auto toggle = [&](bool collapse) {
            about.Credits()->Collapse(collapse);
            wxCollapsiblePaneEvent changed(about.Credits(), about.Credits()->GetId(), collapse);
            about.Credits()->GetEventHandler()->ProcessEvent(changed);
        };
        toggle(false);
        unfolded = about.GetSize();
        for (const AboutLink& link : AboutLinks()) {
            auto* control = dynamic_cast<wxHyperlinkCtrl*>(about.FindWindow(link.id));
            ASSERT_NE(control, nullptr) << link.id;
            wxHyperlinkEvent click(control, link.id, control->GetURL());
            control->GetEventHandler()->ProcessEvent(click);
        }
        stayedOpen = about.IsModal();
        toggle(true);
        refolded = about.GetSize();
        PressKey(about, WXK_ESCAPE);
    });
    dlgAbout::SetBrowserStarter({});
    EXPECT_NE(result, kTimedOut);
    EXPECT_TRUE(stayedOpen);
    EXPECT_GT(unfolded.y, folded.y);
    EXPECT_EQ(refolded.y, folded.y);
    ASSERT_EQ(started.size(), AboutLinks().size());
    for (size_t i = 0; i < started.size(); ++i)
        EXPECT_EQ(started[i], (std::vector<std::string>{"xdg-open", AboutLinks()[i].address}));
}

TEST(ReloadQuestion, EachButtonEscapeAndTheCloseBoxGiveTheirAnswer)
{
    using Choice = CCDetectFilesOnChage::Choice;
    const struct
    {
        const char* name;
        std::function<void(CCDetectFilesOnChage&)> act;
        Choice choice;
        int result;
    } rows[] = {
        {"yes", [](CCDetectFilesOnChage& d) { Click(d, wxID_OK); }, Choice::Yes, wxID_OK},
        {"no", [](CCDetectFilesOnChage& d) { Click(d, wxID_NO); }, Choice::No, wxID_NO},
        {"all", [](CCDetectFilesOnChage& d) { Click(d, CCDetectFilesOnChage::kAllId); },
         Choice::All, wxID_OK},
        {"none", [](CCDetectFilesOnChage& d) { Click(d, wxID_CANCEL); }, Choice::None, wxID_CANCEL},
        {"escape", [](CCDetectFilesOnChage& d) { PressKey(d, WXK_ESCAPE); }, Choice::None,
         wxID_CANCEL},
        {"close box", [](CCDetectFilesOnChage& d) { d.Close(); }, Choice::None, wxID_CANCEL},
    };
    for (const auto& row : rows) {
        CCDetectFilesOnChage prompt(nullptr, "/tmp/a & b.txt\n\nhas been changed", 15005,
                                    "File changed, reload file?");
        EXPECT_EQ(prompt.GetMessage(), "/tmp/a & b.txt\n\nhas been changed");
        EXPECT_EQ(RunModal(prompt, [&] { row.act(prompt); }), row.result) << row.name;
        EXPECT_EQ(prompt.GetChoice(), row.choice) << row.name;
    }
}

class FileProperties : public ::testing::Test
{
protected:
    void SetUp() override
    {
        top = new wxFrame(nullptr, wxID_ANY, "top");
        wxTheApp->SetTopWindow(top);
    }
    void TearDown() override
    {
        if (top)
            top->Destroy();
        wxTheApp->ProcessIdle();
        wxTheApp->SetTopWindow(nullptr);
    }
    wxFrame* top = nullptr;
};

TEST_F(FileProperties, OneDialogServesEveryCallAndKeepsItsValuesWhenClosed)
{
    const size_t windows = wxTopLevelWindows.size();
    zdxFilePropertiesDlg* dialog = zdxFilePropertiesDlg::Instance();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->GetParent(), top);
    EXPECT_EQ(zdxFilePropertiesDlg::Instance(), dialog);
    EXPECT_EQ(wxTopLevelWindows.size(), windows + 1);
    EXPECT_EQ(dialog->GetTitle(), "sample.txt Properties");
    EXPECT_GE(dialog->GetMinSize().x, 450);
    EXPECT_GE(dialog->GetMinSize().y, 380);
    dialog->SetSize(100, 100);
    EXPECT_GE(dialog->GetSize().x, 450);
    EXPECT_GE(dialog->GetSize().y, 380);

    dialog->SetFileName("a.txt");
    dialog->SetFilePermission("-rw-r--r--");
    EXPECT_NE(RunModal(*dialog, [&] { PressKey(*dialog, WXK_ESCAPE); }), kTimedOut);
    EXPECT_EQ(RunModal(*dialog, [&] { Click(*dialog, 10396); }), wxID_CANCEL);
    EXPECT_EQ(zdxFilePropertiesDlg::Instance(), dialog);
    EXPECT_EQ(dialog->RowValue(0), "a.txt");
    EXPECT_EQ(dialog->RowValue(6), "-rw-r--r--");
}

TEST_F(FileProperties, AfterItsParentWentTheNextInstanceIsANewDialog)
{
    zdxFilePropertiesDlg* dialog = zdxFilePropertiesDlg::Instance();
    dialog->SetFileName("gone.txt");
    top->Destroy();
    top = nullptr;
    wxTheApp->ProcessIdle();
    top = new wxFrame(nullptr, wxID_ANY, "second top");
    wxTheApp->SetTopWindow(top);
    zdxFilePropertiesDlg* again = zdxFilePropertiesDlg::Instance();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->GetParent(), top);
    EXPECT_EQ(again->RowValue(0), "");
}

TEST(FolderSymbols, LabelsKeepTheirBlanksAndIconsAreTheirPictures)
{
    FolderCompareSymbols symbols(nullptr, wxID_ANY, "Symbols");
    struct Row
    {
        int id;
        const char* label;
        size_t blanks;
    } const rows[] = {
        {10405, "File has same time but content is different", 9},
        {10110, "Root folder", 21},
        {10113, "Folder is different", 44},
    };
    for (const Row& row : rows) {
        auto* text = dynamic_cast<wxStaticText*>(symbols.FindWindow(row.id));
        ASSERT_NE(text, nullptr) << row.label;
        EXPECT_EQ(text->GetLabel(), wxString(row.label) + wxString(' ', row.blanks));
    }
    std::vector<wxStaticBitmap*> icons;
    std::function<void(wxWindow*)> collect = [&](wxWindow* window) {
        for (wxWindow* child : window->GetChildren()) {
            if (auto* icon = dynamic_cast<wxStaticBitmap*>(child))
                icons.push_back(icon);
            collect(child);
        }
    };
    collect(&symbols);
    const auto& table = FolderCompareSymbols::Symbols();
    ASSERT_EQ(icons.size(), table.size());
    for (size_t i = 0; i < icons.size(); ++i)
        EXPECT_TRUE(SamePixels(icons[i]->GetBitmap(), GetBitmapFromName(table[i].image)))
            << table[i].image;

    bool returnKept = false;
    const int result = RunModal(symbols, [&] {
        PressKey(symbols, WXK_RETURN);
        returnKept = symbols.IsModal();
        PressKey(symbols, WXK_ESCAPE);
    });
    EXPECT_TRUE(returnKept);
    EXPECT_NE(result, kTimedOut);
}

} // namespace
