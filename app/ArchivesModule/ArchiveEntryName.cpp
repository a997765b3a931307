/*
 * Turns the stored name of an archive entry into a relative, "/"-separated name, or into a refusal
 * with its reason. The overload for bytes sends code page 437 names, once decoded, to the overload
 * for decoded text and checks native names on their bytes. Both drop empty and "." components and
 * stop at the first one they refuse. IsUtf8 stands apart, for callers that have to choose the
 * encoding.
 */
#include "ArchivesModule/ArchiveEntryName.h"

#include "Config/NativePath.h"
#include "encoding/Oem437Table.h"

#include <wx/intl.h>
#include <wx/tokenzr.h>

namespace {

// Bytes below 0x80 stand for themselves; the table holds the upper half only, so byte 0x80 is its
// index 0.
wxString DecodeCp437(const std::string& bytes)
{
    wxString name;
    name.reserve(bytes.size());
    for (const unsigned char byte : bytes)
        name += byte < 0x80 ? wxUniChar(byte) : wxUniChar(kOem437UpperHalf[byte - 0x80]);
    return name;
}

CheckedEntryName Refused(const wxString& name, const wxString& why)
{
    CheckedEntryName refused;
    refused.name = name;
    refused.refusal = why;
    return refused;
}

// A 2- to 4-byte sequence's length from its lead byte, 0 for a byte that cannot lead.
size_t SequenceLength(unsigned char lead)
{
    // C0 and C1 could only start overlong forms, and F5 and above would pass U+10FFFF; like
    // continuation bytes they give 0.
    if (lead >= 0xC2 && lead <= 0xDF)
        return 2;
    if (lead >= 0xE0 && lead <= 0xEF)
        return 3;
    if (lead >= 0xF0 && lead <= 0xF4)
        return 4;
    return 0;
}

} // namespace

bool IsUtf8(const std::string& bytes)
{
    const auto* at = reinterpret_cast<const unsigned char*>(bytes.data());
    const auto* end = at + bytes.size();
    while (at < end) {
        if (*at < 0x80) {
            ++at;
            continue;
        }
        const size_t length = SequenceLength(*at);
        // The remaining length is tested before any following byte is read, so a sequence cut off
        // at the end is refused without reading past it.
        if (length == 0 || static_cast<size_t>(end - at) < length)
            return false;
        for (size_t i = 1; i < length; ++i)
            if ((at[i] & 0xC0) != 0x80)
                return false;
        // No overlong three- and four-byte forms, no surrogates, nothing past U+10FFFF.
        if ((at[0] == 0xE0 && at[1] < 0xA0) || (at[0] == 0xED && at[1] >= 0xA0) ||
            (at[0] == 0xF0 && at[1] < 0x90) || (at[0] == 0xF4 && at[1] >= 0x90))
            return false;
        at += length;
    }
    return true;
}

CheckedEntryName CheckEntryName(const std::string& bytes, EntryNameEncoding encoding)
{
    if (bytes.empty())
        return Refused(wxString(), _("The entry has no name."));
    if (encoding == EntryNameEncoding::Cp437)
        return CheckEntryName(DecodeCp437(bytes));
    // Native names are checked on their bytes, where "/" is always the separator.
    const wxString decoded = FromNative(bytes);
    // Decoding must be reversible: a name that does not give the same bytes back would point to a
    // different file on disk.
    if (decoded.empty() || Native(decoded) != bytes)
        return Refused(wxString::From8BitData(bytes.data(), bytes.size()),
                       _("The name cannot be converted to a file name."));
    CheckedEntryName checked;
    checked.folder = bytes.back() == '/';
    std::string normal;
    normal.reserve(bytes.size());
    // The bound includes bytes.size(), which gives one last empty part after a trailing slash.
    // "/a/./b/" yields the parts "", "a", ".", "b" and "", and normal becomes "a/b".
    for (size_t start = 0; start <= bytes.size();) {
        size_t end = bytes.find('/', start);
        if (end == std::string::npos)
            end = bytes.size();
        const size_t length = end - start;
        if (length == 2 && bytes.compare(start, 2, "..") == 0)
            return Refused(decoded, _("The name leads out of the folder (\"..\")."));
        if (length > kMaxNameComponentBytes)
            return Refused(decoded, _("A part of the name is too long for a file name."));
        if (length > 0 && !(length == 1 && bytes[start] == '.')) {
            if (!normal.empty())
                normal += '/';
            normal.append(bytes, start, length);
        }
        start = end + 1;
    }
    checked.name = normal == bytes ? decoded : FromNative(normal);
    return checked;
}

CheckedEntryName CheckEntryName(const wxString& decoded)
{
    CheckedEntryName checked;
    checked.folder = decoded.EndsWith("/");
    wxStringTokenizer parts(decoded, "/", wxTOKEN_RET_EMPTY_ALL);
    while (parts.HasMoreTokens()) {
        const wxString part = parts.GetNextToken();
        if (part.empty() || part == ".")
            continue;
        if (part == "..")
            return Refused(decoded, _("The name leads out of the folder (\"..\")."));
        // The limit counts bytes on disk, not characters: one code page 437 byte can become
        // several, so a part short enough in the archive may be too long here.
        const std::string bytes = Native(part);
        if (bytes.empty())
            return Refused(decoded, _("The name cannot be converted to a file name."));
        if (bytes.size() > kMaxNameComponentBytes)
            return Refused(decoded, _("A part of the name is too long for a file name."));
        if (!checked.name.empty())
            checked.name += '/';
        checked.name += part;
    }
    return checked;
}
