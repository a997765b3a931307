/*
 * Builds the Find Duplicates window and turns its inputs into the criteria for a scan. The
 * constructor makes the controls first and fills them afterwards, because the stored settings are
 * written straight into them. Folders, filters and column widths live in m_folders, m_filters and
 * m_columns; handlers change these and bring the lists in line with them. Ticks have no such store
 * and exist just as list images. ReadCriteria gathers the inputs when a search starts, and
 * handlers ask Searching() so that the inputs do not change under the scan. Work that needs a
 * finished resize or column drag is postponed with CallAfter.
 */
#include "duplicates/wx/zdxFindDuplicatesDlg.h"

#include "Config/zdConfig.h"
#include "Net/accounts/NetPathForms.h"
#include "Net/events/NetEventData.h"
#include "Net/events/NetEventIds.h"
#include "Net/events/NetEvents.h"
#include "Net/manager/NetManager.h"
#include "Net/manager/NetShowFileDlgParams.h"
#include "appgui/EntryDropTarget.h"
#include "appgui/FirstPathDropTarget.h"
#include "appgui/OwnerCentring.h"
#include "duplicates/FindDuplicatesHost.h"
#include "duplicates/LocationTexts.h"
#include "duplicates/wx/FindDuplicatesListener.h"
#include "duplicates/wx/ListRowsWindow.h"
#include "duplicates/zdxFDUtils.h"
#include "services/PromptService.h"

#include <wx/bmpbuttn.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/dcmemory.h>
#include <wx/dirdlg.h>
#include <wx/gauge.h>
#include <wx/imaglist.h>
#include <wx/listbox.h>
#include <wx/listctrl.h>
#include <wx/menu.h>
#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

// The sort column and direction are static, so they outlive a window and the next one opened in
// the same run finds them.
int zdxFindDuplicatesDlg::m_nSortColumn = 0;
bool zdxFindDuplicatesDlg::m_bSortAscending = true;

namespace {

// Image 0 an empty box, image 1 a ticked one.
wxBitmap CheckImage(bool checked)
{
    // The size must equal the 16 by 16 that InitSearchCriteriaList gives the image list.
    wxBitmap bitmap(16, 16);
    wxMemoryDC dc(bitmap);
    dc.SetBackground(*wxWHITE_BRUSH);
    // A new bitmap's pixels are undefined, so the whole square is painted before the box is drawn
    // on it.
    dc.Clear();
    dc.SetPen(wxPen(wxColour(90, 90, 90)));
    dc.SetBrush(*wxWHITE_BRUSH);
    dc.DrawRectangle(2, 2, 12, 12);
    if (checked) {
        dc.SetPen(wxPen(*wxBLACK, 2));
        dc.DrawLine(4, 8, 7, 11);
        dc.DrawLine(7, 11, 12, 4);
    }
    // The bitmap has to leave the drawing context before it is used elsewhere, here by the image
    // list.
    dc.SelectObject(wxNullBitmap);
    return bitmap;
}

// The position and the text both matter: index 0 is the fallback of SelectUnit, and ReadCriteria
// compares the selected text with the translated "MB".
wxChoice* UnitChoice(wxWindow* parent, int id)
{
    wxChoice* unit = new wxChoice(parent, id);
    unit->Append(_("KB"));
    unit->Append(_("MB"));
    unit->SetSelection(0);
    return unit;
}

} // namespace

// Members are initialised in the order of their declaration, not of this list. m_privateFolder
// takes the argument by move, so it must stay declared after m_copies and m_remoteCopies, which
// still copy from it.
zdxFindDuplicatesDlg::zdxFindDuplicatesDlg(wxWindow* parent, zdxFindDuplicatesHost* host,
                                           const std::vector<wxString>& startPaths,
                                           std::string privateFolder,
                                           std::unique_ptr<zdxFindDuplicatesRemote> remote,
                                           const wxBitmap& remoteImage)
    // In front of the main window while it is open, also after a question over it.
    : wxFrame(parent, ID_FIND_DUPLICATES, _("Find Duplicates"), wxDefaultPosition, wxSize(300, -1),
              wxDEFAULT_FRAME_STYLE | wxTAB_TRAVERSAL | wxFRAME_FLOAT_ON_PARENT),
      m_host(host), m_copies(privateFolder), m_remoteCopies(privateFolder),
      m_privateFolder(std::move(privateFolder)), m_start([](const std::vector<std::string>& argv) {
          // The last argument is taken as the document to open; an empty argument list gives an
          // empty path instead of reading past its end.
          return zdPlatform::OpenDocument(argv.empty() ? std::string() : argv.back());
      }),
      m_remote(std::move(remote)), m_remoteImage(remoteImage)
{
    SetExtraStyle(GetExtraStyle() | wxWS_EX_BLOCK_EVENTS);
    // The start paths go in before ReadFDSettingsFromConfig appends the stored folders, so they
    // lead the list.
    for (const wxString& path : startPaths)
        m_folders.Append(path);
    CreateControls();
    InitSearchCriteriaList();
    ReadFDSettingsFromConfig();
    SetDuplicatesLocationsListHeaders();
    FillFoldersList(m_folders.Folders().empty() ? -1 : 0);
    ShowProgressBar(false);
    // Fits the frame to its contents and makes that its smallest size, so it has to follow the
    // calls that fill the lists and hide the progress bar.
    GetSizer()->SetSizeHints(this);
    Centre();
    Bind(wxEVT_CLOSE_WINDOW, &zdxFindDuplicatesDlg::OnCloseWindow, this);
    Bind(wxEVT_SIZE, &zdxFindDuplicatesDlg::OnSize, this);
    BindActions();
    // Both the remote part and its manager may be absent. The handler is bound before the manager
    // is told to send events, and the destructor undoes the registration.
    if (orv::NetManager* manager = m_remote ? m_remote->Manager() : nullptr) {
        Bind(orvEVT_NET_PROTOCOL_EVENT, &zdxFindDuplicatesDlg::OnNetRetrieveURLResponse, this,
             orv::orvID_NET_PROTOCOL_RETRIEVE_URL);
        manager->RegisterForEvents(GetEventHandler(), {orv::orvID_NET_PROTOCOL_RETRIEVE_URL});
    }
}

zdxFindDuplicatesDlg::~zdxFindDuplicatesDlg()
{
    // The thread ends before anything it reports to goes, and before its remote files.
    m_scan.reset();
    // The manager belongs to m_remote, so the registration is withdrawn before m_remote is
    // released.
    if (orv::NetManager* manager = m_remote ? m_remote->Manager() : nullptr)
        manager->UnregisterForEvents(GetEventHandler());
    m_remote.reset();
    // Still set only when the window goes without OnCloseWindow, which tells the host itself and
    // clears the pointer.
    if (m_host)
        m_host->FindDuplicatesClosed();
}

// The window's own remote files come first, the program's shared ones serve when it has none. The
// shared pointer lets DoStart hand the scan its own hold on them.
std::shared_ptr<orv::RemoteFiles> zdxFindDuplicatesDlg::RemoteFiles() const
{
    return m_remote ? m_remote->Files() : orv::ProgramRemoteFiles();
}

