#include "Net/parse/FieldSplitter.h"
#include "Net/parse/detail/ListingFamilies.h"

namespace orv::detail {
namespace {

int Digits(std::string_view text, size_t at, size_t count)
{
    return static_cast<int>(DecimalValue(text.substr(at, count)));
}

bool IsDigits(std::string_view text)
{
    return text.find_first_not_of("0123456789") == std::string_view::npos;
}

} // namespace

bool ParseMLSDLine(FTPDirEntry& entry, std::string_view line)
{
    entry = FTPDirEntry();
    const size_t start = line.find_first_not_of(' ');
    const size_t blank = start == std::string_view::npos ? start : line.find(' ', start);
    if (blank == std::string_view::npos)
        return false;
    const std::string_view name = line.substr(blank + 1);
    if (name.size() > kNameLimit)
        return false;
    entry.name = std::string(name);
    const std::string facts(line.substr(start, blank - start));
    const std::string type = ParseFact(facts.c_str(), "type=");
    if (type == "pdir" || type == "cdir")
        return false;
    entry.folder = type.size() == 3 && StartsWithNoCase(type, "dir");
    const std::string size = ParseFact(facts.c_str(), "size=");
    if (!size.empty())
        entry.size = DecimalValue(size);
    const std::string mode = ParseFact(facts.c_str(), "UNIX.mode=");
    if (!mode.empty())
        entry.permissions = static_cast<int>(DecimalValue(mode));
    const std::string modify = ParseFact(facts.c_str(), "modify=");
    if (modify.size() >= 14 && IsDigits(std::string_view(modify).substr(0, 14))) {
        entry.year = Digits(modify, 0, 4);
        entry.month = Digits(modify, 4, 2);
        entry.day = Digits(modify, 6, 2);
        entry.hour = Digits(modify, 8, 2);
        entry.minute = Digits(modify, 10, 2);
        entry.second = Digits(modify, 12, 2);
        entry.utc = true;
    }
    return true;
}

} // namespace orv::detail
