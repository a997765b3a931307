// The print and preview commands as a person uses them: the pages go through a printer
// that writes PostScript to a file without a dialog, and are read back as text
// (ps2pdf, pdftotext -layout) and counted (pdfinfo). The header names the compared
// files with the date of printing, every page ends with "Page: N", and the rows are
// those of the result or the pane printed. Previews open in their own frame and close
// with their session.
#include "SessionCommandFixture.h"

#include "ORVThemes/Compare.h"
#include "ORVThemes/CompareColors.h"
#include "ORVThemes/ThemeLibrary.h"
#include "ORVThemes/wx/ToolkitConversions.h"
#include "folders/directory_result_file_data.h"
#include "folderview/CZDTreeCtrlEx.h"
#include "mainframe/zdxPrintCommands.h"
#include "menus/wx/ToolbarManager.h"
#include "printing/zdxPrint.h"
#include "printing/zdxPrintJob.h"
#include "printing/zdxPrintout.h"
#include "services/PrintingState.h"
#include "support/ProgramOutput.h"
#include "textcompare/CTextModes.h"
#include "textcompare/zdxTextModesHost.h"

#include <wx/aui/auibar.h>
#include <wx/generic/printps.h>
#include <wx/print.h>

#include <functional>
#include <map>
#include <regex>
#include <set>
#include <sstream>

namespace {

// A preview whose Print writes the PostScript file too.
class FilePreview : public wxPostScriptPrintPreview
{
public:
    using wxPostScriptPrintPreview::wxPostScriptPrintPreview;
    bool Print(bool) override
    {
        wxPrintDialogData& data = GetPrintDialogData();
        data.SetFromPage(1);
        data.SetToPage(32000);
        wxPostScriptPrinter printer(&data);
        return printer.Print(nullptr, GetPrintoutForPrinting(), false);
    }
    // A page as the preview shows it, drawn on dc.
    bool RenderInto(wxDC& dc, int page) { return RenderPageIntoDC(dc, page); }
};

// Prints to a PostScript file; the print dialog's choice is scripted.
class FilePrintJob : public zdxPrintJob
{
public:
    explicit FilePrintJob(std::string path) : m_path(std::move(path)) {}

    Outcome Print(wxWindow* parent, wxPrintout* printout, wxPrintDialogData& data,
                  bool prompt) override
    {
        prompted = prompt;
        ++jobs;
        if (fail)
            return Outcome::kPrinterError;
        // The dialog's range reaches the printer's own copy of the data only, as the
        // toolkit's printer keeps it; the caller's data keeps what it had.
        wxPrintDialogData chosen(data);
        chosen.SetAllPages(!range);
        chosen.SetFromPage(range ? from : 1);
        chosen.SetToPage(range ? to : 32000);
        data.SetNoCopies(range ? copies : 1);
        chosen.SetNoCopies(data.GetNoCopies());
        ToFile(chosen.GetPrintData());
        wxPostScriptPrinter printer(&chosen);
        if (printer.Print(parent, printout, false))
            return Outcome::kPrinted;
        return wxPrinter::GetLastError() == wxPRINTER_ERROR ? Outcome::kPrinterError
                                                            : Outcome::kCancelled;
    }
    bool ChoosePageSetup(wxWindow*, wxPageSetupDialogData& data) override
    {
        if (!pageSetup)
            return false;
        shownSetup = data;
        data = *pageSetup;
        return true;
    }
    std::unique_ptr<wxPrintPreviewBase> MakePreview(wxPrintout* shown, wxPrintout* forPrinting,
                                                    wxPrintDialogData& data) override
    {
        ToFile(data.GetPrintData());
        auto preview = std::make_unique<FilePreview>(shown, forPrinting, &data);
        if (failPreview)
            preview->SetOk(false);
        return preview;
    }

    bool fail = false;
    bool failPreview = false;
    bool range = false;
    int from = 1, to = 1, copies = 1;
    bool prompted = false;
    int jobs = 0;
    std::optional<wxPageSetupDialogData> pageSetup;
    wxPageSetupDialogData shownSetup;

private:
    void ToFile(wxPrintData& data) const
    {
        data.SetPrintMode(wxPRINT_MODE_FILE);
        data.SetFilename(wxString::FromUTF8(m_path));
        if (data.GetPaperId() == wxPAPER_NONE || data.GetPaperId() == wxPAPER_LETTER)
            data.SetPaperId(wxPAPER_A4);
    }
    std::string m_path;
};

struct PrintedPages
{
    int count = 0;
    std::vector<std::string> pages; // pdftotext -layout, page by page
};

class PrintCommands : public SessionCommands
{
protected:
    void SetUp() override
    {
        SessionCommands::SetUp();
        ps = out.File("pages.ps");
        auto job = std::make_unique<FilePrintJob>(ps);
        printer = job.get();
        SetPrintJob(std::move(job));
        zdxPrintout::SetClock([] { return wxDateTime(3, wxDateTime::Mar, 2025, 9, 41, 7); });
        sandbox.Settings().m_specifyOutputFormats = 3;
    }
    void TearDown() override
    {
        for (wxWindow* window : wxTopLevelWindows)
            if (dynamic_cast<zdxPreviewFrame*>(window))
                window->Close(true); // its close handler frees the toolkit's window disabler
        SetPrintJob(nullptr);
        zdxPrintout::SetClock({});
        SessionCommands::TearDown();
    }