void zdxFindDuplicatesDlg::CreateControls()
{
    wxBoxSizer* top = new wxBoxSizer(wxVERTICAL);
    m_notebook = new wxNotebook(this, ID_NOTEBOOK);
    // The page order is fixed: OnBtnStartClick and OnSearchFinished select the results by index 1.
    m_notebook->AddPage(CreateCriteriaPage(m_notebook), _("Search Criteria"), false);
    m_notebook->AddPage(CreateResultsPage(m_notebook), _("Results Report"), false);
    top->Add(m_notebook, 1, wxEXPAND | wxALL, 1);
    top->Add(CreateButtonRow(this), 0, wxEXPAND | wxALL, 8);
    SetSizer(top);
}

// Makes the inputs without their stored values, then binds the handlers. The constructor loads the
// values afterwards.
wxPanel* zdxFindDuplicatesDlg::CreateCriteriaPage(wxNotebook* notebook)
{
    wxPanel* page = new wxPanel(notebook, 10245, wxDefaultPosition, wxDefaultSize,
                                wxSUNKEN_BORDER | wxTAB_TRAVERSAL);
    wxBoxSizer* sizer = new wxBoxSizer(wxVERTICAL);
    page->SetSizer(sizer);
    sizer->Add(new wxStaticText(page, 10246, _("Folders to Search")), 0, wxLEFT | wxRIGHT | wxTOP,
               5);

    wxBoxSizer* pathRow = new wxBoxSizer(wxHORIZONTAL);
    // With wxTE_PROCESS_ENTER the Enter key reaches the handler that adds the folder; without it
    // Enter would press the default button, Start.
    m_searchFolder = new wxTextCtrl(page, ID_SEARCH_FOLDER, wxEmptyString, wxDefaultPosition,
                                    wxDefaultSize, wxTE_PROCESS_ENTER);
    m_browse = new wxButton(page, ID_BROWSE, "...", wxDefaultPosition, wxSize(52, -1));
    m_browseRemote = new wxBitmapButton(page, ID_BROWSE_REMOTE, m_remoteImage);
    pathRow->Add(m_searchFolder, 1, wxALIGN_CENTER_VERTICAL | wxALL, 1);
    pathRow->Add(m_browse, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    pathRow->Add(m_browseRemote, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    sizer->Add(pathRow, 0, wxEXPAND | wxALL, 1);

    wxBoxSizer* foldersRow = new wxBoxSizer(wxHORIZONTAL);
    // Extended selection lets several folders be marked, which is why OnBtnRemoveClick works on a
    // list of rows.
    m_foldersList = new wxListBox(page, ID_FOLDERS, wxDefaultPosition, wxSize(-1, 80), 0, nullptr,
                                  wxLB_EXTENDED);
    foldersRow->Add(m_foldersList, 1, wxEXPAND | wxALL, 2);
    wxBoxSizer* folderButtons = new wxBoxSizer(wxVERTICAL);
    m_addFolder = new wxButton(page, ID_ADD_FOLDER, _("&Add"));
    m_removeFolder = new wxButton(page, ID_REMOVE_FOLDER, _("&Remove"));
    folderButtons->Add(m_addFolder, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
    folderButtons->Add(m_removeFolder, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
    foldersRow->Add(folderButtons, 0, wxRIGHT | wxTOP | wxBOTTOM, 2);
    sizer->Add(foldersRow, 1, wxEXPAND | wxALL, 1);

    wxStaticBoxSizer* criteriaBox =
        new wxStaticBoxSizer(new wxStaticBox(page, 10253, _("Criteria Settings")), wxVERTICAL);
    // Controls placed in a static box sizer are made children of its box, as the toolkit asks.
    wxStaticBox* box = criteriaBox->GetStaticBox();
    criteriaBox->Add(
        new wxStaticText(box, 10254, _("Check items to evaluate when searching for duplicates.")),
        0, wxALL, 5);
    wxBoxSizer* criteriaRow = new wxBoxSizer(wxHORIZONTAL);
    m_criteria = new wxListCtrl(box, ID_CRITERIA, wxDefaultPosition, wxSize(175, 125),
                                wxLC_REPORT | wxLC_NO_HEADER | wxLC_SINGLE_SEL | wxSIMPLE_BORDER);
    criteriaRow->Add(m_criteria, 0, wxEXPAND | wxALL, 5);
    wxPanel* detail = new wxPanel(box, 10256, wxDefaultPosition, wxDefaultSize,
                                  wxSIMPLE_BORDER | wxTAB_TRAVERSAL);
    wxBoxSizer* detailSizer = new wxBoxSizer(wxVERTICAL);
    detail->SetSizer(detailSizer);

    m_namePanel = new wxPanel(detail, 10257, wxDefaultPosition, wxSize(200, 100));
    wxBoxSizer* nameSizer = new wxBoxSizer(wxVERTICAL);
    m_ignoreCase = new wxCheckBox(m_namePanel, ID_IGNORE_CASE, _("I&gnore Case"));
    m_ignoreExtensions =
        new wxCheckBox(m_namePanel, ID_IGNORE_EXTENSIONS, _("Ignore File &Extensions"));
    nameSizer->Add(m_ignoreCase, 0, wxALL, 5);
    nameSizer->Add(m_ignoreExtensions, 0, wxALL, 5);
    m_namePanel->SetSizer(nameSizer);

    m_sizePanel = new wxPanel(detail, 10260, wxDefaultPosition, wxSize(400, 100));
    // The grid fills row by row, so the order of the loop below makes the layout: tick, value and
    // unit of the minimum, then the same three for the maximum.
    wxFlexGridSizer* grid = new wxFlexGridSizer(2, 3, 0, 0);
    m_minSizeOn = new wxCheckBox(m_sizePanel, ID_MIN_SIZE_ON, _("Min &File Size"));
    m_minSize = new wxTextCtrl(m_sizePanel, ID_MIN_SIZE);
    m_minUnit = UnitChoice(m_sizePanel, ID_MIN_UNIT);
    m_maxSizeOn = new wxCheckBox(m_sizePanel, ID_MAX_SIZE_ON, _("Ma&x File Size"));
    m_maxSize = new wxTextCtrl(m_sizePanel, ID_MAX_SIZE);
    m_maxUnit = UnitChoice(m_sizePanel, ID_MAX_UNIT);
    for (wxWindow* cell : {static_cast<wxWindow*>(m_minSizeOn), static_cast<wxWindow*>(m_minSize),
                           static_cast<wxWindow*>(m_minUnit), static_cast<wxWindow*>(m_maxSizeOn),
                           static_cast<wxWindow*>(m_maxSize), static_cast<wxWindow*>(m_maxUnit)})
        grid->Add(cell, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    wxBoxSizer* sizeSizer = new wxBoxSizer(wxVERTICAL);
    sizeSizer->Add(grid, 0, wxALL, 0);
    m_sizePanel->SetSizer(sizeSizer);

    m_datePanel = new wxPanel(detail, 10267, wxDefaultPosition, wxSize(200, 100));
    wxBoxSizer* dateSizer = new wxBoxSizer(wxVERTICAL);
    m_dateCreated = new wxCheckBox(m_datePanel, ID_DATE_CREATED, _("Da&te Created"));
    m_dateModified = new wxCheckBox(m_datePanel, ID_DATE_MODIFIED, _("Date &Modified"));
    m_dateCreated->SetValue(true);
    m_dateModified->SetValue(true);
    dateSizer->Add(m_dateCreated, 0, wxALL, 5);
    dateSizer->Add(m_dateModified, 0, wxALL, 5);
    m_datePanel->SetSizer(dateSizer);

    // The three panels share one place. All start hidden, and ShowCriterion shows the one for the
    // selected row; Content has no panel, so its place stays blank.
    for (wxPanel* panel : {m_namePanel, m_sizePanel, m_datePanel}) {
        detailSizer->Add(panel, 0, wxEXPAND);
        panel->Hide();
    }
    criteriaRow->Add(detail, 1, wxEXPAND | wxALL, 5);
    criteriaBox->Add(criteriaRow, 0, wxEXPAND | wxALL, 1);

    criteriaBox->Add(new wxStaticText(box, 10270, _("Ignore Options")), 0, wxALL, 2);
    criteriaBox->Add(CreateIgnoreOptions(box), 1, wxEXPAND | wxALL, 1);
    sizer->Add(criteriaBox, 0, wxEXPAND | wxALL, 2);

    // The text and unit handlers of a size get the same three things: the box, its unit and the
    // last accepted text. Mixing the two sets would restore one limit's text into the other's box.
    m_minSize->Bind(wxEVT_TEXT, [this](wxCommandEvent&) {
        OnSizeTextChanged(m_minSize, m_minUnit, m_lastMinSize);
    });
    m_maxSize->Bind(wxEVT_TEXT, [this](wxCommandEvent&) {
        OnSizeTextChanged(m_maxSize, m_maxUnit, m_lastMaxSize);
    });
    // A size box left shows the end of its value, as its last digits were typed.
    for (wxTextCtrl* size : {m_minSize, m_maxSize})
        size->Bind(wxEVT_KILL_FOCUS, [size](wxFocusEvent& event) {
            size->SetInsertionPointEnd();
            // The native text control needs the focus event too, for instance to hide its caret.
            event.Skip();
        });
    m_minUnit->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) {
        OnSizeUnitChosen(m_minSize, m_minUnit, m_lastMinSize);
    });
    m_maxUnit->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) {
        OnSizeUnitChosen(m_maxSize, m_maxUnit, m_lastMaxSize);
    });
    m_browse->Bind(wxEVT_BUTTON, &zdxFindDuplicatesDlg::OnBtnBrowseClick, this);
    m_browseRemote->Bind(wxEVT_BUTTON, &zdxFindDuplicatesDlg::OnBtnBrowseFTPPathClick, this);
    // This handler runs again and again while the program is idle, so it also overrides the
    // enabling that EnableAllCtrl does after a search.
    m_browseRemote->Bind(wxEVT_UPDATE_UI, &zdxFindDuplicatesDlg::OnZdxIDFDBTNBROWSEFTPPATHUpdate,
                         this);
    m_addFolder->Bind(wxEVT_BUTTON, &zdxFindDuplicatesDlg::OnBtnAddClick, this);
    m_removeFolder->Bind(wxEVT_BUTTON, &zdxFindDuplicatesDlg::OnBtnRemoveClick, this);
    // Enter in the folder box does the same as the Add button.
    m_searchFolder->Bind(wxEVT_TEXT_ENTER, &zdxFindDuplicatesDlg::OnBtnAddClick, this);
    SetEntryDropTarget(*m_searchFolder, new FirstPathDropTarget([this](const wxString& path) {
        LoadDroppedFolderFD(path);
    }));
    m_foldersList->Bind(wxEVT_KEY_DOWN, &zdxFindDuplicatesDlg::OnKeyDownSearchFolderList, this);
    m_foldersList->Bind(wxEVT_SIZE, &zdxFindDuplicatesDlg::OnSizeSearchPaths, this);
    m_foldersList->Bind(wxEVT_MOTION, &zdxFindDuplicatesDlg::OnSearchFolderListMouse, this);
    m_criteria->Bind(wxEVT_LIST_ITEM_SELECTED, &zdxFindDuplicatesDlg::OnListSelectionSearchCriteria,
                     this);
    // The rows' window, not the list, gets the clicks.
    ListRowsWindow(*m_criteria)
        ->Bind(wxEVT_LEFT_DOWN, &zdxFindDuplicatesDlg::OnLMouseCriteriaList, this);
    return page;
}

// The list on the left chooses what the right side shows: row 0 the tick boxes, rows 1 to 3 one
// shared filter panel. The row number is passed on as the filter kind, so the order of the rows
// may not change on its own.
wxSizer* zdxFindDuplicatesDlg::CreateIgnoreOptions(wxWindow* box)
{
    wxBoxSizer* row = new wxBoxSizer(wxHORIZONTAL);
    m_ignoreOptions = new wxListCtrl(box, ID_IGNORE_OPTIONS, wxDefaultPosition, wxSize(175, -1),
                                     wxLC_LIST | wxLC_SINGLE_SEL | wxSIMPLE_BORDER);
    row->Add(m_ignoreOptions, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 5);
    wxPanel* detail = new wxPanel(box, 10272, wxDefaultPosition, wxDefaultSize,
                                  wxSIMPLE_BORDER | wxTAB_TRAVERSAL);
    wxBoxSizer* detailSizer = new wxBoxSizer(wxVERTICAL);
    detail->SetSizer(detailSizer);

    m_advancedPanel = new wxPanel(detail, 10273);
    wxBoxSizer* advanced = new wxBoxSizer(wxVERTICAL);
    m_ignoreZero = new wxCheckBox(m_advancedPanel, ID_IGNORE_ZERO, _("Ignore &Zero Byte Files"));
    m_ignoreSystem = new wxCheckBox(m_advancedPanel, ID_IGNORE_SYSTEM, _("Ignore S&ystem Files"));
    m_ignoreHidden = new wxCheckBox(m_advancedPanel, ID_IGNORE_HIDDEN, _("&Ignore Hidden Files"));
    m_ignoreTrash = new wxCheckBox(m_advancedPanel, ID_IGNORE_TRASH, _("Ignore Fi&les in Trash"));
    m_ignoreSubfolders =
        new wxCheckBox(m_advancedPanel, ID_IGNORE_SUBFOLDERS, _("Ignore S&ubfolders"));
    for (wxCheckBox* option :
         {m_ignoreZero, m_ignoreSystem, m_ignoreHidden, m_ignoreTrash, m_ignoreSubfolders})
        advanced->Add(option, 0, wxALL, 5);
    m_advancedPanel->SetSizer(advanced);
    detailSizer->Add(m_advancedPanel, 0, wxALL, 2);

    m_filterPanel = new wxPanel(detail, 10280, wxDefaultPosition, wxSize(400, 170));
    wxBoxSizer* filter = new wxBoxSizer(wxVERTICAL);
    wxBoxSizer* entryRow = new wxBoxSizer(wxHORIZONTAL);
    m_filterBox = new wxTextCtrl(m_filterPanel, ID_FILTER_BOX, wxEmptyString, wxDefaultPosition,
                                 wxSize(250, -1), wxTE_PROCESS_ENTER);
    m_filterAdd = new wxButton(m_filterPanel, ID_FILTER_ADD, _("A&dd"), wxDefaultPosition,
                               wxDefaultSize, wxBU_EXACTFIT);
    entryRow->Add(m_filterBox, 0, wxALIGN_CENTER_VERTICAL | wxALL, 2);
    entryRow->Add(m_filterAdd, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    wxBoxSizer* listRow = new wxBoxSizer(wxHORIZONTAL);
    m_filterList = new wxListBox(m_filterPanel, ID_FILTER_LIST, wxDefaultPosition, wxSize(250, 80),
                                 0, nullptr, wxLB_EXTENDED | wxLB_HSCROLL);
    m_filterDelete = new wxButton(m_filterPanel, ID_FILTER_DELETE, _("De&lete"), wxDefaultPosition,
                                  wxDefaultSize, wxBU_EXACTFIT);
    // ShowFilterOptionsPanel enables it once a list with entries is shown.
    m_filterDelete->Disable();
    listRow->Add(m_filterList, 0, wxALIGN_CENTER_VERTICAL | wxALL, 2);
    listRow->Add(m_filterDelete, 0, wxALL, 5);
    filter->Add(entryRow, 0, wxALL, 5);
    filter->Add(listRow, 0, wxALL, 5);
    m_filterPanel->SetSizer(filter);
    m_filterPanel->Hide();
    detailSizer->Add(m_filterPanel, 0, wxALL, 2);
    row->Add(detail, 1, wxLEFT | wxRIGHT | wxBOTTOM, 5);

    const wxString rows[] = {_("Advanced"), _("Include Filter"), _("Exclude Filter"),
                             _("Exclude Folders")};
    for (int option = 0; option < 4; ++option)
        m_ignoreOptions->InsertItem(option, rows[option]);
    // Selected before the handler is bound, so building the page does not run it. The advanced
    // panel that belongs to row 0 is already the visible one.
    m_ignoreOptions->SetItemState(0, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
    m_ignoreOptions->Bind(wxEVT_LIST_ITEM_SELECTED,
                          &zdxFindDuplicatesDlg::OnListSelectionIgnoreOptions, this);
    m_filterBox->Bind(wxEVT_TEXT_ENTER, &zdxFindDuplicatesDlg::OnBtnIgnoreAddClick, this);
    // Keeps the unfinished text of each filter kind, so changing rows and coming back does not
    // lose it. The kinds run from 1 to 3 and the array from 0, hence the subtraction.
    m_filterBox->Bind(wxEVT_TEXT, [this](wxCommandEvent& event) {
        m_typedFilters[m_filterKind - 1] = m_filterBox->GetValue();
        event.Skip();
    });
    m_filterAdd->Bind(wxEVT_BUTTON, &zdxFindDuplicatesDlg::OnBtnIgnoreAddClick, this);
    m_filterDelete->Bind(wxEVT_BUTTON, &zdxFindDuplicatesDlg::OnBtnIgnoreRemoveClick, this);
    m_filterList->Bind(wxEVT_KEY_DOWN, [this](wxKeyEvent& event) {
        // The filter list stays enabled during a search, so the key has to be checked here; the
        // Delete button is disabled instead.
        if (event.GetKeyCode() == WXK_DELETE && !Searching()) {
            wxCommandEvent none;
            OnBtnIgnoreRemoveClick(none);
        }
        event.Skip();
    });
    return row;
}

void zdxFindDuplicatesDlg::OnListSelectionIgnoreOptions(wxListEvent& event)
{
    const long row = event.GetIndex();
    m_advancedPanel->Show(row == 0);
    m_filterPanel->Show(row != 0);
    if (row != 0)
        ShowFilterOptionsPanel(static_cast<int>(row));
    // The inner panel is laid out first, since which of its children is visible has just changed,
    // and then the window around it.
    m_filterPanel->GetParent()->Layout();
    Layout();
    event.Skip();
}

// Shows one of the three filter lists in the shared panel. m_filterKind must be set here, because
// Add, Delete and the typing handler take their target from it.
void zdxFindDuplicatesDlg::ShowFilterOptionsPanel(int kind)
{
    m_filterKind = kind;
    m_filterList->Clear();
    for (const wxString& entry : m_filters.List(kind))
        m_filterList->Append(entry);
    // ChangeValue sends no text event, so filling the box does not count as typing.
    m_filterBox->ChangeValue(m_typedFilters[kind - 1]);
    if (m_filterList->GetCount() > 0) {
        // The first entry is selected so that Delete has a target at once. During a search the
        // entries may be looked at but not removed.
        m_filterList->SetSelection(0);
        m_filterDelete->Enable(!Searching());
    }
}

void zdxFindDuplicatesDlg::OnBtnIgnoreAddClick(wxCommandEvent&)
{
    wxString message;
    // A refused entry stays in the box for correction, and the focus returns to it after the
    // message.
    if (!m_filters.Add(m_filterKind, m_filterBox->GetValue(), message)) {
        Say(message, zdxBoxStyle::kOk);
        m_filterBox->SetFocus();
        return;
    }
    // Cleared before the panel is refilled, because the refill copies this text into the box;
    // otherwise the entry just added would appear there again.
    m_typedFilters[m_filterKind - 1].clear();
    ShowFilterOptionsPanel(m_filterKind);
    m_filterDelete->Enable();
}

void zdxFindDuplicatesDlg::OnBtnIgnoreRemoveClick(wxCommandEvent&)
{
    wxArrayInt selections;
    m_filterList->GetSelections(selections);
    // Remove answers with the row to select next, or a negative number when there is none. The
    // selections are gathered before it because the list is rebuilt right afterwards.
    const int next =
        m_filters.Remove(m_filterKind, std::vector<size_t>(selections.begin(), selections.end()));
    ShowFilterOptionsPanel(m_filterKind);
    // The refill has selected row 0. In an extended list a further selection adds to that one, so
    // without clearing it a second Delete could remove two entries.
    m_filterList->SetSelection(wxNOT_FOUND);
    if (next >= 0)
        m_filterList->SetSelection(next);
    m_filterDelete->Enable(next >= 0);
}

// Makes the two result lists and their buttons. The columns of the locations list come later, from
// SetDuplicatesLocationsListHeaders.
wxPanel* zdxFindDuplicatesDlg::CreateResultsPage(wxNotebook* notebook)
{
    wxPanel* page = new wxPanel(notebook, 10285, wxDefaultPosition, wxDefaultSize,
                                wxSUNKEN_BORDER | wxTAB_TRAVERSAL);
    wxBoxSizer* sizer = new wxBoxSizer(wxHORIZONTAL);
    page->SetSizer(sizer);

    wxBoxSizer* groupsColumn = new wxBoxSizer(wxVERTICAL);
    groupsColumn->Add(new wxStaticText(page, 10286, _("Duplicates Found:")), 0,
                      wxEXPAND | wxLEFT | wxRIGHT | wxTOP, 5);
    m_groupsList = new wxListCtrl(page, ID_GROUPS, wxDefaultPosition, wxSize(100, 100),
                                  wxLC_REPORT | wxLC_NO_HEADER | wxLC_SINGLE_SEL | wxSIMPLE_BORDER);
    // A report list shows no rows without a column, even when its header is hidden. OnGroupsFound
    // widens this one to its longest text.
    m_groupsList->InsertColumn(0, _("Path"));
    groupsColumn->Add(m_groupsList, 1, wxEXPAND | wxALL, 5);
    m_clearAll = new wxButton(page, ID_CLEAR_ALL, _("C&lear All"));
    groupsColumn->Add(m_clearAll, 0, wxALL, 2);
    sizer->Add(groupsColumn, 1, wxEXPAND | wxLEFT | wxTOP | wxBOTTOM, 5);

    wxBoxSizer* locationsColumn = new wxBoxSizer(wxVERTICAL);
    locationsColumn->Add(new wxStaticText(page, 10289, _("Duplicate Locations:")), 0,
                         wxLEFT | wxRIGHT | wxTOP, 5);
    // Label editing is switched on for the whole list; the begin and end handlers bound below
    // decide about a particular edit.
    m_locations = new wxListCtrl(page, ID_LOCATIONS, wxDefaultPosition, wxSize(480, 400),
                                 wxLC_REPORT | wxLC_EDIT_LABELS | wxLC_HRULES | wxLC_VRULES |
                                     wxSIMPLE_BORDER);
    locationsColumn->Add(m_locations, 1, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, 5);
    wxBoxSizer* buttons = new wxBoxSizer(wxHORIZONTAL);
    m_refresh = new wxButton(page, ID_REFRESH, _("R&efresh"));
    m_checkAll = new wxButton(page, ID_CHECK_ALL, _("&Check All"));
    m_uncheckAll = new wxButton(page, ID_UNCHECK_ALL, _("&Uncheck All"));
    m_deleteChecked = new wxButton(page, ID_DELETE_CHECKED, _("&Delete Checked"));
    buttons->Add(m_refresh, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT | wxTOP | wxBOTTOM, 5);
    buttons->Add(m_checkAll, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    buttons->Add(m_uncheckAll, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    buttons->Add(5, 5, 1, wxALL, 5);
    buttons->Add(m_deleteChecked, 0, wxALIGN_CENTER_VERTICAL | wxLEFT | wxTOP | wxBOTTOM, 5);
    locationsColumn->Add(buttons, 0, wxEXPAND | wxLEFT | wxRIGHT, 5);
    sizer->Add(locationsColumn, 2, wxEXPAND | wxRIGHT | wxTOP | wxBOTTOM, 5);
    // Without a result there is nothing to act on, so the buttons start disabled.
    for (wxButton* button : {m_clearAll, m_refresh, m_checkAll, m_uncheckAll, m_deleteChecked})
        button->Disable();

    m_clearAll->Bind(wxEVT_BUTTON, &zdxFindDuplicatesDlg::OnBtnClearAllClick, this);
    m_refresh->Bind(wxEVT_BUTTON, &zdxFindDuplicatesDlg::OnBtnRefreshClick, this);
    m_checkAll->Bind(wxEVT_BUTTON, &zdxFindDuplicatesDlg::OnBtnCheckAllClick, this);
    m_uncheckAll->Bind(wxEVT_BUTTON, &zdxFindDuplicatesDlg::OnBtnUncheckAllClick, this);
    m_deleteChecked->Bind(wxEVT_BUTTON, &zdxFindDuplicatesDlg::OnBtnDeleteCheckedClick, this);
    m_groupsList->Bind(wxEVT_LIST_ITEM_SELECTED,
                       &zdxFindDuplicatesDlg::OnListSelectionDuplicatesFound, this);
    // Mouse movement and clicks are bound to the rows' window, whereas the list events further
    // down come from the list itself.
    ListRowsWindow(*m_locations)
        ->Bind(wxEVT_MOTION, &zdxFindDuplicatesDlg::OnDuplicateLocationListMouse, this);
    ListRowsWindow(*m_locations)
        ->Bind(wxEVT_LEFT_DOWN, &zdxFindDuplicatesDlg::OnLMouseDuplicatesLocations, this);
    m_locations->Bind(wxEVT_LIST_COL_CLICK, &zdxFindDuplicatesDlg::OnDupListColLeftClick, this);
    m_locations->Bind(wxEVT_LIST_ITEM_RIGHT_CLICK,
                      &zdxFindDuplicatesDlg::OnRMouseDuplicatesLocations, this);
    m_locations->Bind(wxEVT_LIST_BEGIN_LABEL_EDIT, &zdxFindDuplicatesDlg::OnDupListBeginLabelEdit,
                      this);
    m_locations->Bind(wxEVT_LIST_END_LABEL_EDIT, &zdxFindDuplicatesDlg::OnDupListEndLabelEdit,
                      this);
    return page;
}

// The row belongs to the window and not to a page, so Start, Cancel Search and the progress stay
// in reach on both pages.
wxSizer* zdxFindDuplicatesDlg::CreateButtonRow(wxWindow* parent)
{
    wxBoxSizer* row = new wxBoxSizer(wxHORIZONTAL);
    m_startButton = new wxButton(parent, ID_START, _("&Start"));
    m_startButton->SetDefault();
    m_cancelSearch = new wxButton(parent, ID_CANCEL_SEARCH, _("Ca&ncel Search"));
    // Stays disabled until DoStart, since there is no search to cancel.
    m_cancelSearch->Disable();
    m_progressLabel = new wxStaticText(parent, ID_PROGRESS_LABEL, _("Progress:"));
    // The range of 100 holds until the scan reports its own through OnSetRange.
    m_progress = new wxGauge(parent, ID_PROGRESS, 100, wxDefaultPosition, wxSize(150, -1));
    m_progress->SetValue(1);
    wxButton* close = new wxButton(parent, wxID_CANCEL, _("&Close"));
    wxButton* help = new wxButton(parent, ID_HELP, _("&Help"));
    row->Add(m_startButton, 0, wxALIGN_BOTTOM | wxALL, 5);
    row->Add(m_cancelSearch, 0, wxALIGN_BOTTOM | wxALL, 5);
    row->Add(5, 5, 0, wxALL, 5);
    row->Add(m_progressLabel, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    row->Add(2, 5, 0, wxALL, 5);
    row->Add(m_progress, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    // This spacer alone has a stretch factor, which keeps Close and Help at the right edge.
    row->Add(20, 5, 1, wxALL, 5);
    row->Add(close, 0, wxALIGN_BOTTOM | wxALL, 5);
    row->Add(help, 0, wxALIGN_BOTTOM | wxALL, 5);
    m_startButton->Bind(wxEVT_BUTTON, &zdxFindDuplicatesDlg::OnBtnStartClick, this);
    m_cancelSearch->Bind(wxEVT_BUTTON, &zdxFindDuplicatesDlg::OnBtnCancelSearchClick, this);
    close->Bind(wxEVT_BUTTON, &zdxFindDuplicatesDlg::OnBtnCloseClick, this);
    help->Bind(wxEVT_BUTTON, &zdxFindDuplicatesDlg::OnBtnHelpClick, this);
    return row;
}

// The two lists share one image list. SetImageList does not take ownership, so m_checkImages has
// to live as long as both lists.
void zdxFindDuplicatesDlg::InitSearchCriteriaList()
{
    m_checkImages = std::make_unique<wxImageList>(16, 16, true, 2);
    // The order matters: IsChecked and SetChecked take 0 as unticked and 1 as ticked.
    m_checkImages->Add(CheckImage(false));
    m_checkImages->Add(CheckImage(true));
    m_criteria->SetImageList(m_checkImages.get(), wxIMAGE_LIST_SMALL);
    m_locations->SetImageList(m_checkImages.get(), wxIMAGE_LIST_SMALL);
    m_criteria->InsertColumn(0, wxEmptyString, wxLIST_FORMAT_LEFT, 175);
    const wxString rows[] = {_("Name"), _("Size"), _("Dates"), _("Content")};
    // The row numbers must agree with kName to kContent. Name starts ticked, until the stored
    // settings replace the ticks.
    for (int row = 0; row < 4; ++row)
        m_criteria->InsertItem(row, rows[row], row == kName ? 1 : 0);
    // OnListSelectionSearchCriteria is already bound, so this selection can also bring up the Name
    // panel.
    m_criteria->SetItemState(0, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
}

// Names, widths, visibility settings and the table in OnColumnCommand all go by the same column
// order; a new column has to be added at the same place in each.
void zdxFindDuplicatesDlg::SetDuplicatesLocationsListHeaders()
{
    const wxString headers[kFDColumnCount] = {"      " + _("Path"), _("Size"),
                                              _("Date Created"),    _("Date Modified"),
                                              _("Attributes"),      _("Version")};
    const int widths[kFDColumnCount] = {250, 100, 130, 130, 80, 60};
    const zdConfig& settings = *zdConfig::Instance();
    const bool shown[kFDColumnCount] = {
        settings.m_findDuplicatePath,        settings.m_findDuplicateSize,
        settings.m_findDuplicateDateCreated, settings.m_findDuplicateDateModified,
        settings.m_findDuplicateAttributes,  settings.m_findDuplicateVersion};
    for (int column = 0; column < kFDColumnCount; ++column) {
        m_locations->InsertColumn(column, headers[column], wxLIST_FORMAT_LEFT, widths[column]);
        m_columns.Add(true, widths[column]);
    }
    // Hiding waits for a second loop, because ApplyColumn works on the widths of the whole list
    // and needs the list and m_columns to hold the same columns.
    for (int column = 0; column < kFDColumnCount; ++column)
        if (!shown[column])
            ApplyColumn(column, false);
    m_locations->Bind(wxEVT_LIST_COL_RIGHT_CLICK, &zdxFindDuplicatesDlg::OnListctrlColRightClick,
                      this);
    m_locations->Bind(wxEVT_LIST_COL_BEGIN_DRAG, &zdxFindDuplicatesDlg::OnListctrlColBeginDrag,
                      this);
    // A path cell takes its column's new room.
    const auto reshorten = [this](wxListEvent& event) {
        // Postponed because the list has not yet applied the new width while it is sending the
        // event.
        CallAfter([this] { SetShortPath(); });
        event.Skip();
    };
    m_locations->Bind(wxEVT_LIST_COL_DRAGGING, reshorten);
    m_locations->Bind(wxEVT_LIST_COL_END_DRAG, [this](wxListEvent& event) {
        const int column = event.GetColumn();
        // The column number is copied out first, since the event is gone by the time this runs.
        // The width is read late on purpose, when the drag has taken effect.
        CallAfter([this, column] {
            m_columns.Remember(column, m_locations->GetColumnWidth(column));
            SetShortPath();
        });
        event.Skip();
    });
    m_locations->Bind(wxEVT_SIZE, [this](wxSizeEvent& event) {
        CallAfter([this] { SetShortPath(); });
        event.Skip();
    });
    // Menu ids 0 up to the column count: an id below the count is a column, the count itself is
    // the lock item.
    Bind(wxEVT_MENU, &zdxFindDuplicatesDlg::OnColumnCommand, this, 0, kFDColumnCount);
}

// m_columns works out the widths of all columns from the present ones, and the list takes them
// over. The paths are shortened last, when their column has its final width.
void zdxFindDuplicatesDlg::ApplyColumn(int column, bool shown)
{
    std::vector<int> current;
    for (int i = 0; i < m_locations->GetColumnCount(); ++i)
        current.push_back(m_locations->GetColumnWidth(i));
    const std::vector<int> widths = m_columns.ShowColumn(column, shown, current);
    for (size_t i = 0; i < widths.size(); ++i)
        m_locations->SetColumnWidth(static_cast<int>(i), widths[i]);
    SetShortPath();
}

void zdxFindDuplicatesDlg::OnSize(wxSizeEvent& event)
{
    m_currentWidth = event.GetSize().x;
    // Only the difference is passed on: from 900 to 940 the columns get 40 to share. Two quick
    // steps of 20 queue two calls of 20, so no change is lost while they wait.
    const int change = m_currentWidth - m_previousWidth;
    m_previousWidth = m_currentWidth;
    // Once the list has its new size.
    CallAfter([this, change] { ResizeListcolumnsWidth(change); });
    // The frame's own handler lays out the sizer; without this the controls would keep their old
    // size.
    event.Skip();
}

void zdxFindDuplicatesDlg::ResizeListcolumnsWidth(int widthChange)
{
    std::vector<int> current;
    for (int i = 0; i < m_locations->GetColumnCount(); ++i)
        current.push_back(m_locations->GetColumnWidth(i));
    const std::vector<int> widths =
        m_columns.LaidOut(m_locations->GetClientSize().x, widthChange, current);
    // Unchanged columns are left alone, which spares the list needless repainting.
    for (size_t i = 0; i < widths.size(); ++i)
        if (widths[i] != current[i])
            m_locations->SetColumnWidth(static_cast<int>(i), widths[i]);
    SetShortPath();
}

// Builds the menu afresh at each click from the columns' present state. The column number serves
// as the item id, which OnColumnCommand reads back.
void zdxFindDuplicatesDlg::OnListctrlColRightClick(wxListEvent& event)
{
    wxMenu menu;
    for (int column = 0; column < m_columns.Count(); ++column) {
        wxListItem header;
        header.SetMask(wxLIST_MASK_TEXT);
        m_locations->GetColumn(column, header);
        // The path header starts with spaces, which would look out of place in a menu.
        menu.AppendCheckItem(column, header.GetText().Strip(wxString::leading));
        menu.Check(column, m_columns.IsColumnVisible(column));
    }
    menu.AppendCheckItem(m_columns.Count(), _("Lock Column Width"));
    menu.Check(m_columns.Count(), m_columns.Locked());
    // When m_showMenu is set it gets the menu instead of the screen. The menu is a local object,
    // so it is valid just until this handler returns.
    if (m_showMenu)
        m_showMenu(menu);
    else
        PopupMenu(&menu);
    event.Skip();
}

void zdxFindDuplicatesDlg::OnListctrlColBeginDrag(wxListEvent& event)
{
    // A drag would give a hidden column a width again while m_columns still counts it as hidden,
    // so it is refused, as is any drag under the lock.
    if (!m_columns.IsColumnVisible(event.GetColumn()) || m_columns.Locked())
        event.Veto();
    else
        event.Skip();
}

void zdxFindDuplicatesDlg::OnColumnCommand(wxCommandEvent& event)
{
    const int column = event.GetId();
    // The lock item comes right after the columns. It has to be handled first, as its id is no
    // valid column.
    if (column == m_columns.Count()) {
        m_columns.ToggleLock();
        return;
    }
    ApplyColumn(column, !m_columns.IsColumnVisible(column));
    zdConfig& settings = *zdConfig::Instance();
    bool* stored[kFDColumnCount] = {
        &settings.m_findDuplicatePath,        &settings.m_findDuplicateSize,
        &settings.m_findDuplicateDateCreated, &settings.m_findDuplicateDateModified,
        &settings.m_findDuplicateAttributes,  &settings.m_findDuplicateVersion};
    // Stores what m_columns holds after the change and not what was asked for, so the setting
    // agrees with the list.
    if (column >= 0 && column < kFDColumnCount)
        *stored[column] = m_columns.IsColumnVisible(column);
    UpdateResultButtons();
}

// Makes this window the owner of the question for as long as the box is open. The scope object
// needs its name: an unnamed one would end before the box appears.
int zdxFindDuplicatesDlg::Say(const wxString& text, int style)
{
    const QuestionOwnerScope owner(this);
    return ZDxMessageBox(text.wc_str(), style, _("Find Duplicates"));
}

// The image is the sole record of a tick. Asking for a row that does not exist counts as unticked,
// because GetItem then fails.
bool zdxFindDuplicatesDlg::IsChecked(wxListCtrl* list, long row) const
{
    wxListItem item;
    item.SetId(row);
    // GetItem fills in just what the mask names, so the image has to be requested.
    item.SetMask(wxLIST_MASK_IMAGE);
    return list->GetItem(item) && item.GetImage() == 1;
}

void zdxFindDuplicatesDlg::SetChecked(wxListCtrl* list, long row, bool checked)
{
    list->SetItemImage(row, checked ? 1 : 0);
}

// Search folders.

void zdxFindDuplicatesDlg::OnBtnAddClick(wxCommandEvent&)
{
    wxString message;
    // When a folder is refused, its text stays in the box so that it can be corrected.
    if (!m_folders.Add(m_searchFolder->GetValue(), message)) {
        Say(message, zdxBoxStyle::kOk);
        return;
    }
    // The account of a folder picked in the remote file dialog goes with it.
    const wxString added = m_folders.Folders()[0];
    // The address is normalised before the comparison because the list holds normalised folders.
    // If the text was edited after the pick, the two differ and the account is not tied to the
    // wrong folder.
    if (!m_lastRetrieved.m_accountName.empty() &&
        NormaliseSearchFolder(m_lastRetrieved.m_remotePath) == added)
        m_remoteFolders.AddFTPAccontToList(added, m_lastRetrieved.m_accountName);
    else
        RememberRemoteFolder(m_remoteFolders, RemoteFiles().get(), added);
    FillFoldersList(0);
    m_searchFolder->Clear();
}

void zdxFindDuplicatesDlg::LoadDroppedFolderFD(const wxString& path)
{
    if (!IsDroppableFolder(path)) {
        // Once the drop is over: the dragging program waits for its end meanwhile.
        CallAfter([] { ZDxMessageBox(_("Not a valid folder.").wc_str(), zdxBoxStyle::kOkError); });
        return;
    }
    // The folder just lands in the box; it joins the search when the user presses Add or Enter.
    m_searchFolder->SetValue(path);
    m_searchFolder->SetFocus();
}

void zdxFindDuplicatesDlg::OnBtnRemoveClick(wxCommandEvent&)
{
    wxArrayInt selections;
    m_foldersList->GetSelections(selections);
    std::vector<size_t> rows(selections.begin(), selections.end());
    // Remove answers with the row that FillFoldersList is to use after the rows are gone.
    FillFoldersList(m_folders.Remove(rows));
}

void zdxFindDuplicatesDlg::OnKeyDownSearchFolderList(wxKeyEvent& event)
{
    // EnableAllCtrl disables the Remove button but not this list, so the key has to be stopped
    // separately during a search.
    if (event.GetKeyCode() == WXK_DELETE && !Searching()) {
        wxCommandEvent none;
        OnBtnRemoveClick(none);
    }
    event.Skip();
}

void zdxFindDuplicatesDlg::OnBtnBrowseClick(wxCommandEvent&)
{
    wxDirDialog dialog(this, wxDirSelectorPromptStr, m_searchFolder->GetValue());
    // Cancelling the dialog empties the box, whatever was typed there before.
    m_searchFolder->SetValue(dialog.ShowModal() == wxID_OK ? dialog.GetPath() : wxString());
}

// The remote file dialog of the window's own manager; the folder picked there comes
// back as its answer (OnNetRetrieveURLResponse).
void zdxFindDuplicatesDlg::OnBtnBrowseFTPPathClick(wxCommandEvent&)
{
    orv::NetManager* manager = m_remote ? m_remote->Manager() : nullptr;
    orv::NET_SHOW_FILEDLG_PARAMS params;
    params.options = 0x04;
    // The window's id travels with the request and comes back in the answer, where
    // OnNetRetrieveURLResponse uses it to recognise its own.
    params.userData.target = static_cast<std::uint64_t>(GetId());
    // A missing manager and a dialog that could not be shown end in the same message. On success
    // nothing more happens here, as the picked folder arrives later as an event.
    if (!manager || !manager->ShowNetOpenDialog(this, params))
        Say(_("Remote files cannot be reached: remote files could not be started."),
            zdxBoxStyle::kOkError);
}

void zdxFindDuplicatesDlg::OnNetRetrieveURLResponse(orvCommandEvent& event)
{
    // Takes ownership of the event's data at once, so it is freed also when the answer turns out
    // not to be for this window.
    const std::unique_ptr<orv::NetEventData> answer =
        orv::TakeClientObject<orv::NetEventData>(event);
    if (!answer || !answer->success || answer->url.empty() ||
        answer->userData.target != static_cast<std::uint64_t>(GetId()))
        return;
    const wxString url = orv::AddressAsWritten(answer->url);
    // Address and account are kept together for OnBtnAddClick, which ties the account to the
    // folder if that same address is added.
    m_lastRetrieved.m_remotePath = url;
    m_lastRetrieved.m_accountName = answer->accountId;
    m_searchFolder->SetValue(url);
    Raise();
    m_searchFolder->SetFocus();
}

void zdxFindDuplicatesDlg::OnZdxIDFDBTNBROWSEFTPPATHUpdate(wxUpdateUIEvent& event)
{
    // Only ever disables. Without the lock the event is left unanswered and the button keeps the
    // state that EnableAllCtrl gave it.
    if (zdConfig::Instance()->m_locksFtp)
        event.Enable(false);
}

// Criteria.

bool zdxFindDuplicatesDlg::IsCriterionChecked(int row) const
{
    return IsChecked(m_criteria, row);
}

void zdxFindDuplicatesDlg::OnListSelectionSearchCriteria(wxListEvent& event)
{
    ShowCriterion(event.GetIndex());
    event.Skip();
}

// Shows the options of one criterion, greyed when it is unticked or a search runs. It also sets
// the Start button, so it has to be called after a tick changes, even if the selected row stays
// the same.
void zdxFindDuplicatesDlg::ShowCriterion(long row)
{
    const bool active = IsCriterionChecked(row) && !Searching();
    m_namePanel->Show(row == kName);
    m_sizePanel->Show(row == kSize);
    m_datePanel->Show(row == kDates);
    for (wxPanel* panel : {m_namePanel, m_sizePanel, m_datePanel})
        panel->Enable(active);
    bool any = false;
    for (int criterion = kName; criterion <= kContent; ++criterion)
        any = any || IsCriterionChecked(criterion);
    // Unticking the last criterion disables Start. During a search the same button is Pause or
    // Continue and must stay usable whatever the ticks say.
    m_startButton->Enable(any || Searching());
    m_namePanel->GetParent()->Layout();
    Layout();
}

void zdxFindDuplicatesDlg::OnLMouseCriteriaList(wxMouseEvent& event)
{
    int flags = 0;
    const long row = m_criteria->HitTest(event.GetPosition(), flags);
    // Just a click on the box picture changes the tick; one on the text selects the row through
    // the list's own handling.
    if (row >= 0 && (flags & wxLIST_HITTEST_ONITEMICON)) {
        m_criteria->SetItemState(row, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
        if (!Searching())
            SetChecked(m_criteria, row, !IsCriterionChecked(row));
        // Called directly because a row that was already selected sends no selection event, though
        // its tick may have changed.
        ShowCriterion(row);
    }
    event.Skip();
}

// A text that is no decimal, or over the unit's limit, gives way to the last one taken.
void zdxFindDuplicatesDlg::OnSizeTextChanged(wxTextCtrl* box, wxChoice* unit, wxString& last)
{
    const wxString text = box->GetValue();
    const bool withinLimit = zdxFDUtils::IsValidMinMaxSize(text, unit->GetStringSelection());
    if (!withinLimit)
        Say(_("Maximum character limit for this field has been exceeded."), zdxBoxStyle::kOk);
    // Both tests have to pass before a text becomes the new fallback. With "12" accepted, a typed
    // "12a" is no decimal and turns back into "12"; just the limit gets a message. ChangeValue
    // keeps the correction from calling this handler again.
    if (zdxFDUtils::IsValidDecimal(text) && withinLimit)
        last = text;
    else
        box->ChangeValue(last);
}

void zdxFindDuplicatesDlg::OnSizeUnitChosen(wxTextCtrl* box, wxChoice* unit, wxString& last)
{
    // The limit depends on the unit, so a number accepted for one unit has to be checked again
    // when the other is chosen.
    if (zdxFDUtils::IsValidMinMaxSize(box->GetValue(), unit->GetStringSelection()))
        return;
    last = wxString::Format("%ld", 2047L);
    Say(_("Maximum allowed value for this field is ") + last + _(" MB"), zdxBoxStyle::kOk);
}

// Typing is checked less strictly, as a number passes through unfinished states; this is the final
// check before a search. Sizes that will not be used, because Size or their own box is unticked,
// may hold anything.
bool zdxFindDuplicatesDlg::ValidateSizeCriteria()
{
    if (!IsCriterionChecked(kSize))
        return true;
    for (auto [on, box] : {std::pair{m_maxSizeOn, m_maxSize}, std::pair{m_minSizeOn, m_minSize}}) {
        const wxString text = box->GetValue();
        if (!on->GetValue())
            continue;
        // Refuses a number that ends in its point: in "12." the point is at 2 and the length less
        // one is also 2. In "1.5" it is at 1 against 2, which passes.
        const bool valid = !text.empty() && zdxFDUtils::IsValidDecimal(text) &&
                           !(text.Find('.') != wxNOT_FOUND &&
                             text.Find('.') == static_cast<int>(text.length()) - 1);
        if (valid)
            continue;
        // The Size panel has to be visible before its box can take the focus, so the row is
        // selected and shown first.
        m_criteria->SetItemState(kSize, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
        ShowCriterion(kSize);
        Say(_("Please insert a valid positive decimal number in size criteria option."),
            zdxBoxStyle::kOk);
        box->SetFocus();
        box->SetInsertionPointEnd();
        return false;
    }
    return true;
}

// Fills the criteria in steps and stops at the first problem with a message. After false they may
// be half filled, and OnBtnStartClick drops them.
bool zdxFindDuplicatesDlg::ReadCriteria(zdxDuplicateCriteria& criteria)
{
    criteria.m_searchFolders = m_folders.Folders();
    if (criteria.m_searchFolders.empty()) {
        Say(_("Please specify a folder path to search."), zdxBoxStyle::kOk);
        return false;
    }
    if (!ValidateSizeCriteria())
        return false;
    criteria.m_fileNameChecked = IsCriterionChecked(kName);
    criteria.m_fileNameIgnoreCaseChecked = m_ignoreCase->GetValue();
    criteria.m_fileNameIgnoreExtensionChecked = m_ignoreExtensions->GetValue();
    criteria.m_fileSizeChecked = IsCriterionChecked(kSize);
    // With Size unticked the size fields keep the values the criteria were created with.
    if (criteria.m_fileSizeChecked) {
        criteria.m_fileMinSizeChecked = m_minSizeOn->GetValue();
        // ToCDouble reads a point as the decimal sign in any language setting, which agrees with
        // the point that ValidateSizeCriteria looks for.
        m_minSize->GetValue().ToCDouble(&criteria.m_fileMinSizeValue);
        criteria.m_fileMinSizeType = m_minUnit->GetStringSelection();
        criteria.m_fileMaxSizeChecked = m_maxSizeOn->GetValue();
        m_maxSize->GetValue().ToCDouble(&criteria.m_fileMaxSizeValue);
        criteria.m_fileMaxSizeType = m_maxUnit->GetStringSelection();
        // Both limits are compared in bytes because their units may differ: 2 MB is 2097152 and
        // 1500 KB is 1536000, so that pair is refused. Equal limits, such as 1 MB and 1024 KB,
        // pass.
        const double unitMin = criteria.m_fileMinSizeType == _("MB") ? 1048576 : 1024;
        const double unitMax = criteria.m_fileMaxSizeType == _("MB") ? 1048576 : 1024;
        if (criteria.m_fileMinSizeChecked && criteria.m_fileMaxSizeChecked &&
            criteria.m_fileMinSizeValue * unitMin > criteria.m_fileMaxSizeValue * unitMax) {
            Say(_("Min File Size value should be less than Max File Size value."),
                zdxBoxStyle::kOk);
            m_minSize->SetFocus();
            return false;
        }
    }
    criteria.m_fileDateChecked = IsCriterionChecked(kDates);
    criteria.m_fileDateCreated = m_dateCreated->GetValue();
    criteria.m_fileDateModified = m_dateModified->GetValue();
    criteria.m_fileContentChecked = IsCriterionChecked(kContent);
    criteria.m_ignoreZeroBytes = m_ignoreZero->GetValue();
    criteria.m_ignoreSystemFiles = m_ignoreSystem->GetValue();
    criteria.m_ignoreHiddenFiles = m_ignoreHidden->GetValue();
    criteria.m_ignoreRecyclebinFiles = m_ignoreTrash->GetValue();
    criteria.m_ignoreSubFolders = m_ignoreSubfolders->GetValue();
    criteria.SetIncludeFilter(m_filters.List(FDFilterLists::kInclude));
    criteria.SetExcludeFilter(m_filters.List(FDFilterLists::kExclude));
    criteria.SetExcludeFolder(m_filters.List(FDFilterLists::kExcludedFolders));
    // Dates alone are not enough for a search. The Start button does not show this, since
    // ShowCriterion enables it for any tick, so the check has to be made here.
    if (!criteria.m_fileNameChecked && !criteria.m_fileSizeChecked &&
        !criteria.m_fileContentChecked) {
        Say(_("Please select at least one search criteria: Name, Size or Content."),
            zdxBoxStyle::kOk);
        return false;
    }
    return true;
}
