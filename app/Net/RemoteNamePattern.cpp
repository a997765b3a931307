#include "Net/RemoteNamePattern.h"

namespace orv {

wxString RemoteNamePattern::PatternText(const wxString& filterText)
{
    return filterText.StartsWith("*") ? "." + filterText : filterText;
}

RemoteNamePattern::RemoteNamePattern(const wxString& filterText)
{
    const wxString pattern = PatternText(filterText);
    if (pattern.empty() || pattern == ".*" || pattern == ".*.*")
        return;
    try {
        m_regex = std::make_shared<const std::wregex>(pattern.ToStdWstring(),
                                                      std::regex_constants::ECMAScript);
        m_state = State::Valid;
    } catch (const std::regex_error&) {
        m_state = State::Invalid;
    }
}

bool RemoteNamePattern::Shows(const FileItem& item) const
{
    if (m_state != State::Valid || item.type == FileItemTypeDirectory)
        return true;
    try {
        return std::regex_match(item.name.ToStdWstring(), *m_regex);
    } catch (const std::regex_error&) {
        return true; // a match too complex to finish hides nothing
    }
}

} // namespace orv
