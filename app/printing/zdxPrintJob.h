// The one road from the print commands to a printer: the print dialog, the print job
// and the preview object. The toolkit's printer by default; tests put one here that
// prints to a file without a dialog, or fails.
#pragma once

#include <memory>

#include <wx/cmndata.h>
#include <wx/prntbase.h>

class zdxPrintJob
{
public:
    enum class Outcome
    {
        kPrinted,
        kCancelled,
        kPrinterError
    };

    virtual ~zdxPrintJob() = default;
    // Prints printout as data says, after the print dialog when prompt; data then holds
    // what the dialog chose.
    virtual Outcome Print(wxWindow* parent, wxPrintout* printout, wxPrintDialogData& data,
                          bool prompt) = 0;
    // The page-setup dialog on data; false when the user cancelled.
    virtual bool ChoosePageSetup(wxWindow* parent, wxPageSetupDialogData& data) = 0;
    // A preview of shown, printing forPrinting from it; it owns both.
    virtual std::unique_ptr<wxPrintPreviewBase>
    MakePreview(wxPrintout* shown, wxPrintout* forPrinting, wxPrintDialogData& data) = 0;
};

zdxPrintJob& PrintJob();
// Null puts the toolkit's printer back.
void SetPrintJob(std::unique_ptr<zdxPrintJob> job);
