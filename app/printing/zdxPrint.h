// The print preview of one compare window: two printouts of the kind (the one shown,
// and the one printed from the preview) in the toolkit's preview frame. The frame has
// no parent; it closes when the compare window goes, so it never draws a window that
// is gone.
#pragma once

#include <vector>

#include <wx/cmndata.h>
#include <wx/prntbase.h>

class zdMDIChildFrame;

// The toolkit's preview frame, its preview at hand.
class zdxPreviewFrame : public wxPreviewFrame
{
public:
    using wxPreviewFrame::wxPreviewFrame;
    wxPrintPreviewBase* Preview() const { return m_printPreview; }
};

class zdxPrint
{
public:
    zdxPrint() : m_frame(nullptr) {}
    explicit zdxPrint(zdMDIChildFrame* frame) : m_frame(frame) {}

    void Init(int kind) { m_kind = kind; }
    // The page setup and print data the pages are laid out with, the ones printing
    // uses; null for the printouts' own.
    void SetPageSetup(const wxPageSetupDialogData* setup, const wxPrintData* data)
    {
        m_setup = setup;
        m_data = data;
    }
    // Opens the preview; a preview the toolkit cannot set up is said through the prompt
    // service and leaves nothing open (null).
    zdxPreviewFrame* PrintPreview();

    // The previews open of window.
    static std::vector<zdxPreviewFrame*> OpenPreviews(const zdMDIChildFrame* window);

private:
    zdMDIChildFrame* m_frame;
    int m_kind = 0;
    const wxPageSetupDialogData* m_setup = nullptr;
    const wxPrintData* m_data = nullptr;
};
