/*
 * Shows and edits one session's properties on a page for text, binary or folder mode, with
 * SessionPropertiesModel holding the working values. The constructor builds all three pages, takes
 * out those that do not fit the session's mode, binds the events and then fills the controls. From
 * there an edit goes one way: an event handler finds the control by its id and writes to the
 * model, and the enabling is read back from the model. A closing button presses the model first;
 * if that stored something, ApplyToWindow passes the differences to the open compare window.
 */
#include "sessions/wx/zdxSessionProperties.h"
#include "appgui/HelpBook.h"
#include "appgui/OwnerCentring.h"

#include "Config/zdConfig.h"
#include "Net/manager/RemotePicker.h"
#include "dialogs/TextIgnoreOptions.h"
#include "menus/wx/CommandImages.h"
#include "services/PromptService.h"
#include "services/stFTPResponse.h"
#include "services/zdxEvents.h"
#include "sessions/SessionPropertyChanges.h"

#include <wx/bmpbuttn.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/dirdlg.h>
#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/radiobut.h>
#include <wx/scrolwin.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/valtext.h>

#include <memory>
#include <vector>

namespace {

constexpr int kRemoteOpenImage = 30194;
constexpr int kOkRunId = 10383, kCancelId = 10030, kApplyId = 10031, kOkId = 10032;
constexpr int kIgnoreButtonId = 10350;
// These three boxes have model calls of their own, so they are absent from the flag tables and
// OnCheck tests for them before it searches there.
constexpr int kRecursiveId = 10347, kCompareCheckId = 10317, kIgnoreCheckId = 10417;

// Path rows by page: box, browse and remote-open ids of sides 1 to 3 (0: no row).
struct stPathRowIds
{
    int box, browse, remote;
};
// Indexed by page (0 text, 1 binary, 2 folder) and side minus one, the order that the page arrays
// below and the notebook share. The binary page has no third row: its box id 0 makes BindEvents
// pass it by, and its pointers must be tested before use.
constexpr stPathRowIds kRows[3][3] = {
    {{10300, 10301, 10005}, {10303, 10304, 10008}, {14000, 14001, 10010}},
    {{10328, 10329, 10012}, {10331, 10332, 10014}, {0, 0, 0}},
    {{10340, 10341, 10016}, {14005, 14006, 10018}, {14009, 14010, 10020}},
};
constexpr int kNameIds[3] = {10293, 10326, 10338};
constexpr int kGroupIds[3] = {10299, 10327, 10339};
const char* const kPageNames[3] = {"Text Mode Panel", "Binary Mode Panel", "Folder Mode Panel"};
const char* const kDefaultNames[3] = {"Text Compare", "Binary (Fast) Compare", "Folder Compare"};

// Boxes whose whole text is a working value.
struct stTextRule
{
    int id;
    // Gets the text as it stands in the box. Nothing is parsed here, so a half-typed range or an
    // empty number reaches the model unchanged.
    std::function<void(SessionPropertiesModel&, const wxString&)> store;
};

// Found by OnText through the id. Id 10004 also belongs to a check box in IgnoreRules; the two do
// not clash because text events look in this table and check events in the flag tables.
const std::vector<stTextRule>& TextRules()
{
    static const std::vector<stTextRule> rules = {
        {10418, [](SessionPropertiesModel& m, const wxString& t) { m.Boxes().tabStop = t; }},
        {10419, [](SessionPropertiesModel& m,
                   const wxString& t) { m.Values().ignore.m_linesStartingWith = t; }},
        {10420, [](SessionPropertiesModel& m,
                   const wxString& t) { m.Values().ignore.m_linesContaining = t; }},
        {10421, [](SessionPropertiesModel& m,
                   const wxString& t) { m.Values().ignore.m_linesEndingWith = t; }},
        {10001, [](SessionPropertiesModel& m,
                   const wxString& t) { m.Values().ignore.m_ignoreFromText = t; }},
        {10002, [](SessionPropertiesModel& m,
                   const wxString& t) { m.Values().ignore.m_ignoreToText = t; }},
        {10003, [](SessionPropertiesModel& m, const wxString& t) { m.Boxes().firstLines = t; }},
        {10004, [](SessionPropertiesModel& m, const wxString& t) { m.Boxes().lastLines = t; }},
        {10318, [](SessionPropertiesModel& m, const wxString& t) { m.Boxes().compareRanges = t; }},
        {10007, [](SessionPropertiesModel& m, const wxString& t) { m.Boxes().ignoreRanges = t; }},
        {10348, [](SessionPropertiesModel& m, const wxString& t) { m.Boxes().ignoreTypes = t; }},
    };
    return rules;
}

// Check boxes that set one flag of the model.
struct stFlagRule
{
    int id;
    // Untranslated text: NewFlagCheck looks it up when it makes the box, so these tables, built
    // once, do not freeze a language.
    const char* label;
    std::function<void(SessionPropertiesModel&, bool)> set;
    std::function<bool(const SessionPropertiesModel&)> get;
};

// The member argument is pasted behind Values(), so it may be a path such as ignore.m_ignoreCase.
// Ticking box 10307 runs Values().wordWrap = 1 and clearing it writes 0. Reading takes any nonzero
// value as ticked, and showing a stored 2 does not rewrite it to 1.
#define ZD_FLAG(id, label, member)                                                                 \
    stFlagRule                                                                                     \
    {                                                                                              \
        id, label, [](SessionPropertiesModel& m, bool on) { m.Values().member = on ? 1 : 0; },     \
            [](const SessionPropertiesModel& m) { return m.Values().member != 0; }                 \
    }
// The bit is handed to the model as a mask, not a position: "Hide unique files" passes 16, not 4.
// No box in this dialog passes 4.
#define ZD_HIDE(id, label, bit)                                                                    \
    stFlagRule                                                                                     \
    {                                                                                              \
        id, label, [](SessionPropertiesModel& m, bool on) { m.SetHideBit(bit, on); },              \
            [](const SessionPropertiesModel& m) { return m.HideBit(bit); }                         \
    }

// CreateTextPage loops over this table, so its order is the order on the page and a new rule gets
// its box without further code. IgnoreRules works the same way.
const std::vector<stFlagRule>& CompareOptionRules()
{
    static const std::vector<stFlagRule> rules = {
        ZD_FLAG(10306, "Relational lines mode", relationalLines),
        ZD_FLAG(10307, "Word wrap", wordWrap),
        ZD_FLAG(10308, "Line mode merge", lineModeMerge),
        ZD_FLAG(10309, "Use character to character\nline comparison", charToCharLines),
    };
    return rules;
}

// Unlike the table above, these boxes are placed one by one in CreateTextPage's grid. A rule added
// here without a matching box there is passed over when the controls are filled.
const std::vector<stFlagRule>& MiscellaneousRules()
{
    static const std::vector<stFlagRule> rules = {
        ZD_FLAG(10310, "Mark empty lines", markEmptyLines),
        ZD_FLAG(10311, "Disable character highlighting", disableCharHighlighting),
        ZD_FLAG(10312, "Show tabs/spaces", showTabsAndSpaces),
        ZD_FLAG(10313, "Show scaled map", showScaledMap),
        ZD_FLAG(10314, "Show line terminators", showLineTerminators),
    };
    return rules;
}

const std::vector<stFlagRule>& IgnoreRules()
{
    static const std::vector<stFlagRule> rules = {
        ZD_FLAG(10004, "Ignore blank lines", ignore.m_ignoreBlankLines),
        {10315, "Ignore white spaces",
         [](SessionPropertiesModel& m, bool on) {
             // One box drives both fields. The tick is read from m_ignoreWhiteSpace alone, so a
             // session with white space on and tabs off shows as ticked, and the first click sets
             // both fields to the same value.
             m.Values().ignore.m_ignoreWhiteSpace = m.Values().ignore.m_ignoreTabs = on ? 1 : 0;
         },
         [](const SessionPropertiesModel& m) { return m.Values().ignore.m_ignoreWhiteSpace != 0; }},
        ZD_FLAG(10316, "Ignore case", ignore.m_ignoreCase),
        ZD_FLAG(10000, "Ignore line terminators", ignore.m_ignoreLineTerminators),
    };
    return rules;
}

// Serves two pages: 10336 sits on the binary page and the other boxes on the folder page. It must
// be in one of the tables, since FindFlag searches nothing else for OnCheck.
const std::vector<stFlagRule>& FolderRules()
{
    static const std::vector<stFlagRule> rules = {
        ZD_FLAG(10346, "Text mode in result", textModeInResult),
        ZD_FLAG(10320, "Use CRC co&mpare", useCRC),
        ZD_FLAG(10349, "Ignore timestamp differences", ignoreTimestamps),
        ZD_HIDE(10351, "Hide same files", 1),
        ZD_HIDE(10352, "Hide different files", 2),
        ZD_HIDE(10353, "Hide common files", 8),
        ZD_HIDE(10354, "Hide unique files", 16),
        ZD_HIDE(10355, "Hide same folders (Recursive)", 32),
        ZD_HIDE(10356, "Hide different folders (Recursive)", 64),
        ZD_HIDE(10357, "Hide common folders", 128),
        ZD_HIDE(10358, "Hide unique folders", 256),
        ZD_FLAG(10359, "Display root directories", displayRootFolders),
        ZD_FLAG(10336, "Display offset as decimal", decimalOffsets),
    };
    return rules;
}

#undef ZD_FLAG
#undef ZD_HIDE

// The result points into a static table, so it stays valid for the whole run. Null means that the
// id is no plain flag; OnCheck relies on that to ignore boxes it does not know.
const stFlagRule* FindFlag(int id)
{
    for (const auto* rules :
         {&CompareOptionRules(), &MiscellaneousRules(), &IgnoreRules(), &FolderRules()})
        for (const stFlagRule& rule : *rules)
            if (rule.id == id)
                return &rule;
    return nullptr;
}

// For ids known to be in a table, as the page builders pass; there is no null test, so a box made
// with NewFlagCheck needs its rule first.
const stFlagRule& Flag(int id)
{
    return *FindFlag(id);
}

wxCheckBox* NewCheck(wxWindow* parent, int id, const wxString& label,
                     const wxSize& size = wxDefaultSize, long style = 0)
{
    auto* box = new wxCheckBox(parent, id, label, wxDefaultPosition, size, style);
    box->SetValue(false);
    return box;
}

wxCheckBox* NewFlagCheck(wxWindow* parent, int id, const wxSize& size = wxDefaultSize)
{
    return NewCheck(parent, id, wxGetTranslation(Flag(id).label), size);
}

// No button starts a group with wxRB_GROUP, so the ones made under the same parent exclude one
// another: the two binary methods in one box, the three folder methods in another.
wxRadioButton* NewRadio(wxWindow* parent, int id, const wxString& label)
{
    auto* radio = new wxRadioButton(parent, id, label);
    radio->SetValue(false);
    return radio;
}

// Gives back two things: the static box, which is to be the parent of the controls inside, and
// through group the sizer that lays them out.
wxStaticBox* Group(wxWindow* page, wxSizer* sizer, const wxString& label, int orient,
                   wxStaticBoxSizer*& group, int proportion = 0, int flags = wxEXPAND | wxALL)
{
    auto* box = new wxStaticBox(page, wxID_ANY, label);
    group = new wxStaticBoxSizer(box, orient);
    sizer->Add(group, proportion, flags, 5);
    return box;
}

// Adds exactly two items, label then box, so one call fills one row of a two-column grid. The text
// box is returned for callers that keep it; the others are found by id later.
wxTextCtrl* LabelledBox(wxWindow* parent, wxSizer* sizer, const wxString& label, int id,
                        const wxSize& labelSize, const wxSize& boxSize,
                        int boxFlags = wxALIGN_CENTER | wxALL)
{
    sizer->Add(
        new wxStaticText(parent, wxID_STATIC, label, wxDefaultPosition, labelSize, wxALIGN_RIGHT),
        0, wxALIGN_CENTER | wxALL, 5);
    auto* box = new wxTextCtrl(parent, id, wxEmptyString, wxDefaultPosition, boxSize);
    sizer->Add(box, 0, boxFlags, 5);
    return box;
}

bool DefaultFileChooser(wxWindow* parent, const wxString& current, const wxString& title,
                        wxString& path)
{
    // A current path that exists opens the dialog on that very file: "/data/a/x.txt" gives folder
    // "/data/a" and name "x.txt". With an empty or stale path both stay empty and the file dialog
    // picks its own start. The path is written only after OK.
    wxString folder, name;
    if (!current.empty() && wxFileName::FileExists(current)) {
        folder = current.BeforeLast('/');
        name = current.AfterLast('/');
    }
    wxFileDialog dialog(parent, title, folder, name, wxFileSelectorDefaultWildcardStr, wxFD_OPEN);
    if (dialog.ShowModal() != wxID_OK)
        return false;
    path = dialog.GetPath();
    return true;
}

bool DefaultFolderChooser(wxWindow* parent, const wxString& start, const wxString& title,
                          wxString& path)
{
    wxDirDialog dialog(parent);
    dialog.SetPath(start);
    dialog.SetMessage(title);
    const bool chosen = dialog.ShowModal() == wxID_OK;
    if (chosen)
        path = dialog.GetPath();
    parent->Raise();
    return chosen;
}

const char* const kFileTitles[3] = {"Choose first file", "Choose second file", "Choose third file"};
const char* const kFolderTitles[3] = {"Choose first folder", "Choose second folder",
                                      "Choose third folder"};

bool RemoteLocked()
{
    // Asked anew at each call, so a lock set while the dialog is open counts at once. Without a
    // settings object nothing is locked.
    const zdConfig* settings = zdConfig::Instance();
    return settings && settings->m_locksFtp;
}

} // namespace