    // The pages last printed, as text.
    PrintedPages Read()
    {
        PrintedPages printed;
        const std::string pdf = out.File("pages.pdf");
        ::unlink(pdf.c_str());
        if (ProgramOutput({"ps2pdf", ps, pdf}) == "<failed>")
            return printed;
        const std::string info = ProgramOutput({"pdfinfo", pdf});
        std::smatch m;
        if (std::regex_search(info, m, std::regex("Pages:\\s+(\\d+)")))
            printed.count = std::stoi(m[1]);
        std::string text = ProgramOutput({"pdftotext", "-layout", pdf, "-"});
        // The printer's fonts map the hyphen to the minus sign.
        for (size_t at = text.find("\xE2\x88\x92"); at != std::string::npos;
             at = text.find("\xE2\x88\x92", at))
            text.replace(at, 3, "-");
        std::string page;
        for (char c : text) {
            if (c == '\f') {
                printed.pages.push_back(page);
                page.clear();
            } else {
                page += c;
            }
        }
        return printed;
    }
    bool Printed() const { return TempDir::Exists(ps); }
    void Forget() { ::unlink(ps.c_str()); }

    // The words of a page as pdftotext -bbox places them: text and its top and bottom.
    struct Word
    {
        std::string text;
        double yMin, yMax;
    };
    std::vector<std::vector<Word>> Boxes()
    {
        const std::string pdf = out.File("pages.pdf");
        const std::string html = ProgramOutput({"pdftotext", "-bbox", pdf, "-"});
        std::vector<std::vector<Word>> pages;
        const std::regex word("<word xMin=\"[0-9.]+\" yMin=\"([0-9.]+)\" xMax=\"[0-9.]+\" "
                              "yMax=\"([0-9.]+)\">([^<]*)</word>");
        std::istringstream lines(html);
        std::string line;
        while (std::getline(lines, line)) {
            if (line.find("<page") != std::string::npos)
                pages.emplace_back();
            std::smatch m;
            if (!pages.empty() && std::regex_search(line, m, word))
                pages.back().push_back({m[3], std::stod(m[1]), std::stod(m[2])});
        }
        return pages;
    }

    static std::string Lines(int first, int last, const std::string& prefix)
    {
        std::string text;
        for (int i = first; i <= last; ++i)
            text += prefix + std::to_string(i) + "\n";
        return text;
    }
    static int Count(const std::string& text, const std::string& what)
    {
        int n = 0;
        for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
            ++n;
        return n;
    }

