/*
 * Creates the tree-list window with the folder views' theme context and passes scrolling, font and
 * colour calls on to the base control's m_mainWin. Those calls test that pointer first, so without
 * a main window the setters do nothing and the getters return a null font or colour. A
 * default-constructed control needs Create before it can show anything.
 */
#include "newsessions/foldermode/zdTreeListControl.h"

#include "treelist/orvTreeListMainWindow.h"

wxIMPLEMENT_DYNAMIC_CLASS(zdTreeListControl, orvTreeListCtrl);

const char zdTreeListControlNameString[] = "treelistctrl";

namespace {

// The folder views' colours, as the folder compare window's trees take them.
constexpr int kFolderThemeContext = 4;

} // namespace

zdTreeListControl::zdTreeListControl(wxWindow* parent, wxWindowID id, const wxPoint& pos,
                                     const wxSize& size, long style, const wxValidator& validator,
                                     const wxString& name)
{
    Create(parent, id, pos, size, style, validator, name);
    // Zeroed after Create, so a position stored while the window was being made does not stay.
    m_savedVScrollPos = 0;
    m_savedHScrollPos = 0;
}

bool zdTreeListControl::Create(wxWindow* parent, wxWindowID id, const wxPoint& pos,
                               const wxSize& size, long style, const wxValidator& validator,
                               const wxString& name)
{
    if (!orvTreeListCtrl::Create(kFolderThemeContext, parent, id, pos, size, style))
        return false;
    // The base Create takes neither validator nor name, so both are set here, once the window is
    // known to exist.
    SetValidator(validator);
    SetName(name);
    SetPlatformLook(true);
    return true;
}

void zdTreeListControl::UpdateScrollbars()
{
    if (m_mainWin)
        m_mainWin->AdjustMyScrollbars();
}

void zdTreeListControl::ScrollToBottom()
{
    if (m_mainWin)
        m_mainWin->ScrollToEnd();
}

wxFont zdTreeListControl::GetItemFont(const wxTreeItemId& item)
{
    // Callers should test the result with IsOk, as wxNullFont is not a usable font.
    return m_mainWin ? m_mainWin->GetItemFont(item) : wxNullFont;
}

void zdTreeListControl::SetItemTextColour(const wxTreeItemId& item, const wxColour& colour)
{
    if (m_mainWin)
        m_mainWin->SetItemTextColour(item, colour);
}

void zdTreeListControl::SetItemBackgroundColour(const wxTreeItemId& item, const wxColour& colour)
{
    if (m_mainWin)
        m_mainWin->SetItemBackgroundColour(item, colour);
}

wxColour zdTreeListControl::GetItemTextColour(const wxTreeItemId& item) const
{
    return m_mainWin ? m_mainWin->GetItemTextColour(item) : wxNullColour;
}

wxColour zdTreeListControl::GetItemBackgroundColour(const wxTreeItemId& item) const
{
    return m_mainWin ? m_mainWin->GetItemBackgroundColour(item) : wxNullColour;
}
