// The small merge button of a link pane: a theme gradient with its picture (the
// disabled picture while disabled); a click merges the current block or lines of the
// button's pane pair through the text controller.
// The compare window creates the buttons (ids textview::kMergeButtonFirstId to
// kMergeButtonLastId) inside the link panes, gives each its icon
// (textview::MergeButtonIcon), shows them by textview::MergeButtonShown and enables
// them from the controller's merge update answers.
// User-interface thread only.
#pragma once

#include "ORVThemes/wx/orvControl.h"

class CTextPaneGroup;

class CZDButtonEx : public orvThemes::orvControl
{
public:
    // compareMode and code are kept for the host; the button paints only while
    // drawFlag is non-zero.
    CZDButtonEx(wxWindow* parent, CTextPaneGroup& group, int id, int compareMode, int code,
                int drawFlag);

    // Stores the icon index (-1: none) and repaints the button at once.
    void SetIconNew(int index);
    int IconIndex() const { return m_icon; }
    int CompareMode() const { return m_compareMode; }
    int Code() const { return m_code; }

    void PaintButton(wxDC& dc, const wxSize& size);

private:
    void OnPaint(wxPaintEvent& event);
    void OnLeftDown(wxMouseEvent& event);
    void OnMouseMove(wxMouseEvent& event);
    // Runs the merge of a click: nothing when the session allows none.
    void Merge();

    CTextPaneGroup& m_group;
    int m_compareMode;
    int m_code;
    int m_drawFlag;
    int m_icon = -1;
};
