/*
 * Checks the dialogs by building events by hand, giving them to ProcessEvent and looking at what
 * the handlers recorded. OrvDialogTest collects button ids and close requests in its own members.
 * HtmlDialogTest swaps the static browser launcher for one that stores addresses, so no real
 * browser starts, and puts a working launcher back afterwards. The plain HTML view and the web
 * view get the same list of links and must agree on which ones reach the launcher.
 */
#include "common/WebPages.h"
#include "common/orvDialog.h"
#include "common/orvHtmlMessageDialog.h"
#include "common/orvImageList.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/html/htmlwin.h>
#include <wx/textctrl.h>
#include <wx/utils.h>
#include <wx/webview.h>

#include <functional>
#include <memory>

namespace {

// Destroy() puts a top-level window on wxWidgets' pending-delete list, so events still queued for
// it can be handled before it goes.
struct DialogCloser
{
    void operator()(wxWindow* window) const { window->Destroy(); }
};

class OrvDialogTest : public ::testing::Test
{
protected:
    OrvDialogTest() : dialog(new orvDialog(nullptr, wxID_ANY, "Test"))
    {
        text = new wxTextCtrl(dialog.get(), wxID_ANY);
        // Bound handlers run before the class's event table, and this one does not skip, so
        // wxDialog's own OK and Cancel handling does not follow.
        dialog->Bind(wxEVT_BUTTON, [this](wxCommandEvent& e) { pressed.push_back(e.GetId()); });
        dialog->Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent& e) {
            ++closeRequests;
            // The veto keeps the dialog alive, so a test can go on sending events to the same
            // object.
            e.Veto();
        });
    }

    // Sends a key through the char hook; true when the dialog passed it on.
    bool Key(int code, bool shift = false, bool control = false)
    {
        // A handler that consumes the key leaves the skip flag clear and one that calls Skip()
        // sets it, so the flag read after dispatch tells the two apart. The key names the text
        // control as its source but goes straight to the dialog.
        wxKeyEvent event(wxEVT_CHAR_HOOK);
        event.m_keyCode = code;
        event.m_shiftDown = shift;
        event.m_controlDown = control;
        event.SetEventObject(text);
        dialog->GetEventHandler()->ProcessEvent(event);
        return event.GetSkipped();
    }

    std::unique_ptr<orvDialog, DialogCloser> dialog;
    wxTextCtrl* text;
    std::vector<int> pressed;
    int closeRequests = 0;
};

TEST_F(OrvDialogTest, ReturnPressesTheAffirmativeButtonOnlyWithoutModifiers)
{
    new wxButton(dialog.get(), wxID_OK, "OK");
    EXPECT_TRUE(Key(WXK_RETURN, true));
    EXPECT_TRUE(Key(WXK_RETURN, false, true));
    // Checked before the plain Return, so that a press caused by Shift or Ctrl cannot pass for the
    // one expected below.
    EXPECT_TRUE(pressed.empty());
    EXPECT_FALSE(Key(WXK_RETURN));
    EXPECT_EQ(pressed, std::vector<int>{wxID_OK});
}

TEST_F(OrvDialogTest, ReturnWithoutAffirmativeButtonIsPassedOn)
{
    EXPECT_TRUE(Key(WXK_RETURN));
    EXPECT_TRUE(pressed.empty());
}

// The same key takes two paths. With no Cancel button it raises closeRequests to 1; once the
// button exists it presses that instead and the count stays at 1.
TEST_F(OrvDialogTest, EscapePressesCancelOrAsksToClose)
{
    EXPECT_FALSE(Key(WXK_ESCAPE));
    EXPECT_EQ(closeRequests, 1);
    new wxButton(dialog.get(), wxID_CANCEL, "Cancel");
    EXPECT_FALSE(Key(WXK_ESCAPE));
    EXPECT_EQ(pressed, std::vector<int>{wxID_CANCEL});
    EXPECT_EQ(closeRequests, 1);
}

