/*
 * Finds which entries of a download are on the local disk already and words the question about
 * them. For a file on the server it also asks the question and returns the answer.
 */
#include "Net/wx/model/ReplaceQuestion.h"

#include "Config/NativePath.h"
#include "Net/forms/RemoteNameTexts.h"
#include "Net/forms/RemotePathEnds.h"
#include "services/PromptService.h"

#include <wx/intl.h>

#include <sys/stat.h>

namespace orv {

FileItemList EntriesAlreadyIn(const FileItemList& entries, const wxString& localFolder)
{
    FileItemList existing;
    for (const FileItem& entry : entries) {
        const wxString path = FixTrailingCharacter("/", localFolder) + LocalNameOf(entry.name);
        struct stat info;
        // lstat does not follow links, so a link whose target is gone is found too. Any error, a
        // missing file and an unreadable folder alike, counts as not there.
        if (::lstat(Native(path).c_str(), &info) == 0)
            existing.push_back(entry);
    }
    return existing;
}

wxString ReplaceQuestionText(const FileItemList& existing, const wxString& localFolder)
{
    // Only a count of exactly one takes the singular; an empty list would get the plural with no
    // names under it.
    wxString text = wxString::Format(existing.size() == 1
                                         ? _("This item is already in %s. Replace it?\n\n")
                                         : _("These items are already in %s. Replace them?\n\n"),
                                     localFolder);
    for (const FileItem& entry : existing)
        text += "    " + entry.name + "\n";
    return text;
}

wxString ReplaceQuestionCaption()
{
    return _("Confirm Replace");
}

wxString ServerReplaceQuestionText(const wxString& name)
{
    return wxString::Format(
        "The file, %s, already exists on the server.\nDo you want to replace it?", name);
}

wxString ServerReplaceQuestionCaption()
{
    return _("File Already Exists");
}

bool ConfirmServerReplace(const wxString& name)
{
    // Any result other than Yes counts as a refusal.
    return ZDxMessageBox(ServerReplaceQuestionText(name).wc_str(),
                         zdxBoxStyle::kYesNo | zdxBoxStyle::kNoDefault,
                         ServerReplaceQuestionCaption()) == zdxANSWER_YES;
}

} // namespace orv