// The order matters. CreateControls sets the control pointers that the rest uses, the proposed
// name must be in the model before FillControls reads it, and the events must be bound before
// filling, because filling relies on OnText.
zdxSessionProperties::zdxSessionProperties(wxWindow* parent, const wxString& sessionString,
                                           int mode, bool sessionOpen, bool allowPageChange,
                                           zdxSessionPropertiesTarget* target)
    : m_model(sessionString, mode, sessionOpen), m_target(target),
      m_allowPageChange(allowPageChange)
{
    m_fileChooser = [this](const wxString& start, const wxString& title, wxString& path) {
        return DefaultFileChooser(this, start, title, path);
    };
    m_folderChooser = [this](const wxString& start, const wxString& title, wxString& path) {
        return DefaultFolderChooser(this, start, title, path);
    };
    zdDialog::Create(parent, kWindowId, _("Session Properties"), wxDefaultPosition,
                     wxSize(880, 750), kStyle);
    CreateControls();
    Centre(wxBOTH);
    for (wxTextCtrl* box : {m_tabStop, m_firstLines, m_lastLines})
        box->SetValidator(wxTextValidator(wxFILTER_NUMERIC));
    for (wxTextCtrl* box : m_groups) {
        box->Enable(false);
        box->SetBackgroundColour(wxColour(220, 220, 220));
        box->SetForegroundColour(wxColour(150, 150, 150));
    }
    BindEvents();
    // A nameless open session is offered the name its window shows. m_proposedName remembers the
    // offer, so that ApplyToWindow can recognise a name left as it was offered.
    if (m_target && m_model.SessionOpen() && m_target->CurrentSettings().name.empty()) {
        m_proposedName = m_target->ShownName();
        if (!m_proposedName.empty())
            m_model.Boxes().name = m_proposedName;
    }
    if (mode == -1)
        ZDxMessageBox(L"Can't find a Session Type; seems Settings are not properly saved",
                      zdxBoxStyle::kOkCentre, kToolkitCaption);
    FillControls();
    // FillControls sets this too, but it returns early for an unknown mode, and Apply would then
    // keep the state it was created with.
    m_applyButton->Enable(m_model.ApplyEnabled());
    // After SetUpMode the session's page is the first one left, so a folder session's page 2 is
    // also found at index 0.
    m_notebook->SetSelection(0);
    for (wxPanel* page : m_pages)
        page->SetBackgroundColour(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE));
    // The notebook's size and room for the button row, which a narrow page (binary)
    // would otherwise cut off.
    wxSize size = m_notebook->GetBestSize() + wxSize(15, 80);
    // IncTo enlarges either side where needed and shrinks none: 615x580 against 640x560 gives
    // 640x580.
    size.IncTo(ClientToWindowSize(m_scrolled->GetSizer()->GetMinSize() + wxSize(4, 4)));
    SetSize(size);
    // At its final size, over the main window (its parent may be a slid-in pane).
    CentreOnOwner(*this);
}

