/*
 * Guards one format text and its parsed runs with a mutex, and hands both out as copies made under
 * the lock.
 */
#include "folders/FolderDateTimeFormat.h"

bool FolderDateTimeFormat::UpdateFormatVariables(const wxString& folderFormat)
{
    std::lock_guard<std::mutex> hold(m_lock);
    // Compared before the assignment below, after which the two would be equal.
    const bool changed = folderFormat != m_format;
    m_format = folderFormat;
    if (m_parsed.empty())
        ParseDateTimeFormatString(m_format, m_parsed);
    return changed;
}

wxString FolderDateTimeFormat::GetFormat() const
{
    std::lock_guard<std::mutex> hold(m_lock);
    return m_format;
}

std::vector<stDateTimeFormat> FolderDateTimeFormat::GetParsedFormat() const
{
    std::lock_guard<std::mutex> hold(m_lock);
    return m_parsed;
}
