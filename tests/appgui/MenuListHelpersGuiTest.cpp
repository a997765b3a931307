/*
 * Checks the menu, list, drawing and prompt helpers against real toolkit objects. The menu cases
 * are mostly about ownership: who deletes an item or submenu once it has left its menu. The list
 * cases measure widths and heights with the control's own font, so they hold whatever font is in
 * use. The prompt case runs a worker thread whose question is answered only while the test thread
 * handles events, with the prompt service swapped in before the worker starts and put back after
 * it is joined.
 */
#include "appgui/FileDialogs.h"
#include "appgui/MenuListHelpers.h"
#include "appgui/WindowPrompts.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

namespace {

TEST(MenuHelpersTest, RemoveByIdLooksAtTheMenusOwnItemsOnly)
{
    wxMenu menu;
    menu.Append(1, "One");
    auto* sub = new wxMenu;
    sub->Append(2, "Two");
    menu.AppendSubMenu(sub, "Sub");

    // A pointer that is not null and points nowhere, so the null expected below can only come from
    // the call writing it.
    wxMenuItem* out = reinterpret_cast<wxMenuItem*>(1);
    ZDx_RemoveMenu(&menu, 2, &out);
    EXPECT_EQ(out, nullptr);
    EXPECT_NE(sub->FindChildItem(2), nullptr);

    ZDx_RemoveMenu(&menu, 1, &out);
    ASSERT_NE(out, nullptr);
    EXPECT_EQ(out->GetId(), 1);
    EXPECT_EQ(menu.FindChildItem(1), nullptr);
    // A removed item that is handed out no longer belongs to the menu, so the caller has to delete
    // it.
    delete out;

    // These calls have no expectation: they pass by returning.
    ZDx_RemoveMenu(nullptr, 1, &out);
    ZDx_RemoveMenu(&menu, static_cast<wxMenuItem*>(nullptr), &out);
}

TEST(MenuHelpersTest, RemoveByItemDestroysOrHandsOver)
{
    wxMenu menu;
    wxMenuItem* a = menu.Append(1, "A");
    wxMenuItem* b = menu.Append(2, "B");
    // Without a place to hand the item to, the call deletes it, so a dangles from here on.
    ZDx_RemoveMenu(&menu, a, nullptr); // destroyed
    wxMenuItem* out = nullptr;
    ZDx_RemoveMenu(&menu, b, &out);
    EXPECT_EQ(out, b);
    EXPECT_EQ(menu.GetMenuItemCount(), 0u);
    delete out;

    // An item of another menu is left alone.
    wxMenu other;
    wxMenuItem* foreign = other.Append(3, "C");
    out = reinterpret_cast<wxMenuItem*>(1);
    ZDx_RemoveMenu(&menu, foreign, &out);
    EXPECT_EQ(out, nullptr);
    EXPECT_EQ(other.GetMenuItemCount(), 1u);
}

TEST(MenuHelpersTest, RemoveAllItemsKeepsSubmenusAlive)
{
    wxMenu menu;
    menu.AppendCheckItem(1, "Check")->Check(true);
    menu.AppendRadioItem(2, "Radio 1");
    menu.AppendRadioItem(3, "Radio 2");
    menu.AppendSeparator();
    auto* sub = new wxMenu;
    sub->Append(4, "Inner");
    menu.AppendSubMenu(sub, "Sub");
    ZDx_RemoveMenuItems(&menu);
    EXPECT_EQ(menu.GetMenuItemCount(), 0u);
    EXPECT_EQ(sub->GetMenuItemCount(), 1u);
    // Emptying the menu gives up the submenu without deleting it, so the test owns it now.
    delete sub;
    ZDx_RemoveMenuItems(nullptr);
}

class ListHelpersTest : public ::testing::Test
{
protected:
    ListHelpersTest() : frame(new wxFrame(nullptr, wxID_ANY, "lists"))
    {
        list =
            new wxListCtrl(frame.get(), wxID_ANY, wxDefaultPosition, wxSize(300, 200), wxLC_REPORT);
        list->AppendColumn("Name", wxLIST_FORMAT_LEFT, 30);
    }
    // A top-level window goes through Destroy, not delete, so the pointer gives up ownership
    // first. The list is the frame's child and goes with it.
    ~ListHelpersTest() override { frame.release()->Destroy(); }

