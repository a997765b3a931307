/*
 * Fills the status bar from the active session page along two paths. On idle passes Update reads
 * the page into a StatusWindowState, lets StatusBarPanes decide what changed and writes the fields
 * and the picture. ShowProgress takes a worker's progress and may lay the bar out for it and place
 * a gauge. The paths meet in m_progressWindow and m_gaugeAsked: Update ends the progress layout
 * and moves or hides the gauge once the work has ended or another page is active.
 */
#include "mainframe/zdxStatusBarView.h"

#include "Config/zdConfig.h"
#include "appgui/BuiltInBitmaps.h"
#include "binary/zdxBinarySession.h"
#include "comparewindow/model/PaneEditing.h"
#include "comparewindow/zdxBinaryCompareWindow.h"
#include "comparewindow/zdxCompareWindowOwner.h"
#include "comparewindow/zdxFolderCompareWindow.h"
#include "folders/FolderRunReport.h"
#include "mainframe/StatusGaugePlace.h"
#include "mainframe/StatusStopButton.h"
#include "mainframe/ZandolinXFrame.h"
#include "mainframe/zdxSessionPage.h"
#include "textcompare/CTextModes.h"

#include <wx/button.h>
#include <wx/gauge.h>
#include <wx/generic/statbmpg.h>
#include <wx/intl.h>
#include <wx/statusbr.h>

#include <algorithm>

namespace {

// The picture's place: this far from the bar's right end, a sixth of its height down.
constexpr int kPictureFromRight = 30;
constexpr int kPictureDown = 6;
// Between the Stop button and the gauge.
constexpr int kButtonGap = 4;

// Read from the settings at each progress, so a change of the option shows with the next one.
bool ShowProgressGauge()
{
    return zdConfig::Instance()->m_showProgressWhileComparingFiles;
}

} // namespace

// The update event is sent with the bar's id and travels up to the frame, so it is bound there and
// filtered by that id.
zdxStatusBarView::zdxStatusBarView(ZandolinXFrame& frame, wxStatusBar& bar)
    : m_frame(frame), m_bar(bar),
      m_pictureWindow(new wxGenericStaticBitmap(
          &bar, wxID_ANY,
          GetBitmapFromName(StatusBarPanes::PictureName(StatusBarPanes::kNothingPicture))))
{
    PlacePicture();
    m_bar.Bind(wxEVT_SIZE, &zdxStatusBarView::OnBarSize, this);
    // The toolkit asks the bar to update itself on every idle pass.
    m_frame.Bind(wxEVT_UPDATE_UI, &zdxStatusBarView::OnUpdateUI, this, m_bar.GetId());
}

// Uses both references, so the frame and the bar must outlive this object. The picture and the
// gauge are left to the bar, their parent.
zdxStatusBarView::~zdxStatusBarView()
{
    m_frame.Unbind(wxEVT_UPDATE_UI, &zdxStatusBarView::OnUpdateUI, this, m_bar.GetId());
    m_bar.Unbind(wxEVT_SIZE, &zdxStatusBarView::OnBarSize, this);
}

void zdxStatusBarView::OnUpdateUI(wxUpdateUIEvent&)
{
    Update();
}

