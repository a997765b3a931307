// The information page of a product that is not installed, as the dialog shows it.
#include "MainFrameFixture.h"

#include "mainframe/CZD_TLNotInstalledDlg.h"
#include "support/TempDir.h"

#include <wx/filename.h>
#include <wx/html/htmlwin.h>

namespace {

using InformationPage = MainFrame;

TEST_F(InformationPage, ShowsThePageOfTheProductInTheHtmlDialog)
{
    orvHtmlMessageDialog::SetWebViewAllowed(false);
    TempDir language;
    wxFileName::Mkdir(language.File("ipm_TL"), 0700);
    TempDir::WriteFile(language.File("ipm_TL/ipm_TL.html"),
                       "<html><body><p>Find duplicate files quickly.</p></body></html>");
    CZD_TLNotInstalledDlg dialog(1, frame, wxString::FromUTF8(language.Path()));
    EXPECT_EQ(dialog.GetTitle(), "Tavoline is not installed");
    EXPECT_EQ(dialog.PageFile(), language.File("ipm_TL/ipm_TL.html"));
    ASSERT_NE(dialog.GetHtmlView(), nullptr);
    EXPECT_NE(dialog.GetHtmlView()->ToText().Find("Find duplicate files quickly."), wxNOT_FOUND);

    // A missing page leaves the view empty; the dialog still opens with its title.
    CZD_TLNotInstalledDlg missing(0, frame, wxString::FromUTF8(language.Path()));
    EXPECT_EQ(missing.GetTitle(), "Morbeck is not installed");
    ASSERT_NE(missing.GetHtmlView(), nullptr);
    EXPECT_TRUE(missing.GetHtmlView()->ToText().Trim().empty());
    orvHtmlMessageDialog::SetWebViewAllowed(true);
}

// The pages installed with the program: each product's page opens under its title and
// says what the product does.
TEST_F(InformationPage, EveryProductHasItsInstalledPage)
{
    orvHtmlMessageDialog::SetWebViewAllowed(false);
    const struct
    {
        int kind;
        const char* title;
        const char* file;
        const char* heading;
    } pages[] = {
        {0, "Morbeck is not installed", "ipm_MR/ipm_MR.html", "secure-delete tool"},
        {1, "Tavoline is not installed", "ipm_TL/ipm_TL.html", "file finder"},
        {2, "Pellmark is not installed", "ipm_XE/ipm_XE.html", "text editor"},
    };
    for (const auto& page : pages) {
        CZD_TLNotInstalledDlg dialog(page.kind, frame, ZD_PAGES_DIR);
        EXPECT_EQ(dialog.GetTitle(), page.title);
        EXPECT_EQ(dialog.PageFile(), wxString(ZD_PAGES_DIR) + "/" + page.file);
        ASSERT_NE(dialog.GetHtmlView(), nullptr);
        EXPECT_NE(dialog.GetHtmlView()->ToText().Find(wxString("The ") + page.heading +
                                                      " is not installed"),
                  wxNOT_FOUND)
            << page.file;
    }
    orvHtmlMessageDialog::SetWebViewAllowed(true);
}

} // namespace
