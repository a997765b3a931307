/*
 * Moves the settings between two INI files, a wxFileConfig object for each, and the bound members.
 * Construction opens both files, sets aside or resets what cannot be used, then fills the members
 * from the rows of m_settings. Saving runs the other way: members become text in the wxFileConfig
 * objects, and WriteFile lays this run's changes over the file on disk while it holds a lock. What
 * OpenFile records for each file (m_target, m_base, m_keepFile) decides later whether and what
 * WriteFile writes, so no save can come before it.
 */
#include "Config/zdConfig.h"

#include "Config/NativePath.h"
#include "Config/SettingsFile.h"
#include "Config/SettingsLimits.h"
#include "common/SimpleLogger.h"
#include "platform/AtomicFile.h"
#include "platform/ExclusiveFileLock.h"
#include "platform/UserFolders.h"
#include "platform/WholeFile.h"

#include <wx/fileconf.h>
#include <wx/filename.h>
#include <wx/mstream.h>
#include <wx/utils.h>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <memory>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

zdConfig* zdConfig::instance_ = nullptr;

namespace {

const char kVersionGroup[] = "Settings";
const char kVersionKey[] = "Config Version";
// Must stay plain decimal digits, since OpenFile passes it to std::stol. Raising it makes each
// older file be backed up and reset: with "5", a file stamped "4" is reset and one stamped "6" is
// kept unread for the newer program.
const char kVersion[] = "5";
const char kDefaultPrintFaceMarker[] = "{3071B352-9A9B-46B4-8BEF-4B4A3AD511AA}";
const char kDefaultPrintFace[] = "DejaVu Serif";
const int kDefaultFontFamily = 70;

bool CreateEmptyFile(const std::string& path)
{
    // O_EXCL makes this fail if a file or link has appeared at the path since it was found
    // missing, so nothing there is emptied or followed.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0)
        return false;
    ::close(fd);
    return true;
}

// The caller owns the result. Empty bytes give a config without entries, which is how the defaults
// come to serve. The object knows no file name, so its own Flush writes nothing and saving is left
// to WriteFile.
wxFileConfig* ConfigFromBytes(const std::string& bytes)
{
    wxMemoryInputStream stream(bytes.data(), bytes.size());
    return new wxFileConfig(stream, wxConvAuto());
}

// The settings file's reader drops blanks at the end of a key, and a few keys have them.
wxString KeyWithoutTrailingBlanks(const wxString& key)
{
    wxString trimmed = key;
    return trimmed.Trim(true);
}

// ToLong alone would also take a sign or leading blanks; here "+5" and " 5" are no versions, and
// neither is the empty text.
bool IsDigits(const wxString& text)
{
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](wxUniChar c) { return c >= '0' && c <= '9'; });
}

wxString EntryPath(const wxString& group, const wxString& key)
{
    // No leading slash is added, so a group without one is looked up from the config's current
    // path. That path must therefore be the root whenever an entry is read or written.
    return group + "/" + key;
}

} // namespace

zdConfig* zdConfig::Instance()
{
    if (!instance_)
        instance_ = new zdConfig();
    return instance_;
}

void zdConfig::Cleanup()
{
    // The destructor saves both files. The pointer is cleared so that a later Instance() builds a
    // new store instead of returning the deleted one.
    delete instance_;
    instance_ = nullptr;
}

// The order matters: the rows must be bound before LoadFromConfig walks them, both files opened
// before members are read, and the limits checked on loaded values.
zdConfig::zdConfig() : m_settings(BindSettings())
{
    OpenFile(ZD_MAIN);
    OpenFile(ZD_VOLATILE);
    LoadFromConfig();
    CheckLimits();
    tempDir_ = CreateSessionTempDir();
    // Set only now because OpenFile may delete its first object and put another in its place.
    wxConfigBase::Set(m_volatileConfig);
}

