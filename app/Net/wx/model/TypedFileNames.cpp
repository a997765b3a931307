/*
 * Turns typed text, which may hold several quoted names, into file items for a server.
 * SplitTypedNames cuts the text, EntryOf settles the folder and name of a piece by the server
 * type, and ParseFTPFileList takes the type from the listed entries. Items are appended to out,
 * which is not cleared first.
 */
#include "Net/wx/model/TypedFileNames.h"

#include "Net/forms/RemotePathEnds.h"
#include "Net/forms/RemotePathSplit.h"
#include "Net/forms/RemoteRelativePath.h"

#include <vector>

namespace orv {

namespace {

struct TypedName
{
    wxString text;
    bool quoted;
};

std::vector<TypedName> SplitTypedNames(const wxString& text)
{
    std::vector<TypedName> names;
    size_t from = 0;
    while (from < text.length()) {
        const size_t open = text.find('"', from);
        const size_t close = open == wxString::npos ? open : text.find('"', open + 1);
        // With no full pair of quotes left, the whole rest is one unquoted name, blanks included.
        // Text in front of a pair is dropped: x "a" "b" gives a and b.
        if (close == wxString::npos) {
            names.push_back({text.substr(from), false});
            break;
        }
        // An empty pair of quotes adds no name.
        if (close > open + 1)
            names.push_back({text.substr(open + 1, close - open - 1), true});
        from = close + 1;
    }
    return names;
}

bool IsUnixLike(ServerType serverType)
{
    return serverType == ServerTypeAuto || serverType == ServerTypeAIX ||
           serverType == ServerTypeUNIX || serverType == ServerTypeVShell;
}

bool IsRelative(const TypedName& name)
{
    if (name.text.Contains("/../"))
        return true;
    if (name.quoted)
        return name.text.StartsWith(".");
    return name.text.StartsWith("./") || name.text.StartsWith("../");
}

FileItem EntryOf(ServerType serverType, const wxString& accountId, const wxString& folder,
                 const TypedName& name)
{
    FileItem item;
    item.accountId = accountId;
    item.name = name.text;
    item.remoteFolder = folder;
    wxString path;
    // The order decides: a full path is taken as it is, then relative forms are resolved, and then
    // names with a slash go below folder. A plain name fits no case, so path stays empty and the
    // item keeps the folder and name set above.
    if (IsFullFTPPath(serverType, name.text))
        path = name.text;
    else if (IsUnixLike(serverType) && IsRelative(name))
        path = ParseRelativePath(folder, name.text);
    else if (IsUnixLike(serverType) && name.text.Contains("/"))
        path = FixTrailingCharacter("/", folder) + name.text;
    if (!path.empty())
        SplitFTPPath(path, serverType, item.remoteFolder, item.name, item.isFolderPath);
    return item;
}

} // namespace

void ParseFTPFileList(ServerType serverType, const wxString& accountId,
                      const wxString& currentFolder, const wxString& text,
                      const ListedEntryLookup& listed, FileItemList& out)
{
    for (const TypedName& name : SplitTypedNames(text)) {
        FileItem item = EntryOf(serverType, accountId, currentFolder, name);
        // Looks up the name EntryOf has left, not the typed text. The lookup may be an empty
        // function, and a name it does not find counts as a file.
        const FileItem* entry = listed ? listed(item.name) : nullptr;
        item.type = entry ? entry->type : FileItemTypeFile;
        out.push_back(item);
    }
}

} // namespace orv
