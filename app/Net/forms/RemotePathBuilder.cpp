/*
 * Joins a folder and a name with one function per path syntax, chosen by server type. Folder
 * results carry a trailing "/" even where the syntax has none, and the functions strip it from an
 * incoming folder before joining, so a result can serve as the next folder.
 */
#include "Net/forms/RemotePathBuilder.h"

#include "Net/forms/RemotePathEnds.h"
#include "Net/forms/TandemGuardianPath.h"

namespace orv {
namespace {

bool NamesSomething(const wxString& name)
{
    return !name.empty() && name != ".";
}

wxString SlashPath(const wxString& folder, const wxString& name, bool isFolder)
{
    // An empty folder becomes "/", so the name b gives /b. Slashes around the name are dropped: /a
    // and b/ give /a/b, with the final "/" added back only for a folder.
    const wxString path =
        FixTrailingCharacter("/", FixLeadingCharacter("/", folder)) + StripBoth(name, '/');
    return isFolder ? FixTrailingCharacter("/", path) : path;
}

wxString OpenVmsPath(const wxString& folder, const wxString& rawName, bool isFolder)
{
    wxString path = StripBoth(folder, '/');
    const wxString name = ProcessSubDirName(ServerTypeOpenVMS, rawName);
    const size_t open = path.find('[');
    const size_t close = path.rfind(']');
    // Without a bracket pair there is no directory list to extend, so the name is appended with a
    // dot.
    if (open == wxString::npos || close == wxString::npos) {
        if (NamesSomething(name))
            path += "." + name;
        return isFolder ? path + "/" : path;
    }
    if (!isFolder)
        return path + name;
    // A subfolder belongs inside the brackets: DISK:[A]/ and SUB.DIR;1 give DISK:[A.SUB]/. A file
    // goes behind them, as in DISK:[A]X.TXT.
    if (NamesSomething(name))
        path.insert(close, "." + name);
    return path + "/";
}

wxString StratusPath(const wxString& folder, const wxString& name, bool isFolder)
{
    wxString path =
        FixTrailingCharacter(">", FixLeadingCharacter("%", StripBoth(folder, '/'))) + name;
    // An empty name leaves the separator just added at the end; it is removed so that %s#d>a stays
    // itself.
    while (path.EndsWith(">"))
        path.RemoveLast();
    return isFolder ? FixTrailingCharacter("/", path) : path;
}

wxString TandemPath(const wxString& folder, const wxString& name, bool isFolder)
{
    wxString system, volume, subvolume, file;
    ParseTandemGuardianPath(StripBoth(folder, '/'), system, volume, subvolume, file);
    wxString path = system.empty() ? wxString() : system + ".";
    // A new folder takes the place of the subvolume, so one already in folder is not used:
    // \SYS.$VOL and SUB give \SYS.$VOL.SUB/.
    if (isFolder) {
        if (name.empty())
            path = folder;
        else if (volume.empty())
            path = name;
        else
            path += volume + "." + name;
        return FixTrailingCharacter("/", path);
    }
    if (name.empty())
        return folder;
    // A file needs both volume and subvolume in front of it; with either missing the bare name is
    // returned, without the system.
    if (volume.empty() || subvolume.empty())
        return name;
    return path + volume + "." + subvolume + "." + name;
}

} // namespace

wxString BuildPathFromParts(ServerType serverType, const wxString& folder, const wxString& name,
                            bool isFolder)
{
    switch (serverType) {
    case ServerTypeOpenVMS:
        return OpenVmsPath(folder, name, isFolder);
    case ServerTypeStratusVOS:
        return StratusPath(folder, name, isFolder);
    case ServerTypeTandemGuardian:
        return TandemPath(folder, name, isFolder);
    default:
        return SlashPath(folder, name, isFolder);
    }
}

wxString ProcessSubDirName(ServerType serverType, const wxString& name)
{
    if (serverType != ServerTypeOpenVMS)
        return name;
    const size_t directory = name.find(".DIR;");
    return directory == wxString::npos ? name : name.Left(directory);
}

} // namespace orv