zdConfig::~zdConfig()
{
    // Members go into the config objects first, as WriteFile takes its entries from there and not
    // from the members.
    SaveToConfig();
    if (!configPath_.empty())
        zdPlatform::CreatePrivateFolders(Native(wxFileName(configPath_).GetPath()));
    WriteFile(ZD_MAIN);
    WriteFile(ZD_VOLATILE);
    // Get(false) only asks, where a plain Get() could create a config. Unsetting it before the
    // deletes keeps the toolkit from holding, and deleting at exit, an object that is already
    // gone.
    if (wxConfigBase::Get(false) == m_volatileConfig || wxConfigBase::Get(false) == m_config)
        wxConfigBase::Set(nullptr);
    delete m_config;
    delete m_volatileConfig;
    m_config = nullptr;
    m_volatileConfig = nullptr;
}

// Resolves the path, reads the bytes, rules out damaged ones, parses the rest and then judges the
// version stamp. Whatever happens, a config object exists afterwards, if need be an empty one.
void zdConfig::OpenFile(bool isVolatile)
{
    const wxString& path = isVolatile ? volatilePath_ : configPath_;
    // A reference to the member pointer, so each assignment below changes the store itself.
    wxFileConfig*& config = ConfigFor(isVolatile);
    if (path.empty()) {
        // Without set-up paths the toolkit's own per-user files serve.
        config =
            new wxFileConfig(isVolatile ? "zdx_vol" : "zdx", "ORV", wxEmptyString, wxEmptyString,
                             wxCONFIG_USE_LOCAL_FILE | wxCONFIG_USE_GLOBAL_FILE);
        return;
    }
    const std::string file = Native(path);
    const zdSettingsFile::Target target =
        zdSettingsFile::Resolve(file, Native(wxGetHomeDir()), Native(wxFileName(path).GetPath()));
    m_target[isVolatile] = target.path;
    std::string bytes;
    std::string error;
    // Stays Unreadable when Resolve rules the target out, so such a file is neither created nor
    // checked for damage.
    zdPlatform::WholeFileRead result = zdPlatform::WholeFileRead::Unreadable;
    if (target.readable)
        result = zdPlatform::ReadWholeFile(target.path, bytes, &error);
    // The bytes stay empty here, so a new file goes on like one without a stamp: its version reads
    // as "0" and UpgradeConfig stamps it.
    if (result == zdPlatform::WholeFileRead::Missing) {
        CreateEmptyFile(file);
        m_configFileCreated = true;
    }
    if (result == zdPlatform::WholeFileRead::Unreadable && target.readable)
        m_damage[isVolatile] = "it cannot be read (" + error + ")";
    if (result == zdPlatform::WholeFileRead::Read)
        m_damage[isVolatile] = zdSettingsFile::DamageOf(bytes);
    if (!target.readable || !m_damage[isVolatile].empty()) {
        // Leave the user's file alone: run on defaults and never write over it.
        const std::string& why = target.readable ? m_damage[isVolatile] : target.reason;
        SimpleLogger(__FILE__, __LINE__, true)
            .Log("Settings file " + path + " is not used because " + wxString::FromUTF8(why) +
                 "; using default settings.");
        // The reason is empty because the log has just told it; WriteFile then refuses without a
        // second message.
        KeepFile(isVolatile, std::string());
        bytes.clear();
    } else if (!target.writable) {
        // The settings are still read and used; only saving is ruled out.
        KeepFile(isVolatile, target.reason);
    }
    config = ConfigFromBytes(bytes);
    // Taken before any stamp or member is written, so everything that changes from here on counts
    // as this run's change.
    m_base[isVolatile] = zdSettingsMerge::EntriesOf(*config);
    m_read[isVolatile] = bytes;
    const wxString version = GetString(kVersionGroup, kVersionKey, "0", isVolatile);
    if (version == kVersion)
        return;
    long number = 0;
    // Digits too many for a long make ToLong fail, and the stamp then counts as no version.
    const bool isVersion = IsDigits(version) && version.ToLong(&number);
    if (isVersion && number > std::stol(kVersion)) {
        // A newer program's settings: keep them for it and run on defaults.
        KeepFile(isVolatile, "it was written by a newer version of the program");
        delete config;
        config = ConfigFromBytes(std::string());
    }
    // UpgradeConfig would empty the file on disk, so a kept file is stamped in memory only. A
    // read-only file of an older version thus goes on serving its own entries.
    if (m_keepFile[isVolatile]) {
        WriteString(kVersionGroup, kVersionKey, kVersion, isVolatile);
        return;
    }
    // Must precede NoteUnusable: it leaves either a copy in m_copy or the keep mark, and
    // NoteUnusable then makes no second backup.
    UpgradeConfig(isVolatile);
    // An older version's file is reset as a matter of course; a stamp that is no
    // version at all is worth a word.
    if (!isVersion && !version.empty())
        NoteUnusable(isVolatile, "its \"" + std::string(kVersionKey) + "\" " +
                                     version.utf8_string() +
                                     " is no version of the settings; all its settings were "
                                     "reset to the defaults");
}

