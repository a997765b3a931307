// The local filter of a remote listing: a Perl-style regular expression that a
// file's whole name must match. A leading "*" gets a "." in front, so a wildcard
// such as "*.txt" reads as a pattern; "*" and "*.*" filter nothing. Folders are
// never filtered. A pattern that does not compile is kept as invalid, so the
// window can say so instead of silently showing everything.
#pragma once

#include "Net/forms/FileItem.h"

#include <wx/string.h>

#include <boost/regex.hpp>

#include <memory>

namespace orv {

class RemoteNamePattern
{
public:
    enum class State
    {
        None,   // empty text, "*" or "*.*": every entry shows
        Valid,  // entries are matched
        Invalid // the text does not compile
    };

    explicit RemoteNamePattern(const wxString& filterText);

    State GetState() const { return m_state; }
    bool IsInvalid() const { return m_state == State::Invalid; }
    // True for folders, and for every entry unless a valid pattern rejects its name.
    bool Shows(const FileItem& item) const;

    // The text with "." put before a leading "*".
    static wxString PatternText(const wxString& filterText);

private:
    State m_state = State::None;
    std::shared_ptr<const boost::wregex> m_regex;
};

} // namespace orv
