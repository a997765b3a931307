// What the end of a label edit in the remote tree asks for. Entries (folders, links,
// files) may be renamed; accounts, status lines and the ".." item are refused, since
// their label names no entry of their own. A name the server could read as a path
// ("", ".", "..", or one holding "/") is refused as well. A rename onto the name of
// another entry beside it would replace that entry (an FTP server's RNTO does so
// without a word), so the user is asked first.
#pragma once

#include "Net/forms/FileItem.h"

#include <functional>

namespace orv {

enum class LabelEditOutcome
{
    Keep,              // nothing to send, the label stays
    RemovePlaceholder, // a new entry that is not wanted after all
    CreateFolder,
    CreateFile,
    Rename,
    AskReplace, // a rename onto a name another entry has: sent only once the user agrees
    Refuse      // the label goes back, nothing is sent
};

// Whether a label edit may start on the item at all.
bool MayEditLabel(const FileItem& item);

// labelTaken: another entry beside the new one already has the label.
LabelEditOutcome DecideLabelEdit(const FileItem& item, bool cancelled, const wxString& label,
                                 bool labelTaken);

// The first of bare, format with 1, format with 2, ... that taken refuses.
wxString ProposeEntryName(const wxString& bare, const wxString& format,
                          const std::function<bool(const wxString&)>& taken);

} // namespace orv
