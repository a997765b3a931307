/*
 * Builds and runs the preferences dialog: a tree and a list book over the same pages, laid out
 * from the Pages table and filled from PreferenceRows. Values go from the configuration into
 * m_values and by ToControls into the controls; FromControls, the checks and WriteSettings take
 * them back when Apply or OK is pressed. Tree and book follow each other's selection, with
 * m_treeBusy stopping the echo. Apply being enabled is the record of unsaved edits, and OK writes
 * only then. Cancel and closing stop the timer, which LoadConfig starts again.
 */
#include "preferences/Configuration.h"
#include "appgui/HelpBook.h"

#include "dialogs/SessionDefaults.h"
#include "dialogs/ToolBarConfig.h"
#include "dialogs/zdxUpdateActiveSession.h"
#include "menus/wx/CommandImages.h"
#include "menus/wx/ToolbarManager.h"
#include "preferences/KeyMappingPage.h"
#include "preferences/PageBarInput.h"
#include "preferences/PreferencePageBuilder.h"
#include "preferences/model/DateTimePreview.h"
#include "preferences/model/PreferencesStart.h"
#include "preferences/zdxPreferencesHost.h"
#include "services/PromptService.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/dcclient.h>
#include <wx/dirdlg.h>
#include <wx/display.h>
#include <wx/filedlg.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/imaglist.h>
#include <wx/listbook.h>
#include <wx/listctrl.h>
#include <wx/menu.h>
#include <wx/notebook.h>
#include <wx/radiobox.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <algorithm>

namespace {

constexpr int kTreeId = 11001;
constexpr int kBookId = 11110;
constexpr int kTreeButtonId = 11166;
constexpr int kSpacerId = 11165;
constexpr int kTimerId = 5000;
constexpr int kPreviewId = 11120;
constexpr int kConfigPatternId = 11114;
constexpr int kAlignLeftId = 11115;
constexpr int kConfigBackupFieldId = 10006;
constexpr int kConfigBackupButtonId = 10007;
constexpr int kConfigAuthorityFieldId = 12009;
constexpr int kConfigAuthorityButtonId = 12010;
constexpr int kCreateBackupId = 11130;
constexpr int kSmartMethodId = 11021;
// UpdateEnabling walks the ids from here up to kSmartMethodId, so the method buttons must be
// numbered without a gap: 11019, 11020, 11021.
constexpr int kFirstMethodId = 11019;
constexpr int kTextModeInResultId = 11022;
constexpr int kForceUndetectedId = 11170;
constexpr int kConfigUndetectedModeId = 11171;
constexpr int kFirstDateTokenId = 100;
// 100 to 126 are 27 ids, one for each entry of kDateTokens; a longer table needs a higher last id,
// or the event table leaves its new entries without a handler.
constexpr int kLastDateTokenId = 126;
constexpr int kFtpIds[] = {11151, 11152, 10008, 11153, 11154};
constexpr char kDefaultPattern[] = "M/d/yyyy h:mm:ss tt";
// What the toolkit's icon list puts between two items of a row and at its ends.
constexpr int kPageListGap = 6;
constexpr int kPageListEnds = 4;

// A page, or a tab of a page's notebook, with the tabs of its own notebook.
struct PageShape
{
    const char* label;
    int panel;
    int notebook; // 0 without tabs
    std::vector<PageShape> tabs;
    bool border = true;
};

// The order carries meaning: a page's position is its index in the book, its image in the image
// list, the index in its tree node and the number kept as the last active page. Moving an entry
// means moving its image too. The table is built once, so pointers into it stay valid.
const std::vector<PageShape>& Pages()
{
    static const std::vector<PageShape> pages = {
        {"Compare",
         11002,
         11003,
         {{"Text", 11004, 0, {}, false},
          {"Binary", 11016, 0, {}, false},
          {"Folder", 11018, 0, {}, false}}},
        {"Ignore Options",
         11037,
         11038,
         {{"Text", 11039, 0, {}, false}, {"Folder", 11049, 0, {}, false}}},
        {"Sessions", 10000, 0, {}},
        {"Display",
         11052,
         11053,
         {{"Text", 11054, 11055, {{"Miscellaneous", 11067, 0, {}, false}}},
          {"Folder",
           11082,
           11083,
           {{"Columns", 11094, 0, {}, false}, {"Miscellaneous", 11098, 0, {}, false}}}}},
        {"Application Layout", 11103, 0, {}},
        {"Date & Time Format", 11113, 0, {}},
        {"File Handling", 11123, 0, {}, false},
        {"Backup & Save", 11128, 0, {}, false},
        {"Toolbars / Menus", 11133, 0, {}},
        {"Key Mapping", KeyMappingPage::kPageId, 0, {}},
        {"FTP", 11150, 0, {}},
        {"Find Duplicates",
         11155,
         11156,
         {{"Columns", 11157, 0, {}, false}, {"Miscellaneous", 11163, 0, {}, false}}},
    };
    return pages;
}

struct DateToken
{
    const char* label;
    const char* token;
};

// Ids 100 on, in this order; a null label is a separator, "Date Element" starts at 110.
const DateToken kDateTokens[] = {
    {"Hour (1-12)         h", "h"},
    {"Hour (01-12)       hh", "hh"},
    {"Hour (0-23)         H", "H"},
    {"Hour (00-23)       HH", "HH"},
    {"Minute (0-59)      m", "m"},
    {"Minute (00-59)    mm", "mm"},
    {"Second (0-59)      s", "s"},
    {"Second (00-59)    ss", "ss"},
    {"A/P                        t", "t"},
    {"AM/PM                  tt", "tt"},
    {"Day                              d", "d"},
    {"Day (2 digits)              dd", "dd"},
    {"Day Name (abbr.)       ddd", "ddd"},
    {"Day Name (full)          dddd", "dddd"},
    {"Month                          M", "M"},
    {"Month (2 digits)          MM", "MM"},
    {"Month Name (abbr.)    MMM", "MMM"},
    {"Month Name (full)       MMMM", "MMMM"},
    {"Year (2 digits)               yy", "yy"},
    {"Year (4 digits)               yyyy", "yyyy"},
    {"Day of Year                   D", "D"},
    {"Day of Year (3 digits)    DDD", "DDD"},
    {"Week Number                w", "w"},
    {"Week Number (2 digits) ww", "ww"},
    {"Separator (space)  ~", "~"},
    {"Date Separator ", "/"},
    {"Time Separator", ":"},
};

// Separators go before these ids within their menus.
bool SeparatorBefore(int id)
{
    // Id 104 is m, 106 s and 108 t in the time menu; 114 is M, 118 yy and 120 D in the date menu.
    // The numbers are positions in kDateTokens plus 100 and shift when an entry is inserted.
    return id == 104 || id == 106 || id == 108 || id == 114 || id == 118 || id == 120;
}

// Null when no window has the id and also when the window is of another class.
template <class T> T* Find(wxWindow* dialog, int id)
{
    return dynamic_cast<T*>(dialog->FindWindow(id));
}

// The pointers are used after the loop, so PreferenceRows has to return rows that outlive this
// call.
std::vector<const PreferenceRow*> RowsOf(int panelId)
{
    std::vector<const PreferenceRow*> rows;
    for (const PreferenceRow& row : PreferenceRows())
        if (row.panel == panelId)
            rows.push_back(&row);
    std::stable_sort(rows.begin(), rows.end(), [](const PreferenceRow* a, const PreferenceRow* b) {
        return a->place < b->place;
    });
    return rows;
}

} // namespace

