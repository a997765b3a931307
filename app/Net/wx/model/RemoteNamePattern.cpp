/*
 * Compiles the filter text once in the constructor and then tests entries against the kept state;
 * copies of the object share the compiled expression.
 */
#include "Net/wx/model/RemoteNamePattern.h"

namespace orv {

wxString RemoteNamePattern::PatternText(const wxString& filterText)
{
    return filterText.StartsWith("*") ? "." + filterText : filterText;
}

RemoteNamePattern::RemoteNamePattern(const wxString& filterText)
{
    const wxString pattern = PatternText(filterText);
    // Compared after the dot is added, so a typed ".*" filters nothing either.
    if (pattern.empty() || pattern == ".*" || pattern == ".*.*")
        return;
    try {
        m_regex = std::make_shared<const boost::wregex>(pattern.ToStdWstring(), boost::regex::perl);
        // Set only once the compile has succeeded, since Shows dereferences m_regex on this state
        // alone.
        m_state = State::Valid;
    } catch (const std::exception&) {
        m_state = State::Invalid;
    }
}

bool RemoteNamePattern::Shows(const FileItem& item) const
{
    if (m_state != State::Valid || item.type == FileItemTypeDirectory)
        return true;
    try {
        return boost::regex_match(item.name.ToStdWstring(), *m_regex);
    } catch (const std::exception&) {
        return true; // a match too costly to finish hides nothing
    }
}

} // namespace orv
