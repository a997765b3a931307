/*
 * Takes a listing line through its checks and hands it to the grammar of the server's family.
 * ParseLine refreshes the per-listing state, refuses lines it cannot take, and calls ParseFamily,
 * which picks the grammar and fills the entry; the resulting name is then tested against the
 * server's path syntax. Grammars get detection_ by reference, so lines have to arrive in listing
 * order, with firstLine set on the first. A false answer leaves the reason in unread_.
 */
#include "Net/parse/ListingLineParser.h"

#include "Net/parse/detail/EntryName.h"
#include "Net/parse/detail/PassedOverLines.h"

#include <cctype>

namespace orv {
namespace {

// Gives the grammars a known start, so one that sets none of these fields leaves zeros. The date,
// the hour and the minute are not touched here.
void ClearLinkTimeAndMode(FTPDirEntry& entry)
{
    entry.link = false;
    entry.second = 0;
    entry.permissions = 0;
}

} // namespace

ListingLineParser::ListingLineParser(Clock today) : today_(std::move(today))
{
    // Gives detection_ a date even before a line with firstLine set has been parsed.
    detection_.today = today_();
}

bool ListingLineParser::ParseLine(bool listFilterSet, bool firstLine, ServerType serverType,
                                  int nameIndex, int sizeIndex, int /*dateIndex*/, bool nameToEnd,
                                  FTPDirEntry* entry, std::string_view line)
{
    if (firstLine) {
        // One date serves the whole listing, so a listing read across midnight resolves all its
        // yearless dates against the same day.
        detection_.notDos = false;
        detection_.today = today_();
    }
    unread_ = false;
    // A null entry is refused without counting as unread; a line that is too long or holds a NUL
    // is refused and does count.
    if (!entry || line.size() > detail::kLineLimit || line.find('\0') != std::string_view::npos) {
        unread_ = entry != nullptr;
        return false;
    }
    bool dosLine = false;
    // Sampled before ParseFamily, which passes detection_ on to grammars that can change it;
    // IsPassedOverLine needs the state in which the line arrived.
    const bool inStratusSection =
        !firstLine && detection_.stratusKind != 0 && detection_.stratusCount > 0;
    if (!ParseFamily(listFilterSet, serverType, nameIndex, sizeIndex, nameToEnd, *entry, line,
                     firstLine, dosLine)) {
        unread_ = !detail::IsPassedOverLine(serverType, line, listFilterSet, inStratusSection);
        return false;
    }
    if (!entry->link)
        entry->linkTarget.clear();
    const bool usable =
        serverType == ServerTypeAS400
            ? detail::IsUsableQualifiedName(entry->name)
            : detail::IsUsableName(entry->name, detail::SeparatorsOf(serverType, dosLine));
    // "." and ".." fail the name test like other unusable names, but are ordinary listing content
    // and so are not reported.
    unread_ = !usable && entry->name != "." && entry->name != "..";
    return usable;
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
    // Comes after the OpenVMS branch, so there a file such as "TOTAL.DAT;1" still reaches its
    // grammar.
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
        // A line the DOS grammar cannot read goes on to the UNIX ones.
        if (!detection_.notDos && !line.empty() &&
            std::isdigit(static_cast<unsigned char>(line[0])) &&
            ParseDOSLine(entry, line, nameIndex, nameToEnd, sizeIndex)) {
            // Tells ParseLine which separators the name must not hold; under Auto only the line
            // itself shows this.
            dosLine = true;
            return true;
        }
        [[fallthrough]];
    case ServerTypeTandemOSS:
    case ServerTypeVShell:
        // The order matters: the alternative grammar sees only lines that the first has refused.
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