// Command events climb from a control through its parents up to the dialog, so one wxID_ANY entry
// per kind reaches controls nested in pages and notebooks. That is how OnChange hears of edits on
// the different pages.
wxBEGIN_EVENT_TABLE(Configuration, zdDialog) EVT_INIT_DIALOG(Configuration::OnInitDialog) EVT_CLOSE(
    Configuration::OnCloseWindow) EVT_TREE_SEL_CHANGED(kTreeId, Configuration::OnTreeSelChanged)
    EVT_LISTBOOK_PAGE_CHANGED(kBookId, Configuration::OnBookPageChanged) EVT_BUTTON(
        kTreeButtonId, Configuration::OnHideShowTree) EVT_BUTTON(10003,
                                                                 Configuration::OnSessionProperties)
        EVT_BUTTON(11118, Configuration::OnFormatElements) EVT_BUTTON(
            11119, Configuration::OnRestoreSysFormat) EVT_BUTTON(kConfigBackupButtonId,
                                                                 Configuration::OnBackupPathBtn)
            EVT_BUTTON(kConfigAuthorityButtonId, Configuration::OnAuthorityFileBtn)
                EVT_BUTTON(11134, Configuration::OnCustomizeToolbar) EVT_BUTTON(
                    11135, Configuration::OnCustomizeMenubar) EVT_BUTTON(wxID_CANCEL,
                                                                         Configuration::OnCancel)
                    EVT_BUTTON(wxID_HELP, Configuration::OnHelp) EVT_BUTTON(wxID_APPLY,
                                                                            Configuration::OnApply)
                        EVT_BUTTON(wxID_OK, Configuration::OnOk)
                            EVT_CHECKBOX(wxID_ANY, Configuration::OnChange)
                                EVT_RADIOBUTTON(wxID_ANY, Configuration::OnChange)
                                    EVT_RADIOBOX(wxID_ANY, Configuration::OnChange)
                                        EVT_CHOICE(wxID_ANY, Configuration::OnChange)
                                            EVT_SLIDER(wxID_ANY, Configuration::OnChange)
                                                EVT_TEXT(wxID_ANY, Configuration::OnChange)
                                                    EVT_TIMER(kTimerId, Configuration::OnTimer)
                                                        EVT_MENU_RANGE(kFirstDateTokenId,
                                                                       kLastDateTokenId,
                                                                       Configuration::OnDateToken)
                                                            wxEND_EVENT_TABLE()

                                                                Configuration::Configuration(
                                                                    wxWindow* parent,
                                                                    zdxPreferencesHost& host,
                                                                    int initialPage, int id,
                                                                    const wxString& title,
                                                                    const wxPoint& pos,
                                                                    const wxSize& size, long style)
    : m_host(host), m_initialPage(initialPage), m_timer(this, kTimerId)
{
    // Stops command events at the dialog, so they do not climb on into the parent window.
    SetExtraStyle(wxWS_EX_BLOCK_EVENTS);
    wxDialog::Create(parent, id, title, pos, size, style, "dialog");
    CreateControls();
    // Before SetSizeHints, which takes the book's minimum width into the dialog's size.
    FitPageList();
    GetSizer()->SetSizeHints(this);
    Centre(wxBOTH);
    m_treeVisible = zdConfig::Instance()->m_showPreferencesTree;
    m_keys->LoadKeyMapping();
    PropagateTreeView();
    // From here on OnChange may enable Apply; text events sent while the controls were built do
    // not count as edits.
    m_loaded = true;
    m_timer.Start(1000);
}

Configuration::~Configuration()
{
    m_timer.Stop();
}

