/*
 * Turns the end of a label edit into one outcome and sends nothing itself. Placeholders for new
 * entries are settled first, so the rename rules only ever see existing items.
 */
#include "Net/wx/model/RemoteLabelEdit.h"

namespace orv {
namespace {

bool IsEntry(FileItemType type)
{
    // Relies on the enum's order: a type placed between these two values counts as an entry.
    return type >= FileItemTypeDirectory && type <= FileItemTypeFile;
}

bool IsPlainName(const wxString& name)
{
    return !name.empty() && name != "." && name != ".." && name.find('/') == wxString::npos;
}

} // namespace

bool MayEditLabel(const FileItem& item)
{
    return IsEntry(item.type);
}

LabelEditOutcome DecideLabelEdit(const FileItem& item, bool cancelled, const wxString& label,
                                 bool labelTaken)
{
    if (item.isNewFolder || item.isNewFile) {
        if (cancelled || label == item.name || labelTaken || !IsPlainName(label))
            return LabelEditOutcome::RemovePlaceholder;
        return item.isNewFolder ? LabelEditOutcome::CreateFolder : LabelEditOutcome::CreateFile;
    }
    if (!MayEditLabel(item))
        return LabelEditOutcome::Refuse;
    // Tested before the name check, so an unchanged label is kept whatever it holds.
    if (cancelled || label == item.name)
        return LabelEditOutcome::Keep;
    if (!IsPlainName(label))
        return LabelEditOutcome::Refuse;
    return labelTaken ? LabelEditOutcome::AskReplace : LabelEditOutcome::Rename;
}

wxString ProposeEntryName(const wxString& bare, const wxString& format,
                          const std::function<bool(const wxString&)>& taken)
{
    wxString name = bare;
    // With New and New 1 taken, the format "New %d" gives New 2. There is no upper limit, so taken
    // must refuse some name in the end.
    for (int counter = 1; taken(name); ++counter)
        name = wxString::Format(format, counter);
    return name;
}

} // namespace orv