void zdxStatusBarView::Update()
{
    zdxSessionPage* page = m_frame.ActiveSessionPage();
    if (!page)
        return;
    const StatusWindowState state = StateOf(*page);
    // The layout belongs to one page and its running work; it ends when either is no longer
    // current.
    if (m_progressWindow && (m_progressWindow != page || !state.busy))
        EndProgressLayout();
    // The fields change with the texts and the Stop button after the last progress.
    FollowGauge(page, state.busy);
    if (IsFolderMode(state.mode))
        FollowHiddenWidth(*page);
    // Read only after the steps above, which may lay the bar out anew and empty field 1. Index 0
    // stands for field 1; field 0 is not compared.
    std::array<wxString, 4> shown;
    for (int pane = 1; pane <= 4; ++pane)
        shown[pane - 1] = m_bar.GetStatusText(pane);
    const StatusPaneWrites writes = m_panes.Update(page, state, shown);
    if (!writes.update)
        return;
    if (writes.closingNotice)
        m_bar.SetStatusText(StatusBarPanes::ClosingNotice(), 0);
    for (int pane = 2; pane <= 4; ++pane) {
        const wxString& text = writes.texts[pane - 1];
        if (text == shown[pane - 1])
            continue;
        // The mode's layout fits field 4 to its text; the progress layout keeps its own.
        if (pane == 4 && !m_progressWindow)
            m_frame.SetPaneText(pane, text);
        else
            m_bar.SetStatusText(text, pane);
    }
    // A negative index keeps the present picture.
    if (writes.picture >= 0)
        SetPicture(writes.picture);
    m_bar.SetStatusText(writes.texts[0], 1);
    // Also after the bar's width changed: the texts may no longer fit the shares.
    m_frame.FitStatusFields();
}

// Gathers the state afresh at each call. Only the branch of the page's mode fills its fields; the
// others keep their defaults.
StatusWindowState zdxStatusBarView::StateOf(zdxSessionPage& page) const
{
    StatusWindowState state;
    state.mode = page.GetCompareMode();
    state.rebuilding = page.TablesBusy();
    state.downloading = page.FetchingFiles();
    state.busy = page.IsCompareRunning(false, false) || state.downloading;
    state.closing = page.IsClosing();
    state.statusNote = page.StatusNote();
    if (IsTextMode(state.mode)) {
        CTextModes* modes = page.TextController();
        state.hasTextController = modes != nullptr;
        // Panes that wait for a comparison have no result yet.
        if (modes && !state.busy)
            state.textCode =
                modes->AllIsHere(1) && !page.Session().noResult ? modes->GetStatusBarSet() : 18;
        // One pane without a file makes this false. Mode 4 has three panes to check, the other
        // text modes two: in mode 4, files in panes 1 and 2 alone are not enough.
        for (int pane = 1; pane <= (state.mode == 4 ? 3 : 2); ++pane)
            state.filesLoaded = state.filesLoaded && page.PaneSession(pane).hasFile;
        const PaneEditing& editing = page.Editing();
        state.caretShown = editing.CaretPane() != 0;
        state.caretLine = editing.CaretLine();
        state.caretColumn = editing.CaretColumn();
        // One of the two maps always stands beside the panes.
        state.mapsShown = true;
        state.scaledMaps = page.Session().scaledScroll;
    } else if (zdxBinaryCompareWindow* binary =
                   IsBinaryMode(state.mode) && !state.busy ? page.BinarySession() : nullptr) {
        // The comparison's worker writes the session until it ends.
        const CBinaryNavigation& navigation = *binary->GetNavigator();
        state.hasNavigator = true;
        state.first[0] = navigation.DiffPosA();
        state.last[0] = navigation.DiffEndA();
        state.first[1] = navigation.DiffPosB();
        state.last[1] = navigation.DiffEndB();
        const zdxBinarySession& session = binary->Session();
        state.interrupted = session.interrupted;
        state.binaryStopped = session.interrupted;
        // A stopped comparison may be marked failed as well; it is then shown as interrupted, not
        // as a file that cannot be opened.
        state.cannotOpen = session.failed && !session.interrupted;
        state.nothingToCompare = !session.result || session.incomplete;
        state.identical = session.identical;
    } else if (zdxFolderCompareWindow* folders =
                   IsFolderMode(state.mode) ? page.FolderSession() : nullptr) {
        state.filters = folders->FiltersStatusText();
        state.hiddenStatus = folders->Modes().HiddenStatus();
        const FolderRunReport report = folders->Modes().Engine().LastReport();
        state.interrupted = report.state == FolderRunState::Stopped;
        // A stopped run sets both flags, a run that never began only this one.
        state.nothingToCompare = report.state == FolderRunState::None || state.interrupted;
        state.identical = report.allIdentical;
        if (report.state != FolderRunState::None)
            state.shownRows = folders->Modes().Engine().ShownRows();
    }
    return state;
}

