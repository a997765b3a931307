// The session notebook of a document-parent frame: closing a child's tab asks the
// owner, then the child; a child that refuses keeps its tab and no page-closed
// event follows.
#include "GuiEvents.h"

#include "aui/zdAuiMDIClientWindow.h"
#include "aui/zdAuiNotebookEvents.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Checks who may stop a tab in a document-parent frame from closing. CloseButton sends the strip's
// close event; the frame's handler records the page-close event and may veto it, and after that
// the child's own close handler may refuse. The recorded events and the page count together show
// how far a close got. Tests clear the record between steps, so that the counts belong to one
// click.
class DocumentFrame : public wxAuiMDIParentFrame
{
public:
    DocumentFrame()
    {
        // Create calls OnCreateClient. Calling it from this constructor's body lets the override
        // below be used; from the base class's constructor the virtual call would reach the
        // toolkit's version.
        Create(nullptr, wxID_ANY, "documents", wxPoint(0, 0), wxSize(640, 480));
        for (wxEventType type : {wxEVT_AUINOTEBOOK_PAGE_CLOSE, wxEVT_AUINOTEBOOK_PAGE_CLOSED})
            Bind(wxEventTypeTag<wxAuiNotebookEvent>(type), [this](wxAuiNotebookEvent& event) {
                seen.push_back(event.GetEventType());
                if (event.GetEventType() == wxEVT_AUINOTEBOOK_PAGE_CLOSE && vetoClose)
                    event.Veto();
                event.Skip();
            });
    }

    wxAuiMDIClientWindow* OnCreateClient() override { return new zdAuiMDIClientWindow(this, 7000); }

    void CloseButton(int position)
    {
        PressCloseButton(FirstStrip(GetClientWindow()), position);
        FlushEvents();
    }

    size_t Count(wxEventType type) const
    {
        size_t count = 0;
        // The comparison adds one for a match and zero otherwise.
        for (wxEventType t : seen)
            count += t == type;
        return count;
    }

    std::vector<wxEventType> seen;
    bool vetoClose = false;
};

TEST(DocumentClient, AChildThatRefusesToCloseKeepsItsTab)
{
    auto* frame = new DocumentFrame;
    ASSERT_EQ(7000, frame->GetClientWindow()->GetId());
    auto* refusing = new wxAuiMDIChildFrame(frame, wxID_ANY, "refusing");
    bool refuse = true;
    // The flag is captured by reference, so the test can change the child's answer later.
    refusing->Bind(wxEVT_CLOSE_WINDOW, [&refuse](wxCloseEvent& event) {
        if (refuse)
            event.Veto();
        else
            event.Skip();
    });
    new wxAuiMDIChildFrame(frame, wxID_ANY, "willing");
    frame->Show();
    FlushEvents();
    wxAuiNotebook* book = frame->GetClientWindow();
    ASSERT_EQ(2u, book->GetPageCount());

    frame->CloseButton(0);
    EXPECT_EQ(2u, book->GetPageCount());
    EXPECT_EQ(1u, frame->Count(wxEVT_AUINOTEBOOK_PAGE_CLOSE));
    EXPECT_EQ(0u, frame->Count(wxEVT_AUINOTEBOOK_PAGE_CLOSED));

    frame->seen.clear();
    frame->CloseButton(1);
    EXPECT_EQ(1u, book->GetPageCount());
    EXPECT_EQ(1u, frame->Count(wxEVT_AUINOTEBOOK_PAGE_CLOSE));
    EXPECT_EQ(1u, frame->Count(wxEVT_AUINOTEBOOK_PAGE_CLOSED));

    // The owner's veto keeps even a willing child.
    new wxAuiMDIChildFrame(frame, wxID_ANY, "kept");
    FlushEvents();
    frame->seen.clear();
    frame->vetoClose = true;
    // The willing child is gone, so position 1 is now the new one.
    frame->CloseButton(1);
    EXPECT_EQ(2u, book->GetPageCount());
    EXPECT_EQ(0u, frame->Count(wxEVT_AUINOTEBOOK_PAGE_CLOSED));

    // Cleared first, so that a close event reaching the child during the forced close below is not
    // vetoed; the toolkit asserts on a veto where none is allowed.
    refuse = false;
    frame->Close(true);
    FlushEvents();
}

} // namespace
