#include "mainframe/InactiveFrameRoute.h"

#include <wx/defs.h>

#include <algorithm>
#include <iterator>

namespace {

// The command catalogue's own commands; its first and last ids only mark its bounds.
constexpr int kFirstCatalogueId = 30001;
constexpr int kLastCatalogueId = 30823;
// The catalogue's Paste, which, like the toolkit's clipboard ids, a dialog's field does.
constexpr int kEditPasteId = 30026;

// The toolkit's document commands, never for the frame behind another window.
const int kDocumentIds[] = {wxID_OPEN,   wxID_CLOSE,     wxID_NEW,  wxID_SAVE,   wxID_SAVEAS,
                            wxID_REVERT, wxID_CLOSE_ALL, wxID_FIND, wxID_REPLACE};
const int kClipboardIds[] = {wxID_CUT, wxID_COPY, wxID_PASTE, wxID_SELECTALL, kEditPasteId};

template <std::size_t N> bool OneOf(const int (&ids)[N], int id)
{
    return std::find(std::begin(ids), std::end(ids), id) != std::end(ids);
}

bool CatalogueCommand(int id)
{
    return id >= kFirstCatalogueId && id <= kLastCatalogueId;
}

} // namespace

bool InactiveRouteReadsFocus(int id)
{
    return CatalogueCommand(id) || id == wxID_CLOSE;
}

zdxInactiveRoute InactiveFrameRoute(const zdxInactiveEvent& event)
{
    if (event.frameActive)
        return zdxInactiveRoute::kProcess;
    if (event.updateQuery &&
        (OneOf(kDocumentIds, event.id) || (CatalogueCommand(event.id) && event.focusInDialog)))
        return zdxInactiveRoute::kDisable;
    if (OneOf(kClipboardIds, event.id))
        return zdxInactiveRoute::kLeaveToFocus;
    if (event.id == wxID_CLOSE) {
        if (event.focusInDialog)
            return zdxInactiveRoute::kToDialog;
        if (!event.toolkitActive)
            return zdxInactiveRoute::kSwallow;
    }
    return zdxInactiveRoute::kProcess;
}