// The progress layout is dropped without EndProgressLayout, which would write to the emptied bar
// and ask the frame for an active session's status.
void zdxStatusBarView::Cleared()
{
    m_panes.Cleared();
    SetPicture(StatusBarPanes::kNothingPicture);
    // The last session may have gone while its work ran.
    HideGauge();
    m_progressWindow = nullptr;
}

void zdxStatusBarView::SetPicture(int index)
{
    const wxString name = StatusBarPanes::PictureName(index);
    if (name.empty())
        return;
    m_pictureWindow->SetBitmap(GetBitmapFromName(name));
    PlacePicture();
}

// In a client area of 900 by 24 the picture's left edge is at 870 and its top at 24 / 6 = 4. The
// flag makes the two -1 values keep the present size.
void zdxStatusBarView::PlacePicture()
{
    const wxSize bar = m_bar.GetClientSize();
    m_pictureWindow->SetSize(bar.x - kPictureFromRight, bar.y / kPictureDown, -1, -1,
                             wxSIZE_USE_EXISTING);
}

void zdxStatusBarView::OnBarSize(wxSizeEvent& event)
{
    // Lets the bar's own size handling run too, which places its fields.
    event.Skip();
    PlacePicture();
}

void zdxStatusBarView::ShowProgress(zdxSessionPage* window, const stProgressShown& progress)
{
    if (!window)
        return;
    // Progress of a page in the background is dropped, not kept for later.
    if (window != m_frame.ActiveSessionPage())
        return;
    if (IsFolderMode(window->GetCompareMode())) {
        m_frame.SetPaneText(zdxCompareWindowOwner::kStatusProgress, progress.text);
        if (progress.gauge && !progress.final && ShowProgressGauge())
            AskGauge(*window, zdxCompareWindowOwner::kStatusProgress, progress);
        else
            HideGauge();
        return;
    }
    // The layout ends before the final text is written to field 0, so the frame's return to the
    // mode's layout cannot overwrite that text.
    if (progress.final) {
        HideGauge();
        EndProgressLayout();
        if (!progress.text.empty())
            m_frame.SetPaneText(0, progress.text);
        return;
    }
    if (progress.text.empty())
        return;
    // The layout comes before the gauge, whose place is computed from the width of field 1.
    LayOutForProgress(*window, progress.text);
    if (progress.gauge && ShowProgressGauge())
        AskGauge(*window, 1, progress);
    else
        HideGauge();
}

// Positive widths are pixels, negative ones shares of what is left. With kWidths and 700 pixels to
// divide, field 0 takes 100 and the other 600 split 3:1:1:1, so field 1 gets 300. A running text
// comparison gives field 1 a fixed 800 instead.
void zdxStatusBarView::LayOutForProgress(zdxSessionPage& page, const wxString& text)
{
    static const int kWidths[5] = {100, -3, -1, -1, -1};
    static const int kTextComparingWidths[5] = {100, 800, 5, -1, -1};
    static const int kStyles[5] = {-1, 0, 0, 0, 0};
    const bool textComparing = IsTextMode(page.GetCompareMode()) && page.IsCompareRunning();
    m_bar.SetStatusWidths(5, textComparing ? kTextComparingWidths : kWidths);
    m_bar.SetStatusStyles(5, kStyles);
    m_bar.SetStatusText(" ", 2);
    m_bar.SetStatusText(" ", 3);
    m_bar.SetStatusText(_("Progress"), 4);
    m_bar.SetStatusText(text, 1);
    m_progressWindow = &page;
}

// The progress text goes with its layout.
void zdxStatusBarView::EndProgressLayout()
{
    if (!m_progressWindow)
        return;
    // Cleared before the frame is called, so ShowsProgressLayout already answers false while the
    // frame restores the mode's layout.
    m_progressWindow = nullptr;
    m_bar.SetStatusText(wxString(), 1);
    m_frame.ShowActiveSessionStatus();
}

