#include "sessions/SessionFileNames.h"

#include <wx/filename.h>

void CopyStringToFileName(stTextPaneSession& side, const wxString& path)
{
    side.path = path;
}

wxString SelectFileName(const stTextPaneSession& side)
{
    if (side.remote)
        return side.remotePath;
    if (side.nonText != 0)
        return side.nonTextName;
    if (side.urlDownload)
        return side.pageName;
    if (side.hasTitle)
        return side.title;
    return side.path;
}

bool SelectFileName(const stTextPaneSession& side, const wxString& path, wxString& name,
                    int& isRemote)
{
    name.clear();
    if (side.remote)
        name = side.remotePath;
    if (path != side.path)
        return false;
    if (side.remote)
        isRemote = 1;
    else if (side.nonText != 0)
        name = side.nonTextName;
    else
        name = path;
    return true;
}

unsigned short GetNonTXTType(const wxString& path)
{
    const wxString name = wxFileName(path).GetFullName();
    const int dot = name.Find('.', true);
    if (dot == wxNOT_FOUND)
        return 0;
    const wxString extension = name.Mid(static_cast<size_t>(dot) + 1).Lower();
    if (extension == "doc" || extension == "docx" || extension == "rtf")
        return kNonTextWord;
    return extension == "pdf" ? kNonTextPdf : 0;
}

void ResetNonTXTData(stTextPaneSession& side, unsigned short mask, bool clearName)
{
    side.nonText &= static_cast<unsigned short>(~(mask & 0x07));
    if (clearName)
        side.nonTextName.clear();
}

void ResetNamesData(stTextPaneSession& side, const wxString& currentFolder)
{
    side.lastOpened = currentFolder;
    side.remoteAccount.clear();
    side.remotePath.clear();
    side.nonTextName.clear();
    side.pageName.clear();
    side.title.clear();
}
