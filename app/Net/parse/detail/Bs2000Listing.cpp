// BS2000 lists its catalog as FSTAT does: an optional "%", the size in PAM pages
// and the file's path ":CATID:$USERID.NAME", where the catalog id and the user id
// name the folder listed. Summary lines ("%:CATID: PUBSET ...") are no entries.
#include "Net/parse/detail/ColumnForms.h"
#include "Net/parse/detail/ListingFamilies.h"

namespace orv::detail {
namespace {

// The name after ":CATID:" and "$USERID."; empty when the field is no such path.
std::string_view CatalogName(std::string_view path)
{
    if (path.size() < 3 || path[0] != ':')
        return std::string_view();
    const size_t close = path.find(':', 1);
    if (close == std::string_view::npos || close == 1)
        return std::string_view();
    std::string_view name = path.substr(close + 1);
    if (!name.empty() && name[0] == '$') {
        const size_t dot = name.find('.');
        name = dot == std::string_view::npos ? std::string_view() : name.substr(dot + 1);
    }
    return name;
}

bool ParseCatalogLine(FTPDirEntry& entry, std::string_view line, int nameIndex, int sizeIndex)
{
    const int first = FieldText(line, kBlanks, 0, 59) == "%" ? 1 : 0;
    const std::string_view size = FieldText(line, kBlanks, sizeIndex < 0 ? first : sizeIndex, 59);
    const std::optional<Field> path =
        FieldWithin(line, kBlanks, nameIndex < 0 ? first + 1 : nameIndex, kNameLimit);
    if (!AllDigits(size) || !path)
        return false;
    const std::string_view name = CatalogName(path->text);
    if (name.empty())
        return false;
    entry.name.assign(name);
    entry.size = DecimalValue(size);
    entry.folder = false;
    return true;
}

} // namespace

bool ParseBS2000Line(FTPDirEntry& entry, std::string_view line, bool nameOnly, int nameIndex,
                     int sizeIndex)
{
    entry.day = 1;
    entry.month = 1;
    if (!nameOnly)
        return ParseCatalogLine(entry, line, nameIndex, sizeIndex);
    const std::optional<Field> name = FindField(line, kBlanks, nameIndex < 0 ? 0 : nameIndex);
    if (name && !TakeNameField(line, *name, false, entry))
        return false;
    entry.folder = false;
    entry.size = sizeIndex < 0 ? 0 : FieldValue(line, kBlanks, sizeIndex, 59, 0);
    return true;
}

} // namespace orv::detail
