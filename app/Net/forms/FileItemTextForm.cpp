/*
 * Writes a listing entry as one line of text and reads such a line back by position. Both
 * directions walk the same two tables of member pointers, so the order of the tables is the
 * format: moving a row makes lines written earlier read into the wrong members. dateGrain,
 * unreadLines and nameEncoding are not written, so a read leaves them as value had them.
 */
#include "Net/forms/FileItemTextForm.h"

#include "Net/forms/EnumTextForms.h"
#include "Net/forms/ValueTextForms.h"
#include "common/HexString.h"

#include <vector>

namespace orv {

namespace {

// The hexadecimal fields 2 to 10, in order.
wxString FileItem::*const hexFields[] = {
    &FileItem::remotePath,   &FileItem::name,        &FileItem::dateText,
    &FileItem::typeText,     &FileItem::localFolder, &FileItem::localPath,
    &FileItem::remoteFolder, &FileItem::url,         &FileItem::extraText};

// Fields 15 to 21, in order.
bool FileItem::*const flagFields[] = {
    &FileItem::isFolderPath, &FileItem::isNewFolder, &FileItem::isNewFile, &FileItem::processed,
    &FileItem::wholeFolder,  &FileItem::mergeMark,   &FileItem::keep};

constexpr size_t hexCount = sizeof(hexFields) / sizeof(hexFields[0]);
constexpr size_t flagCount = sizeof(flagFields) / sizeof(flagFields[0]);
// The positions follow from the table sizes: nine texts put size at 10, permissions at 11, date at
// 12, type at 13, the flags at 14 to 20 and the checksum at 21. A row added to either table moves
// everything behind it.
constexpr size_t sizeField = 1 + hexCount; // 0-based positions from here on
constexpr size_t permissionsField = sizeField + 1;
constexpr size_t dateField = permissionsField + 1;
constexpr size_t typeField = dateField + 1;
constexpr size_t firstFlagField = typeField + 1;
constexpr size_t checksumField = firstFlagField + flagCount;

wxString DateText(const wxDateTime& date)
{
    // An unknown date has no ISO text; its empty field reads back as "unchanged".
    return date.IsValid() ? date.FormatISOCombined('T') : wxString();
}

void ReadDate(wxDateTime& date, const wxString& hex)
{
    // A parse that fails after the date part may already have changed its target, so it works on a
    // temporary. The written form ends at whole seconds; fractions do not survive.
    wxDateTime parsed;
    if (parsed.ParseISOCombined(FromHexString(hex), 'T'))
        date = parsed;
}

} // namespace

void ToString(const FileItem& value, wxString& text)
{
    // Assigning drops whatever text held before. The id goes in unencoded, so it must hold no "|",
    // which would shift every later field by one.
    text = value.accountId;
    for (wxString FileItem::*field : hexFields)
        text << '|' << ToHexString(value.*field);
    text << '|' << wxString::Format("%lld", static_cast<long long>(value.size));
    text << '|' << wxString::Format("%d", value.permissions);
    text << '|' << ToHexString(DateText(value.date));
    wxString type;
    ToString(value.type, type);
    text << '|' << type;
    for (bool FileItem::*field : flagFields) {
        wxString flag;
        ToString(value.*field, flag);
        text << '|' << flag;
    }
    text << '|' << ToHexString(value.checksum);
}

void FromString(FileItem& value, const wxString& text)
{
    const std::vector<wxString> pieces = SplitAtBars(text);
    // The shorter side ends the loop: a short line leaves the remaining members untouched, and
    // pieces behind position 21 are ignored. Position 14 lands on flagFields[0], isFolderPath, and
    // position 20 on flagFields[6], keep.
    for (size_t i = 0; i < pieces.size() && i <= checksumField; ++i) {
        const wxString& piece = pieces[i];
        if (i == 0)
            value.accountId = piece;
        else if (i <= hexCount)
            value.*hexFields[i - 1] = FromHexString(piece);
        else if (i == sizeField)
            value.size = LeadingNumber(piece);
        else if (i == permissionsField)
            FromString(value.permissions, piece);
        else if (i == dateField)
            ReadDate(value.date, piece);
        else if (i == typeField)
            FromString(value.type, piece);
        else if (i < checksumField)
            FromString(value.*flagFields[i - firstFlagField], piece);
        else
            value.checksum = FromHexString(piece);
    }
}

} // namespace orv
