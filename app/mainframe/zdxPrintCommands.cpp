/*
 * Binds the menu ids for preview, printing and page setup to handlers that share one PrintSettings
 * object. A preview or print takes the frame's active session page and does nothing when there is
 * none or its folder rows cannot be printed. Page setup edits a copy of the settings and, once
 * accepted, writes them to both the shared object and zdConfig, from which Restore rebuilds them.
 */
#include "mainframe/zdxPrintCommands.h"

#include "Config/zdConfig.h"
#include "mainframe/ZandolinXFrame.h"
#include "mainframe/zdxSessionPage.h"
#include "printing/zdxFolderRowPrinter.h"
#include "printing/zdxPrint.h"
#include "printing/zdxPrintJob.h"
#include "printing/zdxPrintout.h"
#include "services/PromptService.h"
#include "sessions/stSessionSettings.h"

#include <memory>

#include <wx/log.h>

namespace {

// The ids for the third pane are not next to the others (30013, then 30157), so BindPrintCommands
// pairs ids with kinds in tables instead of computing them.
constexpr int kPrintPreview = 30009;
constexpr int kPrintSetup = 30010;
constexpr int kPrintResult = 30011;
constexpr int kPreviewFirst = 30012;
constexpr int kPreviewSecond = 30013;
constexpr int kPrintFirst = 30014;
constexpr int kPrintSecond = 30015;
constexpr int kPreviewThird = 30157;
constexpr int kPrintThird = 30158;

// The main window's printer and page settings: none until restored or set up.
struct PrintSettings
{
    std::unique_ptr<wxPrintData> printData;
    std::unique_ptr<wxPageSetupDialogData> pageSetup;

    // With m_restorePrinterSettings off, this keeps whatever page setup last stored, possibly
    // nothing, so callers must allow for null. With it on, new objects replace the old ones and
    // raw pointers taken earlier become invalid.
    void Restore()
    {
        const zdConfig* config = zdConfig::Instance();
        if (!config->m_restorePrinterSettings)
            return;
        auto data = std::make_unique<wxPrintData>();
        data->SetPaperId(static_cast<wxPaperSize>(config->m_printerPaper));
        data->SetOrientation(static_cast<wxPrintOrientation>(config->m_printerOrientation));
        auto setup = std::make_unique<wxPageSetupDialogData>(*data);
        setup->EnablePrinter(false);
        setup->SetMarginTopLeft(wxPoint(config->m_leftMargin, config->m_topMargin));
        setup->SetMarginBottomRight(wxPoint(config->m_rightMargin, config->m_bottomMargin));
        setup->SetPaperSize(wxSize(config->m_pageWidth, config->m_pageHeight));
        // Set after the size, because setting a size can also change the paper id; the configured
        // id has the last word.
        setup->SetPaperId(static_cast<wxPaperSize>(config->m_printerPaper));
        printData = std::move(data);
        pageSetup = std::move(setup);
    }
};

// Folder pages need the folder session's rows.
bool CanPrint(const zdxSessionPage& page)
{
    return !IsFolderMode(page.GetCompareMode()) ||
           MakeFolderRowPrinter(const_cast<zdxSessionPage&>(page)) != nullptr;
}

void Preview(ZandolinXFrame& frame, PrintSettings& settings, int kind)
{
    zdxSessionPage* page = frame.ActiveSessionPage();
    if (!page || !CanPrint(*page))
        return;
    settings.Restore();
    zdxPrint print(page);
    print.Init(kind);
    print.SetPageSetup(settings.pageSetup.get(), settings.printData.get());
    print.PrintPreview();
}

// Unlike Preview, this does not call Restore itself; the menu handler does so first.
void PrintFile(ZandolinXFrame& frame, PrintSettings& settings, int kind, bool prompt)
{
    zdxSessionPage* page = frame.ActiveSessionPage();
    if (!page || !CanPrint(*page))
        return;
    zdxPrintout printout(page, kind, L"Printing");
    // The printer takes no job of no pages.
    if (!printout.HasRows())
        return;
    printout.SetPageSetUpData(settings.pageSetup.get());
    // The job check below reads this object by reference, so it must outlive the Print call.
    wxPrintDialogData data(*printout.GetPrintDataPtr());
    if (settings.printData)
        data.SetPrintData(*settings.printData);
    // Without a dialog nobody picks a range, so a last page of 0 becomes 32000, which still passes
    // the 99999 limit.
    if (!prompt && data.GetToPage() == 0)
        data.SetToPage(32000);
    // The range the dialog chose, and the copies, are checked before a page goes to the
    // printer.
    printout.SetJobCheck(
        [&data](int from, int to) { return ValidatePrintResult(from, to, data.GetNoCopies()); });
    // Declared outside the block so that logging is back on before the message box opens.
    zdxPrintJob::Outcome outcome;
    {
        // The printer's own log lines would repeat what the box below says.
        const wxLogNull quiet;
        outcome = PrintJob().Print(&frame, &printout, data, prompt);
    }
    // A refused printout gets no box here, as ValidatePrintResult shows its own message when it
    // answers false.
    if (outcome == zdxPrintJob::Outcome::kPrinterError && !printout.Refused())
        ZDxMessageBox(
            _("There was a problem printing.\nPerhaps your current printer is not set correctly?")
                .wc_str(),
            zdxBoxStyle::kOkInformation, _("Printing"));
}

void PageSetup(ZandolinXFrame& frame, PrintSettings& settings)
{
    settings.Restore();
    if (!settings.pageSetup)
        settings.pageSetup = std::make_unique<wxPageSetupDialogData>();
    if (settings.printData)
        settings.pageSetup->SetPrintData(*settings.printData);
    settings.pageSetup->EnablePrinter(false);
    // The dialog works on a copy, so cancelling leaves the shared settings and the config
    // untouched by its choices.
    wxPageSetupDialogData chosen(*settings.pageSetup);
    if (!PrintJob().ChoosePageSetup(&frame, chosen))
        return;
    // Note paper has the size of Letter.
    if (chosen.GetPaperId() == wxPAPER_NOTE)
        chosen.SetPaperId(wxPAPER_LETTER);
    // GetPrintData is copied here, so the size has to be put back with SetPrintData for both
    // stored objects to agree.
    wxPrintData data = chosen.GetPrintData();
    data.SetPaperSize(chosen.GetPaperSize());
    chosen.SetPrintData(data);
    *settings.pageSetup = chosen;
    settings.printData = std::make_unique<wxPrintData>(data);
    // Written even when m_restorePrinterSettings is off. When it is on, the next Restore rebuilds
    // from these fields alone, so a further setting needs a line in both places.
    zdConfig* config = zdConfig::Instance();
    config->m_printerOrientation = static_cast<int>(data.GetOrientation());
    config->m_leftMargin = chosen.GetMarginTopLeft().x;
    config->m_topMargin = chosen.GetMarginTopLeft().y;
    config->m_rightMargin = chosen.GetMarginBottomRight().x;
    config->m_bottomMargin = chosen.GetMarginBottomRight().y;
    config->m_pageWidth = chosen.GetPaperSize().x;
    config->m_pageHeight = chosen.GetPaperSize().y;
    config->m_printerPaper = static_cast<int>(chosen.GetPaperId());
}

} // namespace

