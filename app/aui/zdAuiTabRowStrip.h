// A notebook's tab strip on several rows (zdAUI_NB_MULTILINE), drawn in place of
// the toolkit's one-row rendering: the strip's own art draws the background and each
// tab where the rows put it, every row but the last widened to fill the strip when
// the art can draw a tab wider than its own width. The tabs' and their close
// buttons' rectangles are those drawn, so the toolkit's clicks, hover, tooltips and
// closing hit a tab where it stands. No scroll arrows: every tab is shown.
// User-interface thread only.
#pragma once

class wxAuiTabCtrl;
class wxDC;
class wxWindowBase;

namespace zdAui {

// Draws the strip's tabs on rows into dc.
void RenderTabRows(wxDC& dc, wxAuiTabCtrl& strip);
// The strip (a tab control still being built) of a zdAuiNotebook paints through
// RenderTabRows while the notebook has zdAUI_NB_MULTILINE.
void PaintStripOnRows(wxWindowBase& strip);

} // namespace zdAui
