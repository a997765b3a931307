// Rewrites an uncompressed tar archive with some members dropped, renamed or given new
// data, entries named by their place among the archive's entries. Every other entry
// keeps its whole header; a member given new data keeps its header but for size and
// modification time. The new archive is written beside the old one, synced and renamed
// over it with its permission bits; on any failure the old archive stays as it was.
#pragma once

#include <wx/string.h>

#include <cstdint>
#include <map>
#include <set>
#include <string>

struct MemberChanges
{
    std::set<std::uint64_t> dropped;
    std::map<std::uint64_t, wxString> renamed; // new name, checked by the name rule
    struct Replacement
    {
        wxString entryName; // the member's name, checked against the entry found there
        wxString dataPath;  // the regular file whose bytes it gets
    };
    std::map<std::uint64_t, Replacement> replaced;
};

// A new name that another entry has already is refused, as is a replacement whose
// entry is not the regular-file member it names. False with reason.
bool RewriteMembers(const wxString& archive, const MemberChanges& changes, wxString& reason);
