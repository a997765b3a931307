#include "folders/FolderDateTimeFormat.h"

void FolderDateTimeFormat::UpdateFormatVariables(const wxString& folderFormat)
{
    std::lock_guard<std::mutex> hold(m_lock);
    m_format = folderFormat;
    if (m_parsed.empty())
        ParseDateTimeFormatString(m_format, m_parsed);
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
