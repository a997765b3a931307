/*
 * Keeps the view of a one-line editor in step with its text model. The model m_edit holds the
 * text, caret and selection, while the control adds the first visible character, its pixel offset
 * and the blink state. Clipboard edits change the model first and, if it reports a change, go
 * through Changed, which scrolls, restarts the caret, tells a kind 2 subclass and repaints. The
 * object is built first and becomes a window in CreateEdit.
 */
#include "textview/CZDXEditCtrlEx.h"

#include "textview/detail/LineEditStrings.h"
#include "textview/model/LineEditGeometry.h"
#include "textview/model/LineEditMenu.h"
#include "textview/zdxLineEditorSession.h"

#include <wx/clipbrd.h>
#include <wx/settings.h>

#include <algorithm>
#include <cmath>

namespace {

// The average width of the editor's font is measured over this sample.
const wchar_t kWidthSample[] =
    L"AaBbCcDdEeFfGgHhIiJjKkLlMmNnOoPpQqRrSsTtUuVvWwXxYyZz0123456789~!@#$%^&*()_+|/<>{}[] ";

} // namespace

CZDXEditCtrlEx::CZDXEditCtrlEx()
    : m_caretTimer(this, kCaretTimerId),
      m_backColour(wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW)),
      m_textColour(wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOWTEXT))
{
    m_edit.SetText(std::u32string());
    // With this style wx does not erase the background before a paint event, so the repaint at
    // each caret blink does not flicker.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Bind(wxEVT_PAINT, &CZDXEditCtrlEx::OnPaint, this);
    Bind(wxEVT_KEY_DOWN, &CZDXEditCtrlEx::OnKeyDown, this);
    Bind(wxEVT_CHAR, &CZDXEditCtrlEx::OnChar, this);
    Bind(wxEVT_LEFT_DOWN, &CZDXEditCtrlEx::OnLeftDown, this);
    Bind(wxEVT_LEFT_UP, &CZDXEditCtrlEx::OnLeftUp, this);
    Bind(wxEVT_LEFT_DCLICK, &CZDXEditCtrlEx::OnLeftDClick, this);
    Bind(wxEVT_RIGHT_DOWN, &CZDXEditCtrlEx::OnRightDown, this);
    Bind(wxEVT_MOTION, &CZDXEditCtrlEx::OnMouseMove, this);
    Bind(wxEVT_MOUSE_CAPTURE_LOST, &CZDXEditCtrlEx::OnCaptureLost, this);
    Bind(wxEVT_SET_FOCUS, &CZDXEditCtrlEx::OnSetFocus, this);
    Bind(wxEVT_KILL_FOCUS, &CZDXEditCtrlEx::OnKillFocus, this);
    Bind(wxEVT_MENU, &CZDXEditCtrlEx::OnMenuCommand, this);
    Bind(wxEVT_TIMER, &CZDXEditCtrlEx::OnCaretTimer, this, kCaretTimerId);
}

CZDXEditCtrlEx::~CZDXEditCtrlEx()
{
    m_caretTimer.Stop();
}

bool CZDXEditCtrlEx::CreateEdit(long style, const wxRect& rect, wxWindow* parent, int id, int kind,
                                int pane)
{
    // Stored before Create, so a handler that runs during creation already sees them.
    m_kind = kind;
    m_pane = pane;
    // The inclusive rectangle's right minus left wide, bottom minus top plus 5 high.
    const wxSize size(rect.width - 1, rect.height - 1 + 5);
    // wxWANTS_CHARS keeps keys such as Return and the arrows from being taken for dialog
    // navigation. A rect of 300 by 20 gives a window of 299 by 24.
    return Create(parent, id, rect.GetPosition(), size, style | wxWANTS_CHARS, wxDefaultValidator,
                  "control");
}

void CZDXEditCtrlEx::SetSel(int start, int end)
{
    // The view goes back to the start first, then CheckScroll moves it only as far as the caret
    // needs. One non-negative argument is enough for that, so SetSel(0, -1) selects the whole
    // text.
    m_firstVisible = 0;
    m_scrollOffset = 0;
    m_edit.SetSel(start, end);
    if (start >= 0 || end >= 0) {
        m_caretOn = true;
        RestartCaret();
        CheckScroll();
    }
    Refresh();
}

void CZDXEditCtrlEx::GetSel(int& start, int& end) const
{
    m_edit.GetSel(start, end);
}

void CZDXEditCtrlEx::SetWindowText(const wxString& text)
{
    // EditChange is not called here, so a subclass can set the text from that hook without calling
    // itself again.
    m_edit.SetText(ToLineEditText(text));
    Refresh();
}

void CZDXEditCtrlEx::GetWindowText(wxString& text) const
{
    text = ToWxString(m_edit.Text());
}

void CZDXEditCtrlEx::CopyFunc()
{
    const std::u32string selected = m_edit.SelectedText();
    if (selected.empty() || !wxTheClipboard->Open())
        return;
    // The clipboard takes ownership of the data object, so it is not deleted here.
    wxTheClipboard->SetData(new wxTextDataObject(ToWxString(selected)));
    wxTheClipboard->Close();
}

void CZDXEditCtrlEx::PasteFunc()
{
    if (!wxTheClipboard->Open())
        return;
    wxTextDataObject data;
    const bool got = wxTheClipboard->IsSupported(wxDF_UNICODETEXT) && wxTheClipboard->GetData(data);
    // Closed before the text is inserted, so the EditChange hook finds the clipboard free.
    wxTheClipboard->Close();
    if (got && m_edit.Paste(ToLineEditText(data.GetText())))
        Changed();
}