void zdConfig::NoteUnusable(bool isVolatile, const std::string& problem)
{
    // Each problem is recorded, but the copy is made once for a file, at the first problem.
    m_unusable[isVolatile].push_back(problem);
    if (m_keepFile[isVolatile] || !m_copy[isVolatile].empty())
        return;
    const std::string& file = m_target[isVolatile];
    // Copies the bytes this run read, not those on disk now, which another run may have replaced
    // since.
    m_copy[isVolatile] =
        zdSettingsFile::KeepBackup(file, m_read[isVolatile], zdSettingsFile::ModeOf(file));
    if (m_copy[isVolatile].empty())
        KeepFile(isVolatile, "it could not be copied before the settings it holds that cannot "
                             "be used were replaced");
}

void zdConfig::CheckLimits()
{
    for (const zdSettingLimit& limit : SettingLimits())
        for (const zdSettingRow& row : m_settings) {
            // Only int settings can have limits; for the other types get_if gives null and the row
            // is passed over.
            int* const* member = std::get_if<int*>(&row.member);
            if (!member || wxString(row.group) != limit.group || wxString(row.key) != limit.key ||
                (**member >= limit.lowest && **member <= limit.highest))
                continue;
            NoteUnusable(row.isVolatile, "its \"" + std::string(row.key) + "\" is " +
                                             std::to_string(**member) + ", where it must be " +
                                             limit.meaning + "; the default serves");
            // Changes the member only. The text in the config is replaced at the next
            // SaveToConfig, by which time NoteUnusable has made the copy or marked the file as
            // kept.
            FromString(**member, row.defaultText, row.param, row.param2);
        }
}

void zdConfig::KeepFile(bool isVolatile, const std::string& reason)
{
    // The first reason stands, even an empty one, so a file already reported stays quiet. Nothing
    // here takes the mark back.
    if (!m_keepFile[isVolatile])
        m_keepReason[isVolatile] = reason;
    m_keepFile[isVolatile] = true;
}

void zdConfig::UpgradeConfig(bool isVolatile)
{
    const std::string& file = m_target[isVolatile];
    std::string bytes;
    // An empty file has nothing worth a copy and goes straight to the reset.
    if (zdPlatform::ReadWholeFile(file, bytes) == zdPlatform::WholeFileRead::Read && !bytes.empty())
        m_copy[isVolatile] = zdSettingsFile::KeepBackup(file, bytes, zdSettingsFile::ModeOf(file));
    if (!bytes.empty() && m_copy[isVolatile].empty()) {
        // Without a backup the old settings are not given up.
        SimpleLogger(__FILE__, __LINE__, true)
            .Log("Settings file " + FromNative(file) +
                 " could not be backed up; it is left as it is and defaults serve.");
        KeepFile(isVolatile, "it could not be backed up before its reset");
    } else {
        // The file is emptied at once, but the stamp reaches it only with the next WriteFile.
        // Until then BytesToWrite finds no matching version there and writes this run's settings
        // whole.
        zdPlatform::ReplaceFileContents(file, std::string());
    }
    // Matches the emptied file: every entry from here on is new.
    m_base[isVolatile].clear();
    wxFileConfig*& config = ConfigFor(isVolatile);
    delete config;
    config = ConfigFromBytes(std::string());
    WriteString(kVersionGroup, kVersionKey, kVersion, isVolatile);
}