TEST_F(OrvDialogTest, EscapeWithNoEscapeIdReachesTheControl)
{
    new wxButton(dialog.get(), wxID_CANCEL, "Cancel");
    dialog->SetEscapeId(wxID_NONE);
    EXPECT_TRUE(Key(WXK_ESCAPE));
    EXPECT_TRUE(pressed.empty());
    EXPECT_EQ(closeRequests, 0);
}

TEST_F(OrvDialogTest, CloseCommandFollowsTheEscapeRules)
{
    wxCommandEvent close(wxEVT_MENU, wxID_CLOSE);
    dialog->GetEventHandler()->ProcessEvent(close);
    EXPECT_EQ(closeRequests, 1);
    dialog->SetEscapeId(wxID_NONE);
    // The count staying at 1 shows that wxID_NONE blocks the close command as well as the key.
    dialog->GetEventHandler()->ProcessEvent(close);
    EXPECT_EQ(closeRequests, 1);
}

// The common size is the largest width by the largest height, max(80, 100) by max(20, 24), so 100
// by 24. Each button keeps its own x, while y comes from button 101, which moves the second from
// 70 to 40. Id 999 belongs to no button and must be passed over.
TEST_F(OrvDialogTest, AutoSizeButtonsGivesOneSizeAndTheReferenceRow)
{
    auto* first = new wxButton(dialog.get(), 101, "A", wxPoint(10, 40), wxSize(80, 20));
    auto* second = new wxButton(dialog.get(), 102, "B", wxPoint(120, 70), wxSize(100, 24));
    first->SetSize(10, 40, 80, 20);
    second->SetSize(120, 70, 100, 24);
    dialog->m_autoSizeButtonIds = {101, 102, 999};
    dialog->m_referenceButtonId = 101;
    dialog->AutoSizeButtons();
    EXPECT_EQ(first->GetRect(), wxRect(10, 40, 100, 24));
    EXPECT_EQ(second->GetRect(), wxRect(120, 40, 100, 24));
    EXPECT_EQ(first->GetMinSize(), wxSize(80, 20));
    EXPECT_EQ(second->GetMinSize(), wxSize(100, 24));
}

TEST(OrvDialogClassTest, BothDialogsCanBeCreatedByName)
{
    for (const char* name : {"orvDialog", "orvHtmlMessageDialog"}) {
        wxObject* object = wxCreateDynamicObject(name);
        ASSERT_NE(object, nullptr) << name;
        EXPECT_TRUE(object->IsKindOf(wxCLASSINFO(wxDialog)));
        delete object;
    }
}

TEST(OrvImageListTest, AlphaBitmapKeepsTheAlphaChannel)
{
    wxImage image(4, 4);
    image.InitAlpha();
    // 77 is neither transparent nor opaque, so a bitmap reduced to an on-off mask could not give
    // it back.
    image.SetAlpha(1, 1, 77);
    orvImageList list(4, 4, false);
    list.Add(wxBitmap(image));
    const wxImage back = list.GetAlphaBitmap(0).ConvertToImage();
    ASSERT_TRUE(back.HasAlpha());
    EXPECT_EQ(back.GetAlpha(1, 1), 77);
}

class HtmlDialogTest : public ::testing::Test
{
protected:
    HtmlDialogTest()
    {
        // The launcher is static and captures this fixture, so the destructor has to replace it
        // before the fixture is gone.
        orvHtmlMessageDialog::SetBrowserLauncher([this](const wxString& url) {
            opened.push_back(url);
            return true;
        });
        TempDir::WriteFile(page,
                           "<html><body><a href=\"https://example.org/\">x</a></body></html>");
    }
    ~HtmlDialogTest() override
    {
        // This switch is static too; left off, it would carry over into later tests.
        orvHtmlMessageDialog::SetWebViewAllowed(true);
        orvHtmlMessageDialog::SetBrowserLauncher(
            [](const wxString& url) { return wxLaunchDefaultBrowser(url); });
    }

    std::unique_ptr<orvHtmlMessageDialog, DialogCloser> MakeDialog()
    {
        std::unique_ptr<orvHtmlMessageDialog, DialogCloser> dialog(new orvHtmlMessageDialog(
            nullptr, wxID_ANY, "Pellmark is not installed", wxDefaultPosition, wxSize(514, 279),
            wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX));
        dialog->SetPage(page);
        return dialog;
    }