void zdxStatusBarView::AskGauge(zdxSessionPage& page, int field, const stProgressShown& progress)
{
    // Kept beyond this call, because Update places the gauge from it again until the work ends or
    // HideGauge clears it.
    m_gaugeAsked = {&page, field, progress.text, progress.percentage};
    FollowGauge(&page, true);
}

// Placed again on every update while the work runs: a progress may come while the
// fields still have the widths of the texts before it, and no other comes to correct it.
void zdxStatusBarView::FollowGauge(zdxSessionPage* page, bool busy)
{
    // Work that has ended takes its progress along.
    if (!busy && page == m_gaugeAsked.page)
        m_gaugeAsked = GaugeAsked();
    std::optional<StatusGaugeRect> place;
    wxRect rect;
    // When another page is active the gauge is only hidden. The request stays, so the gauge can
    // return with its page if the work still runs.
    if (busy && page && page == m_gaugeAsked.page && m_bar.GetFieldRect(m_gaugeAsked.field, rect)) {
        const wxString& text = m_gaugeAsked.text;
        const int textWidth = StatusTextWidth(m_bar.GetTextExtent(text).x, text.empty());
        place = StatusGaugePlace({rect.x, rect.y, rect.width, rect.height}, textWidth,
                                 m_bar.GetClientSize().x, GaugeReserve(m_gaugeAsked.field));
    }
    if (!place) {
        if (m_gauge && m_gauge->IsShown())
            m_gauge->Hide();
        return;
    }
    const wxRect at(place->x, place->y, place->width, place->height);
    if (!m_gauge)
        m_gauge = new wxGauge(&m_bar, wxID_ANY, 100, at.GetPosition(), at.GetSize(),
                              wxGA_HORIZONTAL | wxGA_SMOOTH, wxDefaultValidator, "gauge");
    // This runs on idle passes as well, so size, value and visibility are touched only when they
    // differ.
    if (m_gauge->GetRect() != at)
        m_gauge->SetSize(at);
    // The gauge's range is 100: a percentage of 130 shows as 100, one of -5 as 0.
    const int value = std::clamp(m_gaugeAsked.percentage, 0, 100);
    if (m_gauge->GetValue() != value)
        m_gauge->SetValue(value);
    if (!m_gauge->IsShown())
        m_gauge->Show();
}

// The folder progress field keeps the room of its Stop button.
int zdxStatusBarView::GaugeReserve(int field) const
{
    const wxButton& stop = m_frame.StopButton().Button();
    // With a visible Stop button 60 pixels wide the reserve is 60 + 4 = 64; in another field, or
    // with the button hidden, it is 0.
    return field == zdxCompareWindowOwner::kStatusProgress && stop.IsShown()
               ? stop.GetSize().x + kButtonGap
               : 0;
}

void zdxStatusBarView::HideGauge()
{
    // The request is cleared first; otherwise the next Update of a busy page would bring the gauge
    // back.
    m_gaugeAsked = GaugeAsked();
    FollowGauge(nullptr, false);
}

void zdxStatusBarView::FollowHiddenWidth(zdxSessionPage& page)
{
    zdxFolderCompareWindow* folders = page.FolderSession();
    const int width = folders ? folders->Modes().StatusPaneWidth() : 0;
    if (width == m_hiddenWidth)
        return;
    // Stored before the frame lays the fields out, since AdjustWidths reads it. The comparison
    // above keeps idle passes from laying them out when the width is unchanged.
    m_hiddenWidth = width;
    m_frame.ShowActiveSessionStatus();
}

void zdxStatusBarView::AdjustWidths(int mode, std::array<int, 5>& widths) const
{
    // The mode is tested because m_hiddenWidth keeps the last folder session's value while a text
    // or binary page is active. A width of 0 leaves the mode's own field 1.
    if (IsFolderMode(mode) && m_hiddenWidth > 0)
        widths[1] = m_hiddenWidth;
}
