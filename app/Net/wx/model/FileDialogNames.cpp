#include "Net/wx/model/FileDialogNames.h"

namespace orv {

namespace {

constexpr int kPickFolder = 0x04;

void AddName(FileDialogNames& names, const wxString& name, bool bareName)
{
    if (bareName)
        names.text = name;
    else
        names.text += (names.count > 0 ? " \"" : "\"") + name + "\"";
    ++names.count;
}

} // namespace

FileDialogNames NamesOfSelection(const FileItemList& selected, int options, bool saveMode,
                                 bool bareName)
{
    FileDialogNames names;
    for (const FileItem& item : selected) {
        if (item.type == FileItemTypeDirectory) {
            if (options & kPickFolder)
                AddName(names, item.name, bareName);
            continue;
        }
        if (item.type == FileItemTypeLink && saveMode)
            names.linkSelected = true;
        if (names.count > 0 && saveMode)
            break;
        AddName(names, item.name, bareName);
    }
    return names;
}

FileDialogNames NamesOfRemainingSelection(const FileItemList& selected, bool saveMode)
{
    FileDialogNames names;
    for (const FileItem& item : selected) {
        if (item.type == FileItemTypeDirectory)
            continue;
        if (names.count > 0 && saveMode)
            break;
        AddName(names, item.name, false);
    }
    return names;
}

} // namespace orv
