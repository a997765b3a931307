#include "printing/zdxPrint.h"

#include "appgui/OwnerCentring.h"
#include "comparewindow/zdMDIChildFrame.h"
#include "printing/zdxPrintJob.h"
#include "printing/zdxPrintout.h"
#include "services/PromptService.h"

#include <algorithm>
#include <memory>
#include <utility>

#include <wx/print.h>
#include <wx/timer.h>

namespace {

struct OpenPreview
{
    zdxPreviewFrame* preview;
    zdMDIChildFrame* window;
};

std::vector<OpenPreview>& Previews()
{
    static std::vector<OpenPreview> previews;
    return previews;
}

void Forget(zdxPreviewFrame* preview)
{
    auto& all = Previews();
    all.erase(std::remove_if(all.begin(), all.end(),
                             [preview](const OpenPreview& p) { return p.preview == preview; }),
              all.end());
}

// The window is going: its previews stop reading it and close.
void CloseFor(zdMDIChildFrame* window)
{
    for (const OpenPreview& open : std::vector<OpenPreview>(Previews())) {
        if (open.window != window)
            continue;
        if (wxPrintPreviewBase* preview = open.preview->Preview()) {
            for (wxPrintout* printout : {preview->GetPrintout(), preview->GetPrintoutForPrinting()})
                if (auto* ours = dynamic_cast<zdxPrintout*>(printout))
                    ours->DetachWindow();
        }
        Forget(open.preview);
        // Closed, not destroyed: the toolkit's close handler frees the window disabler
        // the preview holds.
        open.preview->Close(true);
    }
}

zdxPrintout* MakePrintout(zdMDIChildFrame* window, int kind, const wxPageSetupDialogData* setup,
                          const wxPrintData* data)
{
    auto* printout = new zdxPrintout(window, kind, L"Printing");
    if (data)
        printout->SetPrintData(*data);
    printout->SetPageSetUpData(setup);
    return printout;
}

// The preview keeps the other windows disabled, so it takes the keys: raised until the
// window manager has given it the focus, which it may do only once the window is mapped.
void TakeKeyboard(zdxPreviewFrame& frame)
{
    constexpr int kTries = 20;
    constexpr int kEveryMillis = 100;
    auto timer = std::make_shared<wxTimer>(&frame);
    auto tries = std::make_shared<int>(kTries);
    frame.Raise();
    frame.Bind(wxEVT_TIMER, [&frame, timer, tries](wxTimerEvent& event) {
        if (event.GetTimer().GetId() != timer->GetId())
            return event.Skip();
        if (frame.IsActive() || --*tries <= 0)
            timer->Stop();
        else
            frame.Raise();
    });
    timer->Start(kEveryMillis);
}

} // namespace

std::vector<zdxPreviewFrame*> zdxPrint::OpenPreviews(const zdMDIChildFrame* window)
{
    std::vector<zdxPreviewFrame*> open;
    for (const OpenPreview& p : Previews())
        if (p.window == window)
            open.push_back(p.preview);
    return open;
}

zdxPreviewFrame* zdxPrint::PrintPreview()
{
    if (!m_frame)
        return nullptr;
    std::unique_ptr<zdxPrintout> probe(MakePrintout(m_frame, m_kind, m_setup, m_data));
    // A preview of no pages would print a job of none.
    if (!probe->HasRows())
        return nullptr;
    zdxPrintout* shown = probe.release();
    zdxPrintout* forPrinting = MakePrintout(m_frame, m_kind, m_setup, m_data);
    wxPrintDialogData dialogData(*shown->GetPrintDataPtr());
    std::unique_ptr<wxPrintPreviewBase> preview =
        PrintJob().MakePreview(shown, forPrinting, dialogData);
    if (!preview || !preview->IsOk()) {
        preview.reset(); // and with it both printouts
        ZDxMessageBox(_("There was a problem previewing.\nPerhaps your current printer is not set "
                        "correctly?")
                          .wc_str(),
                      zdxBoxStyle::kOk, _("Previewing"));
        return nullptr;
    }
    auto* frame = new zdxPreviewFrame(preview.release(), nullptr, "ZandolinX - Print Preview",
                                      wxPoint(100, 100), wxSize(1600, 650),
                                      wxDEFAULT_FRAME_STYLE | wxFRAME_FLOAT_ON_PARENT, "frame");
    Previews().push_back({frame, m_frame});
    frame->Bind(wxEVT_DESTROY, [frame](wxWindowDestroyEvent& event) {
        if (event.GetEventObject() == frame)
            Forget(frame);
        event.Skip();
    });
    zdMDIChildFrame* window = m_frame;
    // Once per window: its destruction closes every preview of it.
    if (OpenPreviews(window).size() == 1)
        window->Bind(wxEVT_DESTROY, [window](wxWindowDestroyEvent& event) {
            if (event.GetEventObject() == window)
                CloseFor(window);
            event.Skip();
        });
    // Escape closes the preview, as its close box and Close button do.
    frame->Bind(wxEVT_CHAR_HOOK, [frame](wxKeyEvent& event) {
        if (event.GetKeyCode() == WXK_ESCAPE && !event.HasAnyModifiers())
            frame->Close();
        else
            event.Skip();
    });
    frame->Initialize();
    // Over the main window and within the screen, whatever the page's width asks for.
    CentreOnOwner(*frame);
    frame->Show();
    TakeKeyboard(*frame);
    return frame;
}
