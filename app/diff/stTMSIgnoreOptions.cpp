/*
 * Compares and copies the ignore options of a comparison, clears them, and fills them from the
 * application's settings. The two Assign overloads do the work of the copy: one call per field
 * reports a difference and stores the new value. The shorter ReadIgnoreOptions fetches the
 * settings singleton once it knows there is something to load, then hands over to the longer one,
 * which reads from whatever settings object it is given.
 */
#include "diff/stTMSIgnoreOptions.h"

#include "Config/zdConfig.h"
#include "diff/BoolInt.h"

namespace {

bool Assign(int& dest, int src)
{
    // The comparison has to come before the assignment; afterwards both sides are equal and no
    // change would be seen.
    const bool changed = dest != src;
    dest = src;
    return changed;
}

// Texts of different lengths differ without a look at their characters.
bool Assign(wxString& dest, const wxString& src)
{
    const bool changed = dest.length() != src.length() || dest != src;
    dest = src;
    return changed;
}

} // namespace

bool CopyIgnoreOptions(stTMSIgnoreOptions& dest, const stTMSIgnoreOptions& src)
{
    // The |= operator evaluates its right side even when changed is already true, so the remaining
    // fields are still copied. Writing changed || Assign(...) would stop copying at the first
    // difference. A field added to the record needs its own line here.
    bool changed = false;
    changed |= Assign(dest.m_ignoreFirstLines, src.m_ignoreFirstLines);
    changed |= Assign(dest.m_ignoreLastLines, src.m_ignoreLastLines);
    changed |= Assign(dest.m_ignoreBlankLines, src.m_ignoreBlankLines);
    changed |= Assign(dest.m_ignoreWhiteSpace, src.m_ignoreWhiteSpace);
    changed |= Assign(dest.m_ignoreCase, src.m_ignoreCase);
    changed |= Assign(dest.m_ignoreTabs, src.m_ignoreTabs);
    changed |= Assign(dest.m_ignoreLineTerminators, src.m_ignoreLineTerminators);
    changed |= Assign(dest.m_linesStartingWith, src.m_linesStartingWith);
    changed |= Assign(dest.m_linesContaining, src.m_linesContaining);
    changed |= Assign(dest.m_linesEndingWith, src.m_linesEndingWith);
    changed |= Assign(dest.m_ignoreFromText, src.m_ignoreFromText);
    changed |= Assign(dest.m_ignoreToText, src.m_ignoreToText);
    return changed;
}

void ResetIgnoreOptions(stTMSIgnoreOptions* options)
{
    if (options)
        *options = stTMSIgnoreOptions();
}

void ReadIgnoreOptions(stTMSIgnoreOptions* options, bool load)
{
    if (options && load)
        ReadIgnoreOptions(options, load, *zdConfig::Instance());
}

void ReadIgnoreOptions(stTMSIgnoreOptions* options, bool load, const zdConfig& settings)
{
    // Tested again because this overload can be called directly, without passing through the
    // shorter one.
    if (!options || !load)
        return;
    options->m_ignoreFirstLines = settings.m_ignoreFirstSpecifiedNumbersOfLines;
    options->m_ignoreLastLines = settings.m_ignoreLastSpecifiedNumbersOfLines;
    options->m_linesStartingWith = settings.m_ignoreLinesStartingWith;
    options->m_linesEndingWith = settings.m_ignoreLinesEndingWith;
    options->m_linesContaining = settings.m_ignoreLinesContaining;
    options->m_ignoreBlankLines = Bool2Int(settings.m_ignoreBlankLinesWhileComparing);
    options->m_ignoreWhiteSpace = Bool2Int(settings.m_ignoreWhiteSpacesWhileComparing);
    options->m_ignoreTabs = Bool2Int(settings.m_ignoreWhiteSpacesWhileComparing);
    options->m_ignoreCase = Bool2Int(settings.m_ignoreCaseWhileComparingText);
    options->m_ignoreLineTerminators = Bool2Int(settings.m_ignoreLineTerminatorInTextCompare);
    options->m_ignoreFromText = settings.m_ignoreLinesStartingFrom;
    options->m_ignoreToText = settings.m_ignoreLinesTo;
}
