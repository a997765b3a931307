/*
 * Gathers the filter patterns, resets the matching choices and tests a file's byte count against
 * the size limits. The setters append through one helper, so patterns from several calls build up
 * in call order. Limits are kept as a number and a unit and turned into bytes on each test.
 */
#include "duplicates/zdxDuplicateCriteria.h"

#include <wx/intl.h>

#include <cfloat>

namespace {

void Append(std::vector<wxString>& list, const std::vector<wxString>& patterns)
{
    list.insert(list.end(), patterns.begin(), patterns.end());
}

// The limit in bytes, or a negative value when the unit is neither KB nor MB.
double LimitBytes(double value, const wxString& unit)
{
    // The unit must be the translated text, since it is compared with what the current language
    // gives.
    if (unit == _("KB"))
        return value * 1024.0;
    if (unit == _("MB"))
        return value * 1048576.0;
    return -1;
}

} // namespace

void zdxDuplicateCriteria::SetIncludeFilter(const std::vector<wxString>& patterns)
{
    Append(m_includeFilter, patterns);
}

void zdxDuplicateCriteria::SetExcludeFilter(const std::vector<wxString>& patterns)
{
    Append(m_excludeFilter, patterns);
}

void zdxDuplicateCriteria::SetExcludeFolder(const std::vector<wxString>& patterns)
{
    Append(m_excludeFolder, patterns);
}

// Leaves the filter lists, search folders and ignore options as they are.
void zdxDuplicateCriteria::ResetValues()
{
    m_fileSizeChecked = m_fileMinSizeChecked = m_fileMaxSizeChecked = 0;
    m_fileNameChecked = m_fileNameIgnoreExtensionChecked = m_fileNameIgnoreCaseChecked = 0;
    m_fileDateChecked = m_fileContentChecked = 0;
    m_fileMinSizeValue = 0;
    m_fileMaxSizeValue = DBL_MAX;
    m_fileMinSizeType.clear();
    m_fileMaxSizeType.clear();
}

bool zdxDuplicateCriteria::WithinSizeLimits(std::uint64_t bytes) const
{
    if (m_fileSizeChecked != 1)
        return true;
    const double size = static_cast<double>(bytes);
    if (m_fileMinSizeChecked == 1) {
        // A minimum of 1.5 KB gives 1536, so 1536 bytes pass and 1535 do not.
        const double min = LimitBytes(m_fileMinSizeValue, m_fileMinSizeType);
        if (min >= 0 && size < min)
            return false;
    }
    if (m_fileMaxSizeChecked == 1) {
        const double max = LimitBytes(m_fileMaxSizeValue, m_fileMaxSizeType);
        if (max >= 0 && size > max)
            return false;
    }
    return true;
}