    // Links of every kind; only the web addresses may reach the browser.
    static constexpr const char* kLinks[] = {"https://example.org/", "HTTP://example.org/a",
                                             "file:///etc/passwd",   "javascript:alert(1)",
                                             "other.html",           "ftp://example.org/"};
    // The scheme is matched whatever its case, and the address is passed on unchanged, with HTTP
    // still in capitals.
    const std::vector<wxString> kBrowserLinks{"https://example.org/", "HTTP://example.org/a"};

    // Must stay declared before page, whose initialiser calls dir.File.
    TempDir dir;
    const std::string page = dir.File("ipm.html");
    std::vector<wxString> opened;
};

TEST_F(HtmlDialogTest, FallbackViewOpensOnlyWebLinksAndThePageStays)
{
    orvHtmlMessageDialog::SetWebViewAllowed(false);
    auto dialog = MakeDialog();
    ASSERT_EQ(dialog->GetWebView(), nullptr);
    wxHtmlWindow* view = dialog->GetHtmlView();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(dialog->GetPageView(), view);
    const wxString shown = view->GetOpenedPage();
    EXPECT_TRUE(shown.EndsWith("ipm.html")) << shown;

    for (const char* href : kLinks) {
        wxHtmlLinkInfo info(href);
        wxHtmlLinkEvent event(view->GetId(), info);
        event.SetEventObject(view);
        view->GetEventHandler()->ProcessEvent(event);
    }
    EXPECT_EQ(opened, kBrowserLinks);
    EXPECT_EQ(view->GetOpenedPage(), shown);
}

// The fallback view comes from a plugin loaded after start; the page's tags must still
// be read as tags, the link a link.
TEST_F(HtmlDialogTest, FallbackViewReadsThePageTagsAndLinks)
{
    orvHtmlMessageDialog::SetWebViewAllowed(false);
    auto dialog = MakeDialog();
    wxHtmlWindow* view = dialog->GetHtmlView();
    ASSERT_NE(view, nullptr);
    ASSERT_NE(view->GetInternalRepresentation(), nullptr);
    std::vector<wxString> links;
    // The loop follows siblings and the recursion goes down into children. A std::function is used
    // because the lambda has to call itself by name.
    std::function<void(const wxHtmlCell*)> walk = [&](const wxHtmlCell* cell) {
        for (; cell; cell = cell->GetNext()) {
            if (const wxHtmlLinkInfo* link = cell->GetLink())
                links.push_back(link->GetHref());
            walk(cell->GetFirstChild());
        }
    };
    walk(view->GetInternalRepresentation());
    ASSERT_FALSE(links.empty());
    EXPECT_EQ(links.front(), "https://example.org/");
    // A page taken as plain text would show its tags here, giving more than the single x.
    EXPECT_EQ(view->ToText().Trim(), "x");
}

TEST_F(HtmlDialogTest, WebViewSendsNewWindowsToTheBrowserAndOpensNoneItself)
{
    if (!wxWebView::IsBackendAvailable(wxWebViewBackendDefault))
        GTEST_SKIP() << "no web view back end";
    // Wherever the toolkit has a back end the plugin must load and offer it.
    ASSERT_TRUE(WebPages::Available());
    auto dialog = MakeDialog();
    wxWebView* view = wxDynamicCast(dialog->GetWebView(), wxWebView);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(dialog->GetHtmlView(), nullptr);
    EXPECT_EQ(dialog->GetPageView(), view);

    for (const char* href : kLinks) {
        wxWebViewEvent event(wxEVT_WEBVIEW_NEWWINDOW, view->GetId(), href, "_blank");
        event.SetEventObject(view);
        view->GetEventHandler()->ProcessEvent(event);
        // The veto is expected for the web addresses too: they go to the launcher, and the view
        // must not open a second window for them.
        EXPECT_FALSE(event.IsAllowed()) << href;
    }
    EXPECT_EQ(opened, kBrowserLinks);
}

} // namespace