wxString& zdxSessionProperties::LastFolderBrowsed()
{
    // One string for the whole run, shared by all dialogs of this class: a new dialog can start
    // browsing where the last one ended. Empty until a folder has been chosen.
    static wxString folder;
    return folder;
}

wxTextCtrl* zdxSessionProperties::NameBox() const
{
    return m_names[m_model.Page()];
}

wxTextCtrl* zdxSessionProperties::GroupBox() const
{
    return m_groups[m_model.Page()];
}

wxTextCtrl* zdxSessionProperties::PathBox(int side) const
{
    // The side runs from 1 to 3. Side 3 of the binary page has no box, so a caller must not count
    // on one there.
    return m_paths[m_model.Page()][side - 1];
}

void zdxSessionProperties::SetGroupName(const wxString& name)
{
    // ChangeValue sends no text event, so the group name goes to the model by hand here and OnText
    // does not mark the model as touched.
    m_model.GroupName() = name;
    GroupBox()->ChangeValue(name);
}

void zdxSessionProperties::CreateControls()
{
    m_scrolled = new wxScrolledWindow(this, 10319, wxDefaultPosition, wxSize(875, 745),
                                      wxSUNKEN_BORDER | wxHSCROLL | wxVSCROLL);
    m_scrolled->SetScrollbars(1, 1, 0, 0);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    m_scrolled->SetSizer(sizer);
    m_notebook = new wxNotebook(m_scrolled, 10291, wxDefaultPosition, wxDefaultSize, 0);
    m_notebook->SetName("Session Properties");
    // The pages must be added in the order 0, 1, 2: SetUpMode takes the same numbers as notebook
    // indexes.
    m_notebook->AddPage(CreateTextPage(), _("Text Mode"));
    m_notebook->AddPage(CreateBinaryPage(), _("Binary Mode"));
    m_notebook->AddPage(CreateFolderPage(), _("Folder Mode"));
    sizer->Add(m_notebook, 0, wxEXPAND | wxALL, 5);
    CreateButtonRow(sizer);
    m_scrolled->FitInside();
    SetUpMode();
    // SetUpMode took pages out and shrank them, so the scrolled area is measured again; otherwise
    // it would keep the extent measured with all three pages.
    m_scrolled->FitInside();
}

