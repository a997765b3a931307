#include "Net/wx/model/LocalFolderEdits.h"

#include "Net/wx/model/DeleteQuestion.h"
#include "platform/EntryMove.h"
#include "services/PromptService.h"

#include <wx/intl.h>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace orv {

namespace {

bool IsPlainLocalName(const wxString& name)
{
    return !name.empty() && name != "." && name != ".." && !name.Contains("/");
}

wxString Refused(const wxString& name)
{
    return wxString::Format(_("\"%s\" is not a name for an entry of this folder."), name);
}

std::string Joined(const wxString& folder, const wxString& name)
{
    return (folder.EndsWith("/") ? folder : folder + "/").utf8_string() + name.utf8_string();
}

wxString Failed(const wxString& format, const wxString& name, const wxString& reason)
{
    return wxString::Format(format, name, reason);
}

wxString Reason(int error)
{
    return wxString::FromUTF8(std::strerror(error));
}

struct Doomed
{
    const FileItem* entry;
    std::string path;
    bool folder;
    bool toTrash;
};

std::vector<Doomed> Present(const wxString& folder, const FileItemList& entries, zdxTrashCan& trash)
{
    std::vector<Doomed> present;
    for (const FileItem& entry : entries) {
        if (!IsPlainLocalName(entry.name))
            continue;
        const std::string path = Joined(folder, entry.name);
        struct stat status;
        if (::lstat(path.c_str(), &status) != 0)
            continue;
        present.push_back(
            {&entry, path, S_ISDIR(status.st_mode) != 0, trash.CanTake(wxString::FromUTF8(path))});
    }
    return present;
}

wxString Question(const std::vector<Doomed>& doomed)
{
    FileItemList shown;
    bool forGood = false;
    for (const Doomed& one : doomed) {
        shown.push_back(*one.entry);
        forGood = forGood || !one.toTrash;
    }
    return DeleteQuestionText(shown) + "\n" +
           (forGood ? _("No trash can take them all: what it cannot take is deleted "
                        "permanently, a folder only when it is empty.")
                    : _("It will be moved to the Trash."));
}

wxString Remove(const Doomed& one, zdxTrashCan& trash)
{
    const wxString path = wxString::FromUTF8(one.path);
    if (one.toTrash) {
        wxString reason;
        if (trash.Take(path, reason))
            return wxString();
        return Failed(_("\"%s\" could not be moved to the Trash: %s"), one.entry->name, reason);
    }
    // rmdir removes an empty folder only; unlink removes a link itself.
    if ((one.folder ? ::rmdir(one.path.c_str()) : ::unlink(one.path.c_str())) == 0)
        return wxString();
    return Failed(_("\"%s\" could not be deleted: %s"), one.entry->name, Reason(errno));
}

} // namespace

wxString CreateLocalFolder(const wxString& folder, const wxString& name)
{
    if (!IsPlainLocalName(name))
        return Refused(name);
    if (::mkdir(Joined(folder, name).c_str(), 0777) == 0)
        return wxString();
    return Failed(_("The folder \"%s\" could not be created: %s"), name, Reason(errno));
}

wxString CreateLocalFile(const wxString& folder, const wxString& name)
{
    if (!IsPlainLocalName(name))
        return Refused(name);
    const int fd =
        ::open(Joined(folder, name).c_str(), O_CREAT | O_EXCL | O_WRONLY | O_NOFOLLOW, 0666);
    if (fd < 0)
        return Failed(_("The file \"%s\" could not be created: %s"), name, Reason(errno));
    ::close(fd);
    return wxString();
}

wxString RenameLocalEntry(const wxString& folder, const wxString& from, const wxString& to)
{
    if (!IsPlainLocalName(from))
        return Refused(from);
    if (!IsPlainLocalName(to))
        return Refused(to);
    std::string error;
    if (zdPlatform::RenameNoReplace(Joined(folder, from), Joined(folder, to), &error))
        return wxString();
    return Failed(_("\"%s\" could not be renamed: %s"), from, wxString::FromUTF8(error));
}

wxString DeleteLocalEntries(const wxString& folder, const FileItemList& entries, zdxTrashCan& trash)
{
    const std::vector<Doomed> doomed = Present(folder, entries, trash);
    if (doomed.empty())
        return wxString();
    const int answer =
        ZDxMessageBox(Question(doomed).wc_str(),
                      zdxBoxStyle::kYesNo | zdxBoxStyle::kIconWarning | zdxBoxStyle::kNoDefault,
                      DeleteQuestionCaption());
    if (answer != zdxANSWER_YES)
        return wxString();
    wxString failures;
    for (const Doomed& one : doomed) {
        const wxString failure = Remove(one, trash);
        if (!failure.empty())
            failures += (failures.empty() ? "" : "; ") + failure;
    }
    return failures;
}

} // namespace orv
