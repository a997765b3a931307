#include "folderpane/model/FolderPaneTexts.h"

#include "folderpane/model/FolderPaneListing.h"

#include <wx/datetime.h>
#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/numformatter.h>

wxString FolderPaneSizeText(uint64_t bytes)
{
    return wxNumberFormatter::ToString(static_cast<double>(bytes), 0,
                                       wxNumberFormatter::Style_WithThousandsSep);
}

wxString FolderPaneDateText(const FolderPaneRow& row)
{
    if (!row.hasTime)
        return wxString();
    return wxDateTime(row.modified).Format("%c");
}

bool IsTextExtension(const wxString& extension, const wxArrayString& entries)
{
    if (extension.empty())
        return false;
    for (const wxString& entry : entries) {
        if (entry.BeforeFirst('|').Contains(extension))
            return true;
    }
    return false;
}

wxString FolderPaneFileType(const wxString& name, const wxArrayString& entries)
{
    return IsTextExtension(wxFileName(name).GetExt(), entries) ? _("Text") : _("Binary");
}
