/*
 * Shows a fixed table of pictures with captions in two boxes, files above folders. Symbols() and
 * kCells run in parallel, so entry i of one belongs to entry i of the other, and kFileSymbols
 * marks where the folder entries begin. CreateControls lays out empty picture controls with their
 * captions and then loads the bitmaps in a second pass.
 */
#include "dialogs/FolderCompareSymbols.h"

#include "appgui/BuiltInBitmaps.h"

#include <wx/intl.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

#include <vector>

namespace {

// Entries 0 to 6 are file symbols and 7 to 12 folder symbols. A new file symbol must raise this
// number and gain a row at the same place in kCells.
constexpr size_t kFileSymbols = 7;

// Ids repeat within the table, so they do not identify a single control; CreateControls reaches
// the pictures by pointer.
struct Cell
{
    int imageId;
    int textId;
};
// The ids of each symbol's picture and text, as the symbols are listed.
const Cell kCells[] = {
    {13100, 13101}, {13102, 13103},       {10104, 10105},       {10106, wxID_STATIC},
    {10107, 10108}, {wxID_STATIC, 10405}, {wxID_STATIC, 10109}, {10112, 10110},
    {10111, 10113}, {10114, 10115},       {10114, 10115},       {10114, 10115},
    {10114, 10115},
};

} // namespace

const std::vector<FolderCompareSymbols::Symbol>& FolderCompareSymbols::Symbols()
{
    // wxTRANSLATE only marks the text for the catalogue; the lookup happens in CreateControls. The
    // trailing blanks are part of the lookup key, so trimming them here would lose the
    // translation.
    static const std::vector<Symbol> symbols = {
        {"file_absent", wxTRANSLATE("File is absent")},
        {"file_present", wxTRANSLATE("File is present")},
        {"file_newer", wxTRANSLATE("File is newer")},
        {"file_older", wxTRANSLATE("File is older")},
        {"file_equal", wxTRANSLATE("File is equal")},
        {"same_time_different_contains",
         wxTRANSLATE("File has same time but content is different         ")},
        {"file_contents_different", wxTRANSLATE("File content is different")},
        {"root_folder", wxTRANSLATE("Root folder                     ")},
        {"folder_different",
         wxTRANSLATE("Folder is different                                            ")},
        {"folder_absent", wxTRANSLATE("Folder is absent")},
        {"folder_present", wxTRANSLATE("Folder is present")},
        {"folder_equal", wxTRANSLATE("Folder is equal")},
        {"folder_empty", wxTRANSLATE("Folder was not compared or empty")},
    };
    return symbols;
}

FolderCompareSymbols::FolderCompareSymbols(wxWindow* parent, wxWindowID id, const wxString& caption,
                                           const wxPoint& pos, const wxSize& size, long style)
{
    SetExtraStyle(wxWS_EX_BLOCK_EVENTS);
    wxDialog::Create(parent, id, caption, pos, size, style, "dialog");
    CreateControls();
    // The fit is measured after CreateControls has set the bitmaps, so the window has room for
    // them.
    GetSizer()->SetSizeHints(this);
    Centre(wxBOTH);
}

void FolderCompareSymbols::CreateControls()
{
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    SetSizer(sizer);
    const std::vector<Symbol>& symbols = Symbols();
    std::vector<wxStaticBitmap*> images;
    // Pictures are appended in index order, so images[i] matches symbols[i] only while the groups
    // are added in order and without gaps.
    const auto group = [&](const wxString& title, size_t first, size_t last, int rows) {
        auto* box = new wxStaticBox(this, wxID_ANY, title);
        auto* boxSizer = new wxStaticBoxSizer(box, wxHORIZONTAL);
        sizer->Add(boxSizer, 0, wxALL, 5);
        // The five columns are picture, text, spacer, picture, text, so a row holds two symbols:
        // seven file symbols need 4 rows and six folder symbols 3.
        auto* grid = new wxFlexGridSizer(rows, 5, 0, 0);
        boxSizer->Add(grid, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
        for (size_t i = first; i < last; ++i) {
            // An odd offset falls in the right half and needs the spacer first: entry 8 of the
            // folder group has offset 8 - 7 = 1.
            const bool right = (i - first) % 2 == 1;
            if (right)
                grid->Add(5, 5, 0, wxALL, 5);
            // The second and third folder rows' pictures are only centred vertically.
            const bool plain = first > 0 && i - first >= 2;
            auto* image = new wxStaticBitmap(box, kCells[i].imageId, wxNullBitmap);
            grid->Add(image, 0,
                      (plain ? 0 : wxALIGN_CENTER_HORIZONTAL) | wxALIGN_CENTER_VERTICAL | wxALL, 5);
            images.push_back(image);
            grid->Add(new wxStaticText(box, kCells[i].textId, wxGetTranslation(symbols[i].text)), 0,
                      wxALIGN_LEFT | wxALIGN_CENTER_VERTICAL | wxALL, 5);
        }
    };
    group(_("File symbols"), 0, kFileSymbols, 4);
    group(_("Folder symbols"), kFileSymbols, symbols.size(), 3);
    sizer->Add(new wxBoxSizer(wxHORIZONTAL), 0, wxALIGN_RIGHT | wxALL, 5);
    for (size_t i = 0; i < images.size(); ++i)
        images[i]->SetBitmap(GetBitmapFromName(symbols[i].image));
}