void CZDXEditCtrlEx::Copy()
{
    CopyFunc();
}

void CZDXEditCtrlEx::Paste()
{
    PasteFunc();
}

void CZDXEditCtrlEx::Cut()
{
    // The deletion does not depend on the clipboard taking the text.
    CopyFunc();
    Clear();
}

void CZDXEditCtrlEx::Clear()
{
    if (m_edit.DeleteSelection(false))
        Changed();
}

void CZDXEditCtrlEx::UndoFunc()
{
    m_edit.Undo();
    CheckScroll();
    m_caretOn = true;
    RestartCaret();
    Refresh();
}

void CZDXEditCtrlEx::Changed()
{
    CheckScroll();
    m_caretOn = true;
    RestartCaret();
    if (m_kind == 2)
        EditChange();
    Refresh();
}

void CZDXEditCtrlEx::RestartCaret()
{
    // Starting a running timer begins a full interval again, so a caret just switched on stays
    // visible for 500 ms after an edit.
    m_caretTimer.Start(kCaretBlinkMs);
}

double CZDXEditCtrlEx::AverageWidth()
{
    if (m_averageWidth <= 0) {
        const int width = GetTextExtent(kWidthSample).x;
        // The sample has 84 characters, so 630 pixels give 7.5. The result is kept once measured,
        // which means the font has to be set before the first call; 7.0 stands in when nothing can
        // be measured.
        m_averageWidth = width > 0 ? width / 84.0 : 7.0;
    }
    return m_averageWidth;
}

// Measures the form that is shown, so a blank drawn as a mark has the width of the mark. A
// character without width gets the session's average rounded up, for example 7.2 to 8; without a
// session it stays at zero.
int CZDXEditCtrlEx::CharWidth(char32_t ch)
{
    const bool marks = m_session && m_session->ShowsWhitespaceMarks();
    const int width =
        GetTextExtent(ToWxString(std::u32string(1, textview::VisibleForm(ch, marks)))).x;
    if (width >= 1 || !m_session)
        return width;
    return static_cast<int>(std::ceil(m_session->AverageCharWidth()));
}

int CZDXEditCtrlEx::TextWidth(const std::u32string& text)
{
    int width = 0;
    // Summing single characters, not measuring the string, keeps the result in line with IndexAt,
    // which uses the same widths.
    for (char32_t ch : text)
        width += CharWidth(ch);
    return width;
}

int CZDXEditCtrlEx::TextLeft() const
{
    return m_kind == 2 ? 4 : 0;
}

int CZDXEditCtrlEx::IndexAt(int x)
{
    textview::LineEditHit hit;
    const auto width = [this](char32_t ch) { return CharWidth(ch); };
    // A press left of the text is clamped to 0 and so counts from the first visible character.
    if (!textview::NearestPosition(m_edit.Text(), m_firstVisible, std::max(0, x - TextLeft()),
                                   width, hit))
        return 0;
    return hit.index;
}

bool CZDXEditCtrlEx::IsOnSelectedPressed(int x)
{
    if (!m_edit.HasSelection())
        return false;
    const int index = IndexAt(x);
    // Both ends count as inside: with a selection from 3 to 6, index 6 still hits it.
    return index >= m_edit.Selection().start && index <= m_edit.Selection().end;
}

void CZDXEditCtrlEx::CheckScroll()
{
    const double average = AverageWidth();
    // GetMetric gives -1 where the platform lacks the metric, which is taken as 0. With a client
    // width of 300, an inset of 4 and an arrow of 17, the limit is 300 - 4 - 17 - 1 = 278.
    const int arrow = std::max(0, wxSystemSettings::GetMetric(wxSYS_HSCROLL_ARROW_X, this));
    const int rightLimit = GetClientSize().x - TextLeft() - arrow - 1;
    const int caret = std::max(0, m_edit.Selection().caret);
    const int first =
        textview::ScrolledFirstVisible(m_edit.Length(), m_firstVisible, caret, average, rightLimit);
    if (first == m_firstVisible)
        return;
    m_firstVisible = std::min(first, m_edit.Length());
    // The offset belongs to m_firstVisible, so the two must change together.
    m_scrollOffset = TextWidth(m_edit.Text().substr(0, m_firstVisible));
    Refresh();
}

void CZDXEditCtrlEx::RunMenuCommand(int id)
{
    switch (id) {
    case textview::kLineEditUndo:
        UndoFunc();
        break;
    case textview::kLineEditCut:
        Cut();
        break;
    case textview::kLineEditCopy:
        Copy();
        break;
    case textview::kLineEditPaste:
        Paste();
        break;
    case textview::kLineEditDelete:
        Clear();
        break;
    case textview::kLineEditSelectAll:
        SetSel(0, -1);
        break;
    default:
        break;
    }
}

void CZDXEditCtrlEx::OnMenuCommand(wxCommandEvent& event)
{
    // Without Skip the command ends here and does not travel on to the parent windows.
    RunMenuCommand(event.GetId());
}

void CZDXEditCtrlEx::OnCaretTimer(wxTimerEvent&)
{
    m_caretOn = !m_caretOn;
    Refresh();
}

void CZDXEditCtrlEx::OnSetFocus(wxFocusEvent& event)
{
    m_focused = true;
    // Only a kind 0 editor without an active selection selects its whole text on focus; otherwise
    // the selection stays and just the caret comes on.
    if (m_edit.Selection().active || m_kind != 0)
        m_caretOn = true;
    else
        SetSel(0, -1);
    Refresh();
    event.Skip();
}

void CZDXEditCtrlEx::OnKillFocus(wxFocusEvent& event)
{
    m_focused = false;
    event.Skip();
}