wxString zdConfig::GetString(const wxString& group, const wxString& key,
                             const wxString& defaultText, bool isVolatile) const
{
    const wxFileConfig* config = ConfigFor(isVolatile);
    if (!config)
        return defaultText;
    // The file reader drops a key's trailing blanks, so such a key is found without them.
    const wxString path = EntryPath(group, key);
    // The exact key is tried first, because WriteString stores it with its blanks: a key "Width "
    // is found as "Width" after a load and as "Width " once written in this run.
    if (!config->HasEntry(path) && KeyWithoutTrailingBlanks(key) != key)
        return config->Read(EntryPath(group, KeyWithoutTrailingBlanks(key)), defaultText);
    return config->Read(path, defaultText);
}

bool zdConfig::WriteString(const wxString& group, const wxString& key, const wxString& value,
                           bool isVolatile)
{
    wxFileConfig* config = ConfigFor(isVolatile);
    // Removes the blankless twin a load left behind; otherwise both would be saved and read back
    // as one key. The false keeps the group even when this was its last entry.
    if (config && KeyWithoutTrailingBlanks(key) != key)
        config->DeleteEntry(EntryPath(group, KeyWithoutTrailingBlanks(key)), false);
    return config && config->Write(EntryPath(group, key), value);
}

bool zdConfig::DeleteString(const wxString& group, const wxString& key, bool isVolatile)
{
    wxFileConfig* config = ConfigFor(isVolatile);
    // With true, a group left without entries goes too.
    return config && config->DeleteEntry(EntryPath(group, key), true);
}

void zdConfig::GetGroupKeys(const wxString& group, wxArrayString& keys, bool isVolatile) const
{
    // Taken directly, since ConfigFor in a const method gives a const object and SetPath needs one
    // it can change.
    wxFileConfig* config = isVolatile ? m_volatileConfig : m_config;
    if (!config)
        return;
    // Entries are listed at the current path only, so it is moved and must be put back: EntryPath
    // relies on it. Names are added to keys, which is not cleared first.
    const wxString oldPath = config->GetPath();
    config->SetPath("/" + group);
    wxString name;
    long cookie = 0;
    for (bool more = config->GetFirstEntry(name, cookie); more;
         more = config->GetNextEntry(name, cookie))
        keys.Add(name);
    config->SetPath(oldPath);
}

std::vector<zdSettingRow> zdConfig::BindSettings()
{
    // The same catalogue declares the members in the header, so one new row there both declares
    // and binds a setting. The rows hold addresses inside this object, which is why it must not be
    // copied.
    return {
#define ZD_SETTING(type, member, group, key, defaultText, param, param2, file)                     \
    {group, key, defaultText, param, param2, file, &member},
#define ZD_SETTING_ITEM(type, member, index, count, group, key, defaultText, param, param2, file)  \
    {group, key, defaultText, param, param2, file, &member[index]},
#include "Config/zdConfigCatalogue.def"
#undef ZD_SETTING
#undef ZD_SETTING_ITEM
    };
}

template <typename Action> void zdConfig::ForEachSetting(Action action)
{
    // The action is compiled for every type in the variant, so it must accept each of them.
    for (const zdSettingRow& row : m_settings)
        std::visit([&](auto* member) { action(*member, row); }, row.member);
}

void zdConfig::LoadFromConfig()
{
    // Reads the config objects in memory, not the disk, and overwrites member changes not yet
    // saved.
    ForEachSetting([this](auto& member, const zdSettingRow& row) {
        LoadSetting(member, row.group, row.key, row.defaultText, row.param, row.param2,
                    row.isVolatile);
    });
}

void zdConfig::SaveToConfig()
{
    // SaveSetting writes only text that differs from the stored entry or, without one, from the
    // default, so untouched defaults stay out of the file.
    ForEachSetting([this](const auto& member, const zdSettingRow& row) {
        SaveSetting(member, row.group, row.key, row.defaultText, row.param, row.param2,
                    row.isVolatile);
    });
}