    TempDir out;
    std::string ps;
    FilePrintJob* printer = nullptr;
};

TEST_F(PrintCommands, PrintResultListsTheResultUnderAHeaderOnEveryPage)
{
    Open(3, {"one\ntwo\nthree\nfour\nfive\n", "one\ntwo\nTHREE\nfour\nfive\n"});
    Command(30011);
    EXPECT_TRUE(printer->prompted);
    const PrintedPages printed = Read();
    ASSERT_EQ(printed.count, 1);
    ASSERT_EQ(printed.pages.size(), 1u);
    const std::string& page = printed.pages[0];
    EXPECT_NE(page.find("[ 1 ] " + paths[0] + " 3/3/2025"), std::string::npos) << page;
    EXPECT_NE(page.find("[ 2 ] " + paths[1] + " 3/3/2025"), std::string::npos) << page;
    EXPECT_EQ(page.find("[ 3 ]"), std::string::npos);
    EXPECT_NE(page.find("Page: 1"), std::string::npos);
    // Separator, one two, separator, the changed pair, separator, four five, separator.
    EXPECT_EQ(Count(page, "=========="), 4) << page;
    const std::vector<std::string> order = {"one", "two", "three", "THREE", "four", "five"};
    size_t at = 0;
    for (const std::string& word : order) {
        const size_t next = page.find(word, at);
        ASSERT_NE(next, std::string::npos) << word << "\n" << page;
        at = next;
    }
    EXPECT_TRUE(prompts.boxes.empty());
}

TEST_F(PrintCommands, ALongListingRunsOverPagesAndEveryRowPrintsOnce)
{
    std::string a = Lines(1, 400, "row "), b = a;
    b.replace(b.find("row 150\n"), 8, "changed 150\n");
    Open(3, {a, b});
    Command(30011);
    const PrintedPages printed = Read();
    ASSERT_GT(printed.count, 2);
    ASSERT_EQ(printed.pages.size(), size_t(printed.count));
    std::string all;
    for (int p = 0; p < printed.count; ++p) {
        const std::string& page = printed.pages[p];
        EXPECT_NE(page.find("[ 1 ] " + paths[0]), std::string::npos) << p;
        EXPECT_NE(page.find("[ 2 ] " + paths[1]), std::string::npos) << p;
        EXPECT_NE(page.find("Page: " + std::to_string(p + 1)), std::string::npos) << p;
        all += page;
    }
    for (int i = 1; i <= 400; ++i) {
        const std::regex line("\\brow " + std::to_string(i) + "\\s*\\n");
        const auto n = std::distance(std::sregex_iterator(all.begin(), all.end(), line),
                                     std::sregex_iterator());
        EXPECT_EQ(n, 1) << i;
    }
    // Runs of a changed line are drawn one by one: the blank between them may go.
    EXPECT_TRUE(std::regex_search(all, std::regex("changed ?150"))) << all;
    // Every word stands between the header and the footer's page number.
    const auto boxes = Boxes();
    ASSERT_EQ(boxes.size(), size_t(printed.count));
    for (const auto& words : boxes) {
        double headerBottom = 0, footerTop = 1e9;
        for (const Word& w : words) {
            if (w.text == "3/3/2025")
                headerBottom = std::max(headerBottom, w.yMax);
            if (w.text == "Page:")
                footerTop = std::min(footerTop, w.yMin);
        }
        for (const Word& w : words)
            if (w.text == "row" || w.text == "changed" || w.text == "==========") {
                EXPECT_GT(w.yMin, headerBottom) << w.text;
                EXPECT_LT(w.yMax, footerTop) << w.text;
            }
    }
}

TEST_F(PrintCommands, PrintFirstSecondAndThirdPrintTheirPaneOnly)
{
    const struct
    {
        int mode;
        int id;
        std::string expected, absent;
    } cases[] = {
        {3, 30014, "alpha1", "beta1"},  {3, 30015, "beta1", "alpha1"},
        {4, 30014, "alpha1", "gamma1"}, {4, 30015, "beta1", "gamma1"},
        {4, 30158, "gamma1", "alpha1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        Open(c.mode, {"same\nalpha1\n", "same\nbeta1\n", "same\ngamma1\n"});
        Forget();
        Command(c.id);
        const PrintedPages printed = Read();
        ASSERT_EQ(printed.count, 1);
        EXPECT_NE(printed.pages[0].find(c.expected), std::string::npos) << printed.pages[0];
        EXPECT_EQ(printed.pages[0].find(c.absent), std::string::npos) << printed.pages[0];
        EXPECT_EQ(Count(printed.pages[0], "[ 3 ]"), c.mode == 4 ? 1 : 0);
        EXPECT_EQ(printed.pages[0].find("=========="), std::string::npos);
        paths.clear();
    }
}

TEST_F(PrintCommands, EachOutputFormatShapesTheResult)
{
    const struct
    {
        int format;
        std::vector<std::string> present;
        std::vector<std::string> absent;
        int separators;
    } cases[] = {
        {0, {"left2", "right2", "same1"}, {}, 0}, // side by side
        {1, {"@@", "left2", "right2"}, {}, 0},    // differences in context
        {2, {"left2", "same1"}, {"right2"}, 0},   // the active pane
        // the listing: a parting line opens each run, none follows the last lines
        {3, {"left2", "right2", "same1"}, {}, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.format);
        sandbox.Settings().m_specifyOutputFormats = c.format;
        Open(3, {"same1\nleft2\n", "same1\nright2\n"});
        Forget();
        Command(30011);
        const PrintedPages printed = Read();
        ASSERT_EQ(printed.count, 1);
        const std::string& page = printed.pages[0];
        for (const std::string& text : c.present)
            EXPECT_NE(page.find(text), std::string::npos) << text << "\n" << page;
        for (const std::string& text : c.absent)
            EXPECT_EQ(page.find(text), std::string::npos) << text << "\n" << page;
        EXPECT_EQ(Count(page, "=========="), c.separators) << page;
        paths.clear();
    }
}

TEST_F(PrintCommands, TheListingPrintsUnwrappedRowsAndLeavesWrappingAndTheScreenAsTheyWere)
{
    const std::string longLine(400, 'w');
    zdxSessionPage& page = Open(3, {longLine + "\ntail\n", longLine + "\nTAIL\n"});
    page.ToggleWordWrap();
    ASSERT_TRUE(page.TextController()->GetTextModesHost()->Session().wrapLongLines);
    Command(30011);
    const PrintedPages printed = Read();
    ASSERT_EQ(printed.count, 1);
    // The long line is one listing row, going on over printed lines ("."): the changed
    // pair follows it directly.
    EXPECT_TRUE(std::regex_search(
        printed.pages[0],
        std::regex("\\[ 1 \\] 1\\s+w+\\s*\\n(\\s*\\.\\s+w+\\s*\\n)+=+\\s*\\n\\[ 1 \\] 2 \\* tail")))
        << printed.pages[0];
    EXPECT_TRUE(page.TextController()->GetTextModesHost()->Session().wrapLongLines);
    EXPECT_FALSE(PrintingState().printing);
    EXPECT_FALSE(orvThemes::Compare::BW);
}

TEST_F(PrintCommands, WithoutTheFooterRuleThePageNumberStillPrints)
{
    Open(3, {Lines(1, 200, "row "), Lines(1, 200, "row ")});
    const auto rules = [&] {
        const std::string ps = TempDir::ReadFile(this->ps);
        return Count(ps, "lineto");
    };
    Command(30011);
    const PrintedPages with = Read();
    const int withRules = rules();
    sandbox.Settings().m_disableFooterSparator = true;
    Forget();
    Command(30011);
    const PrintedPages without = Read();
    ASSERT_EQ(without.count, with.count);
    EXPECT_EQ(rules(), withRules - with.count);
    for (int p = 0; p < without.count; ++p)
        EXPECT_NE(without.pages[p].find("Page: " + std::to_string(p + 1)), std::string::npos);
}

// A preview of no pages would hand its Print button a job of none, which the printer
// takes for a fault of the program: neither reaches the toolkit.
TEST_F(PrintCommands, ASessionWithNothingToPrintNeitherPreviewsNorPrints)
{
    frame->CloseAllButFirstSession();
    Command(30009);
    for (wxWindow* window : wxTopLevelWindows)
        EXPECT_EQ(dynamic_cast<zdxPreviewFrame*>(window), nullptr);
    Command(30011);
    EXPECT_FALSE(Printed());
}

TEST_F(PrintCommands, OneFrameOnlyIsPaginatedAsTheActivePane)
{
    // Every line changed: the result's listing is twice as long as a pane, so counted as
    // the result the pages of the pane would end in empty ones.
    sandbox.Settings().m_specifyOutputFormats = 2;
    Open(3, {Lines(1, 300, "a"), Lines(1, 300, "b")});
    Command(30011);
    const PrintedPages pane = Read();
    ASSERT_GT(pane.count, 1);
    EXPECT_NE(pane.pages.back().find("a300"), std::string::npos) << pane.pages.back();
    EXPECT_EQ(pane.pages.back().find("b300"), std::string::npos);
    sandbox.Settings().m_specifyOutputFormats = 3;
    Forget();
    Command(30014);
    EXPECT_EQ(Read().count, pane.count);
}

TEST_F(PrintCommands, APrinterErrorIsSaidAndNothingPrints)
{
    Open(3, {"a\n", "b\n"});
    printer->fail = true;
    prompts.AnswerBox(zdxANSWER_OK);
    Command(30011);
    ASSERT_EQ(prompts.boxes.size(), 1u);
    EXPECT_EQ(prompts.boxes[0].text,
              "There was a problem printing.\nPerhaps your current printer is not set correctly?");
    EXPECT_EQ(prompts.boxes[0].title, "Printing");
    EXPECT_FALSE(Printed());
}

TEST_F(PrintCommands, TheDialogsNumbersAreChecked)
{
    const struct
    {
        int from, to, copies;
        const char* message;
    } cases[] = {
        {1, 100000, 1, "Either 'From' or 'To' value contains more than 5 digits."},
        {2, 1, 1, "The 'From' value cannot be greater than the 'To' value."},
        {1, 1, 0, "The 'Copies' value cannot be empty and must be a positive value."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        prompts.boxes.clear();
        prompts.AnswerBox(zdxANSWER_OK);
        EXPECT_FALSE(ValidatePrintResult(c.from, c.to, c.copies));
        ASSERT_EQ(prompts.boxes.size(), 1u);
        EXPECT_EQ(prompts.boxes[0].text, c.message);
        EXPECT_EQ(prompts.boxes[0].title, "Print");
    }
    prompts.boxes.clear();
    EXPECT_TRUE(ValidatePrintResult(1, 99999, 1));
    EXPECT_TRUE(prompts.boxes.empty());
}

// The printer keeps the dialog's choice in its own copy of the data: the job is judged
// by the range the printer starts, never by the caller's data (which says "from 1 to
// 0" there).
TEST_F(PrintCommands, TheJobIsJudgedByTheRangeThePrinterStarts)
{
    Open(3, {"a\n", "b\n"});
    printer->range = true;
    printer->from = 2;
    printer->to = 1;
    prompts.AnswerBox(zdxANSWER_OK);
    Command(30011);
    ASSERT_EQ(prompts.boxes.size(), 1u);
    EXPECT_EQ(prompts.boxes[0].text, "The 'From' value cannot be greater than the 'To' value.");
    EXPECT_FALSE(Printed() && Read().count > 0);
    printer->from = printer->to = 1;
    prompts.boxes.clear();
    Forget();
    Command(30011);
    EXPECT_TRUE(prompts.boxes.empty());
    EXPECT_EQ(Read().count, 1);
}

TEST_F(PrintCommands, ABinaryFilePrintsItsRowsEachWithAnEmptyLine)
{
    // 300 bytes: 19 rows of sixteen.
    std::string a;
    for (int i = 0; i < 300; ++i)
        a += static_cast<char>('A' + i % 26);
    std::string b = a;
    b[40] = 'z';
    const std::string first = files.File("one.bin"), second = files.File("two.bin");
    TempDir::WriteFile(first, a);
    TempDir::WriteFile(second, b);
    zdSessionDetails details;
    details.m_nCompareMode = 5;
    details.SetSidePath(1, wxString::FromUTF8(first));
    details.SetSidePath(2, wxString::FromUTF8(second));
    zdxSessionPage* page = Compared(details);
    ASSERT_NE(page, nullptr);
    // The side-by-side format prints a binary result as all frames do.
    for (const auto& [id, format] : {std::pair{30011, 3}, {30014, 3}, {30011, 0}}) {
        SCOPED_TRACE(id * 10 + format);
        sandbox.Settings().m_specifyOutputFormats = format;
        Forget();
        Command(id);
        const PrintedPages printed = Read();
        ASSERT_GE(printed.count, 1);
        std::string all;
        for (const std::string& p : printed.pages)
            all += p;
        EXPECT_NE(all.find("[ 1 ] " + first + " 3/3/2025"), std::string::npos) << all;
        EXPECT_NE(all.find("[ 2 ] " + second), std::string::npos);
        const int rows = Count(all, "[ 1 ]") - printed.count; // less the header lines
        EXPECT_EQ(rows, 19) << all;
        EXPECT_EQ(Count(all, "[ 2 ]") - printed.count, id == 30011 ? 19 : 0) << all;
        EXPECT_NE(all.find("00000120"), std::string::npos) << all; // the last row's offset
    }
}

// The text of the line holding what, and where on it what starts; npos without one.
std::pair<std::string, size_t> PrintedLineOf(const std::string& text, const std::string& what)
{
    const size_t at = text.find(what);
    if (at == std::string::npos)
        return {std::string(), at};
    const size_t start = text.rfind('\n', at) + 1; // npos + 1 is 0
    return {text.substr(start, text.find('\n', at) - start), at - start};
}

TEST_F(PrintCommands, AFolderComparisonPrintsEveryShownRowOnceInDisplayOrderWithBothSides)
{
    const std::string a = out.File("left"), b = out.File("right");
    ::mkdir(a.c_str(), 0755);
    ::mkdir(b.c_str(), 0755);
    for (int i = 0; i < 130; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "/file-%03d.txt", i);
        TempDir::WriteFile(a + name, "same\n");
        TempDir::WriteFile(b + name, i % 7 ? "same\n" : "changed\n");
    }
    TempDir::WriteFile(a + "/only-left.txt", "l\n");
    TempDir::WriteFile(b + "/only-right.txt", "r\n");
    // A folder the user collapses: its contents are not shown, so not printed.
    for (const std::string& side : {a, b}) {
        ::mkdir((side + "/folder-x").c_str(), 0755);
        TempDir::WriteFile(side + "/folder-x/inner-only.txt", side);
    }
    zdxFolderCompareWindow* session = FolderSessionOf(a, b);
    ASSERT_NE(session, nullptr);
    Command(30046);
    ASSERT_TRUE(
        PumpUntil([&] { return !session->IsComparing() && !session->ShownRecords(1).empty(); }));
    // Display order, from the view's top-level rows (nothing is expanded); which rows,
    // from the folders.
    const auto top = [](const directory_result_file_data* row) {
        return row && (row->row_flags & ZD_ROW_ROOT_CHAIN) == ZD_ROW_ROOT_CHAIN;
    };
    std::vector<std::string> shown;
    for (const directory_result_file_data* row : session->ShownRecords(1))
        if (row && row->name && !top(row) && top(row->parent))
            shown.push_back(wxString(row->name).ToStdString());
    std::map<std::string, int> sides; // name: the sides it is on (bit 0 left, bit 1 right)
    for (const auto& [folder, bit] : {std::pair{a, 1}, {b, 2}}) {
        std::istringstream names(ProgramOutput({"ls", "-A", folder}));
        for (std::string name; std::getline(names, name);)
            sides[name] |= bit;
    }
    std::set<std::string> listed;
    for (const auto& [name, on] : sides)
        listed.insert(name);
    EXPECT_EQ(std::set<std::string>(shown.begin(), shown.end()), listed);

    CZDTreeCtrlEx& view = *session->View(1);
    for (wxTreeItemId item = view.GetNext(view.GetRootItem()); item.IsOk();
         item = view.GetNext(item))
        if (const directory_result_file_data* row = view.RecordOf(item))
            if (row->name && wxString(row->name) == "folder-x")
                view.Collapse(item);
    wxYield();
    // The name columns widened, as by dragging their edges: the page shows what the
    // views do.
    for (int side = 1; side <= 2; ++side)
        session->View(side)->SetColumnWidth(session->View(side)->GetColPos(1), 220);
    Command(30011);
    const PrintedPages printed = Read();
    ASSERT_GE(printed.count, 3) << "130 rows take several pages";
    ASSERT_EQ(printed.pages.size(), static_cast<size_t>(printed.count));
    std::string all;
    for (const std::string& text : printed.pages)
        all += text + "\f";
    // A name stands once on its row for every side it is on; the left side's where
    // side 1's names stand, the right side's where side 2's do.
    const auto [both, leftAt] = PrintedLineOf(all, "file-000.txt");
    const size_t rightAt = both.find("file-000.txt", leftAt + 1);
    ASSERT_NE(rightAt, std::string::npos) << both;
    const auto distance = [](size_t x, size_t y) { return x > y ? x - y : y - x; };
    for (const auto& [name, on] : sides) {
        EXPECT_EQ(Count(all, name), on == 3 ? 2 : 1) << name;
        const auto [line, at] = PrintedLineOf(all, name);
        if (on == 3)
            EXPECT_EQ(Count(line, name), 2) << line;
        else // pdftotext may shift a page's columns by a character or two
            EXPECT_LT(distance(at, on == 1 ? leftAt : rightAt),
                      distance(at, on == 1 ? rightAt : leftAt))
                << line;
    }
    size_t last = 0;
    for (const std::string& name : shown) {
        const size_t at = all.find(name);
        ASSERT_NE(at, std::string::npos) << name;
        EXPECT_GE(at, last) << name << " out of order";
        last = at;
    }
    EXPECT_EQ(Count(all, "inner-only.txt"), 0) << all;
    // pdftotext may join the footer's words on a page with few columns.
    for (int n = 1; n <= printed.count; ++n) {
        const std::string& page = printed.pages[n - 1];
        EXPECT_TRUE(page.find("Page: " + std::to_string(n)) != std::string::npos ||
                    page.find("Page:" + std::to_string(n)) != std::string::npos)
            << page;
        EXPECT_NE(page.find("[ 1 ] " + a), std::string::npos) << page;
        EXPECT_NE(page.find("[ 2 ] " + b), std::string::npos) << page;
    }
}

TEST_F(PrintCommands, AThreeWayFolderComparisonPrintsEachSidesNamesInItsOwnPlace)
{
    const std::string roots[3] = {out.File("one"), out.File("two"), out.File("three")};
    for (int side = 0; side < 3; ++side) {
        ::mkdir(roots[side].c_str(), 0755);
        TempDir::WriteFile(roots[side] + "/all-three.txt", "same\n");
        TempDir::WriteFile(roots[side] + "/only-" + std::to_string(side + 1) + ".txt", "x\n");
    }
    zdxFolderCompareWindow* session = ThreeFolderSessionOf(roots);
    ASSERT_NE(session, nullptr);
    Command(30046);
    ASSERT_TRUE(
        PumpUntil([&] { return !session->IsComparing() && !session->ShownRecords(1).empty(); }));
    Command(30011);
    const PrintedPages printed = Read();
    ASSERT_EQ(printed.count, 1);
    const std::string& page = printed.pages[0];
    for (int side = 0; side < 3; ++side)
        EXPECT_NE(page.find("[ " + std::to_string(side + 1) + " ] " + roots[side]),
                  std::string::npos)
            << page;
    // The three sides' names of a row, left to right; a one-sided name under its side's.
    const auto [all, first] = PrintedLineOf(page, "all-three.txt");
    std::vector<size_t> at = {first};
    for (int side = 1; side < 3; ++side)
        at.push_back(all.find("all-three.txt", at.back() + 1));
    ASSERT_NE(at[2], std::string::npos) << page;
    for (int side = 0; side < 3; ++side) {
        const auto [line, x] = PrintedLineOf(page, "only-" + std::to_string(side + 1) + ".txt");
        ASSERT_NE(x, std::string::npos) << page;
        const size_t nearest =
            std::min_element(at.begin(), at.end(),
                             [x = x](size_t a, size_t b) {
                                 return (a > x ? a - x : x - a) < (b > x ? b - x : x - b);
                             }) -
            at.begin();
        EXPECT_EQ(nearest, static_cast<size_t>(side)) << line;
    }
}

TEST_F(PrintCommands, EveryPageOfAPrintoutIsDatedWithTheOneTimeItWasPrinted)
{
    // A clock a minute later at every reading.
    int readings = 0;
    zdxPrintout::SetClock([&readings] {
        return wxDateTime(3, wxDateTime::Mar, 2025, 9, 41, 7) + wxTimeSpan::Minutes(readings++);
    });
    std::string bytes;
    for (int i = 0; i < 2000; ++i)
        bytes += static_cast<char>('A' + i % 26);
    const std::string a = out.File("left"), b = out.File("right");
    ::mkdir(a.c_str(), 0755);
    ::mkdir(b.c_str(), 0755);
    for (int i = 0; i < 130; ++i) {
        const std::string name = "/file-" + std::to_string(i);
        TempDir::WriteFile(a + name, "x\n");
        TempDir::WriteFile(b + name, "x\n");
    }
    const std::function<void()> sessions[] = {
        [&] {
            Open(3, {Lines(1, 300, "row "), Lines(1, 300, "line ")});
        },
        [&] {
            const std::string first = files.File("one.bin"), second = files.File("two.bin");
            TempDir::WriteFile(first, bytes);
            TempDir::WriteFile(second, bytes + "z");
            zdSessionDetails details;
            details.m_nCompareMode = 5;
            details.SetSidePath(1, wxString::FromUTF8(first));
            details.SetSidePath(2, wxString::FromUTF8(second));
            ASSERT_NE(Compared(details), nullptr);
        },
        [&] {
            zdxFolderCompareWindow* session = FolderSessionOf(a, b);
            ASSERT_NE(session, nullptr);
            Command(30046);
            ASSERT_TRUE(PumpUntil(
                [&] { return !session->IsComparing() && !session->ShownRecords(1).empty(); }));
        }};
    for (size_t kind = 0; kind < std::size(sessions); ++kind) {
        SCOPED_TRACE(kind == 0 ? "text" : kind == 1 ? "binary" : "folder");
        ASSERT_NO_FATAL_FAILURE(sessions[kind]());
        Forget();
        Command(30011);
        const PrintedPages printed = Read();
        ASSERT_GE(printed.count, 3);
        std::set<std::string> times;
        for (const std::string& page : printed.pages) {
            std::smatch header;
            ASSERT_TRUE(std::regex_search(page, header, std::regex("\\[ 2 \\] .* (3/3/2025 .*)")))
                << page;
            times.insert(header[1]);
        }
        EXPECT_EQ(times.size(), 1u) << *times.begin() << " .. " << *times.rbegin();
    }
}

zdxPreviewFrame* OpenPreview()
{
    for (wxWindow* window : wxTopLevelWindows)
        if (auto* preview = dynamic_cast<zdxPreviewFrame*>(window))
            if (!preview->IsBeingDeleted())
                return preview;
    return nullptr;
}

TEST_F(PrintCommands, PreviewShowsThePagesThatPrintAndClosesWithItsSession)
{
    std::string a = Lines(1, 300, "row "), b = a;
    b.replace(b.find("row 20\n"), 7, "other 20\n");
    zdxSessionPage& page = Open(3, {a, b});
    Command(30011);
    const int pages = Read().count;
    ASSERT_GT(pages, 1);
    for (int id : {30009, 30012, 30013}) {
        SCOPED_TRACE(id);
        Command(id);
        zdxPreviewFrame* preview = OpenPreview();
        ASSERT_NE(preview, nullptr);
        EXPECT_EQ(preview->GetTitle(), "ZandolinX - Print Preview");
        wxPrintPreviewBase* shown = preview->Preview();
        ASSERT_TRUE(shown->RenderPage(1));
        if (id == 30009)
            EXPECT_EQ(shown->GetMaxPage(), pages);
        else
            EXPECT_GE(shown->GetMaxPage(), 1);
        ASSERT_TRUE(shown->SetCurrentPage(shown->GetMaxPage()));
        ASSERT_TRUE(shown->SetCurrentPage(1));
        if (id == 30009) {
            // Print from the preview prints its second printout.
            Forget();
            EXPECT_TRUE(shown->Print(false));
            EXPECT_EQ(Read().count, pages);
        }
        preview->Close(true);
        wxTheApp->ProcessIdle();
        EXPECT_EQ(OpenPreview(), nullptr);
    }
    // A preview left open closes with its session, and pages through nothing after it.
    Command(30009);
    zdxPreviewFrame* preview = OpenPreview();
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(zdxPrint::OpenPreviews(&page).size(), 1u);
    auto* printout = static_cast<zdxPrintout*>(preview->Preview()->GetPrintout());
    ASSERT_TRUE(preview->Preview()->RenderPage(1)); // as the shown frame does
    Command(2);                                     // closes the session
    EXPECT_TRUE(zdxPrint::OpenPreviews(&page).empty());
    // Until the toolkit deletes it, the preview may still draw: it reads nothing.
    EXPECT_EQ(printout->Window(), nullptr);
    preview->Preview()->SetCurrentPage(2);
    preview->Preview()->RenderPage(2);
    wxTheApp->ProcessIdle();
    EXPECT_EQ(OpenPreview(), nullptr);
}

TEST_F(PrintCommands, APreviewThatCannotBeSetUpLeavesNothingOpen)
{
    Open(3, {"a\n", "b\n"});
    printer->failPreview = true;
    prompts.AnswerBox(zdxANSWER_OK);
    Command(30009);
    ASSERT_EQ(prompts.boxes.size(), 1u);
    EXPECT_EQ(prompts.boxes[0].text,
              "There was a problem previewing.\nPerhaps your current printer is not set "
              "correctly?");
    EXPECT_EQ(prompts.boxes[0].title, "Previewing");
    wxTheApp->ProcessIdle();
    EXPECT_EQ(OpenPreview(), nullptr);
}

TEST_F(PrintCommands, PageSetupIsStoredAndMovesTheNextPrint)
{
    Open(3, {"a\n", "b\n"});
    Command(30011);
    double leftBefore = 1e9;
    {
        Read();
        const std::string html = ProgramOutput({"pdftotext", "-bbox", out.File("pages.pdf"), "-"});
        std::smatch m;
        ASSERT_TRUE(std::regex_search(html, m, std::regex("<word xMin=\"([0-9.]+)\"")));
        leftBefore = std::stod(m[1]);
    }
    wxPageSetupDialogData chosen;
    chosen.SetPaperId(wxPAPER_NOTE);
    chosen.SetMarginTopLeft(wxPoint(40, 30));
    chosen.SetMarginBottomRight(wxPoint(12, 14));
    printer->pageSetup = chosen;
    Command(30010);
    const zdConfig& settings = sandbox.Settings();
    EXPECT_EQ(settings.m_printerPaper, 1);
    EXPECT_EQ(settings.m_leftMargin, 40);
    EXPECT_EQ(settings.m_topMargin, 30);
    EXPECT_EQ(settings.m_rightMargin, 12);
    EXPECT_EQ(settings.m_bottomMargin, 14);
    Forget();
    Command(30011);
    Read();
    const std::string html = ProgramOutput({"pdftotext", "-bbox", out.File("pages.pdf"), "-"});
    std::smatch m;
    ASSERT_TRUE(std::regex_search(html, m, std::regex("<word xMin=\"([0-9.]+)\"")));
    // 35 mm further right, in points.
    EXPECT_NEAR(std::stod(m[1]) - leftBefore, 35 * 72 / 25.4, 3);
    // Cancel stores nothing.
    printer->pageSetup.reset();
    sandbox.Settings().m_leftMargin = 7;
    Command(30010);
    EXPECT_EQ(sandbox.Settings().m_leftMargin, 7);
}

TEST_F(PrintCommands, APreviewLaysPagesOutWithThePageSetupThatPrints)
{
    Open(3, {Lines(1, 300, "row "), Lines(1, 300, "row ")});
    wxPageSetupDialogData chosen;
    chosen.SetPaperId(wxPAPER_A4);
    chosen.SetMarginTopLeft(wxPoint(20, 90));
    chosen.SetMarginBottomRight(wxPoint(20, 80));
    printer->pageSetup = chosen;
    Command(30010);
    Command(30011);
    const int pages = Read().count;
    Command(30009);
    zdxPreviewFrame* preview = nullptr;
    for (wxWindow* window : wxTopLevelWindows)
        if ((preview = dynamic_cast<zdxPreviewFrame*>(window)))
            break;
    ASSERT_NE(preview, nullptr);
    ASSERT_TRUE(preview->Preview()->RenderPage(1));
    // Margins of 0 would fit the rows on fewer pages.
    EXPECT_EQ(preview->Preview()->GetMaxPage(), pages);
    EXPECT_GT(pages, 8);
}

TEST_F(PrintCommands, MenuItemsAndToolsAreOfferedAlikeWhereThereIsSomethingToPrint)
{
    const int kMenuItems[] = {30012, 30013, 30014, 30015};
    const int kTools[] = {30009, 30011};
    wxAuiToolBar* toolbar = frame->ToolbarManager()->GetwxToolbarObj("Main");
    ASSERT_NE(toolbar, nullptr);
    const auto offered = [&](int id) {
        wxMenuBar* bar = frame->GetMenuBar();
        bar->UpdateMenus();
        toolbar->UpdateWindowUI(wxUPDATE_UI_FROMIDLE); // as every idle pass does
        if (wxMenuItem* item = bar->FindItem(id))
            return item->IsEnabled();
        EXPECT_NE(toolbar->FindTool(id), nullptr) << id;
        return toolbar->GetToolEnabled(id);
    };
    frame->CloseAllButFirstSession();
    ASSERT_EQ(frame->ActiveSessionPage()->GetCompareMode(), 3);
    for (int id : kMenuItems)
        EXPECT_FALSE(offered(id)) << "no files, menu item " << id;
    for (int id : kTools)
        EXPECT_FALSE(offered(id)) << "no files, tool " << id;

    Open(3, {"one\ntwo\n", "one\n2\n"});
    for (int id : kMenuItems) {
        ASSERT_NE(frame->GetMenuBar()->FindItem(id), nullptr) << id;
        EXPECT_TRUE(offered(id)) << "menu item " << id;
    }
    for (int id : kTools)
        EXPECT_TRUE(offered(id)) << "tool " << id;
    // The main toolbar's print tool prints.
    wxCommandEvent click(wxEVT_TOOL, 30011);
    click.SetEventObject(toolbar);
    toolbar->ProcessWindowEvent(click);
    EXPECT_TRUE(prompts.boxes.empty());
    EXPECT_EQ(Read().count, 1);
}

} // namespace

namespace {

// A page of a preview as pixels.
wxImage PagePixels(zdxPreviewFrame& preview, int page)
{
    auto* shown = dynamic_cast<FilePreview*>(preview.Preview());
    int width = 0, height = 0;
    shown->GetPrintout()->GetPageSizePixels(&width, &height);
    wxBitmap bitmap(width, height, 24);
    wxMemoryDC dc(bitmap);
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    EXPECT_TRUE(shown->RenderInto(dc, page));
    dc.SelectObject(wxNullBitmap);
    return bitmap.ConvertToImage();
}

// Near the colour: filled rows meet in blended seams.
bool Is(const wxImage& image, int x, int y, const wxColour& colour)
{
    return std::abs(image.GetRed(x, y) - colour.Red()) +
               std::abs(image.GetGreen(x, y) - colour.Green()) +
               std::abs(image.GetBlue(x, y) - colour.Blue()) <
           40;
}

// An area of a page, in its pixels, both ends included.
struct Area
{
    int left = -1, right = -1, top = -1, bottom = -1;
};

// The black band between the side-by-side columns (the gap without relational lines):
// the widest run of black across a text row, and the rows it spans.
Area FindGap(const wxImage& image)
{
    Area gap;
    // From the page's middle, a row of text: the header's rule is black too.
    int row = image.GetHeight() / 2;
    for (; row < image.GetHeight() && gap.left < 0; ++row) {
        for (int x = 0, run = 0; x < image.GetWidth(); ++x) {
            run = Is(image, x, row, *wxBLACK) ? run + 1 : 0;
            if (run > 20 && (x + 1 == image.GetWidth() || !Is(image, x + 1, row, *wxBLACK))) {
                gap.left = x - run + 1;
                gap.right = x;
                break;
            }
        }
    }
    if (gap.left < 0)
        return gap;
    const int x = gap.left + 2;
    const auto paper = [&](int y) { return Is(image, x, y, *wxWHITE); };
    gap.top = gap.bottom = row;
    while (gap.top > 0 && !paper(gap.top - 1))
        --gap.top;
    while (gap.bottom + 1 < image.GetHeight() && !paper(gap.bottom + 1))
        ++gap.bottom;
    return gap;
}

// The longest run of black down one column of an area: its first row and length.
std::pair<int, int> LongestMark(const wxImage& image, const Area& area, int x)
{
    std::pair<int, int> best{-1, 0};
    for (int y = area.top, run = 0; y <= area.bottom; ++y) {
        run = Is(image, x, y, *wxBLACK) ? run + 1 : 0;
        if (run > best.second)
            best = {y - run + 1, run};
    }
    return best;
}

// The longest mark among the columns of the area's left (or right) fifth.
std::pair<int, int> Bracket(const wxImage& image, const Area& area, bool right)
{
    const int fifth = (area.right - area.left) / 5 + 2;
    std::pair<int, int> best{-1, 0};
    for (int i = 0; i <= fifth; ++i) {
        const std::pair<int, int> mark =
            LongestMark(image, area, right ? area.right - i : area.left + i);
        if (mark.second > best.second)
            best = mark;
    }
    return best;
}

} // namespace

// Relational lines: the gap between the columns is twice as wide and left as paper,
// and each block of a page is bracketed on each side that spans rows and joined
// across, level with the block's rows on that page.
TEST_F(PrintCommands, RelationalLinesJoinEachBlockOfAPageInTheGap)
{
    std::string a = Lines(1, 400, "row "), b;
    for (int i = 1; i <= 400; ++i) {
        if (i >= 10 && i <= 12)
            b += i == 10 ? "other 10\n" : "";
        else if (i != 300)
            b += "row " + std::to_string(i) + "\n";
    }
    sandbox.Settings().m_specifyOutputFormats = 0; // side by side
    zdxSessionPage& page = Open(3, {a, b});

    // Without relational lines the gap is a black band of two tabs.
    Command(30009);
    zdxPreviewFrame* plain = OpenPreview();
    ASSERT_NE(plain, nullptr);
    const Area band = FindGap(PagePixels(*plain, 1));
    ASSERT_GT(band.right, band.left);
    plain->Close(true);
    wxTheApp->ProcessIdle();

    page.ChangeRelationStateMode();
    ASSERT_TRUE(Finished(page));
    Command(30009);
    zdxPreviewFrame* preview = OpenPreview();
    ASSERT_NE(preview, nullptr);
    auto* printout = static_cast<zdxPrintout*>(preview->Preview()->GetPrintout());
    wxImage image = PagePixels(*preview, 1);
    const int lines = printout->LinesPerPage();
    ASSERT_GT(lines, 12);
    ASSERT_LT(lines, 300);
    // Four tabs now: the columns give up a tab each.
    const int tab = (band.right - band.left + 1) / 2;
    const Area area{band.left - tab, band.right + tab, band.top, band.bottom};
    const double pitch = double(band.bottom - band.top + 1) / lines;
    EXPECT_TRUE(Is(image, (area.left + area.right) / 2, area.top + int(2.5 * pitch), *wxWHITE));

    // Block 1: rows 10-12 on the left, row 10 on the right.
    const auto left = Bracket(image, area, false);
    const auto right = Bracket(image, area, true);
    EXPECT_NEAR(left.first, area.top + 9 * pitch, 3);
    EXPECT_NEAR(left.second, 3 * pitch, pitch / 2);
    EXPECT_NEAR(right.first, area.top + 9 * pitch, 3);
    EXPECT_NEAR(right.second, pitch, pitch / 2);
    // The joining line runs from the left bracket's middle up to the right one's.
    const auto join = LongestMark(image, area, (area.left + area.right) / 2);
    EXPECT_GT(join.first, area.top + 9 * pitch);
    EXPECT_LT(join.first, area.top + 12 * pitch);

    // Block 2, a line of the left only, on its own page: a bracket on the left, level
    // with its row there, and on the right only the joining line's end.
    const int second = (300 - 1) / lines + 1;
    image = PagePixels(*preview, second);
    const auto deleted = Bracket(image, area, false);
    EXPECT_NEAR(deleted.first, area.top + (300 - 1 - (second - 1) * lines) * pitch, 3);
    EXPECT_NEAR(deleted.second, pitch, pitch / 2);
    EXPECT_LT(Bracket(image, area, true).second, pitch / 4); // a line is no bracket
    // A page without a block: nothing in the gap.
    image = PagePixels(*preview, second == 2 ? 3 : 2);
    EXPECT_EQ(Bracket(image, area, false).second, 0);
    EXPECT_EQ(LongestMark(image, area, (area.left + area.right) / 2).second, 0);
    preview->Close(true);
    wxTheApp->ProcessIdle();
}