namespace {

wxSizer* SessionRow(wxWindow* page, wxTextCtrl*& name, wxTextCtrl*& group, int nameId, int groupId)
{
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(new wxStaticText(page, wxID_STATIC, _("Session Name:")), 0,
             wxALIGN_CENTER_VERTICAL | wxALL, 5);
    name = new wxTextCtrl(page, nameId);
    row->Add(name, 1, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    row->Add(new wxStaticText(page, wxID_STATIC, _("Group Name:")), 0,
             wxALIGN_CENTER_VERTICAL | wxALL, 5);
    group = new wxTextCtrl(page, groupId, wxEmptyString, wxDefaultPosition, wxDefaultSize,
                           wxTE_READONLY);
    row->Add(group, 1, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    return row;
}

void PathRow(wxWindow* box, wxSizer* group, const wxString& label, const stPathRowIds& ids,
             wxStaticText*& labelOut, wxTextCtrl*& path, wxButton*& browse, wxBitmapButton*& remote)
{
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    group->Add(row, 0, wxEXPAND | wxALL, 0);
    labelOut = new wxStaticText(box, wxID_STATIC, label);
    row->Add(labelOut, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    path = new wxTextCtrl(box, ids.box);
    row->Add(path, 1, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    // The browse button has no label and the remote one no picture yet. SetUpMode supplies both,
    // and just for the page that stays.
    browse = new wxButton(box, ids.browse, wxEmptyString, wxDefaultPosition, wxSize(35, -1));
    row->Add(browse, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    remote =
        new wxBitmapButton(box, ids.remote, wxNullBitmap, wxDefaultPosition, wxSize(35, 25), 0);
    row->Add(remote, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
}

} // namespace

// Controls that need care later are kept in members; the rest are reached by id through
// FindWindow, which also descends into the static boxes, so the ids here must agree with the rule
// tables.
wxPanel* zdxSessionProperties::CreateTextPage()
{
    auto* page = new wxPanel(m_notebook, 10292, wxDefaultPosition, wxDefaultSize,
                             wxSUNKEN_BORDER | wxTAB_TRAVERSAL);
    page->SetName(kPageNames[0]);
    m_pages[0] = page;
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    page->SetSizer(sizer);
    sizer->Add(SessionRow(page, m_names[0], m_groups[0], kNameIds[0], kGroupIds[0]), 0,
               wxEXPAND | wxALL, 0);
    m_names[0]->SetName("Session Name Text Ctrl");
    m_groups[0]->SetName("Group Name Text Ctrl");

    wxStaticBoxSizer* files = nullptr;
    wxStaticBox* filesBox = Group(page, sizer, _("Files:"), wxVERTICAL, files);
    const char* labels[3] = {"File 1:", "File 2:", "File 3:"};
    const char* names[3] = {"File 1 Text Ctrl", "File 2 Text Ctrl", "File 3 Text Ctrl"};
    for (int side = 0; side < 3; ++side) {
        wxStaticText* label = nullptr;
        PathRow(filesBox, files, wxGetTranslation(labels[side]), kRows[0][side], label,
                m_paths[0][side], m_browse[0][side], m_remote[0][side]);
        m_paths[0][side]->SetName(names[side]);
        if (side == 2)
            m_thirdLabels[0] = label;
    }

    auto* options = new wxBoxSizer(wxHORIZONTAL);
    sizer->Add(options, 0, wxEXPAND, 0);
    wxStaticBoxSizer* compare = nullptr;
    wxStaticBox* compareBox = Group(page, options, _("Compare Options:"), wxHORIZONTAL, compare);
    auto* compareColumn = new wxBoxSizer(wxVERTICAL);
    compare->Add(compareColumn, 0, wxEXPAND | wxALL, 0);
    for (const stFlagRule& rule : CompareOptionRules())
        compareColumn->Add(
            NewFlagCheck(compareBox, rule.id, rule.id == 10309 ? wxSize(231, -1) : wxDefaultSize),
            0, rule.id == 10309 ? wxEXPAND | wxALL : wxALL, 5);
    wxStaticBoxSizer* misc = nullptr;
    wxStaticBox* miscBox = Group(page, options, _("Miscellaneous:"), wxHORIZONTAL, misc, 1);
    auto* miscGrid = new wxFlexGridSizer(0, 2, 0, 85);
    misc->Add(miscGrid, 1, wxEXPAND, 0);
    miscGrid->Add(NewFlagCheck(miscBox, 10310, wxSize(165, -1)), 0, wxALIGN_CENTER_VERTICAL | wxALL,
                  5);
    miscGrid->Add(NewFlagCheck(miscBox, 10311, wxSize(233, -1)), 0, wxALIGN_CENTER_VERTICAL | wxALL,
                  5);
    miscGrid->Add(NewFlagCheck(miscBox, 10312), 1, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    miscGrid->Add(NewFlagCheck(miscBox, 10313), 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    miscGrid->Add(NewFlagCheck(miscBox, 10314), 0, wxALL, 5);
    auto* tabGrid = new wxFlexGridSizer(0, 2, 0, 0);
    miscGrid->Add(tabGrid, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
    m_tabStop = LabelledBox(miscBox, tabGrid, _("Tab stop value:"), 10418, wxSize(100, -1),
                            wxSize(110, 20), wxALIGN_CENTER_HORIZONTAL | wxALL);

    auto* ignoreRow = new wxBoxSizer(wxHORIZONTAL);
    sizer->Add(ignoreRow, 0, wxEXPAND | wxALL, 0);
    wxStaticBoxSizer* ignore = nullptr;
    wxStaticBox* ignoreBox = Group(page, ignoreRow, _("Ignore Options:"), wxHORIZONTAL, ignore, 1);
    auto* ignoreColumn = new wxBoxSizer(wxVERTICAL);
    ignore->Add(ignoreColumn, 0, wxEXPAND | wxALL, 0);
    for (const stFlagRule& rule : IgnoreRules())
        ignoreColumn->Add(
            NewFlagCheck(ignoreBox, rule.id, rule.id == 10004 ? wxSize(230, -1) : wxDefaultSize), 0,
            wxALL, 5);
    wxStaticBoxSizer* lines = nullptr;
    wxStaticBox* linesBox = Group(page, ignoreRow, _("Ignore lines which:"), wxHORIZONTAL, lines);
    auto* linesGrid = new wxFlexGridSizer(0, 2, 0, 0);
    lines->Add(linesGrid, 0, wxEXPAND | wxALL, 0);
    LabelledBox(linesBox, linesGrid, _("...begin with:"), 10419, wxDefaultSize, wxSize(140, -1));
    LabelledBox(linesBox, linesGrid, _("...contain:"), 10420, wxSize(85, -1), wxSize(140, -1));
    LabelledBox(linesBox, linesGrid, _("...end with:"), 10421, wxSize(85, -1), wxSize(140, -1));
    wxStaticBoxSizer* between = nullptr;
    wxStaticBox* betweenBox =
        Group(page, ignoreRow, _("Ignore everything between:"), wxHORIZONTAL, between);
    auto* betweenGrid = new wxFlexGridSizer(0, 2, 0, 0);
    between->Add(betweenGrid, 0, wxEXPAND | wxALL, 0);
    LabelledBox(betweenBox, betweenGrid, _("...line starting with:"), 10001, wxDefaultSize,
                wxDefaultSize);
    LabelledBox(betweenBox, betweenGrid, _("...line ending with:"), 10002, wxSize(125, -1),
                wxDefaultSize);

    auto* lastRow = new wxBoxSizer(wxHORIZONTAL);
    sizer->Add(lastRow, 0, wxEXPAND | wxALL, 0);
    wxStaticBoxSizer* counts = nullptr;
    wxStaticBox* countsBox = Group(page, lastRow, _("Ignore a defined number of lines:"),
                                   wxHORIZONTAL, counts, 0, wxALIGN_CENTER_VERTICAL | wxALL);
    auto* countsGrid = new wxFlexGridSizer(0, 2, 0, 0);
    counts->Add(countsGrid, 0, wxALIGN_CENTER_VERTICAL | wxALL, 0);
    m_firstLines = LabelledBox(countsBox, countsGrid, _("...at the beginning of the file:"), 10003,
                               wxSize(245, -1), wxSize(195, -1), wxALIGN_CENTER_VERTICAL | wxALL);
    // Has the same id as "Ignore blank lines", which was created earlier and is what FindWindow
    // returns for 10004. This box must therefore be used through m_lastLines, as FillControls
    // does.
    m_lastLines = LabelledBox(countsBox, countsGrid, _("...at the end of the file:"), 10004,
                              wxSize(245, -1), wxSize(195, -1));
    wxStaticBoxSizer* ranges = nullptr;
    wxStaticBox* rangesBox = Group(page, lastRow, _("Compare/Ignore column ranges"), wxHORIZONTAL,
                                   ranges, 1, wxALIGN_CENTER_VERTICAL | wxALL);
    auto* rangesGrid = new wxFlexGridSizer(0, 2, 0, 0);
    ranges->Add(rangesGrid, 1, wxEXPAND | wxALL, 0);
    m_compareCheck =
        NewCheck(rangesBox, kCompareCheckId, _("Compare:"), wxSize(100, -1), wxALIGN_RIGHT);
    m_compareCheck->SetName("Compare checkbox");
    rangesGrid->Add(m_compareCheck, 0, wxALIGN_CENTER | wxALL, 5);
    m_compareText =
        new wxTextCtrl(rangesBox, 10318, wxEmptyString, wxDefaultPosition, wxSize(120, -1));
    m_compareText->Enable(false);
    rangesGrid->Add(m_compareText, 1, wxEXPAND | wxALL, 5);
    m_ignoreCheck =
        NewCheck(rangesBox, kIgnoreCheckId, _("Ignore:"), wxSize(100, -1), wxALIGN_RIGHT);
    m_ignoreCheck->SetName("Ignore checkbox");
    rangesGrid->Add(m_ignoreCheck, 0, wxEXPAND | wxALL, 5);
    m_ignoreText =
        new wxTextCtrl(rangesBox, 10007, wxEmptyString, wxDefaultPosition, wxSize(120, -1));
    m_ignoreText->Enable(false);
    rangesGrid->Add(m_ignoreText, 1, wxEXPAND | wxALL, 5);
    rangesGrid->AddGrowableCol(1, 0);
    return page;
}

// Leaves the third slots of this page's arrays unset, along with m_thirdLabels[1]; code that goes
// over all three sides has to test the pointer or leave out page 1, as SetUpMode does.
wxPanel* zdxSessionProperties::CreateBinaryPage()
{
    auto* page = new wxPanel(m_notebook, 10325, wxDefaultPosition, wxDefaultSize,
                             wxSUNKEN_BORDER | wxTAB_TRAVERSAL);
    page->SetName(kPageNames[1]);
    m_pages[1] = page;
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    page->SetSizer(sizer);
    sizer->Add(SessionRow(page, m_names[1], m_groups[1], kNameIds[1], kGroupIds[1]), 0,
               wxEXPAND | wxALL, 5);
    m_names[1]->SetName("Binary (Fast) Compare");
    wxStaticBoxSizer* files = nullptr;
    wxStaticBox* filesBox = Group(page, sizer, _("Files:"), wxVERTICAL, files);
    const char* labels[2] = {"File 1:", "File 2:"};
    for (int side = 0; side < 2; ++side) {
        wxStaticText* label = nullptr;
        PathRow(filesBox, files, wxGetTranslation(labels[side]), kRows[1][side], label,
                m_paths[1][side], m_browse[1][side], m_remote[1][side]);
    }
    wxStaticBoxSizer* options = nullptr;
    wxStaticBox* optionsBox = Group(page, sizer, _("Compare options:"), wxVERTICAL, options);
    options->Add(NewRadio(optionsBox, 10334, _("Fast binary compare")), 0, wxALL, 5);
    options->Add(NewRadio(optionsBox, 10335, _("Smart binary compare")), 0, wxALL, 5);
    options->Add(NewFlagCheck(optionsBox, 10336), 0, wxALL, 5);
    return page;
}

wxPanel* zdxSessionProperties::CreateFolderPage()
{
    auto* page = new wxPanel(m_notebook, 10337, wxDefaultPosition, wxDefaultSize,
                             wxSUNKEN_BORDER | wxTAB_TRAVERSAL);
    page->SetName(kPageNames[2]);
    m_pages[2] = page;
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    page->SetSizer(sizer);
    sizer->Add(SessionRow(page, m_names[2], m_groups[2], kNameIds[2], kGroupIds[2]), 0,
               wxEXPAND | wxALL, 0);
    wxStaticBoxSizer* folders = nullptr;
    wxStaticBox* foldersBox = Group(page, sizer, _("Folders:"), wxVERTICAL, folders);
    const char* labels[3] = {"Folder 1:", "Folder 2:", "Folder 3:"};
    for (int side = 0; side < 3; ++side) {
        wxStaticText* label = nullptr;
        PathRow(foldersBox, folders, wxGetTranslation(labels[side]), kRows[2][side], label,
                m_paths[2][side], m_browse[2][side], m_remote[2][side]);
        if (side == 2)
            m_thirdLabels[2] = label;
    }

    auto* options = new wxBoxSizer(wxHORIZONTAL);
    sizer->Add(options, 0, wxEXPAND | wxTOP | wxBOTTOM, 5);
    wxStaticBoxSizer* compare = nullptr;
    wxStaticBox* compareBox = Group(page, options, _("Compare options:"), wxVERTICAL, compare, 1);
    compare->Add(new wxStaticText(compareBox, wxID_STATIC, _("Folder compare method:")), 0, wxALL,
                 5);
    auto* methodRow = new wxBoxSizer(wxHORIZONTAL);
    compare->Add(methodRow, 0, wxEXPAND, 0);
    methodRow->Add(5, 5, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    auto* methods = new wxBoxSizer(wxVERTICAL);
    methodRow->Add(methods, 1, wxALIGN_CENTER_VERTICAL, 0);
    // The ids follow the method numbers: 10343 basic, 10344 full and 10345 smart are 10343 plus 0,
    // 1 and 2. FillControls and OnRadio calculate with this, so the run must stay unbroken.
    methods->Add(NewRadio(compareBox, 10343, _("Basic (size and date only)")), 0, wxALL, 5);
    methods->Add(NewRadio(compareBox, 10344, _("Full (byte-by-byte)")), 0, wxALL, 5);
    methods->Add(
        NewRadio(compareBox, 10345, _("Smart (includes text compare with ignore options)")), 0,
        wxALL, 5);
    auto* indented = new wxBoxSizer(wxHORIZONTAL);
    methods->Add(indented, 0, 0, 0);
    indented->Add(5, 5, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    m_textModeInResult = NewFlagCheck(compareBox, 10346);
    m_textModeInResult->Enable(false);
    indented->Add(m_textModeInResult, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    auto* recursion = new wxBoxSizer(wxHORIZONTAL);
    compare->Add(recursion, 0, wxEXPAND | wxALL, 5);
    recursion->Add(NewCheck(compareBox, kRecursiveId, _("Recursive compare")), 0, wxEXPAND | wxALL,
                   5);
    recursion->Add(5, 5, 0, wxEXPAND | wxALL, 5);
    recursion->Add(NewFlagCheck(compareBox, 10320), 0, wxEXPAND | wxALL, 5);

    wxStaticBoxSizer* ignore = nullptr;
    wxStaticBox* ignoreBox = Group(page, options, _("Ignore options:"), wxVERTICAL, ignore, 1);
    ignore->Add(new wxStaticText(ignoreBox, wxID_STATIC, _("Ignore folders/file types:")), 0, wxALL,
                5);
    m_ignoreTypes =
        new wxTextCtrl(ignoreBox, 10348, wxEmptyString, wxDefaultPosition, wxSize(340, -1));
    ignore->Add(m_ignoreTypes, 0, wxEXPAND | wxALL, 5);
    ignore->Add(NewFlagCheck(ignoreBox, 10349), 0, wxALL, 5);
    m_ignoreButton = new wxButton(ignoreBox, kIgnoreButtonId, _("Text Ignore Options"));
    ignore->Add(m_ignoreButton, 0, wxALL, 5);

    auto* filterRow = new wxBoxSizer(wxHORIZONTAL);
    sizer->Add(filterRow, 0, wxEXPAND | wxALL, 0);
    wxStaticBoxSizer* filter = nullptr;
    wxStaticBox* filterBox = Group(page, filterRow, _("Filter options:"), wxHORIZONTAL, filter, 2,
                                   wxALIGN_CENTER_VERTICAL | wxALL);
    // Two columns of four consecutive ids, 10351 to 10354 for files and 10355 to 10358 for
    // folders; the inner loop counts through them, so a gap in the ids would break it.
    for (int first : {10351, 10355}) {
        auto* column = new wxBoxSizer(wxVERTICAL);
        filter->Add(column, 1, wxALIGN_CENTER_VERTICAL, 0);
        for (int id = first; id < first + 4; ++id)
            column->Add(NewFlagCheck(filterBox, id), 0, wxALL, 5);
    }
    m_hideSameFolders = dynamic_cast<wxCheckBox*>(filterBox->FindWindow(10355));
    m_hideDiffFolders = dynamic_cast<wxCheckBox*>(filterBox->FindWindow(10356));
    m_hideSameFolders->Enable(false);
    m_hideDiffFolders->Enable(false);
    wxStaticBoxSizer* display = nullptr;
    wxStaticBox* displayBox = Group(page, filterRow, _("Display options:"), wxVERTICAL, display, 1);
    display->Add(NewFlagCheck(displayBox, 10359), 0, wxALL, 5);
    // Kept for the field it writes; never shown.
    wxCheckBox* preview = NewCheck(displayBox, 10360, _("Show preview file"));
    preview->Show(false);
    preview->Enable(false);
    display->Add(preview, 0, wxALL, 5);
    return page;
}

// The closing buttons carry ids of their own rather than wxID_OK and wxID_CANCEL, so the standard
// dialog handling does not end the dialog before OnClosingButton has pressed the model. The
// buttons belong to m_scrolled, not to a page, and so stay when pages are removed.
void zdxSessionProperties::CreateButtonRow(wxSizer* sizer)
{
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    sizer->Add(row, 0, wxEXPAND | wxALL, 5);
    auto add = [&](int id, const char* label) {
        auto* button = new wxButton(m_scrolled, id, wxGetTranslation(label));
        button->SetName(label);
        row->Add(button, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
        return button;
    };
    add(kOkRunId, "OK and Run");
    row->Add(0, 0, 1, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    add(wxID_HELP, "Help");
    add(kCancelId, "Cancel");
    m_applyButton = add(kApplyId, "Apply");
    add(kOkId, "OK");
}

// Runs inside CreateControls, before the events are bound, so nothing it sets in the controls
// reaches the model. An unknown mode skips the preparation of the page but not the removal loop.
void zdxSessionProperties::SetUpMode()
{
    const int page = m_model.Page();
    if (m_model.KnownMode()) {
        wxTextValidator names(wxFILTER_EXCLUDE_CHAR_LIST);
        names.SetCharExcludes(SessionNameExcludedCharacters());
        m_names[page]->SetValidator(names);
        m_names[page]->ChangeValue(kDefaultNames[page]);
        const wxBitmap image = zdBmpProvider::GetBmp16(kRemoteOpenImage, kIconNormal);
        for (int side = 0; side < 3; ++side) {
            if (m_browse[page][side])
                m_browse[page][side]->SetLabel("...");
            if (m_remote[page][side])
                m_remote[page][side]->SetBitmapLabel(image);
        }
        if (page != 1 && !m_model.ThirdRowEnabled()) {
            m_thirdLabels[page]->Enable(false);
            m_paths[page][2]->Enable(false);
            m_browse[page][2]->Enable(false);
            m_remote[page][2]->Enable(false);
        }
    }
    // Goes from the last page to the first, because a removal shifts the pages behind it. For a
    // binary session 2 goes and then 0; the other way round, removing 0 would move the folder page
    // to index 1, and index 2 would no longer exist.
    for (int index = 2; index >= 0; --index) {
        if (index == page)
            continue;
        wxWindow* other = m_notebook->GetPage(static_cast<size_t>(index));
        other->Enable(false);
        other->Hide();
        other->SetSize(0, 0);
        other->SetMinSize(wxSize(0, 0));
        other->SetMaxSize(wxSize(0, 0));
        // RemovePage detaches the page but does not delete it. The constructor still colours all
        // three panels and group boxes, so DeletePage here would leave it with dangling pointers.
        m_notebook->RemovePage(static_cast<size_t>(index));
    }
}

void zdxSessionProperties::FillControls()
{
    if (!m_model.KnownMode())
        return;
    const int page = m_model.Page();
    // Has to be a copy: the SetValue calls below run OnText, which writes to m_model.Boxes() while
    // this method is still reading.
    const stPropertiesBoxes boxes = m_model.Boxes();
    // The boxes' text events copy their texts into the model, as typing does.
    m_names[page]->SetValue(boxes.name);
    for (int side = 0; side < 3; ++side)
        if (m_paths[page][side])
            m_paths[page][side]->SetValue(boxes.paths[side]);
    // Looks on the current page and skips rules that have no box there. SetValue on a check box
    // sends no event, so showing a flag does not write it back to the model.
    auto setFlags = [this](const std::vector<stFlagRule>& rules) {
        for (const stFlagRule& rule : rules)
            if (auto* box = dynamic_cast<wxCheckBox*>(m_pages[m_model.Page()]->FindWindow(rule.id)))
                box->SetValue(rule.get(m_model));
    };
    if (page == 0) {
        const stTMSIgnoreOptions& ignore = m_model.Values().ignore;
        setFlags(CompareOptionRules());
        setFlags(MiscellaneousRules());
        setFlags(IgnoreRules());
        const std::pair<int, wxString> texts[] = {
            {10419, ignore.m_linesStartingWith}, {10420, ignore.m_linesContaining},
            {10421, ignore.m_linesEndingWith},   {10002, ignore.m_ignoreToText},
            {10001, ignore.m_ignoreFromText},
        };
        for (const auto& [id, text] : texts)
            dynamic_cast<wxTextCtrl*>(m_pages[0]->FindWindow(id))->SetValue(text);
        m_firstLines->SetValue(boxes.firstLines);
        m_lastLines->SetValue(boxes.lastLines);
        m_compareText->SetValue(boxes.compareRanges);
        m_ignoreText->SetValue(boxes.ignoreRanges);
        m_compareCheck->SetValue(m_model.CompareRangesOn());
        m_ignoreCheck->SetValue(m_model.IgnoreRangesOn());
        m_tabStop->SetValue(boxes.tabStop);
    } else if (page == 1) {
        auto* fast = dynamic_cast<wxRadioButton*>(m_pages[1]->FindWindow(10334));
        auto* smart = dynamic_cast<wxRadioButton*>(m_pages[1]->FindWindow(10335));
        if (IsBinaryMode(m_model.Values().mode))
            (m_model.FastBinary() ? fast : smart)->SetValue(true);
        fast->Enable(m_model.BinaryMethodEditable());
        smart->Enable(m_model.BinaryMethodEditable());
        setFlags({Flag(10336)});
    } else {
        const int method = m_model.Values().folderCompareMethod;
        // Method 2 selects button 10345. A value outside 0 to 2 leaves all three buttons off;
        // without the test, 3 would lead to check box 10346 and the cast would give null.
        if (method >= 0 && method <= 2)
            dynamic_cast<wxRadioButton*>(m_pages[2]->FindWindow(10343 + method))->SetValue(true);
        std::vector<stFlagRule> folder;
        for (const stFlagRule& rule : FolderRules())
            if (rule.id != 10336)
                folder.push_back(rule);
        setFlags(folder);
        // The tick comes from the same answer that UpdateEnabling uses for the two recursive hide
        // boxes, so they agree from the start.
        dynamic_cast<wxCheckBox*>(m_pages[2]->FindWindow(kRecursiveId))
            ->SetValue(m_model.RecursiveHidesEnabled());
        m_ignoreTypes->SetValue(boxes.ignoreTypes);
    }
    UpdateEnabling();
}

void zdxSessionProperties::SetRangeLook(wxTextCtrl* box, bool usable)
{
    box->Enable(usable);
    box->SetBackgroundColour(usable ? wxColour(255, 255, 255) : wxColour(200, 200, 200));
    box->SetForegroundColour(usable ? wxColour(0, 0, 0) : wxColour(150, 150, 150));
}

// Derives the look of the dependent controls from the model alone, so a handler writes to the
// model first and calls this last. Setting the check boxes here sends no event and cannot lead
// back into OnCheck.
void zdxSessionProperties::UpdateEnabling()
{
    switch (m_model.Page()) {
    case 0:
        // Both boxes are read again because columnRangeUse holds one choice, 0, 1 or 2: compare
        // and ignore ranges cannot be in use together, so a click on one box can change the other.
        m_compareCheck->SetValue(m_model.CompareRangesOn());
        m_ignoreCheck->SetValue(m_model.IgnoreRangesOn());
        SetRangeLook(m_compareText, m_model.CompareRangesOn());
        SetRangeLook(m_ignoreText, m_model.IgnoreRangesOn());
        break;
    case 2:
        m_textModeInResult->Enable(m_model.TextModeInResultEnabled());
        m_ignoreButton->Enable(m_model.IgnoreButtonEnabled());
        m_hideSameFolders->Enable(m_model.RecursiveHidesEnabled());
        m_hideDiffFolders->Enable(m_model.RecursiveHidesEnabled());
        break;
    default:
        break;
    }
    m_applyButton->Enable(m_model.ApplyEnabled());
}

// Text, check and radio events rise from the controls to the dialog, so one handler of each kind
// serves all pages and sorts by id. The path rows of all three pages are bound, whichever page is
// left.
void zdxSessionProperties::BindEvents()
{
    Bind(wxEVT_TEXT, &zdxSessionProperties::OnText, this);
    Bind(wxEVT_CHECKBOX, &zdxSessionProperties::OnCheck, this);
    Bind(wxEVT_RADIOBUTTON, &zdxSessionProperties::OnRadio, this);
    for (const auto& page : kRows)
        for (const stPathRowIds& row : page)
            if (row.box) {
                Bind(wxEVT_BUTTON, &zdxSessionProperties::OnBrowse, this, row.browse);
                Bind(wxEVT_BUTTON, &zdxSessionProperties::OnRemoteOpen, this, row.remote);
                // Remote opens stay off while the remote-files lock is on, on every page.
                Bind(
                    wxEVT_UPDATE_UI,
                    [](wxUpdateUIEvent& event) {
                        // Says nothing when there is no lock. Enabling here would also switch on
                        // the third row's button that SetUpMode turned off for a session with two
                        // panes.
                        if (RemoteLocked())
                            event.Enable(false);
                    },
                    row.remote);
            }
    Bind(wxEVT_BUTTON, &zdxSessionProperties::OnIgnoreOptions, this, kIgnoreButtonId);
    for (int id : {kOkId, kApplyId, kOkRunId, kCancelId})
        Bind(wxEVT_BUTTON, &zdxSessionProperties::OnClosingButton, this, id);
    Bind(wxEVT_BUTTON, &zdxSessionProperties::OnHelp, this, wxID_HELP);
    Bind(zdxEVT_SET_FTP_NAME, &zdxSessionProperties::OnSetFTPName, this);
    Bind(wxEVT_CLOSE_WINDOW, &zdxSessionProperties::OnClose, this);
    // Every change of page is refused, since the handlers work with m_model.Page() and nothing
    // here tells the model of another page.
    m_notebook->Bind(wxEVT_NOTEBOOK_PAGE_CHANGING, [](wxBookCtrlEvent& event) { event.Veto(); });
    for (auto type : {wxEVT_LEFT_DOWN, wxEVT_LEFT_DCLICK})
        m_notebook->Bind(type, [this](wxMouseEvent& event) {
            if (m_allowPageChange)
                event.Skip();
        });
}

// Runs for typing and for SetValue alike, which is how browsing and remote opens get their paths
// into the model. Rows are matched on the current page: 10303 on the text page is kRows[0][1] and
// goes to paths[1]. An id that matches nothing returns before Touched, so it leaves Apply alone.
void zdxSessionProperties::OnText(wxCommandEvent& event)
{
    const int id = event.GetId();
    const int page = m_model.Page();
    const wxString text = event.GetString();
    bool known = id == kGroupIds[page];
    if (id == kNameIds[page]) {
        m_model.Boxes().name = text;
        known = true;
    }
    for (int side = 0; side < 3; ++side)
        if (kRows[page][side].box == id) {
            m_model.Boxes().paths[side] = text;
            known = true;
        }
    for (const stTextRule& rule : TextRules())
        if (rule.id == id) {
            rule.store(m_model, text);
            known = true;
        }
    if (!known)
        return;
    m_model.Touched();
    m_applyButton->Enable(m_model.ApplyEnabled());
}

// Stores the tick and then refreshes all enabling, because one box can free or block others, as
// recursive compare does with the recursive hide boxes. An unknown id leaves before Touched.
void zdxSessionProperties::OnCheck(wxCommandEvent& event)
{
    const bool on = event.IsChecked();
    const int id = event.GetId();
    if (id == kCompareCheckId)
        m_model.SetCompareRanges(on);
    else if (id == kIgnoreCheckId)
        m_model.SetIgnoreRanges(on);
    else if (id == kRecursiveId)
        m_model.Recursive() = on ? 1 : 0;
    else if (const stFlagRule* rule = FindFlag(id))
        rule->set(m_model, on);
    else
        return;
    m_model.Touched();
    UpdateEnabling();
}

void zdxSessionProperties::OnRadio(wxCommandEvent& event)
{
    const int id = event.GetId();
    if (id == 10334 || id == 10335)
        m_model.SetFastBinary(id == 10334);
    else if (id >= 10343 && id <= 10345)
        m_model.SetFolderMethod(id - 10343);
    else
        return;
    m_model.Touched();
    UpdateEnabling();
}

// The side counts from 0 here and ends at 3 when no row of the current page has the id. The path
// is put in the box, not in the model; the box's text event does the rest.
void zdxSessionProperties::OnBrowse(wxCommandEvent& event)
{
    const int page = m_model.Page();
    int side = 0;
    while (side < 3 && kRows[page][side].browse != event.GetId())
        ++side;
    if (side == 3)
        return;
    wxString path;
    if (page != 2) {
        if (m_fileChooser(m_paths[page][side]->GetValue(), wxGetTranslation(kFileTitles[side]),
                          path))
            m_paths[page][side]->SetValue(path);
        return;
    }
    // A folder starts where this row, the rows above it or the last browse left off.
    wxString start;
    // Walks upwards only: for Folder 3 it tries rows 3, 2 and 1 and stops at the first that holds
    // text. For an empty Folder 1 a filled Folder 2 is not considered, and the last folder browsed
    // is used.
    for (int row = side; row >= 0 && start.empty(); --row)
        start = m_paths[2][row]->GetValue();
    if (start.empty())
        start = LastFolderBrowsed();
    if (!m_folderChooser(start, wxGetTranslation(kFolderTitles[side]), path))
        return;
    m_paths[2][side]->SetValue(path);
    LastFolderBrowsed() = path;
}

// Opens the picker and waits for its answer. The side is 0-based for kRows, but the picker and
// TryToSetFTPNames count from 1, hence the added one. An empty answer changes nothing, as
// TryToSetFTPNames drops it.
void zdxSessionProperties::OnRemoteOpen(wxCommandEvent& event)
{
    // The lock is checked where a remote open starts, whatever the page.
    if (RemoteLocked())
        return;
    const int page = m_model.Page();
    int side = 0;
    while (side < 3 && kRows[page][side].remote != event.GetId())
        ++side;
    if (side == 3)
        return;
    // Holding the shared pointer keeps the picker alive while Pick runs, even if its other owners
    // let go in the meantime.
    const std::shared_ptr<orv::RemotePicker> picker = orv::ProgramRemotePicker();
    if (!picker) {
        ZDxMessageBox(
            _("Remote files could not be started, so no remote file can be opened.").wc_str(),
            zdxBoxStyle::kOkError);
        return;
    }
    // The folder page picks folders.
    TryToSetFTPNames(side + 1, picker->Pick(this, side + 1, page == 2));
}

// The second way in for a remote path, sent as an event. The unique pointer takes over the
// response, so it is freed on leaving, and an event without one is ignored.
void zdxSessionProperties::OnSetFTPName(orvCommandEvent& event)
{
    const std::unique_ptr<stFTPResponse> response = orv::TakeClientData<stFTPResponse>(event);
    if (response)
        TryToSetFTPNames(response->pane, response->remotePath);
}

// Takes input from the picker and from events, so it checks before indexing: side must be 1 to 3
// and the mode known. A missing box, such as side 3 on the binary page, is passed over without a
// message.
void zdxSessionProperties::TryToSetFTPNames(int side, const wxString& path)
{
    if (path.empty() || side < 1 || side > 3 || !m_model.KnownMode())
        return;
    // The box's text event stores the path.
    if (wxTextCtrl* box = m_paths[m_model.Page()][side - 1])
        box->SetValue(path);
}

bool zdxSessionProperties::CheckFile(const wxString& path)
{
    if (wxFileName::FileExists(path))
        return true;
    ZDxMessageBox(_("Please enter a valid file path").wc_str(), zdxBoxStyle::kOk, kToolkitCaption);
    return false;
}

bool zdxSessionProperties::CheckDirectory(const wxString& path)
{
    if (wxFileName::DirExists(path))
        return true;
    ZDxMessageBox(_("Please enter a valid directory path").wc_str(), zdxBoxStyle::kOk,
                  kToolkitCaption);
    return false;
}

void zdxSessionProperties::OnIgnoreOptions(wxCommandEvent&)
{
    // The editor works on a copy, so leaving it without accepting keeps the model's options as
    // they were.
    stTMSIgnoreOptions options = m_model.Values().ignore;
    if (EditTextIgnoreOptions(this, options))
        m_model.SetIgnoreOptions(options);
}

void zdxSessionProperties::OnHelp(wxCommandEvent&)
{
    HelpBook::Show(this, "SessionProperties.html");
}

// Must run after a press that stored, because it hands on Result().sessionString as that press
// left it. Without a target or an open session there is no window to update.
void zdxSessionProperties::ApplyToWindow(bool compareNow)
{
    if (!m_target || !m_model.SessionOpen())
        return;
    stSessionSettings accepted = m_model.AcceptedRecord();
    // An offered name the user left alone is swapped for the window's current one before the
    // comparison, so the offer does not count as a rename. With "Left - Right" offered and kept, a
    // nameless window stays nameless; a typed "Mine" goes through.
    if (!m_proposedName.empty() && accepted.name == m_proposedName)
        accepted.name = m_target->CurrentSettings().name;
    const stSessionPropertyChanges changes = CompareSessionProperties(
        m_target->CurrentSettings(), accepted, m_model.IgnoreOptionsChanged());
    ApplySessionProperties(changes, accepted, m_model.Result().sessionString, *m_target,
                           compareNow);
}

void zdxSessionProperties::OnClosingButton(wxCommandEvent& event)
{
    zdxPropertiesButton button = zdxPropertiesButton::Cancel;
    switch (event.GetId()) {
    case kOkId:
        button = zdxPropertiesButton::Ok;
        break;
    case kApplyId:
        button = zdxPropertiesButton::Apply;
        break;
    case kOkRunId:
        button = zdxPropertiesButton::OkAndRun;
        break;
    default:
        break;
    }
    // The press comes first: it decides whether anything is stored and whether the dialog ends,
    // and ApplyToWindow reads its result.
    const bool ends = m_model.Press(button);
    // OK and Run's opener compares the window next.
    if (m_model.StoredByLastPress())
        ApplyToWindow(button != zdxPropertiesButton::OkAndRun);
    m_applyButton->Enable(m_model.ApplyEnabled());
    if (!ends)
        return;
    // EndModal is valid only in a modal run; shown otherwise, the dialog records the code for its
    // owner to read.
    if (IsModal())
        EndModal(m_model.Result().code);
    else
        SetReturnCode(m_model.Result().code);
}

// Handles the close box of the window frame. The model hears of it as Closed, and the code is
// kPropertiesClosed whatever Press answers. The event is not skipped, so the standard handler,
// which turns a close into a Cancel, does not run.
void zdxSessionProperties::OnClose(wxCloseEvent&)
{
    m_model.Press(zdxPropertiesButton::Closed);
    if (IsModal())
        EndModal(kPropertiesClosed);
    else
        SetReturnCode(kPropertiesClosed);
}
