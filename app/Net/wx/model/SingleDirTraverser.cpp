/*
 * Walks one local folder with wxDir and turns what it meets into listing entries. The walk calls
 * OnFile or OnDir for an entry, and both append a FileItem to the caller's list through m_items.
 * ListLocalFolder opens the folder, runs the traverser and returns the list.
 */
#include "Net/wx/model/SingleDirTraverser.h"

#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/log.h>

namespace orv {

namespace {

bool IsHidden(const wxString& name)
{
    return name.StartsWith(".");
}

void SetDate(FileItem& item, const wxFileName& entry)
{
    wxDateTime modified;
    // When the time cannot be read, date and dateText both keep their defaults.
    if (entry.GetTimes(nullptr, &modified, nullptr) && modified.IsValid()) {
        item.date = modified;
        item.dateText = modified.FormatDate();
    }
}

} // namespace

wxDirTraverseResult SingleDirTraverser::OnFile(const wxString& path)
{
    const wxFileName entry(path);
    FileItem item;
    item.name = entry.GetFullName();
    if (IsHidden(item.name))
        return wxDIR_CONTINUE;
    item.type = FileItemTypeFile;
    item.typeText = _("File");
    item.localFolder = entry.GetPath(wxPATH_GET_VOLUME);
    item.localPath = path;
    const wxULongLong size = entry.GetSize();
    // GetSize reports a failure as wxInvalidSize; item.size then keeps its default.
    if (size != wxInvalidSize)
        item.size = static_cast<wxLongLong_t>(size.GetValue());
    SetDate(item, entry);
    m_items->push_back(item);
    return wxDIR_CONTINUE;
}

wxDirTraverseResult SingleDirTraverser::OnDir(const wxString& path)
{
    // DirName reads the whole path as directories, so the folder's own name is the last of them: b
    // for /a/b.
    wxFileName entry = wxFileName::DirName(path);
    FileItem item;
    item.name = entry.GetDirs().empty() ? wxString() : entry.GetDirs().Last();
    if (IsHidden(item.name))
        return wxDIR_IGNORE;
    item.type = FileItemTypeDirectory;
    item.typeText = _("Folder");
    item.localPath = entry.GetPath(wxPATH_GET_VOLUME | wxPATH_GET_SEPARATOR);
    item.localFolder = entry.GetPath(wxPATH_GET_VOLUME);
    SetDate(item, entry);
    m_items->push_back(item);
    // wxDIR_IGNORE skips the folder's contents and goes on with its siblings; wxDIR_CONTINUE would
    // descend into it.
    return wxDIR_IGNORE;
}

FileItemList ListLocalFolder(const wxString& folder)
{
    FileItemList items;
    // A folder that cannot be read lists as empty; the toolkit would say so in a box.
    wxLogNull quiet;
    wxDir dir(folder);
    if (!dir.IsOpened())
        return items;
    SingleDirTraverser traverser(&items);
    dir.Traverse(traverser, wxString(), wxDIR_FILES | wxDIR_DIRS | wxDIR_HIDDEN);
    return items;
}

} // namespace orv
