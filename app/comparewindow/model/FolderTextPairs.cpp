/*
 * Compares pairs of files as text under ignore options and engine settings that SetOptions stores,
 * and condenses the ignore options into a 32-bit stamp. Compare maps both paths to readable files,
 * copies the stored settings and hands everything to a FolderTextPair made for that one call. Runs
 * therefore share only the two stored settings, which the mutex guards.
 */
#include "comparewindow/model/FolderTextPairs.h"

#include "comparewindow/model/FolderArchiveSides.h"
#include "comparewindow/model/FolderTextPair.h"

namespace {

// FNV-1a over the four bytes of value, lowest first: 0x0102 feeds 02, 01, 00, 00.
uint32_t Mix(uint32_t hash, uint32_t value)
{
    for (int i = 0; i < 4; ++i, value >>= 8)
        hash = (hash ^ (value & 0xFFu)) * 16777619u;
    return hash;
}

uint32_t Mix(uint32_t hash, const wxString& text)
{
    for (const wxUniChar c : text)
        hash = Mix(hash, static_cast<uint32_t>(c.GetValue()));
    // The length keeps "ab","" apart from "a","b".
    return Mix(hash, static_cast<uint32_t>(text.length()));
}

} // namespace

uint32_t FolderTextPairs::Stamp(const stTMSIgnoreOptions& o)
{
    // Values are fed in a fixed order, so the same text moved to another field normally changes
    // the stamp.
    uint32_t hash = 2166136261u;
    for (int flag :
         {o.m_ignoreFirstLines, o.m_ignoreLastLines, o.m_ignoreBlankLines, o.m_ignoreWhiteSpace,
          o.m_ignoreCase, o.m_ignoreTabs, o.m_ignoreLineTerminators})
        hash = Mix(hash, static_cast<uint32_t>(flag));
    for (const wxString* text : {&o.m_linesStartingWith, &o.m_linesEndingWith, &o.m_linesContaining,
                                 &o.m_ignoreFromText, &o.m_ignoreToText})
        hash = Mix(hash, *text);
    return hash;
}

uint32_t FolderTextPairs::SetOptions(const stTMSIgnoreOptions& options, const CDiffSettings& diff)
{
    std::lock_guard<std::mutex> hold(m_lock);
    m_options = options;
    m_diff = diff;
    return Stamp(options);
}

bool FolderTextPairs::WorkingCopy(wxString& path) const
{
    return !m_archives || m_archives->ReadableCopy(path);
}

TextPairAnswer FolderTextPairs::Compare(const wxString& pathA, const wxString& pathB) const
{
    wxString a = pathA;
    wxString b = pathB;
    if (!WorkingCopy(a))
        return TextPairAnswer::UnreadableFirst;
    if (!WorkingCopy(b))
        return TextPairAnswer::UnreadableSecond;
    stTMSIgnoreOptions options;
    CDiffSettings diff;
    {
        // Held only while copying, so workers compare in parallel.
        std::lock_guard<std::mutex> hold(m_lock);
        options = m_options;
        diff = m_diff;
    }
    return FolderTextPair(m_mode, options, diff, m_stop).Compare(a, b);
}
