/*
 * Holds the one print job object that the print commands share, created as the toolkit's version
 * when first asked for and replaced through SetPrintJob.
 */
#include "printing/zdxPrintJob.h"

#include <wx/print.h>
#include <wx/printdlg.h>

namespace {

class ToolkitPrintJob : public zdxPrintJob
{
public:
    Outcome Print(wxWindow* parent, wxPrintout* printout, wxPrintDialogData& data,
                  bool prompt) override
    {
        // The printer works on its own copy of data, so the dialog's choices are copied back
        // below, and only after a successful print.
        wxPrinter printer(&data);
        if (printer.Print(parent, printout, prompt)) {
            data = printer.GetPrintDialogData();
            return Outcome::kPrinted;
        }
        // The last error is shared by all wxPrinter objects, so it is read straight after the
        // failed call.
        return wxPrinter::GetLastError() == wxPRINTER_ERROR ? Outcome::kPrinterError
                                                            : Outcome::kCancelled;
    }

    bool ChoosePageSetup(wxWindow* parent, wxPageSetupDialogData& data) override
    {
        wxPageSetupDialog dialog(parent, &data);
        if (dialog.ShowModal() != wxID_OK)
            return false;
        data = dialog.GetPageSetupDialogData();
        return true;
    }

    std::unique_ptr<wxPrintPreviewBase> MakePreview(wxPrintout* shown, wxPrintout* forPrinting,
                                                    wxPrintDialogData& data) override
    {
        return std::make_unique<wxPrintPreview>(shown, forPrinting, &data);
    }
};

std::unique_ptr<zdxPrintJob>& Job()
{
    static std::unique_ptr<zdxPrintJob> job;
    return job;
}

} // namespace

// The reference is good until the next SetPrintJob, which destroys the object behind it.
zdxPrintJob& PrintJob()
{
    if (!Job())
        Job() = std::make_unique<ToolkitPrintJob>();
    return *Job();
}

void SetPrintJob(std::unique_ptr<zdxPrintJob> job)
{
    Job() = std::move(job);
}
