// The folders the settings store knows, and this run's private temporary folder.
#include "Config/zdConfig.h"

#include "Config/NativePath.h"
#include "common/AppPath.h"
#include "common/SimpleLogger.h"
#include "common/UuidText.h"
#include "platform/UserFolders.h"

#include <wx/filename.h>

#include <climits>
#include <unistd.h>

wxString zdConfig::configPath_;
wxString zdConfig::volatilePath_;
wxString zdConfig::sessionId_;
wxString zdConfig::tempDir_;
wxString zdConfig::binDir_;
wxString zdConfig::shareDir_;
wxString zdConfig::commonConfigDir_;

namespace {

const char kAppFolder[] = "zandolin";
const char kSettingsFile[] = "zdx.conf";
const char kVolatileSuffix[] = "_vol";
const char kCommonFolder[] = "Orvanesoft/Common";
const int kTempDirAttempts = 10;

wxString WithSeparator(const wxString& path, bool withSeparator)
{
    return withSeparator ? path + wxFileName::GetPathSeparator() : path;
}

// Expands environment variables and a tilde, resolves dot segments and makes the path absolute. A
// relative path is taken from the current folder, so the result depends on where the process
// stands at the call.
wxString Normalised(const wxString& path)
{
    wxFileName name(path);
    name.Normalize(wxPATH_NORM_ENV_VARS | wxPATH_NORM_DOTS | wxPATH_NORM_TILDE |
                   wxPATH_NORM_ABSOLUTE);
    return name.GetFullPath();
}

wxString LinkTarget(const wxString& path)
{
    char target[1025] = {};
    const ssize_t n = ::readlink(Native(path).c_str(), target, 1024);
    // readlink writes no terminating null, so the length it returns bounds the text. For a path
    // that is not a link it returns -1, and the path comes back unchanged.
    return n > 0 ? FromNative(std::string(target, static_cast<size_t>(n))) : path;
}

wxString ExecutableFolder(const wxString& appPath)
{
    wxString folder = orv::GetAppPath(false);
    if (folder.empty() && !appPath.empty())
        folder = wxFileName(LinkTarget(Normalised(appPath))).GetPath();
    // Empty stays empty: made absolute, it would become the current folder and pass for a found
    // one.
    return folder.empty() ? folder : Normalised(folder);
}

} // namespace

void zdConfig::SetupPaths(const wxString& appPath, const wxString& configLocation)
{
    const std::string dataFolder = zdPlatform::UserDataFolder() + "/" + kAppFolder;
    zdPlatform::CreatePrivateFolders(dataFolder);
    wxString settingsFile = FromNative(dataFolder) + "/" + kSettingsFile;

    if (!configLocation.empty()) {
        // Only the folder part of configLocation counts: /srv/zd/other.conf gives the candidate
        // /srv/zd/zdx.conf. A bare file name has no slash, so folder is empty and the default
        // settings file stays.
        const wxString folder = configLocation.BeforeLast('/');
        const wxString candidate = folder + "/" + kSettingsFile;
        if (!folder.empty() && wxFileName::DirExists(folder) && wxFileName::FileExists(candidate))
            settingsFile = candidate;
    }
    configPath_ = settingsFile;
    volatilePath_ = configPath_ + kVolatileSuffix;

    binDir_ = ExecutableFolder(appPath);
    // A binDir_ of /opt/z/bin gives /opt/z/share/zandolin.
    shareDir_ = binDir_.empty() ? wxString() : Normalised(binDir_ + "/../share/" + kAppFolder);

    const std::string common = zdPlatform::UserDataFolder() + "/" + kCommonFolder;
    // A failure is logged but does not end the setup; commonConfigDir_ is set either way.
    if (!zdPlatform::CreatePrivateFolders(common))
        SimpleLogger(__FILE__, __LINE__, true).Log("Unable to create common configuration path.");
    commonConfigDir_ = FromNative(common);
}

wxString zdConfig::CreateSessionTempDir()
{
    const std::string base = zdPlatform::TempFolder();
    std::string error;
    for (int attempt = 0; attempt < kTempDirAttempts; ++attempt) {
        // Each attempt takes a new id. On success sessionId_ is also the name of the folder
        // returned; after the last failure it is cleared, so no id stands for a folder that was
        // not made.
        sessionId_ = orv::GenerateUUID();
        const std::string candidate = base + "/" + Native(sessionId_);
        if (zdPlatform::CreateNewPrivateFolder(candidate, &error))
            return FromNative(candidate);
    }
    sessionId_.clear();
    SimpleLogger(__FILE__, __LINE__, true)
        .Log("Unable to create a private temporary folder: " + wxString::FromUTF8(error));
    return wxString();
}

wxString zdConfig::TempPath(bool withSeparator)
{
    return WithSeparator(tempDir_, withSeparator);
}

wxString zdConfig::ConfigPath(bool withSeparator)
{
    wxString folder = wxFileName(configPath_).GetPath(wxPATH_GET_VOLUME);
    // For a settings file directly in the root the folder already ends in a slash, and an empty
    // folder must not turn into the root.
    if (withSeparator && !folder.empty() && !folder.EndsWith("/"))
        folder += wxFileName::GetPathSeparator();
    return folder;
}

wxString zdConfig::BinPath(bool withSeparator)
{
    return WithSeparator(binDir_, withSeparator);
}

wxString zdConfig::SharePath(bool withSeparator)
{
    return WithSeparator(shareDir_, withSeparator);
}

wxString zdConfig::CommonConfigPath(bool withSeparator)
{
    return WithSeparator(commonConfigDir_, withSeparator);
}
