#include "Net/parse/FieldSplitter.h"
#include "Net/parse/detail/ColumnForms.h"
#include "Net/parse/detail/ListingFamilies.h"

#include <algorithm>

namespace orv::detail {
namespace {

int MlsdDigits(std::string_view text, size_t at, size_t count)
{
    return static_cast<int>(DecimalValue(text.substr(at, count)));
}

// The first word holds facts, "name=value" each, closed by ";": a word with none is
// no fact list, and the rest of the line no name.
bool HoldsFacts(std::string_view facts)
{
    for (size_t start = 0; start < facts.size();) {
        const size_t end = std::min(facts.find(';', start), facts.size());
        const size_t equals = facts.find('=', start);
        if (equals > start && equals < end)
            return true;
        start = end + 1;
    }
    return false;
}

struct FactsAndName
{
    std::string facts;
    std::string_view name;
};

// The facts end at the first blank or tab; the name is everything after it.
std::optional<FactsAndName> SplitLine(std::string_view line)
{
    const size_t start = line.find_first_not_of(' ');
    const size_t end =
        start == std::string_view::npos ? start : line.find_first_of(kBlanksTabs, start);
    if (end == std::string_view::npos || !HoldsFacts(line.substr(start, end - start)))
        return std::nullopt;
    std::string facts(line.substr(start, end - start));
    // A server that leaves the last fact unclosed still gave it.
    if (facts.back() != ';')
        facts += ';';
    return FactsAndName{std::move(facts), line.substr(end + 1)};
}

std::string TypeOf(const std::string& facts)
{
    return ParseFact(facts.c_str(), "type=");
}

// "OS.unix=slink", "OS.unix=slink:/target" and "OS.unix=symlink" name links.
void TakeLinkType(std::string_view type, FTPDirEntry& entry)
{
    for (const std::string_view kind : {"OS.unix=slink", "OS.unix=symlink"}) {
        if (!StartsWithNoCase(type, kind))
            continue;
        const std::string_view rest = type.substr(kind.size());
        if (!rest.empty() && rest[0] != ':')
            continue;
        entry.link = true;
        if (!rest.empty())
            entry.linkTarget = std::string(rest.substr(1));
        return;
    }
}

} // namespace

bool IsMlsdOwnFolderLine(std::string_view line)
{
    const std::optional<FactsAndName> split = SplitLine(line);
    const std::string type = split ? TypeOf(split->facts) : std::string();
    return type == "pdir" || type == "cdir";
}

bool ParseMLSDLine(FTPDirEntry& entry, std::string_view line)
{
    entry = FTPDirEntry();
    const std::optional<FactsAndName> split = SplitLine(line);
    if (!split || split->name.size() > kNameLimit)
        return false;
    const std::string& facts = split->facts;
    const std::string type = TypeOf(facts);
    if (type == "pdir" || type == "cdir")
        return false;
    entry.name = std::string(split->name);
    entry.folder = type.size() == 3 && StartsWithNoCase(type, "dir");
    TakeLinkType(type, entry);
    // Without the fact, or with one that is no number, the size is unknown.
    const std::string size = ParseFact(facts.c_str(), "size=");
    entry.size = AllDigits(size) && size.size() <= 18 ? DecimalValue(size) : -1;
    const std::string mode = ParseFact(facts.c_str(), "UNIX.mode=");
    if (!mode.empty())
        entry.permissions = static_cast<int>(DecimalValue(mode));
    const std::string modify = ParseFact(facts.c_str(), "modify=");
    if (modify.size() >= 14 && AllDigits(std::string_view(modify).substr(0, 14))) {
        entry.year = MlsdDigits(modify, 0, 4);
        entry.month = MlsdDigits(modify, 4, 2);
        entry.day = MlsdDigits(modify, 6, 2);
        entry.hour = MlsdDigits(modify, 8, 2);
        entry.minute = MlsdDigits(modify, 10, 2);
        entry.second = MlsdDigits(modify, 12, 2);
        entry.grain = TimeGrain::Second;
        entry.utc = true;
    }
    return true;
}

} // namespace orv::detail
