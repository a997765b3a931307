/*
 * Gives access to the folder options through one gate: the getters and setters here ask whether
 * the effective mode is a folder mode, then use the value or fall back, or drop the write.
 * Recursion is the exception and picks its flag by a rule of its own. Part of the state is in the
 * session settings, held by reference and so required to outlive this object; the rest is in
 * members that start at the same values the getters fall back to.
 */
#include "comparewindow/model/SessionFolderOptions.h"

bool SessionFolderOptions::Applies(int mode) const
{
    // A mode passed in replaces the session's own instead of adding to it: a folder session asked
    // with a text mode gets the defaults, and a text session asked with mode 1 gets the stored
    // values.
    return IsFolderMode(mode < 0 ? m_settings.mode : mode);
}

int SessionFolderOptions::GetDisplayRootDir(int mode) const
{
    return Get(m_settings.displayRootFolders, 0, mode);
}

void SessionFolderOptions::SetDisplayRootDir(int value, int mode)
{
    Set(m_settings.displayRootFolders, value, mode);
}

int SessionFolderOptions::GetUseCRC(int mode) const
{
    return Get(m_settings.useCRC, 0, mode);
}

void SessionFolderOptions::SetUseCRC(int value, int mode)
{
    Set(m_settings.useCRC, value, mode);
}

int SessionFolderOptions::GetCRCMethodOnly(int mode) const
{
    // As -1 is also the member's starting value, the answer does not tell an option never set from
    // a mode it does not apply to.
    return Get(m_crcMethodOnly, -1, mode);
}

void SessionFolderOptions::SetCRCMethodOnly(int value, int mode)
{
    Set(m_crcMethodOnly, value, mode);
}

int SessionFolderOptions::GetUseLiteCRC(int mode) const
{
    return Get(m_liteCRC, 0, mode);
}

void SessionFolderOptions::SetUseLiteCRC(int value, int mode)
{
    Set(m_liteCRC, value, mode);
}

int SessionFolderOptions::GetSyncColWidth(int mode) const
{
    // The fallback has to match the member's initial value, 1, for a fresh folder session and any
    // other session to answer alike.
    return Get(m_syncColWidth, 1, mode);
}

void SessionFolderOptions::SetSyncColWidth(int value, int mode)
{
    Set(m_syncColWidth, value, mode);
}

int SessionFolderOptions::GetStsDispl(int mode) const
{
    return Get(m_stsDispl, 2, mode);
}

void SessionFolderOptions::SetStsDispl(int value, int mode)
{
    Set(m_stsDispl, value, mode);
}

wxString SessionFolderOptions::GetDirCompIgnoreFilter(int mode) const
{
    // Written out because Get handles int only. The "*.svn" fallback is for non-folder modes; a
    // folder session whose filter is empty answers the empty filter.
    return Applies(mode) ? m_settings.ignoreFilter : wxString("*.svn");
}

void SessionFolderOptions::SetDirCompIgnoreFilter(const wxString& filter, int mode)
{
    Set(m_settings.ignoreFilter, filter, mode);
}

wxString SessionFolderOptions::GetDirCompMatchFilter(int mode) const
{
    // MatchFilter() returns the same member without looking at the mode.
    return Applies(mode) ? m_matchFilter : wxString();
}

void SessionFolderOptions::SetDirCompMatchFilter(const wxString& filter, int mode)
{
    Set(m_matchFilter, filter, mode);
}

int SessionFolderOptions::GetTextModeCompareResultInDirMode(int mode) const
{
    return Get(m_settings.textModeInResult, 0, mode);
}

void SessionFolderOptions::SetTextModeCompareResultInDirMode(int value, int mode)
{
    Set(m_settings.textModeInResult, value, mode);
}

int SessionFolderOptions::GetFilterDirHide(int mode) const
{
    return Get(m_settings.hideFilter, 0, mode);
}

void SessionFolderOptions::SetFilterDirHide(int bits, int mode)
{
    // Replaces the whole mask; SetFilterDirHideEx changes single bits.
    Set(m_settings.hideFilter, bits, mode);
}

void SessionFolderOptions::SetFilterDirHideEx(int bits, bool set, int mode)
{
    const int hide = m_settings.hideFilter;
    // With a mask of 5, clearing bits 4 gives 1 and setting bits 2 gives 7. The new mask is worked
    // out from the stored one even outside a folder mode, where Set then drops it.
    Set(m_settings.hideFilter, set ? hide | bits : hide & ~bits, mode);
}

int SessionFolderOptions::GetIgnoreTimestampDifferences(int mode) const
{
    return Get(m_settings.ignoreTimestamps, 0, mode);
}

void SessionFolderOptions::SetIgnoreTimestampDifferences(int value, int mode)
{
    Set(m_settings.ignoreTimestamps, value, mode);
}

int SessionFolderOptions::GetIgnoreIdentical(int mode) const
{
    return Get(m_ignoreIdentical, 0, mode);
}

void SessionFolderOptions::SetIgnoreIdentical(int value, int mode)
{
    Set(m_ignoreIdentical, value, mode);
}

int SessionFolderOptions::GetRememberColumnsWidths(int mode) const
{
    return Get(m_rememberColumnsWidths, 1, mode);
}

void SessionFolderOptions::SetRememberColumnsWidths(int value, int mode)
{
    Set(m_rememberColumnsWidths, value, mode);
}

int SessionFolderOptions::GetResetColumnsForAnotherMode(int mode) const
{
    return Get(m_resetColumnsForAnotherMode, 0, mode);
}

void SessionFolderOptions::SetResetColumnsForAnotherMode(unsigned char value, int mode)
{
    // The parameter is an unsigned char because Set deduces one type from both the member and the
    // value; an int here would not compile.
    Set(m_resetColumnsForAnotherMode, value, mode);
}

int SessionFolderOptions::GetResetColumnsFromPreviousVersions(int mode) const
{
    return Get(m_resetColumnsFromPreviousVersions, 0, mode);
}

void SessionFolderOptions::SetResetColumnsFromPreviousVersions(int value, int mode)
{
    Set(m_resetColumnsFromPreviousVersions, value, mode);
}

int SessionFolderOptions::GetResultOnly(int mode) const
{
    return Get(m_resultOnly, 0, mode);
}

void SessionFolderOptions::SetResultOnly(int value, int mode)
{
    Set(m_resultOnly, value, mode);
}

void SessionFolderOptions::SetCompareMethod(int method)
{
    // The -1 ties the write to the session's own mode, while SetFMSCompareMethod writes the same
    // field in any mode.
    Set(m_settings.folderCompareMethod, method, -1);
}

// Const although it hands out a writable pointer: the settings are reached through a reference, to
// which the method's const does not extend.
int* SessionFolderOptions::Recursion(int mode) const
{
    const int own = m_settings.mode;
    // Here the passed mode and the session's own count together, unlike in Applies: a mode-1
    // session asked with a text mode still gets its flag. The order of the tests decides mixed
    // cases: own mode 7 asked with 2 gives recursive3, own mode 2 asked with 1 gives recursive.
    if (mode == 1 || own == 1)
        return &m_settings.recursive;
    if (mode == 2 || own == 2)
        return &m_settings.recursive3;
    if (mode == 7 || own == 7)
        return &m_settings.recursive;
    return nullptr;
}

int SessionFolderOptions::GetRecursy(int mode) const
{
    const int* flag = Recursion(mode);
    return flag ? *flag : 0;
}

void SessionFolderOptions::SetRecursy(int value, int mode)
{
    if (int* flag = Recursion(mode))
        *flag = value;
}
