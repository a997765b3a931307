#include "Net/parse/ListingLineParser.h"

#include "Net/parse/detail/EntryName.h"

#include <cctype>

namespace orv {
namespace {

void ClearLinkTimeAndMode(FTPDirEntry& entry)
{
    entry.link = false;
    entry.second = 0;
    entry.permissions = 0;
}

} // namespace

ListingLineParser::ListingLineParser(Clock today) : today_(std::move(today))
{
    detection_.today = today_();
}

bool ListingLineParser::ParseLine(bool listFilterSet, bool firstLine, ServerType serverType,
                                  int nameIndex, int sizeIndex, int /*dateIndex*/, bool nameToEnd,
                                  FTPDirEntry* entry, std::string_view line)
{
    if (firstLine) {
        detection_.notDos = false;
        detection_.today = today_();
    }
    if (!entry || line.size() > detail::kLineLimit || line.find('\0') != std::string_view::npos)
        return false;
    bool dosLine = false;
    if (!ParseFamily(listFilterSet, serverType, nameIndex, sizeIndex, nameToEnd, *entry, line,
                     firstLine, dosLine))
        return false;
    if (!entry->link)
        entry->linkTarget.clear();
    if (serverType == ServerTypeAS400)
        return detail::IsUsableQualifiedName(entry->name);
    return detail::IsUsableName(entry->name, detail::SeparatorsOf(serverType, dosLine));
}

bool ListingLineParser::ParseFamily(bool listFilterSet, ServerType serverType, int nameIndex,
                                    int sizeIndex, bool nameToEnd, FTPDirEntry& entry,
                                    std::string_view line, bool firstLine, bool& dosLine)
{
    using namespace detail;
    if (serverType == ServerTypeOpenVMS) {
        if (!Contains(line, ";"))
            return false;
        ClearLinkTimeAndMode(entry);
        return ParseVMSLine(entry, line, nameIndex);
    }
    if (StartsWithNoCase(line, "total"))
        return false;
    ClearLinkTimeAndMode(entry);
    switch (serverType) {
    case ServerTypeHP3000MPE:
        return ParseHP3000MPELine(entry, line, listFilterSet, detection_);
    case ServerTypeTandemGuardian:
        return ParseTDLine(entry, line, nameIndex, sizeIndex);
    case ServerTypeMLSD:
        return ParseMLSDLine(entry, line);
    case ServerTypeBS2000:
    case ServerTypeFileNameOnly:
        return ParseBS2000Line(entry, line, serverType == ServerTypeFileNameOnly, nameIndex,
                               sizeIndex);
    case ServerTypeAuto:
        if (!detection_.notDos && !line.empty() &&
            std::isdigit(static_cast<unsigned char>(line[0]))) {
            dosLine = true;
            return ParseDOSLine(entry, line, nameIndex, nameToEnd, sizeIndex);
        }
        [[fallthrough]];
    case ServerTypeTandemOSS:
    case ServerTypeVShell:
        return ParseAutoLine(entry, line, detection_) || ParseAltAutoLine(entry, line);
    case ServerTypeAIX:
        return ParseAIXLine(entry, line, detection_.today);
    case ServerTypeAS400:
        return ParseAS400Line(entry, line);
    case ServerTypeMVS:
        return ParseMVSLine(entry, line);
    case ServerTypeOS9000:
        return ParseOS9000Line(entry, line);
    case ServerTypeStratusVOS:
        return ParseStratusLine(entry, line, firstLine, detection_);
    default:
        return ParseGenericLine(entry, line, nameIndex, sizeIndex, detection_.today);
    }
}

} // namespace orv
