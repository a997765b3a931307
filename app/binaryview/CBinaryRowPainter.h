// Paints one row of a hexadecimal view: takes the row's texts from the
// session's result rows, cuts them into coloured runs (CBinaryModePainter) and
// draws the runs in the current theme's compare colours. (Elsewhere called
// CZDUniDraw::DrawItemBM.)
#pragma once

#include "binaryview/stLISTITEMDRAWSTRUCT.h"

#include <cstdint>

class zdxBinaryCtrl;
class zdxBinaryPaneController;

namespace orvThemes {
class Theme;
}

class CBinaryRowPainter
{
public:
    explicit CBinaryRowPainter(zdxBinaryPaneController& controller) : m_controller(controller) {}

    // False, painting nothing, when the row has no data on the view's side.
    bool DrawItemBM(const orvThemes::Theme* theme, stLISTITEMDRAWSTRUCT& record,
                    zdxBinaryCtrl& view);
    // Row equal on both sides: fast mode by its bytes, smart mode by its marks.
    bool IsLinesEqual(std::uint64_t row, std::uint64_t count);

private:
    zdxBinaryPaneController& m_controller;
};
