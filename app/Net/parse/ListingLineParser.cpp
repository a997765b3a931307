#include "Net/parse/ListingLineParser.h"

#include "Net/parse/detail/EntryName.h"

#include <cctype>

namespace orv {
namespace {

// Longer lines are refused rather than cut: a cut line gives a cut name, and that
// names another file.
const size_t kLineLimit = 510;

// Server types by their account values.
enum : int
{
    kAuto = 0,
    kAix = 1,
    kAs400 = 2,
    kBs2000 = 3,
    kNameOnly = 4,
    kHp3000 = 5,
    kMvs = 7,
    kOpenVms = 8,
    kOs9000 = 9,
    kStratus = 10,
    kTandem = 11,
    kTandemOss = 12,
    kVShell = 14,
    kMlsd = 15,
};

void ClearLinkTimeAndMode(FTPDirEntry& entry)
{
    entry.link = false;
    entry.second = 0;
    entry.permissions = 0;
}

} // namespace

ListingLineParser::ListingLineParser(Clock today) : today_(std::move(today)) {}

bool ListingLineParser::ParseLine(bool listFilterSet, bool firstLine, int serverType,
                                  int nameIndex, int sizeIndex, int /*dateIndex*/, bool nameToEnd,
                                  FTPDirEntry* entry, std::string_view line)
{
    if (!entry || line.size() > kLineLimit || line.find('\0') != std::string_view::npos)
        return false;
    if (firstLine) {
        detection_.notDos = false;
        detection_.today = today_();
    }
    bool dosLine = false;
    if (!ParseFamily(listFilterSet, serverType, nameIndex, sizeIndex, nameToEnd, *entry, line,
                     firstLine, dosLine))
        return false;
    if (!entry->link)
        entry->linkTarget.clear();
    return detail::IsUsableName(entry->name, detail::SeparatorsOf(serverType, dosLine));
}

bool ListingLineParser::ParseFamily(bool listFilterSet, int serverType, int nameIndex,
                                    int sizeIndex, bool nameToEnd, FTPDirEntry& entry,
                                    std::string_view line, bool firstLine, bool& dosLine)
{
    using namespace detail;
    if (serverType == kOpenVms) {
        if (!Contains(line, ";"))
            return false;
        ClearLinkTimeAndMode(entry);
        return ParseVMSLine(entry, line, nameIndex);
    }
    if (StartsWithNoCase(line, "total"))
        return false;
    ClearLinkTimeAndMode(entry);
    switch (serverType) {
    case kHp3000:
        return ParseHP3000MPELine(entry, line, listFilterSet, detection_);
    case kTandem:
        return ParseTDLine(entry, line, nameIndex, sizeIndex);
    case kMlsd:
        return ParseMLSDLine(entry, line);
    case kBs2000:
    case kNameOnly:
        return ParseBS2000Line(entry, line, serverType == kNameOnly, nameIndex, sizeIndex);
    case kAuto:
        if (!detection_.notDos && !line.empty() &&
            std::isdigit(static_cast<unsigned char>(line[0]))) {
            dosLine = true;
            return ParseDOSLine(entry, line, nameIndex, nameToEnd, sizeIndex);
        }
        [[fallthrough]];
    case kTandemOss:
    case kVShell:
        return ParseAutoLine(entry, line, detection_) || ParseAltAutoLine(entry, line);
    case kAix:
        return ParseAIXLine(entry, line, detection_.today);
    case kAs400:
        return ParseAS400Line(entry, line);
    case kMvs:
        return ParseMVSLine(entry, line);
    case kOs9000:
        return ParseOS9000Line(entry, line);
    case kStratus:
        return ParseStratusLine(entry, line, firstLine, detection_);
    default:
        return ParseGenericLine(entry, line, nameIndex, sizeIndex, detection_.today);
    }
}

} // namespace orv