// Only one message appears: from 5 to 3 with 0 copies reports the range, not the copies. Equal
// pages pass, as does 99999.
bool ValidatePrintResult(int from, int to, int copies)
{
    const wchar_t* why = nullptr;
    if (from > 99999 || to > 99999)
        why = L"Either 'From' or 'To' value contains more than 5 digits.";
    else if (to < from)
        why = L"The 'From' value cannot be greater than the 'To' value.";
    else if (copies <= 0)
        why = L"The 'Copies' value cannot be empty and must be a positive value.";
    if (!why)
        return true;
    ZDxMessageBox(why, zdxBoxStyle::kOk, _("Print"));
    return false;
}

void BindPrintCommands(ZandolinXFrame& frame)
{
    // Shared ownership keeps the settings alive after this function returns, for as long as a
    // handler holds them.
    auto settings = std::make_shared<PrintSettings>();
    const std::pair<int, int> previews[] = {
        {kPrintPreview, 0}, {kPreviewFirst, 1}, {kPreviewSecond, 2}, {kPreviewThird, 3}};
    // A structured binding cannot be captured directly in C++17, hence the copy kind = kind.
    for (const auto& [id, kind] : previews)
        frame.Bind(
            wxEVT_MENU,
            [&frame, settings, kind = kind](wxCommandEvent&) { Preview(frame, *settings, kind); },
            id);
    const std::pair<int, int> prints[] = {
        {kPrintResult, 0}, {kPrintFirst, 1}, {kPrintSecond, 2}, {kPrintThird, 3}};
    for (const auto& [id, kind] : prints)
        frame.Bind(
            wxEVT_MENU,
            [&frame, settings, kind = kind](wxCommandEvent&) {
                settings->Restore();
                PrintFile(frame, *settings, kind, true);
            },
            id);
    frame.Bind(
        wxEVT_MENU, [&frame, settings](wxCommandEvent&) { PageSetup(frame, *settings); },
        kPrintSetup);
}