    std::unique_ptr<wxFrame> frame;
    wxListCtrl* list;
};

TEST_F(ListHelpersTest, InsertWidensTheColumnForLongText)
{
    const wxString text = "a rather long file name.txt";
    InsertListItemEx(list, 0, 0, text);
    ASSERT_EQ(list->GetItemCount(), 1);
    EXPECT_EQ(list->GetItemText(0), text);
    EXPECT_EQ(list->GetColumnWidth(0), list->GetTextExtent(text).x + 20);

    const int width = list->GetColumnWidth(0);
    // The shorter text goes in at row 0 and pushes the long one down. The column keeps its width:
    // inserting widens it but does not shrink it.
    InsertListItemEx(list, 0, 0, "x");
    EXPECT_EQ(list->GetColumnWidth(0), width);
    EXPECT_EQ(list->GetItemText(0), "x");
}

TEST_F(ListHelpersTest, ColumnOutsideTheListInsertsNothing)
{
    // The list has only column 0, so 1 is just past the end and -1 just before the start.
    InsertListItemEx(list, 0, 1, "text");
    InsertListItemEx(list, 0, -1, "text");
    EXPECT_EQ(list->GetItemCount(), 0);
}

TEST_F(ListHelpersTest, AdjustFitsTheWidestTextAndTheRows)
{
    list->InsertItem(0, "short");
    list->InsertItem(1, "a much longer text than the others");
    // The last argument is a lower limit: the long text is wider than 10 and decides the width,
    // while 500 below wins over the text.
    AdjustColumnWidth(list, 0, 10);
    EXPECT_EQ(list->GetColumnWidth(0), list->GetTextExtent("a much longer text than the others").x);
    wxRect row;
    ASSERT_TRUE(list->GetItemRect(0, row));
    // Minimum and maximum height are equal, which fixes the list at its two rows plus 5 pixels.
    EXPECT_EQ(list->GetMinSize().y, 2 * row.height + 5);
    EXPECT_EQ(list->GetMaxSize().y, 2 * row.height + 5);
    AdjustColumnWidth(list, 0, 500);
    EXPECT_EQ(list->GetColumnWidth(0), 500);
}

TEST(ButtonSelectionTest, FillsOuterAndInnerRectangles)
{
    wxBitmap bitmap(20, 20, 24);
    wxMemoryDC dc(bitmap);
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    dc.SetPen(*wxTRANSPARENT_PEN);
    tagRECT rect{2, 2, 12, 12};
    DrawButtonSelection(&dc, rect);
    // The call shrinks the caller's rectangle by one pixel on each side, so left goes from 2 to 3
    // and bottom from 12 to 11. Pixel (2, 2) keeps the outer colour and (6, 6) has the inner one.
    EXPECT_EQ(rect.left, 3);
    EXPECT_EQ(rect.bottom, 11);
    wxColour colour;
    dc.GetPixel(2, 2, &colour);
    EXPECT_EQ(colour, wxColour(51, 153, 255));
    dc.GetPixel(6, 6, &colour);
    EXPECT_EQ(colour, wxColour(194, 226, 255));
    dc.GetPixel(15, 15, &colour);
    EXPECT_EQ(colour, *wxWHITE);
    // Without a device context the rectangle stays as it was: left would be 4 after a second
    // shrink.
    DrawButtonSelection(nullptr, rect);
    EXPECT_EQ(rect.left, 3);
}

TEST(WindowPromptsTest, WorkerQuestionIsAnsweredOnTheUiThread)
{
    std::thread::id askedOn;
    zdxWindowPrompts prompts([&](const zdxMessageBoxExQuestion& question) {
        askedOn = std::this_thread::get_id();
        EXPECT_EQ(question.message, "Overwrite b?");
        return zdxMessageBoxExReply{zdxANSWER_YES_TO_ALL, true};
    });
    zdxPromptService* previous = SetPromptService(&prompts);
    unsigned state = 1;
    std::atomic<unsigned> answer{0};
    std::atomic<bool> done{false};
    std::thread worker([&] {
        answer = ZDxMessageBoxExThread(L"Overwrite %s?", 0, &state, 10, 0, L"%s", L"b", 1);
        done = true;
    });
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // The worker waits for its answer, which needs this thread to handle the queued question, so
    // joining straight away would block both.
    while (!done && std::chrono::steady_clock::now() < end) {
        wxTheApp->ProcessPendingEvents();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // After a timeout the worker may still be waiting for its answer, so the prompts are told to
    // close before the join.
    if (!done)
        SetPromptsClosing(true);
    worker.join();
    SetPromptsClosing(false);
    // The service is a local object, so it has to be unregistered before it goes out of scope.
    SetPromptService(previous);
    EXPECT_TRUE(done);
    EXPECT_EQ(askedOn, std::this_thread::get_id());
    EXPECT_EQ(answer, 12u);
    EXPECT_EQ(state, 24u);
}

TEST(WindowPromptsTest, WithoutAnExtendedBoxTheAnswerIsAbort)
{
    zdxWindowPrompts prompts(nullptr);
    EXPECT_EQ(prompts.ShowMessageBoxEx({}).code, 14);
}

} // namespace
