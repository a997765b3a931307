// The process-wide settings store. Every setting is a public member, loaded from
// two INI files at construction and written back by Flush and at destruction:
// "zdx.conf" and its volatile twin "zdx.conf_vol" (window and dialog state).
//
// Names used elsewhere for the same members: createdNew_ = m_configFileCreated,
// config_ = m_config, volatileConfig_ = m_volatileConfig.
//
// Not thread-safe: callers serialise every call and every change of the members.
#pragma once

#include "Config/SettingsMerge.h"

#include <wx/arrstr.h>
#include <wx/gdicmn.h>
#include <wx/string.h>

#include <string>
#include <variant>
#include <vector>

class wxFileConfig;

#define ZD_MAIN false
#define ZD_VOLATILE true

// A catalogue row: where one setting lives in its file and how it reads.
struct zdSettingRow
{
    using Member = std::variant<bool*, int*, wxString*, wxArrayString*, wxRect*>;

    const char* group;
    const char* key;
    const char* defaultText; // in stored form
    const char* param;
    const char* param2;
    bool isVolatile;
    Member member;
};

class zdConfig
{
public:
    static zdConfig* Instance();
    static void Cleanup();

    // Fixes the settings file paths and the folders the store knows; call before
    // the first Instance().
    static void SetupPaths(const wxString& appPath, const wxString& configLocation);

    // Makes a new private folder for this run's temporary files; the empty text
    // when none could be made (the reason goes to the log).
    static wxString CreateSessionTempDir();

    static wxString TempPath(bool withSeparator);
    static wxString ConfigPath(bool withSeparator);
    static wxString BinPath(bool withSeparator);
    static wxString SharePath(bool withSeparator);
    static wxString CommonConfigPath(bool withSeparator);
    static const wxString& ConfigFilePath() { return configPath_; }
    static const wxString& VolatileFilePath() { return volatilePath_; }

    wxString GetString(const wxString& group, const wxString& key, const wxString& defaultText,
                       bool isVolatile) const;
    bool WriteString(const wxString& group, const wxString& key, const wxString& value,
                     bool isVolatile);
    bool DeleteString(const wxString& group, const wxString& key, bool isVolatile);
    void GetGroupKeys(const wxString& group, wxArrayString& keys, bool isVolatile) const;

    template <typename T>
    void LoadSetting(T& member, const wxString& group, const wxString& key,
                     const wxString& defaultText, const wxString& param, const wxString& param2,
                     bool isVolatile);
    template <typename T>
    void SaveSetting(const T& member, const wxString& group, const wxString& key,
                     const wxString& defaultText, const wxString& param, const wxString& param2,
                     bool isVolatile);

    void LoadFromConfig();
    void SaveToConfig();
    // Writes both files; false when either could not be written (the old file stays).
    bool Flush();
    // Writes the file of the setting held in member at once, with the member's value:
    // for what the program tells the user is saved. The other settings of this run
    // wait for Flush. False when the file could not be written, or member is none.
    bool FlushSetting(const void* member);
    void UpgradeConfig(bool isVolatile);

    wxString PSFontFaceNew() const;
    int PSFontFamilyNew() const;

    // Why the settings file exists but could not be used (unreadable, or no text); empty
    // when it was read or is missing. Such a file is never written in this run.
    const std::string& Damage(bool isVolatile) const { return m_damage[isVolatile]; }

    // What in a settings file that was read could not be used (a value out of range,
    // a version stamp that is no version): each "it ..." text. The defaults serve in
    // its place; the file as it was is kept first in the copy KeptCopy names.
    const std::vector<std::string>& Unusable(bool isVolatile) const
    {
        return m_unusable[isVolatile];
    }
    const std::string& KeptCopy(bool isVolatile) const { return m_copy[isVolatile]; }
    // Notes a part of the file that a reader above the store could not use; the file
    // is copied before it is next replaced (or, when no copy can be made, never is).
    void NoteUnusable(bool isVolatile, const std::string& problem);

