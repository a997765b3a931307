#include "Net/parse/detail/PassedOverLines.h"

#include "Net/parse/detail/LineFields.h"
#include "Net/parse/detail/ListingFamilies.h"

namespace orv::detail {
namespace {

bool StartsWithBlank(std::string_view line)
{
    return !line.empty() && (line[0] == ' ' || line[0] == '\t');
}

// "File  Code  EOF  Last Modification ..."
bool IsTandemHeader(std::string_view line)
{
    return StartsWithNoCase(FieldText(line, kBlanksTabs, 0, 255), "File") &&
           StartsWithNoCase(FieldText(line, kBlanksTabs, 1, 63), "Code");
}

// "ACCOUNT= ...", "PATH= ...", the column titles "FILENAME  CODE ... SIZE ...", and,
// without a filter, every line that does not begin with a blank.
bool IsHp3000Header(std::string_view line, bool listFilterSet)
{
    if (!listFilterSet && !StartsWithBlank(line))
        return true;
    const std::string_view word = FieldText(line, " \t\r\n\f\v", 0, line.size());
    for (const std::string_view title : {"CODE", "PATH", "SIZE", "ACCOUNT=", "FILENAME"})
        if (word.substr(0, title.size()) == title)
            return true;
    return false;
}

// "Volume Unit Referred ..." of data sets, "Name VV.MM Created ..." of members.
bool IsMvsHeader(std::string_view line)
{
    const std::string_view word = FieldText(line, kBlanksTabs, 0, 16);
    return word == "Volume" || word == "Name";
}

// "%:2OSH: PUBSET ..." and "%  SUM ... PAGES IN ... FILES".
bool IsBs2000Summary(std::string_view line)
{
    return line.substr(0, 2) == "%:" || FieldText(line, kBlanks, 1, 16) == "SUM";
}

} // namespace

bool IsPassedOverLine(ServerType serverType, std::string_view line, bool listFilterSet,
                      bool inStratusSection)
{
    if (line.find_first_not_of(" \t") == std::string_view::npos)
        return true;
    switch (serverType) {
    case ServerTypeOpenVMS: // "Directory ...", "Total of ... files"
        return !Contains(line, ";");
    case ServerTypeMLSD:
        return StartsWithNoCase(line, "total") || IsMlsdOwnFolderLine(line);
    case ServerTypeTandemGuardian:
        return StartsWithNoCase(line, "total") || IsTandemHeader(line);
    case ServerTypeHP3000MPE:
        return StartsWithNoCase(line, "total") || IsHp3000Header(line, listFilterSet);
    case ServerTypeStratusVOS: // section headers, and what comes outside a section
        return !inStratusSection;
    case ServerTypeMVS:
        return StartsWithNoCase(line, "total") || IsMvsHeader(line);
    case ServerTypeOS9000: // its titles and rules begin at the margin, entries never
        return StartsWithNoCase(line, "total") || !StartsWithBlank(line);
    case ServerTypeBS2000:
        return StartsWithNoCase(line, "total") || IsBs2000Summary(line);
    default:
        return StartsWithNoCase(line, "total");
    }
}

} // namespace orv::detail