void Configuration::CreateControls()
{
    // Two columns: tree and book in the first row, spacer and buttons in the second, two empty
    // cells in the third. Extra height goes to the first row and extra width to the book's column.
    auto* grid = new wxFlexGridSizer(3, 2, 0, 0);
    grid->AddGrowableRow(0);
    grid->AddGrowableCol(1);
    SetSizer(grid);

    m_treeColumn = new wxBoxSizer(wxVERTICAL);
    m_tree =
        new wxTreeCtrl(this, kTreeId, wxDefaultPosition, wxSize(200, -1),
                       wxTR_HAS_BUTTONS | wxTR_LINES_AT_ROOT | wxTR_HIDE_ROOT | wxBORDER_THEME);
    m_treeColumn->Add(m_tree, 1, wxGROW | wxALL, 5);
    grid->Add(m_treeColumn, 0, wxGROW);

    m_book = new wxListbook(this, kBookId, wxDefaultPosition, wxDefaultSize, wxLB_TOP);
    auto* images = new wxImageList(32, 32, true, int(Pages().size()));
    for (int id = ZDBMP_PAGE_COMPARE; id <= ZDBMP_PAGE_FIND_DUPLICATES; ++id)
        images->Add(zdBmpProvider::GetBmp32(ZDBMP_ID(id), kIconNormal));
    m_book->AssignImageList(images);
    for (const PageShape& page : Pages()) {
        wxWindow* window = nullptr;
        if (page.panel == KeyMappingPage::kPageId)
            window = m_keys = new KeyMappingPage(m_book);
        else
            window = CreatePage(m_book, page.panel, page.border ? wxSUNKEN_BORDER : wxNO_BORDER);
        // The count is taken before the page is added and so equals its own index: the first page
        // gets image 0, the twelfth image 11.
        m_book->AddPage(window, wxGetTranslation(page.label), false, int(m_book->GetPageCount()));
    }
    TakePageBarInput(*m_book);
    grid->Add(m_book, 1, wxGROW | wxALL, 5);

    m_spacerRow = new wxBoxSizer(wxHORIZONTAL);
    // As wide as the tree, whose column it shares; ShowTreeCtrl hides both together, since one
    // left visible would hold the column open.
    m_spacerRow->Add(
        new wxStaticText(this, kSpacerId, wxEmptyString, wxDefaultPosition, wxSize(200, 25)));
    grid->Add(m_spacerRow, 0, wxGROW);

    auto* buttonRow = new wxBoxSizer(wxHORIZONTAL);
    m_treeButton = new wxButton(this, kTreeButtonId, wxEmptyString, wxDefaultPosition,
                                wxDefaultSize, wxBU_EXACTFIT);
    buttonRow->Add(m_treeButton, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    buttonRow->AddStretchSpacer();
    auto* buttons = new wxStdDialogButtonSizer;
    buttons->AddButton(new wxButton(this, wxID_CANCEL, _("&Cancel")));
    buttons->AddButton(new wxButton(this, wxID_HELP, _("&Help")));
    buttons->AddButton(m_apply = new wxButton(this, wxID_APPLY, _("&Apply")));
    buttons->AddButton(new wxButton(this, wxID_OK, _("&OK")));
    buttons->Realize();
    buttonRow->Add(buttons, 0, wxALL, 5);
    grid->Add(buttonRow, 0, wxGROW);
    grid->AddSpacer(0);
    grid->AddSpacer(0);
}

// The page list is one row of items across the book: the book is made wide enough for
// the whole row, so every page shows, unless the screen is narrower, when the list scrolls.
void Configuration::FitPageList()
{
    wxListView* list = m_book->GetListView();
    // Starts with what the list's frame takes, the difference between outer and client size. Three
    // items of 80, 90 and 100 then give 4 + 270 + 3 * 6 = 292 on top of it.
    int row = kPageListEnds + list->GetSize().x - list->GetClientSize().x;
    wxRect item;
    for (int i = 0; i < list->GetItemCount(); ++i)
        if (list->GetItemRect(i, item))
            row += item.GetWidth() + kPageListGap;
    // What the dialog needs apart from the book. With 220 beside it on a screen 1280 wide, a row
    // of 1500 is cut to 1060.
    const int beside = GetSizer()->GetMinSize().x - m_book->GetBestSize().x;
    m_book->SetMinSize(wxSize(std::min(row, Screen().GetWidth() - beside), -1));
}

wxRect Configuration::Screen() const
{
    const int display = wxDisplay::GetFromWindow(GetParent());
    return wxDisplay(display == wxNOT_FOUND ? 0u : unsigned(display)).GetClientArea();
}

// A panel with its rows, or with a notebook of its tabs.
wxWindow* Configuration::CreatePage(wxWindow* parent, int panelId, long border)
{
    auto* panel =
        new wxPanel(parent, panelId, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL | border);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    panel->SetSizer(sizer);
    const PageShape* shape = nullptr;
    // Pages and their direct tabs are searched. Panel 11067, a tab of a tab, is not found and
    // leaves shape null, which leads to rows just as a shape without a notebook does.
    for (const PageShape& page : Pages()) {
        if (page.panel == panelId)
            shape = &page;
        for (const PageShape& tab : page.tabs)
            if (tab.panel == panelId)
                shape = &tab;
    }
    if (shape && shape->notebook) {
        auto* notebook = new wxNotebook(panel, shape->notebook);
        for (const PageShape& tab : shape->tabs)
            notebook->AddPage(
                CreatePage(notebook, tab.panel, tab.border ? wxSUNKEN_BORDER : wxNO_BORDER),
                wxGetTranslation(tab.label));
        sizer->Add(notebook, 1, wxGROW | wxALL, 5);
        return panel;
    }
    // Rows first: AddExtras inserts at a position counted over them.
    AddRows(panel, sizer, panelId);
    AddExtras(panel, sizer, panelId);
    return panel;
}

void Configuration::AddRows(wxWindow* panel, wxSizer* sizer, int panelId)
{
    PreferencePageBuilder builder(panel, sizer);
    for (const PreferenceRow* row : RowsOf(panelId))
        builder.Add(*row);
}

// The page controls that edit no setting.
void Configuration::AddExtras(wxWindow* panel, wxSizer* sizer, int panelId)
{
    switch (panelId) {
    case 11004: {
        auto* hint = new wxStaticText(panel, wxID_STATIC,
                                      "\t" + wxString(_("(ctrl+double click to open in XE)")),
                                      wxDefaultPosition, wxDefaultSize, wxALIGN_RIGHT);
        hint->Disable();
        // Position 4 puts the hint after the first four items that AddRows made; a change in the
        // rows ahead of it moves the hint.
        sizer->Insert(4, hint, 0, wxGROW | wxALL, 5);
        break;
    }
    case 10000:
        sizer->Add(new wxButton(panel, 10003, _("Session Properties")), 0, wxALL, 5);
        break;
    case 11113: {
        auto* buttons = new wxBoxSizer(wxHORIZONTAL);
        buttons->Add(new wxButton(panel, 11118, _("Format Elements...")), 1, wxALL, 5);
        buttons->AddSpacer(30);
        buttons->Add(new wxButton(panel, 11119, _("Restore System Format")), 1, wxALL, 5);
        sizer->Add(buttons, 0, wxGROW);
        sizer->Add(new wxStaticText(panel, wxID_STATIC, _("Result string:")), 0, wxALL, 5);
        // Kept as a member because the timer rewrites it every second; ShowDateTime and OnChange
        // test it for null until this page is built.
        m_preview = new wxTextCtrl(panel, kPreviewId, wxEmptyString, wxDefaultPosition,
                                   wxDefaultSize, wxTE_READONLY);
        sizer->Add(m_preview, 0, wxGROW | wxALL, 5);
        break;
    }
    case 11133: {
        auto* row = new wxBoxSizer(wxHORIZONTAL);
        row->Add(new wxButton(panel, 11134, _("&Customize Toolbars"), wxDefaultPosition,
                              wxSize(300, -1)),
                 1, wxALL, 5);
        row->Add(
            new wxButton(panel, 11135, _("Customize &Menus"), wxDefaultPosition, wxSize(300, -1)),
            1, wxALL, 5);
        sizer->Add(row, 0, wxALIGN_CENTER_HORIZONTAL);
        break;
    }
    default:
        break;
    }
}

void Configuration::PropagateTreeView()
{
    const zdConfig& settings = *zdConfig::Instance();
    const PreferencesStart start =
        StartingPreferencesPlace(m_initialPage, settings.m_lastActiveCfgPage,
                                 settings.m_lastConfigSubPage, m_host.ActiveCompareMode());
    // LoadConfig calls this again for a dialog whose tree is filled: the tree and its selection
    // are left as they are.
    if (m_tree->GetRootItem().IsOk())
        return;
    const wxTreeItemId root = m_tree->AddRoot(_("Preferences"));
    wxTreeItemId selected;
    for (size_t i = 0; i < Pages().size(); ++i) {
        const PageShape& page = Pages()[i];
        auto* panel = m_book->GetPage(i);
        auto* book = page.notebook ? Find<wxBookCtrlBase>(panel, page.notebook) : nullptr;
        // A node holds the index in the book one level up and the notebook with its own tabs, or
        // null. The tree owns the node and deletes it with the item.
        const wxTreeItemId item = m_tree->AppendItem(root, wxGetTranslation(page.label), -1, -1,
                                                     new zdTreeNode(int(i), book));
        if (int(i) == start.page && start.selected == PreferencesStart::Selected::kPage)
            selected = item;
        for (size_t t = 0; t < page.tabs.size(); ++t) {
            const PageShape& tab = page.tabs[t];
            auto* tabBook = tab.notebook ? Find<wxBookCtrlBase>(panel, tab.notebook) : nullptr;
            const wxTreeItemId tabItem = m_tree->AppendItem(item, book->GetPageText(t), -1, -1,
                                                            new zdTreeNode(int(t), tabBook));
            if (int(i) == start.page && int(t) == start.tab &&
                start.selected == PreferencesStart::Selected::kTab)
                selected = tabItem;
            for (size_t s = 0; s < tab.tabs.size(); ++s)
                m_tree->AppendItem(tabItem, tabBook->GetPageText(s), -1, -1,
                                   new zdTreeNode(int(s), nullptr));
        }
    }
    // ChangeSelection sends no event, while SelectItem below does: OnTreeSelChanged then opens the
    // selected tab.
    m_book->ChangeSelection(start.page);
    if (selected.IsOk())
        m_tree->SelectItem(selected);
}

void Configuration::OnTreeSelChanged(wxTreeEvent& event)
{
    event.Skip();
    // Changes made below may raise further events, and OnBookPageChanged selects items itself; the
    // flag turns those nested calls away.
    if (m_treeBusy)
        return;
    m_treeBusy = true;
    const wxTreeItemId item = event.GetItem();
    auto* node = item.IsOk() ? dynamic_cast<zdTreeNode*>(m_tree->GetItemData(item)) : nullptr;
    if (node) {
        // The three levels are told apart by how many ancestors carry a node; the hidden root
        // carries none. Display, Text, Miscellaneous arrives with grandparent index 3, parent
        // index 0 and own index 0: the book turns to page 3, its notebook to tab 0, and the
        // notebook inside that to tab 0.
        const wxTreeItemId parent = m_tree->GetItemParent(item);
        auto* parentNode = dynamic_cast<zdTreeNode*>(m_tree->GetItemData(parent));
        const wxTreeItemId grand = parentNode ? m_tree->GetItemParent(parent) : wxTreeItemId();
        auto* grandNode =
            grand.IsOk() ? dynamic_cast<zdTreeNode*>(m_tree->GetItemData(grand)) : nullptr;
        if (!parentNode) {
            m_book->ChangeSelection(node->index);
            m_tree->Expand(item);
            if (node->book)
                node->book->ChangeSelection(0);
        } else if (grandNode) {
            m_book->ChangeSelection(grandNode->index);
            m_tree->Expand(grand);
            grandNode->book->ChangeSelection(parentNode->index);
            m_tree->Expand(parent);
            if (parentNode->book)
                parentNode->book->ChangeSelection(node->index);
        } else {
            m_tree->Expand(item);
            m_book->ChangeSelection(parentNode->index);
            if (parentNode->book)
                parentNode->book->ChangeSelection(node->index);
            if (node->book)
                node->book->ChangeSelection(0);
        }
    }
    m_treeBusy = false;
}

void Configuration::OnBookPageChanged(wxBookCtrlEvent& event)
{
    event.Skip();
    if (m_treeBusy || event.GetEventObject() != m_book)
        return;
    // With the flag set, SelectItem below marks the page in the tree and OnTreeSelChanged returns
    // at once, so the notebook in the page keeps the tab it had.
    m_treeBusy = true;
    wxTreeItemIdValue cookie;
    for (wxTreeItemId item = m_tree->GetFirstChild(m_tree->GetRootItem(), cookie); item.IsOk();
         item = m_tree->GetNextChild(m_tree->GetRootItem(), cookie))
        if (auto* node = dynamic_cast<zdTreeNode*>(m_tree->GetItemData(item));
            node && node->index == event.GetSelection())
            m_tree->SelectItem(item);
    m_treeBusy = false;
}

void Configuration::ShowTreeCtrl(bool show)
{
    // Measured once, at the first call. For a book 900 wide the size without the tree is 950 and
    // with it 1160, limited to the screen; 210 is the tree's 200 and its border of 5 on both
    // sides.
    if (m_treeHiddenSize == wxSize()) {
        const int height = GetSize().GetHeight();
        const int minWidth = m_book->GetSize().GetWidth() + 50;
        m_treeHiddenSize = wxSize(minWidth, height);
        m_treeShownSize = wxSize(std::min(minWidth + 210, Screen().GetWidth()), height);
        // The sizes now hold the whole page list; on a screen too narrow for it and the
        // tree, the tree takes its room from the book.
        m_book->SetMinSize(wxDefaultSize);
    }
    // Set while the window is mapped, a minimum as high as the window would grow it by
    // the window manager's frame (the toolkit takes it to follow the inside): it comes
    // once the window is shown.
    SetMinSize(wxDefaultSize);
    CallAfter([this] { SetMinSize(m_treeHiddenSize); });
    m_treeColumn->ShowItems(show);
    m_spacerRow->ShowItems(show);
    m_treeButton->SetBitmap(
        zdBmpProvider::GetBmp16(show ? ZDBMP_TREE_SHOWN : ZDBMP_TREE_HIDDEN, kIconNormal));
    // Shown again with its tree as it was, the dialog keeps the size it was left at.
    if (m_treeSizedFor != show) {
        m_treeSizedFor = show;
        SetSize(show ? m_treeShownSize : m_treeHiddenSize);
        // A dialog grown past the screen's edge moves back, so its buttons stay in reach.
        const wxRect screen = Screen();
        // GetRight is the last pixel inside, hence the + 1: a dialog 1160 wide on a screen from 0
        // to 1919 moves to x = 760. The max keeps its left edge on the screen when it is wider
        // than that.
        if (GetRect().GetRight() > screen.GetRight())
            Move(std::max(screen.x, screen.GetRight() + 1 - GetSize().x), GetPosition().y);
    }
    Layout();
}

void Configuration::OnHideShowTree(wxCommandEvent&)
{
    m_treeVisible = !m_treeVisible;
    ShowTreeCtrl(m_treeVisible);
}

// Repeats the constructor's last steps for a dialog used again. The timer needs starting because
// Cancel and closing stopped it; filling the controls from the settings is left to LoadOnInit.
void Configuration::LoadConfig()
{
    m_timer.Start(1000);
    m_treeVisible = zdConfig::Instance()->m_showPreferencesTree;
    m_keys->LoadKeyMapping();
    PropagateTreeView();
    m_loaded = true;
}

// The order matters: the controls take their state from m_values, the enabling and the preview are
// then read from the controls, and Apply is disabled last, as nothing is unsaved after a load.
void Configuration::LoadOnInit()
{
    m_values.Load(*zdConfig::Instance());
    ToControls();
    UpdateEnabling();
    ShowDateTime();
    m_apply->Disable();
}

void Configuration::ToControls()
{
    using K = PreferenceKind;
    for (const PreferenceRow& row : PreferenceRows()) {
        const PreferenceValue& value = m_values.At(row.id);
        if (row.kind == K::kCheck) {
            if (auto* check = Find<wxCheckBox>(this, row.id))
                check->SetValue(value.state != 0);
        } else if (row.kind == K::kRadioBox) {
            // A negative state means that no item is chosen; the box is left as it is.
            if (auto* box = Find<wxRadioBox>(this, row.id); box && value.state >= 0)
                box->SetSelection(value.state);
        } else if (row.kind == K::kRadioButtons) {
            // The buttons of a group have consecutive ids: for id 11115 and state 1 this is 11116.
            // State -1 would name the id before the group, hence the test for a negative state.
            if (auto* button = Find<wxRadioButton>(this, row.id + value.state);
                button && value.state >= 0)
                button->SetValue(true);
        } else if (auto* field = Find<wxTextCtrl>(this, row.id)) {
            // ChangeValue sends no text event, so filling the fields does not enable Apply.
            field->ChangeValue(value.text);
        }
    }
}

void Configuration::FromControls()
{
    using K = PreferenceKind;
    for (const PreferenceRow& row : PreferenceRows()) {
        // A control that is not found leaves the loaded value as it was, except in a group of
        // radio buttons, which becomes -1.
        PreferenceValue& value = m_values[row.id];
        if (row.kind == K::kCheck) {
            if (auto* check = Find<wxCheckBox>(this, row.id))
                value.state = check->GetValue();
        } else if (row.kind == K::kRadioBox) {
            if (auto* box = Find<wxRadioBox>(this, row.id))
                value.state = box->GetSelection();
        } else if (row.kind == K::kRadioButtons) {
            value.state = -1;
            const int items = static_cast<int>(PreferenceItems(row).size());
            // Counting down leaves the lowest button that is on; -1 remains when none is.
            for (int i = items - 1; i >= 0; --i)
                if (auto* button = Find<wxRadioButton>(this, row.id + i);
                    button && button->GetValue())
                    value.state = i;
        } else if (auto* field = Find<wxTextCtrl>(this, row.id)) {
            value.text = field->GetValue();
        }
    }
}

// "Text mode in result" with the smart method, the undetected files' mode with its
// box, the backup folder with "Create backup copy", the remote-file boxes unless locked.
void Configuration::UpdateEnabling()
{
    bool smart = false;
    if (auto* button = Find<wxRadioButton>(this, kSmartMethodId))
        smart = button->GetValue();
    // With no method button on, or none built, the state is unknown and the check box is left as
    // it is.
    bool anyMethod = smart;
    for (int id = kFirstMethodId; id < kSmartMethodId; ++id)
        if (auto* button = Find<wxRadioButton>(this, id))
            anyMethod = anyMethod || button->GetValue();
    if (auto* check = Find<wxCheckBox>(this, kTextModeInResultId); check && anyMethod)
        check->Enable(smart);
    if (auto* check = Find<wxCheckBox>(this, kForceUndetectedId))
        Find<wxRadioBox>(this, kConfigUndetectedModeId)->Enable(check->GetValue());
    // From here on the controls are used without a test, so their pages must have been created
    // before the first call.
    const bool backup = Find<wxCheckBox>(this, kCreateBackupId)->GetValue();
    Find<wxWindow>(this, kConfigBackupFieldId)->Enable(backup);
    Find<wxWindow>(this, kConfigBackupButtonId)->Enable(backup);
    const bool locked = zdConfig::Instance()->m_locksFtp;
    for (int id : kFtpIds)
        Find<wxWindow>(this, id)->Enable(!locked);
}

void Configuration::OnChange(wxCommandEvent& event)
{
    // Shown at once while typing, with alignment -1 and no real measuring; the next tick sets it
    // again with the chosen alignment.
    if (event.GetId() == kConfigPatternId && m_preview)
        m_preview->ChangeValue(
            SetAlignment(EvaluateDateTimePattern(event.GetString(), wxDateTime::Now()), -1, 0,
                         [](const wxString&) { return 0; }));
    if (event.GetEventType() != wxEVT_TEXT)
        UpdateEnabling();
    // Text events can come while m_apply is not built yet. The preview is output, and its change
    // is no edit.
    if (m_loaded && m_apply && event.GetId() != kPreviewId)
        m_apply->Enable();
}

void Configuration::OnInitDialog(wxInitDialogEvent&)
{
    m_apply->Disable();
    ShowTreeCtrl(m_treeVisible);
    UpdateEnabling();
}

void Configuration::ShowDateTime()
{
    if (!m_preview)
        return;
    wxString pattern = Find<wxTextCtrl>(this, kConfigPatternId)->GetValue();
    if (pattern.empty())
        pattern = kDefaultPattern;
    // -1 for the first alignment button, 0 for the second; 1 stands for the third and also for
    // none chosen.
    int alignment = 1;
    if (Find<wxRadioButton>(this, kAlignLeftId)->GetValue())
        alignment = -1;
    else if (Find<wxRadioButton>(this, kAlignLeftId + 1)->GetValue())
        alignment = 0;
    wxClientDC dc(m_preview);
    dc.SetFont(m_preview->GetFont());
    m_preview->ChangeValue(
        SetAlignment(EvaluateDateTimePattern(pattern, wxDateTime::Now()), alignment,
                     m_preview->GetClientSize().GetWidth(),
                     [&dc](const wxString& text) { return dc.GetTextExtent(text).GetWidth(); }));
}

void Configuration::OnTimer(wxTimerEvent&)
{
    ShowDateTime();
}

void Configuration::OnFormatElements(wxCommandEvent& event)
{
    event.Skip();
    wxMenu top;
    auto* time = new wxMenu;
    auto* date = new wxMenu;
    for (int id = kFirstDateTokenId; id <= kLastDateTokenId; ++id) {
        // 100 to 109 are time elements, 110 to 123 date elements, and 124 to 126 go straight into
        // the popup menu.
        wxMenu* menu = id < 110 ? time : id < 124 ? date : &top;
        if (id == 124)
            top.AppendSeparator();
        if (SeparatorBefore(id))
            menu->AppendSeparator();
        menu->Append(id, wxGetTranslation(kDateTokens[id - kFirstDateTokenId].label));
    }
    // Inserted at the front after the loop, so both submenus stand above the separator made at
    // 124. The popup menu then owns them.
    top.Insert(0, wxID_ANY, _("Time Element"), time);
    top.Insert(1, wxID_ANY, _("Date Element"), date);
    // Returns once the menu is closed, so a menu on the stack is enough; the choice arrives at
    // OnDateToken through the event table.
    PopupMenu(&top);
}

void Configuration::OnDateToken(wxCommandEvent& event)
{
    // Id 112 is index 12, the token ddd.
    InsertDateToken(kDateTokens[event.GetId() - kFirstDateTokenId].token);
}

void Configuration::InsertDateToken(const wxString& token)
{
    auto* field = Find<wxTextCtrl>(this, kConfigPatternId);
    long from = 0;
    long to = 0;
    field->GetSelection(&from, &to);
    // With nothing selected from and to are equal and the token goes in at the caret. The text
    // event this sends makes OnChange refresh the preview and enable Apply.
    field->Replace(from, to, token);
}

void Configuration::OnRestoreSysFormat(wxCommandEvent& event)
{
    event.Skip();
    auto* field = Find<wxTextCtrl>(this, kConfigPatternId);
    field->Clear();
    // SetValue and not ChangeValue: its text event has OnChange show the new pattern and enable
    // Apply.
    field->SetValue("ddd MMM dd hh:mm:ss tt yyyy");
}

void Configuration::OnBackupPathBtn(wxCommandEvent& event)
{
    event.Skip();
    auto* field = Find<wxTextCtrl>(this, kConfigBackupFieldId);
    const wxString start = wxDirExists(field->GetValue()) ? field->GetValue() : wxString("/");
    wxDirDialog chooser(this, wxDirSelectorPromptStr, start);
    if (chooser.ShowModal() != wxID_OK || chooser.GetPath().empty() ||
        !wxDirExists(chooser.GetPath()))
        return;
    field->SetValue(chooser.GetPath());
}

void Configuration::OnAuthorityFileBtn(wxCommandEvent& event)
{
    event.Skip();
    auto* field = Find<wxTextCtrl>(this, kConfigAuthorityFieldId);
    const wxFileName shown(field->GetValue());
    wxFileDialog chooser(
        this, _("Certificate authority of FTPS servers"), shown.GetPath(), shown.GetFullName(),
        _("Certificates (*.pem;*.crt)|*.pem;*.crt|All files|*"), wxFD_OPEN | wxFD_FILE_MUST_EXIST);
    if (chooser.ShowModal() == wxID_OK && !chooser.GetPath().empty())
        field->SetValue(chooser.GetPath());
}

void Configuration::OnSessionProperties(wxCommandEvent& event)
{
    event.Skip();
    m_host.OpenActiveSessionProperties();
}

void Configuration::OnCustomizeToolbar(wxCommandEvent& event)
{
    event.Skip();
    CToolbarManager* manager = m_host.PreferencesToolbarManager();
    if (!manager)
        return;
    // The edited set waits in this member until ApplyToolbarChanges hands it to the manager.
    m_pendingToolbars = manager->Toolbars();
    ToolBarConfig dialog(this, m_pendingToolbars, *manager, m_host.CommandGroups(), 13162,
                         _("Toolbar Customization"));
    if (dialog.ShowModal() == wxID_OK && dialog.Changed()) {
        m_toolbarChanged = true;
        m_settingsWritten = true;
        m_pendingToolbars = dialog.Toolbars();
        m_apply->Enable();
    }
    Raise();
}

void Configuration::OnCustomizeMenubar(wxCommandEvent& event)
{
    event.Skip();
    m_host.CustomizeMenus();
    Raise();
}

bool Configuration::CheckNumbers()
{
    // An empty optional means that all numbers passed; otherwise it holds the message to show, and
    // the caller stops before anything is written.
    if (const std::optional<wxString> refusal = m_values.CheckNumbers()) {
        ZDxMessageBox(refusal->wc_str(), zdxBoxStyle::kOkInformation);
        return false;
    }
    return true;
}

bool Configuration::WriteSettings()
{
    // The leading :: is needed: without it the name finds this method, which takes no arguments.
    return ::WriteSettings(m_values, *zdConfig::Instance(), *this);
}

void Configuration::OnApply(wxCommandEvent& event)
{
    // The button is handled here in full; the toolkit's default handler would otherwise run as
    // well.
    event.Skip(false);
    const int page = m_book->GetSelection();
    FromControls();
    if (!Validate() || !CheckNumbers())
        return;
    if (page >= 0) {
        // A dialog opened with a page number of its own, not -1, leaves the remembered page alone.
        if (m_initialPage == -1)
            zdConfig::Instance()->m_lastActiveCfgPage = page;
        // A return here or after the keys leaves Apply enabled, so the edits still count as
        // unsaved and can be tried again.
        if (!WriteSettings())
            return;
        m_settingsWritten = true;
        if (!m_keys->WriteKeyMapping())
            return;
        // Gathered over several presses of Apply, so a later one without key changes does not lose
        // an earlier one.
        m_keysWritten = m_keysWritten || m_keys->KeysWritten();
        // Apply had the focus (it comes back to it from a question): disabled, it
        // would keep the keys, Escape among them, from the dialog.
        FindWindow(wxID_OK)->SetFocus();
        m_apply->Disable();
    }
    m_host.ComittConfigurationChanges(m_settingsWritten, m_keysWritten);
}

void Configuration::OnOk(wxCommandEvent& event)
{
    // Apply disabled means that no edit was noticed since the last load or write, so there is
    // nothing to check or store.
    if (m_apply->IsEnabled()) {
        FromControls();
        if (!Validate() || !CheckNumbers())
            return;
        // The flag is set before the write, so it is already true for whatever the write calls
        // back on this dialog, and put back when the write fails.
        const bool wasWritten = m_settingsWritten;
        m_settingsWritten = true;
        if (!WriteSettings()) {
            m_settingsWritten = wasWritten;
            return;
        }
        if (!m_keys->WriteKeyMapping())
            return;
        m_keysWritten = m_keysWritten || m_keys->KeysWritten();
    }
    KeepPlace();
    StoreRememberedPages();
    zdConfig::Instance()->m_showPreferencesTree = m_treeVisible;
    // Told also when nothing was written just now: the flags may stem from an earlier Apply or a
    // toolbar change.
    m_host.ComittConfigurationChanges(m_settingsWritten, m_keysWritten);
    // Lets the toolkit's own OK handling close the dialog; the returns above skip this, so after a
    // failed check or write it stays open.
    event.Skip();
}

void Configuration::Open()
{
    Show();
    // Placed once shown: the window manager places a window it maps. Until its frame is
    // back the toolkit leaves it out of the size: the frame the window had is centred.
    CentreOnParent(wxBOTH);
    wxRect place = GetRect();
    // m_outerSize is what KeepPlace stored at the last closing, so the first opening keeps the
    // place from CentreOnParent. For a parent at 100, 100 of 1000 by 800 and a dialog of 600 by
    // 500 the place is 300, 250.
    if (m_outerSize != wxSize() && GetParent()) {
        const wxRect parent = GetParent()->GetScreenRect();
        place =
            wxRect(parent.x + (parent.width - m_outerSize.x) / 2,
                   parent.y + (parent.height - m_outerSize.y) / 2, m_outerSize.x, m_outerSize.y);
    }
    // Over a main window near the screen's edge the dialog stays whole on the screen.
    const wxRect screen = Screen();
    // Right and bottom are limited first and left and top last, so a dialog larger than the screen
    // keeps its upper left corner in sight.
    place.x = std::max(screen.x, std::min(place.x, screen.GetRight() + 1 - place.width));
    place.y = std::max(screen.y, std::min(place.y, screen.GetBottom() + 1 - place.height));
    Move(place.GetPosition());
    Raise();
    m_book->GetListView()->SetFocus();
}

void Configuration::KeepPlace()
{
    // Taken while the window is still shown, so the frame is included; Open cannot get that size
    // from a window just mapped.
    m_outerSize = GetSize();
}

void Configuration::OnCancel(wxCommandEvent& event)
{
    KeepPlace();
    StoreRememberedPages();
    // A closed dialog needs no clock; LoadConfig starts it again.
    m_timer.Stop();
    event.Skip();
}

void Configuration::OnCloseWindow(wxCloseEvent& event)
{
    KeepPlace();
    StoreRememberedPages();
    m_timer.Stop();
    event.Skip();
}

void Configuration::OnHelp(wxCommandEvent& event)
{
    event.Skip(false);
    HelpBook::Show(this, "Preferences.html");
}

void Configuration::StoreRememberedPages()
{
    zdConfig& settings = *zdConfig::Instance();
    const wxTreeItemId item = m_tree->GetSelection();
    if (item.IsOk()) {
        // For a tab the parent is its page, whose notebook tells which tab is open. For a page the
        // parent is the root without a node, and the remembered tab stays.
        const wxTreeItemId parent = m_tree->GetItemParent(item);
        auto* node = dynamic_cast<zdTreeNode*>(m_tree->GetItemData(parent));
        if (node && node->book)
            settings.m_lastConfigSubPage = node->book->GetSelection();
    }
    if (m_initialPage == -1)
        settings.m_lastActiveCfgPage = m_book->GetSelection();
}

void Configuration::RepaintActiveWindow()
{
    m_host.RepaintActiveWindow();
}

void Configuration::ChangeAccountStore()
{
    m_host.ChangeAccountStore();
}

void Configuration::RefreshApplicationCopies(const zdConfig& settings)
{
    m_host.RefreshApplicationCopies(settings);
}

void Configuration::SetSessionTabsAtTop(bool top)
{
    m_host.SetSessionTabsAtTop(top);
}

void Configuration::OfferSessionDefaults()
{
    // The prompt gets the host's list of open sessions by address, so that list has to exist while
    // the prompt is shown.
    zdxUpdateActiveSession prompt(&m_host.OpenSessions(), this);
    prompt.ShowModal();
}

// A set handed over once is not handed over again over later toolbar changes.
void Configuration::ApplyToolbarChanges()
{
    CToolbarManager* manager = m_host.PreferencesToolbarManager();
    if (!m_toolbarChanged || !manager)
        return;
    std::string error;
    // A refused set stays pending, so the next call hands it over again.
    if (!manager->SaveToolbarChangesAndReload(m_pendingToolbars, &error))
        return;
    m_toolbarChanged = false;
    m_host.LoadViewMenu();
    // Success with an error text: the toolbars are in use, but writing the file failed, which the
    // user is told.
    if (!error.empty())
        ErrorMsg(wxString::Format(_("The toolbars could not be saved to \"%s\": %s.\nThe change "
                                    "lasts for this run only."),
                                  manager->FilePath(), wxString::FromUTF8(error)));
}

void Configuration::RefreshSidePanes()
{
    m_host.UpdateLAFPreviewColorsAndFonts();
}
