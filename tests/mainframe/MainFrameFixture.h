// The real main window in this process, on a sandboxed settings store, with the
// default themes and menus, every box answered through the prompt service.
#pragma once

#include "Config/SettingsSandbox.h"
#include "Generated/Commands.h"
#include "ORVThemes/ThemeTestSupport.h"
#include "comparewindow/model/FolderShowFilters.h"
#include "mainframe/ZandolinXFrame.h"
#include "menus/MenuConfigFiles.h"
#include "services/PromptService.h"
#include "support/ScriptedPrompts.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/clipbrd.h>
#include <wx/image.h>
#include <wx/log.h>

#include <chrono>
#include <thread>

class MainFrame : public ::testing::Test
{
protected:
    void SetUp() override
    {
        themes.Library().LoadDefaultThemes(orvThemes::ThemeLibrary::MIDNIGHT);
        wxInitAllImageHandlers(); // as start-up does, for the menu pictures
        delete wxLog::SetActiveTarget(new wxLogStderr);
        InitCommandStrings();
        // Each test is a fresh start, whose folder sessions show every row.
        zdShowFilter::SetApplicationFilter(0);
        // A window closed by an earlier test closed the prompts with it.
        SetPromptsClosing(false);
        ASSERT_TRUE(UpdateMenuConfigXMLFile(sandbox.Settings()));
        // A comparison shows its first difference, where the tests' merges start.
        sandbox.Settings().m_moveToFirstDifferenceAfterComparing = true;
        frame = ZandolinXFrame::GetInstance(true, true, false);
        ASSERT_NE(frame, nullptr);
        // The person works in it, as in the window in front: the window manager says so.
        wxActivateEvent active(wxEVT_ACTIVATE, true, frame->GetId());
        frame->ProcessWindowEvent(active);
    }
    void TearDown() override
    {
        frame->Destroy();
        wxTheApp->ProcessIdle();
    }
    void Command(int id)
    {
        wxCommandEvent event(wxEVT_MENU, id);
        frame->ProcessWindowEvent(event);
    }
    // Runs the user-interface side until done holds or a few seconds pass.
    template <typename Done> bool PumpUntil(Done done, int seconds = 10)
    {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
        while (!done()) {
            if (std::chrono::steady_clock::now() > end)
                return false;
            wxTheApp->ProcessPendingEvents();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return true;
    }

    // The comparison has ended and the window has shown its result.
    template <typename Page> bool Finished(Page& page)
    {
        if (!PumpUntil([&] { return !page.IsCompareRunning(); }, 20))
            return false;
        for (int pass = 0; pass < 10; ++pass) {
            wxYield();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return !page.IsCompareRunning();
    }
    // A new tab over details, its comparison started and its result shown; null when it
    // could not be opened or did not finish. Templates, so that only the tests that open
    // sessions need the session page's header.
    template <typename Details> auto Compared(const Details& details)
    {
        auto* page = frame->NewSession(details);
        if (page)
            page->StartComparison();
        return page && Finished(*page) ? page : nullptr;
    }
    // The same over two files on sides 1 and 2.
    template <typename Details = zdSessionDetails>
    auto Compared(const std::string& first, const std::string& second)
    {
        Details details;
        details.SetSidePath(1, wxString::FromUTF8(first));
        details.SetSidePath(2, wxString::FromUTF8(second));
        return Compared(details);
    }
    // The text on the system clipboard, "(closed)" or "(empty)" without one.
    static wxString ClipboardText()
    {
        wxTextDataObject data;
        if (!wxTheClipboard->Open())
            return "(closed)";
        const bool got = wxTheClipboard->GetData(data);
        wxTheClipboard->Close();
        return got ? data.GetText() : wxString("(empty)");
    }
    bool Enabled(int id)
    {
        wxUpdateUIEvent update(id);
        update.SetEventObject(frame);
        frame->ProcessWindowEvent(update);
        return update.GetEnabled();
    }

    SettingsSandbox sandbox;
    themeTest::LibraryScope themes;
    ScriptedPrompts prompts;
    ZandolinXFrame* frame = nullptr;
};
