#include "Net/wx/model/DeleteQuestion.h"

#include <wx/intl.h>

namespace orv {

wxString DeleteQuestionText(const FileItemList& entries)
{
    wxString text = entries.size() == 1 ? _("Are you sure you want to delete this item:\n\n")
                                        : _("Are you sure you want to delete these items:\n\n");
    for (const FileItem& entry : entries)
        text += "    " + entry.name + "\n";
    return text;
}

wxString DeleteQuestionCaption()
{
    return _("Confirm Deletion");
}

} // namespace orv
