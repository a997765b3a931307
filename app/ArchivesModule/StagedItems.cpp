/*
 * Lists what lies in a staging folder, decides which old archive entries it replaces, and deletes
 * the items once they have been added. NamesBelow builds a Names, NoteLastPlaces fills in its
 * places from the archive, and Replaces reads the result, so the calls belong in that order. Added
 * and RemoveAdded work on the object's own lists instead.
 */
#include "ArchivesModule/StagedItems.h"

#include "ArchivesModule/ArchiveReader.h"
#include "ArchivesModule/ArchiveSelection.h"
#include "Config/NativePath.h"

#include <wx/dir.h>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// Goes down depth first. A folder that List cannot read adds no names, and a link to a folder
// lands among the files because List examines the link itself.
void Collect(const wxString& folder, const wxString& prefix, StagedItems::Names& names)
{
    std::vector<StagedItem> items;
    StagedItems::List(folder, items);
    for (const StagedItem& item : items) {
        if (item.folder) {
            names.folders.insert(prefix + item.name);
            Collect(item.path, prefix + item.name + "/", names);
        } else {
            names.files[prefix + item.name] = item.path;
        }
    }
}

} // namespace

bool StagedItems::List(const wxString& folder, std::vector<StagedItem>& items)
{
    items.clear();
    struct stat info;
    if (::lstat(Native(folder).c_str(), &info) != 0 || !S_ISDIR(info.st_mode))
        return false;
    wxDir dir;
    if (!dir.Open(folder))
        return false;
    wxString name;
    for (bool more = dir.GetFirst(&name, wxEmptyString, wxDIR_FILES | wxDIR_DIRS | wxDIR_HIDDEN);
         more; more = dir.GetNext(&name)) {
        StagedItem item;
        item.name = name;
        item.path = WithSlash(folder) + name;
        // An item that cannot be examined is still listed, with the defaults of StagedItem: not a
        // folder, time 0, mode 0755.
        if (::lstat(Native(item.path).c_str(), &info) == 0) {
            item.folder = S_ISDIR(info.st_mode);
            item.mtime = info.st_mtime;
            item.mode = info.st_mode & 07777;
        }
        items.push_back(item);
    }
    return true;
}

StagedItems::Names StagedItems::NamesBelow(const wxString& folder)
{
    Names names;
    Collect(folder, wxString(), names);
    return names;
}

bool StagedItems::NoteLastPlaces(Names& staged, const wxString& path, ArchiveKind kind,
                                 wxString& error)
{
    staged.lastPlace.clear();
    if (staged.files.empty())
        return true;
    ArchiveReader reader;
    if (!reader.Open(path, kind)) {
        error = reader.Error();
        return false;
    }
    ArchiveEntry entry;
    int place = 0;
    for (ArchiveReader::Step step; (step = reader.Next(entry)) != ArchiveReader::Step::End;
         ++place) {
        if (step == ArchiveReader::Step::Failed) {
            error = reader.Error();
            return false;
        }
        // A later entry of the same name overwrites the place, which leaves the last one.
        if (step == ArchiveReader::Step::Entry && staged.files.count(entry.name))
            staged.lastPlace[entry.name] = place;
    }
    return true;
}

bool StagedItems::Replaces(const Names& staged, const wxString& name, bool folder, int place)
{
    if (staged.files.count(name)) {
        // With a.txt staged and entries of that name at places 2 and 5, place 2 answers false and
        // place 5 true. A name without a noted place is replaced wherever it occurs.
        const auto last = staged.lastPlace.find(name);
        return last == staged.lastPlace.end() || last->second == place;
    }
    return !folder && staged.folders.count(name) > 0;
}

void StagedItems::Added(const wxString& path, bool folder)
{
    (folder ? m_folders : m_files).push_back(path);
    m_added.insert(path);
}

void StagedItems::RemoveAdded()
{
    // Results are ignored: rmdir refuses a folder that still holds something, so an item that was
    // not added keeps its folder.
    for (const wxString& file : m_files)
        ::unlink(Native(file).c_str());
    // A folder is listed before what it holds: the deepest go first.
    for (auto folder = m_folders.rbegin(); folder != m_folders.rend(); ++folder)
        ::rmdir(Native(*folder).c_str());
    m_files.clear();
    m_folders.clear();
    m_added.clear();
}
