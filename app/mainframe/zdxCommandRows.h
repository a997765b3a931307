// A table of menu commands run on the active session: each row names a command and the
// handler that runs it with what it acts on. A handler answers false to let the command
// go on to the next table.
#pragma once

#include "mainframe/zdxSessionPage.h"
#include "textcompare/CTextModes.h"

#include <wx/event.h>

#include <algorithm>
#include <iterator>

template <typename Frame> struct zdxCommandTarget
{
    Frame& frame;
    zdxSessionPage* page;
    CTextModes* modes; // null outside the text modes
    bool checked;
};

template <typename Frame> int CommandMode(const zdxCommandTarget<Frame>& t)
{
    return t.page ? t.page->GetCompareMode() : 0;
}

template <typename Frame> struct zdxCommandRow
{
    int id;
    bool (*run)(zdxCommandTarget<Frame>&);
};

// False when no row names the command or its handler passed it on.
template <typename Frame, size_t N>
bool RunCommandRow(const zdxCommandRow<Frame> (&rows)[N], Frame& frame, zdxSessionPage* page,
                   const wxCommandEvent& event)
{
    const auto row =
        std::find_if(std::begin(rows), std::end(rows),
                     [&](const zdxCommandRow<Frame>& r) { return r.id == event.GetId(); });
    if (row == std::end(rows))
        return false;
    CTextModes* modes =
        page && IsTextMode(page->GetCompareMode()) ? page->TextController() : nullptr;
    zdxCommandTarget<Frame> target{frame, page, modes, event.IsChecked()};
    return row->run(target);
}
