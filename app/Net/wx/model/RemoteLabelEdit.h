// What the end of a label edit in the remote tree asks for. Entries (folders, links,
// files) may be renamed; accounts, status lines and the ".." item are refused, since
// their label names no entry of their own. A name the server could read as a path
// ("", ".", "..", or one holding "/") is refused as well.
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
    Refuse // the label goes back, nothing is sent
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
