#include "Net/RemoteRows.h"

#include <boost/regex.hpp>

#include <optional>

namespace orv {

namespace {

std::string Pattern(const wxString& text)
{
    const wxString pattern = text.StartsWith("*") ? "." + text : text;
    return pattern.utf8_string();
}

std::optional<boost::regex> Compiled(const std::string& pattern)
{
    try {
        return boost::regex(pattern, boost::regex::perl);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

std::optional<boost::regex> NameFilter(const RemoteRowsChoice& choice)
{
    if (!choice.filterLocally || choice.filterText.empty())
        return std::nullopt;
    const std::string pattern = Pattern(choice.filterText);
    if (pattern == ".*" || pattern == ".*.*")
        return std::nullopt;
    return Compiled(pattern);
}

bool Keeps(const std::optional<boost::regex>& filter, const FileItem& entry)
{
    if (!filter || entry.type == FileItemTypeDirectory)
        return true;
    try {
        return boost::regex_match(entry.name.utf8_string(), *filter);
    } catch (const std::exception&) {
        // An expression too costly for a name (the library gives up) keeps the entry.
        return true;
    }
}

} // namespace

std::vector<FileItem*> ChooseRemoteRows(FileItemList& listing, const RemoteRowsChoice& choice,
                                        const wxString& currentFolder)
{
    const std::optional<boost::regex> filter = NameFilter(choice);
    std::vector<FileItem*> rows;
    for (FileItem& entry : listing) {
        if (choice.hideFolders && entry.type == FileItemTypeDirectory)
            continue;
        if (!Keeps(filter, entry))
            continue;
        entry.remoteFolder = currentFolder;
        rows.push_back(&entry);
    }
    return rows;
}

bool IsValidLocalFilter(const wxString& text)
{
    return Compiled(Pattern(text)).has_value();
}

FilterKeeping KeepFilterText(const wxArrayString& history, const wxString& text, bool filterLocally)
{
    if (history.Index(text, true) != wxNOT_FOUND)
        return FilterKeeping::kNothing;
    if (text.empty())
        return FilterKeeping::kEmptyLastOnly;
    if (filterLocally && !IsValidLocalFilter(text))
        return FilterKeeping::kNothing;
    return FilterKeeping::kHistoryAndLast;
}

} // namespace orv
