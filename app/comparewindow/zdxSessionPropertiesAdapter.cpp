/*
 * Applies session properties to an open compare window, one setting per call. Some values are
 * written to the session record and then shown by the view that uses them; others go through the
 * window's own methods. Views that do not exist are skipped while the record still takes the
 * value, and a new comparison starts only through RunComparison.
 */
#include "comparewindow/zdxSessionPropertiesAdapter.h"

#include "binaryview/zdxBinaryCompareFrm.h"
#include "comparewindow/model/ColumnRule.h"
#include "comparewindow/zdMDIChildFrame.h"
#include "sessions/SessionStringReader.h"

// Called for its effect on the record; the reference returned is to the live record, so later
// changes show through it.
const stSessionSettings& zdxSessionPropertiesAdapter::CurrentSettings() const
{
    // The panes' paths and the pane-held options come into the record first.
    m_window.GetSettings();
    return m_window.Settings();
}

void zdxSessionPropertiesAdapter::SetSessionTitle(const wxString& title)
{
    m_window.SetSessionTitle(title);
}

wxString zdxSessionPropertiesAdapter::ShownName() const
{
    return m_window.TabCaption();
}

void zdxSessionPropertiesAdapter::SetPanePath(int pane, const wxString& path)
{
    m_window.SetPanePath(pane, path);
}

void zdxSessionPropertiesAdapter::EnableGo()
{
    m_window.EnableGoButton(true);
}

void zdxSessionPropertiesAdapter::Relayout()
{
    m_window.Layout();
}

// The switches below go by the window's own state, which only they change.
void zdxSessionPropertiesAdapter::SetRelationalLines(bool on)
{
    // The window's method switches to the other state, so it is called only on a difference;
    // applying the same value twice would otherwise undo it.
    if (m_window.Session().relationLines != on)
        m_window.ChangeRelationStateMode();
}

void zdxSessionPropertiesAdapter::SetWordWrap(bool on)
{
    if (m_window.Session().wrapLongLines != on)
        m_window.ToggleWordWrap();
}

void zdxSessionPropertiesAdapter::SetScaledMap(bool on)
{
    m_window.ShowScaledMap(on);
}

void zdxSessionPropertiesAdapter::SetRowMarks(bool tabsAndSpaces, bool lineEnds, int tabStop)
{
    stSessionSettings& settings = m_window.Settings();
    settings.showTabsAndSpaces = tabsAndSpaces ? 1 : 0;
    settings.showLineTerminators = lineEnds ? 1 : 0;
    settings.tabStop = tabStop;
    // Without a text controller the values are just stored.
    if (m_window.TextController())
        m_window.ApplyRowMarks();
}

void zdxSessionPropertiesAdapter::SetLineModeMerge(bool on)
{
    // The flag is held twice, in the live session and in the record, and both must change
    // together.
    m_window.Session().lineModeMerge = on;
    m_window.Settings().lineModeMerge = on ? 1 : 0;
    if (m_window.TextController())
        m_window.SetSplitButtonIcons();
}

void zdxSessionPropertiesAdapter::SetCharacterHighlighting(bool disabled)
{
    m_window.SetCharacterHighlightingDisabled(disabled);
    m_window.InvalidateControls();
}

void zdxSessionPropertiesAdapter::SetDecimalOffsets(bool decimal)
{
    m_window.Settings().decimalOffsets = decimal ? 1 : 0;
    // Binary views are numbered from 1 but DrawList takes an index from 0, so pane 2 is drawn with
    // 1. Each view is cleared first, then drawn again with the new offsets.
    for (int pane = 1; pane <= 2; ++pane)
        if (zdxBinaryCompareFrm* view = m_window.BinaryFrame(pane)) {
            view->ClearBinaryCtrl();
            view->DrawList(static_cast<unsigned char>(pane - 1));
        }
}

// The record is brought up to date before the string is read over it, so what the string leaves
// alone keeps the window's present value.
void zdxSessionPropertiesAdapter::TakeSessionString(const wxString& text)
{
    m_window.GetSettings();
    stSessionSettings& settings = m_window.Settings();
    // A string always names its session, with the mode's name for one without a name.
    const wxString name = settings.name;
    ReadSessionString(text, settings);
    // The name saved above goes back in, so reading the string does not rename the session.
    settings.name = name;
    // What the comparison reads from the window rather than from the record.
    m_window.IgnoreOptions() = settings.ignore;
    // Built after the read, from the settings just taken; built earlier it would carry the old
    // columns.
    m_window.SetColumnRule(ColumnRule(settings));
}

void zdxSessionPropertiesAdapter::RunComparison()
{
    if (IsFolderMode(m_window.GetCompareMode()))
        m_window.OnGo();
    else
        m_window.RefreshSession();
}
