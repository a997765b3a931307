// The commands that change the server's files without moving data: delete,
// create a folder, rename. Each runs in the folder it acts in.
#include "Config/NativePath.h"
#include "Net/forms/RemotePathBuilder.h"
#include "Net/forms/RemotePathEnds.h"
#include "Net/forms/RemotePathSplit.h"
#include "Net/protocols/NetProtocolCurl.h"
#include "Net/protocols/QuoteArguments.h"
#include "Net/protocols/Utf8Text.h"

#include <wx/intl.h>

namespace orv {

NetProtocolCurl::CommandScope::CommandScope(NetProtocolCurl& protocol, NetCommand command)
    : protocol_(protocol), outer_(protocol.commandCode_)
{
    if (outer_ == NetCommandNone)
        protocol_.folderChecked_ = false;
    protocol_.commandCode_ = command;
}

// A batch's own command code again once one of its steps ends.
NetProtocolCurl::CommandScope::~CommandScope()
{
    protocol_.commandCode_ = outer_;
    if (outer_ == NetCommandNone)
        protocol_.EndLostConnection();
}

ServerType NetProtocolCurl::PathRules() const
{
    return IsSftp() ? ServerTypeUNIX : Ftp().GetServerType();
}

wxString NetProtocolCurl::InCurrentFolder(const wxString& name) const
{
    // A path from the root already names its folder, as for a folder's deletion.
    const ServerType rules = PathRules();
    const bool slashRooted = rules == ServerTypeAuto || rules == ServerTypeUNIX ||
                             rules == ServerTypeMLSD || rules == ServerTypeAIX ||
                             rules == ServerTypeTandemOSS;
    if (slashRooted && name.StartsWith("/") && !name.StartsWith("//"))
        return name;
    return BuildPathFromParts(PathRules(), remoteFolder_, name, false);
}

std::string NetProtocolCurl::SftpArgument(const wxString& path) const
{
    // libcurl reads "/~/" as the home folder only in an unquoted argument.
    if (!homeFolder_.empty() && (path == "/~" || path.StartsWith("/~/")))
        return SftpQuoted(FixTrailingCharacter("/", homeFolder_) + path.Mid(3));
    return SftpQuotedBytes(listedNames_.Bytes(path));
}

// A local name whose bytes are not UTF-8 would reach the server as the UTF-8 of its
// stand-in characters, another name; the protocols' names go as UTF-8 (listed names
// excepted, which go back in their own bytes), so such a name is not sent at all.
bool NetProtocolCurl::RefusedName(const wxString& name)
{
    if (HoldsNativeByte(name)) {
        lastCode_ = CURLE_BAD_FUNCTION_ARGUMENT;
        SetResultText(_("The name is not UTF-8 text: the server would get another name."));
        return true;
    }
    if (FitsOneCommand(name))
        return false;
    lastCode_ = CURLE_BAD_FUNCTION_ARGUMENT;
    SetResultText(_("A remote name must not hold a line break or a zero character."));
    return true;
}

wxString NetProtocolCurl::FolderHolding(const wxString& path) const
{
    const wxString item = WithoutTrailingSlash(path);
    if (!IsFullFTPPath(PathRules(), item))
        return remoteFolder_;
    wxString folder = remoteFolder_, name;
    bool isFolder = false;
    SplitFTPPath(EscapePercentSigns(item), PathRules(), folder, name, isFolder);
    return folder;
}

// Over FTP the commands go with their folder's address: the one the last request left
// may name a folder removed since, or one that the commands are about to make.
bool NetProtocolCurl::RunFileCommands(const wxString& folder,
                                      const std::vector<std::string>& commands, bool progressEvents,
                                      const wxString& success)
{
    if (!IsSftp()) {
        url_ = listedNames_.Url(BuildURL(Ftp().GetHostName(), ServerPort(), folder, true), folder);
        SetOption(CURLOPT_URL, Utf8Bytes(url_).c_str());
    }
    if (progressEvents)
        PostProgressBeginEvent();
    commandsInFolder_ = true;
    const CURLcode code = RunQuoteCommands(commands);
    commandsInFolder_ = false;
    if (code == CURLE_OK)
        SetResultText(success);
    else
        SetCurlFailure(code);
    if (progressEvents)
        PostProgressEndEvent(code == CURLE_OK);
    return code == CURLE_OK;
}

bool NetProtocolCurl::FileDeleteStart(const wxString& path)
{
    const CommandScope scope(*this, NetCommandFileDelete);
    if (!DoConnectionSetup(false))
        return false;
    itemName_ = path;
    if (RefusedName(path))
        return false;
    const bool rooted = path.StartsWith("//");
    if (IsSftp())
        return RunFileCommands(remoteFolder_,
                               {"rm " + SftpArgument(rooted ? path.Mid(1) : InCurrentFolder(path))},
                               true, _("File deleted successfully."));
    const wxString sent =
        rooted ? BuildPathFromParts(PathRules(), path, "", false) : InCurrentFolder(path);
    return RunFileCommands(FolderHolding(sent), {"DELE " + listedNames_.Bytes(sent)}, true,
                           _("File deleted successfully."));
}

bool NetProtocolCurl::FolderDeleteStart(const wxString& name)
{
    const CommandScope scope(*this, NetCommandFolderDelete);
    if (!DoConnectionSetup(false))
        return false;
    itemName_ = name;
    if (RefusedName(name))
        return false;
    const wxString folder = WithoutTrailingSlash(name);
    const wxString path = folder.StartsWith("/") ? folder : InCurrentFolder(folder);
    // The path must end in the very folder asked for, never in a sibling whose
    // name only begins the same.
    wxString parent, last, askedParent, asked = folder;
    bool isFolder = false;
    SplitFTPPath(path, PathRules(), parent, last, isFolder);
    SplitFTPPath(folder, PathRules(), askedParent, asked, isFolder);
    if (last != asked) {
        lastCode_ = CURLE_BAD_FUNCTION_ARGUMENT;
        SetResultText(wxString::Format(_("The path %s does not name the folder %s."), path, name));
        return false;
    }
    const std::string command =
        IsSftp() ? "rmdir " + SftpArgument(path) : "RMD " + listedNames_.Bytes(path);
    return RunFileCommands(FolderHolding(path), {command}, true, _("Folder deleted successfully."));
}

bool NetProtocolCurl::FolderCreateStart(const wxString& name)
{
    const CommandScope scope(*this, NetCommandFolderCreate);
    if (!DoConnectionSetup(false))
        return false;
    itemName_ = name;
    if (RefusedName(name))
        return false;
    std::string command;
    if (IsSftp()) {
        const wxString path =
            name.StartsWith("/") ? name : FixTrailingCharacter("/", remoteFolder_) + name;
        command = "mkdir " + SftpArgument(path);
    } else {
        while (itemName_.EndsWith("/"))
            itemName_.RemoveLast();
        command = "MKD " + Utf8Bytes(itemName_);
    }
    // A new folder is made in its parent; the server cannot go into it before it is there.
    return RunFileCommands(FolderHolding(itemName_), {command}, false,
                           _("Folder created successfully."));
}

bool NetProtocolCurl::RenameStart(const wxString& oldName, const wxString& newName)
{
    return Rename(wxString(), oldName, newName, false);
}

bool NetProtocolCurl::RenameInFolderStart(const wxString& folder, const wxString& oldName,
                                          const wxString& newName)
{
    return Rename(folder, oldName, newName, false);
}

bool NetProtocolCurl::RenameReplacingStart(const wxString& folder, const wxString& oldName,
                                           const wxString& newName)
{
    return Rename(folder, oldName, newName, true);
}

// Without a folder FTP names stay bare, for the server's current folder. An FTP
// server's RNTO replaces an entry of the new name by itself; SFTP's rename refuses to,
// so the entry goes first when the user agreed, and only once the rename was refused.
bool NetProtocolCurl::Rename(const wxString& folder, const wxString& oldName,
                             const wxString& newName, bool replace)
{
    const CommandScope scope(*this, NetCommandRename);
    if (!DoConnectionSetup(false))
        return false;
    renameFrom_ = oldName;
    itemName_ = newName;
    if (RefusedName(oldName) || RefusedName(newName))
        return false;
    auto inFolder = [&](const wxString& name) {
        return folder.empty() ? InCurrentFolder(name)
                              : BuildPathFromParts(PathRules(), folder, name, false);
    };
    const wxString in = folder.empty() ? remoteFolder_ : folder;
    if (IsSftp()) {
        const std::string rename = SftpRenameCommand(inFolder(oldName), inFolder(newName));
        if (RunFileCommands(in, {rename}, false, _("Rename successful.")))
            return true;
        if (!replace || lastCode_ != CURLE_QUOTE_ERROR)
            return false;
        return RunFileCommands(in, {"rm " + SftpArgument(inFolder(newName)), rename}, false,
                               _("Rename successful."));
    }
    // Bare names go bare, in the bytes they were listed in.
    auto sent = [&](const wxString& name) {
        return folder.empty() ? listedNames_.NameBytes(InCurrentFolder(name), name)
                              : listedNames_.Bytes(inFolder(name));
    };
    const std::string to =
        PathRules() == ServerTypeStratusVOS
            ? Utf8Bytes((folder.empty() ? newName : inFolder(newName)).AfterLast('>'))
            : sent(newName);
    return RunFileCommands(in, {"RNFR " + sent(oldName), "RNTO " + to}, false,
                           _("Rename successful."));
}

bool NetProtocolCurl::FolderDownloadStart(const wxString&, wxString)
{
    const CommandScope scope(*this, NetCommandFolderDownload);
    return DoConnectionSetup(false);
}

bool NetProtocolCurl::FolderUploadStart(const wxString&, wxString)
{
    const CommandScope scope(*this, NetCommandFolderUpload);
    return DoConnectionSetup(false);
}

bool NetProtocolCurl::ChangePermissionsStart(const wxString&, const NET_PERMISSIONS&)
{
    const CommandScope scope(*this, NetCommandChangePermissions);
    return DoConnectionSetup(false);
}

} // namespace orv
