// The per-session folder options as the compare window hands them out. They belong
// to folder sessions only: a getter answers the session's value when the session's
// mode (or the mode passed; -1 means the session's own) is a folder mode (1, 2, 7)
// and the option's default otherwise; a setter changes nothing outside a folder mode.
// Options the session string keeps live in stSessionSettings; the others for the
// window's life.
#pragma once

#include "sessions/stSessionSettings.h"

class SessionFolderOptions
{
public:
    explicit SessionFolderOptions(stSessionSettings& settings) : m_settings(settings) {}

    int GetDisplayRootDir(int mode) const;
    void SetDisplayRootDir(int value, int mode);
    int GetUseCRC(int mode) const;
    void SetUseCRC(int value, int mode);
    int GetCRCMethodOnly(int mode) const;
    void SetCRCMethodOnly(int value, int mode);
    int GetUseLiteCRC(int mode) const;
    void SetUseLiteCRC(int value, int mode);
    int GetSyncColWidth(int mode) const;
    void SetSyncColWidth(int value, int mode);
    int GetStsDispl(int mode) const;
    void SetStsDispl(int value, int mode);
    wxString GetDirCompIgnoreFilter(int mode) const;
    void SetDirCompIgnoreFilter(const wxString& filter, int mode);
    wxString GetDirCompMatchFilter(int mode) const;
    void SetDirCompMatchFilter(const wxString& filter, int mode);
    int GetTextModeCompareResultInDirMode(int mode) const;
    void SetTextModeCompareResultInDirMode(int value, int mode);
    int GetFilterDirHide(int mode) const;
    void SetFilterDirHide(int bits, int mode);
    // Sets bits when set is true, clears them otherwise; the other bits stay.
    void SetFilterDirHideEx(int bits, bool set, int mode);
    int GetIgnoreTimestampDifferences(int mode) const;
    void SetIgnoreTimestampDifferences(int value, int mode);
    int GetIgnoreIdentical(int mode) const;
    void SetIgnoreIdentical(int value, int mode);
    int GetRememberColumnsWidths(int mode) const;
    void SetRememberColumnsWidths(int value, int mode);
    int GetResetColumnsForAnotherMode(int mode) const;
    void SetResetColumnsForAnotherMode(unsigned char value, int mode);
    int GetResetColumnsFromPreviousVersions(int mode) const;
    void SetResetColumnsFromPreviousVersions(int value, int mode);
    int GetResultOnly(int mode) const;
    void SetResultOnly(int value, int mode);
    // The recursion flag of modes 1 and 7 or of mode 2: the first of m or the session's
    // mode that is 1, then 2, then 7 picks it (so a mode-1 session asked for mode 2
    // answers with its own); 0 and no change outside the folder modes.
    int GetRecursy(int mode) const;
    void SetRecursy(int value, int mode);
    // The folder compare method (0 basic, 1 full, 2 smart) of a folder session.
    void SetCompareMethod(int method);
    // The folder (FMS) and synchronisation (SMS) compare methods, whatever the mode.
    int GetFMSCompareMethod() const { return m_settings.folderCompareMethod; }
    void SetFMSCompareMethod(int method) { m_settings.folderCompareMethod = method; }
    int GetSMSCompareMethod() const { return m_settings.syncCompareMethod; }
    void SetSMSCompareMethod(int method) { m_settings.syncCompareMethod = method; }
    const wxString& MatchFilter() const { return m_matchFilter; }

private:
    bool Applies(int mode) const;
    int* Recursion(int mode) const;
    int Get(int value, int fallback, int mode) const { return Applies(mode) ? value : fallback; }
    template <typename T> void Set(T& member, T value, int mode)
    {
        if (Applies(mode))
            member = value;
    }

    stSessionSettings& m_settings;
    int m_crcMethodOnly = -1;
    int m_liteCRC = 0;
    int m_syncColWidth = 1;
    int m_stsDispl = 2;
    wxString m_matchFilter;
    int m_ignoreIdentical = 0;
    int m_rememberColumnsWidths = 1;
    unsigned char m_resetColumnsForAnotherMode = 0;
    int m_resetColumnsFromPreviousVersions = 0;
    int m_resultOnly = 0;
};
