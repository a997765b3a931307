/*
 * Deletes a pane's file in a fixed order: check that the entry can be removed, ask the user, have
 * the holder close the file, then remove it. A step that fails or is declined ends the deletion
 * with false, and the later ones do not run. DeletePaneFile takes the trash or unlink as the
 * zdxTrashCan answers; DeletePaneFileForGood has no such choice and goes through ZDDeleteFile.
 * Failures found here are shown in a message box, so a caller need not report them again.
 */
#include "files/PaneFileDeletion.h"

#include "files/FileOperations.h"

#include "platform/Trash.h"
#include "services/PromptService.h"

#include <wx/filename.h>
#include <wx/intl.h>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace {

void SayError(const wxString& text)
{
    ZDxMessageBox(text.wc_str(), zdxBoxStyle::kOkError);
}

wxString Reason(int error)
{
    return wxString::FromUTF8(std::strerror(error));
}

// Whether the entry at native may be removed; says why not.
bool CanRemove(const wxString& path, const std::string& native)
{
    struct stat entry;
    // lstat looks at the entry itself: a dangling link can still be deleted, and a link to a
    // folder is not taken for a folder.
    if (::lstat(native.c_str(), &entry) != 0) {
        if (errno == ENOENT)
            SayError(wxString::Format(_("The file \"%s\" does not exist any more."), path));
        else
            SayError(
                wxString::Format(_("The file \"%s\" cannot be deleted: %s."), path, Reason(errno)));
        return false;
    }
    if (S_ISDIR(entry.st_mode)) {
        SayError(wxString::Format(_("\"%s\" is a folder, not a file: nothing was deleted."), path));
        return false;
    }
    // Removing an entry needs write access to the folder that holds it: found out
    // before the pane lets go of its file.
    const std::string folder = wxFileName(path).GetPath(wxPATH_GET_VOLUME).utf8_string();
    // A bare file name has an empty folder part and lies in the current folder, hence ".". Write
    // permission allows the entry to be removed and search permission allows it to be reached; the
    // file's own permissions are not asked about.
    if (::access(folder.empty() ? "." : folder.c_str(), W_OK | X_OK) != 0) {
        SayError(
            wxString::Format(_("The file \"%s\" cannot be deleted: %s."), path, Reason(errno)));
        return false;
    }
    return true;
}

// Enter answers No: a file goes only when Yes is chosen.
bool Confirmed(const wxString& text)
{
    return ZDxMessageBox(text.wc_str(), zdxBoxStyle::kYesNo | zdxBoxStyle::kIconWarning |
                                            zdxBoxStyle::kNoDefault) == zdxANSWER_YES;
}

} // namespace

zdxTrashCan& DesktopTrashCan()
{
    // Adapts the platform's trash functions to zdxTrashCan, turning paths into UTF-8 and the
    // reason back into a wxString.
    class Desktop : public zdxTrashCan
    {
    public:
        bool CanTake(const wxString& path) override
        {
            return zdPlatform::TrashCanTake(path.utf8_string());
        }
        bool Take(const wxString& path, wxString& reason) override
        {
            std::string why;
            if (zdPlatform::MoveToTrash(path.utf8_string(), &why))
                return true;
            reason = wxString::FromUTF8(why);
            return false;
        }
    };
    // One object for the whole run, so the returned reference stays valid, also as the default
    // argument of DeletePaneFile.
    static Desktop desktop;
    return desktop;
}

wxString DefaultDeleteQuestion()
{
    return _("Are you sure you want to delete %filename%?");
}

bool DeletePaneFile(const wxString& path, int side, zdxPaneFileHolder& holder, zdxTrashCan& trash,
                    const wxString& question)
{
    if (path.empty())
        return false;
    const std::string native = path.utf8_string();
    if (!CanRemove(path, native))
        return false;
    // Asked once, before the question, and used again after it: the file goes the way the user was
    // told.
    const bool toTrash = trash.CanTake(path);
    wxString text = question;
    // A question without the mark is shown as it is, without the path.
    text.Replace("%filename%", path);
    // The user is told where the file goes, the trash or nowhere.
    text += wxS("\n\n") + (toTrash ? _("It will be moved to the Trash.")
                                   : _("No trash can take it: it will be deleted permanently."));
    // ClosePaneFile runs only after a Yes, so answering No leaves the pane as it was.
    if (!Confirmed(text) || !holder.ClosePaneFile(side))
        return false;
    if (toTrash) {
        wxString reason;
        if (trash.Take(path, reason))
            return true;
        // No fall back to unlink here: the user agreed to the trash, not to a permanent deletion.
        SayError(wxString::Format(_("The file \"%s\" could not be moved to the trash: %s."), path,
                                  reason));
        return false;
    }
    // unlink removes a link itself and never a folder.
    if (::unlink(native.c_str()) != 0) {
        SayError(
            wxString::Format(_("The file \"%s\" could not be deleted: %s."), path, Reason(errno)));
        return false;
    }
    return true;
}

bool DeletePaneFileForGood(const wxString& path, int side, zdxPaneFileHolder& holder,
                           const wxString& question)
{
    if (path.empty() || !CanRemove(path, path.utf8_string()))
        return false;
    // Unlike in DeletePaneFile, nothing is added about where the file goes, so the caller's
    // question has to say it.
    wxString text = question;
    text.Replace("%filename%", path);
    if (!Confirmed(text) || !holder.ClosePaneFile(side))
        return false;
    if (ZDDeleteFile(path))
        return true;
    SayError(wxString::Format(_("The file \"%s\" could not be deleted: %s."), path, Reason(errno)));
    return false;
}