bool zdConfig::WriteFile(bool isVolatile)
{
    const wxString& path = isVolatile ? volatilePath_ : configPath_;
    wxFileConfig* config = ConfigFor(isVolatile);
    // Without set-up paths the config object has its own file and writes it itself.
    if (path.empty() || !config)
        return config != nullptr && config->Flush();
    if (m_keepFile[isVolatile]) {
        if (!m_keepReason[isVolatile].empty())
            SimpleLogger(__FILE__, __LINE__, true)
                .Log("Settings are not saved to " + path + " because " +
                     wxString::FromUTF8(m_keepReason[isVolatile]) +
                     "; changes last for this run only.");
        // Cleared so that the refusal is logged once, not at every save.
        m_keepReason[isVolatile].clear();
        return false;
    }
    // Another run may have saved since this one read the file: its changes stay.
    zdPlatform::ExclusiveFileLock lock(m_target[isVolatile] + ".lock");
    std::string bytes;
    // The lock lasts until the method returns, so no other run that takes it can save between the
    // read in here and the replacement below.
    if (!BytesToWrite(isVolatile, bytes)) {
        SimpleLogger(__FILE__, __LINE__, true)
            .Log("Settings for " + path + " could not be prepared for writing.");
        return false;
    }
    std::string error;
    if (!zdPlatform::ReplaceFileContents(m_target[isVolatile], bytes, &error)) {
        SimpleLogger(__FILE__, __LINE__, true).Log(wxString::FromUTF8(error));
        return false;
    }
    // Taken from this run's config, not from the merged bytes. If another run added an entry, a
    // base holding it would make the next save see it as deleted here and remove it from the file.
    m_base[isVolatile] = zdSettingsMerge::EntriesOf(*config);
    return true;
}

// WriteFile has checked that the config exists. When merged stays null, because the file is
// missing, damaged or of another version, this run's config is written whole.
bool zdConfig::BytesToWrite(bool isVolatile, std::string& bytes)
{
    wxFileConfig& config = *ConfigFor(isVolatile);
    std::string onDisk;
    std::unique_ptr<wxFileConfig> merged;
    if (zdPlatform::ReadWholeFile(m_target[isVolatile], onDisk) ==
            zdPlatform::WholeFileRead::Read &&
        zdSettingsFile::DamageOf(onDisk).empty()) {
        merged.reset(ConfigFromBytes(onDisk));
        // A file of another version is not merged into: this run's settings replace it.
        if (merged->Read(EntryPath(kVersionGroup, kVersionKey), wxString()) == kVersion)
            zdSettingsMerge::ApplyChanges(*merged, m_base[isVolatile],
                                          zdSettingsMerge::EntriesOf(config));
        else
            merged.reset();
    }
    wxMemoryOutputStream stream;
    if (!(merged ? *merged : config).Save(stream, wxConvAuto()))
        return false;
    bytes.assign(stream.GetSize(), '\0');
    stream.CopyTo(bytes.data(), bytes.size());
    return true;
}

bool zdConfig::Flush()
{
    SaveToConfig();
    // Both results are taken before they are combined, so a failure of the main file does not skip
    // the volatile one.
    const bool mainWritten = WriteFile(ZD_MAIN);
    const bool volatileWritten = WriteFile(ZD_VOLATILE);
    return mainWritten && volatileWritten;
}

bool zdConfig::FlushSetting(const void* member)
{
    for (const zdSettingRow& row : m_settings) {
        const bool found = std::visit(
            [&](auto* held) {
                // Settings are told apart by address alone, so member must point at the bound
                // member itself, or at the one item of an array setting, not at a copy.
                if (static_cast<const void*>(held) != member)
                    return false;
                // Other members are not stored here, but entries already put in the same config,
                // by WriteString for instance, go out with the file.
                SaveSetting(*held, row.group, row.key, row.defaultText, row.param, row.param2,
                            row.isVolatile);
                return true;
            },
            row.member);
        if (found)
            return WriteFile(row.isVolatile);
    }
    return false;
}

wxString zdConfig::PSFontFaceNew() const
{
    // The member keeps the marker, so the default face is not saved as if it had been chosen.
    return m_psFontFace == kDefaultPrintFaceMarker ? wxString(kDefaultPrintFace) : m_psFontFace;
}

int zdConfig::PSFontFamilyNew() const
{
    // Any negative value means the default: -1 gives 70, while 0 stays 0.
    return m_psFontFamily < 0 ? kDefaultFontFamily : m_psFontFamily;
}