    // Every setting in load and save order.
    const std::vector<zdSettingRow>& Settings() const { return m_settings; }

    bool m_configFileCreated = false;

#define ZD_ITEM_DECL_0(type, member, count) type member[count]{};
#define ZD_ITEM_DECL_1(type, member, count)
#define ZD_ITEM_DECL_2(type, member, count)
#define ZD_ITEM_DECL_3(type, member, count)
#define ZD_ITEM_DECL_4(type, member, count)
#define ZD_ITEM_DECL_5(type, member, count)
#define ZD_ITEM_DECL_6(type, member, count)
#define ZD_ITEM_DECL_7(type, member, count)
#define ZD_SETTING(type, member, group, key, defaultText, param, param2, file) type member{};
#define ZD_SETTING_ITEM(type, member, index, count, group, key, defaultText, param, param2, file)  \
    ZD_ITEM_DECL_##index(type, member, count)
#include "Config/zdConfigCatalogue.def"
#undef ZD_SETTING
#undef ZD_SETTING_ITEM

private:
    zdConfig();
    ~zdConfig();
    zdConfig(const zdConfig&) = delete;
    zdConfig& operator=(const zdConfig&) = delete;

    wxFileConfig*& ConfigFor(bool isVolatile)
    {
        return isVolatile ? m_volatileConfig : m_config;
    }
    const wxFileConfig* ConfigFor(bool isVolatile) const
    {
        return isVolatile ? m_volatileConfig : m_config;
    }
    void OpenFile(bool isVolatile);
    void KeepFile(bool isVolatile, const std::string& reason);
    bool WriteFile(bool isVolatile);
    // The bytes to replace the file with: this run's changes laid over the file as it
    // is now on disk, or the whole of this run's settings when the file is missing or
    // is not one this run could merge with. False when they could not be made.
    bool BytesToWrite(bool isVolatile, std::string& bytes);
    std::vector<zdSettingRow> BindSettings();
    // Puts the default in place of every value out of its range (SettingsLimits.h).
    void CheckLimits();
    template <typename Action> void ForEachSetting(Action action);

    wxFileConfig* m_config = nullptr;
    wxFileConfig* m_volatileConfig = nullptr;
    // A file that exists but could not be read, a read-only one, one written by a
    // newer program and a link left alone are never rewritten, so their contents
    // survive this run; changes then stay in memory.
    bool m_keepFile[2] = {false, false};
    // Why a kept file is not written, logged at the first write.
    std::string m_keepReason[2];
    std::string m_damage[2];
    // The file each save replaces (a link's target).
    std::string m_target[2];
    // The entries as this run last read or wrote them: what differs from these is this
    // run's change.
    zdSettingsMerge::Entries m_base[2];
    // The bytes each file held when this run read it.
    std::string m_read[2];
    std::vector<std::string> m_unusable[2];
    std::string m_copy[2];
    std::vector<zdSettingRow> m_settings;

    static zdConfig* instance_;
    static wxString configPath_;
    static wxString volatilePath_;
    static wxString sessionId_;
    static wxString tempDir_;
    static wxString binDir_;
    static wxString shareDir_;
    static wxString commonConfigDir_;
};

#include "Config/SettingsValueText.h"

template <typename T>
void zdConfig::LoadSetting(T& member, const wxString& group, const wxString& key,
                           const wxString& defaultText, const wxString& param,
                           const wxString& param2, bool isVolatile)
{
    FromString(member, GetString(group, key, defaultText, isVolatile), param, param2);
}

template <typename T>
void zdConfig::SaveSetting(const T& member, const wxString& group, const wxString& key,
                           const wxString& defaultText, const wxString& param,
                           const wxString& param2, bool isVolatile)
{
    wxString text;
    ToString(member, text, param, param2);
    if (text != GetString(group, key, defaultText, isVolatile))
        WriteString(group, key, text, isVolatile);
}
