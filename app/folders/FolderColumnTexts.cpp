/*
 * Builds the strings that the columns of a folder row show. Size and time texts are heap arrays
 * that each call frees and allocates again through ReplaceText, so the row's pointer must be null
 * or come from there. Status and type texts are pointers into list entries, found by a linear
 * search under a mutex and appended on a miss. Type detection comes before the label look-up,
 * because it can change the kind that the look-up uses.
 */
#include "folders/FolderColumnTexts.h"

#include "services/DateTimeFormat.h"
#include "services/IntegerText.h"

#include <algorithm>
#include <clocale>
#include <cstring>
#include <iterator>
#include <wx/intl.h>
#include <wx/numformatter.h>

namespace {

// An owned row text: the characters and four zero characters.
void ReplaceText(wchar_t*& text, const wchar_t* chars, size_t length)
{
    // The new array is filled before the old one is freed, so chars may point into the old text,
    // and a failed allocation leaves the row's text intact. The parentheses zero the array, which
    // terminates the copied characters.
    wchar_t* fresh = new wchar_t[length + 4]();
    std::copy_n(chars, length, fresh);
    delete[] text;
    text = fresh;
}

void ReplaceText(wchar_t*& text, const wxString& value)
{
    ReplaceText(text, value.wc_str(), value.length());
}

wxString Word(uint8_t code)
{
    wxString word;
    GetOutPutDataString(static_cast<int8_t>(code), word);
    return word;
}

const wchar_t* DetectionFolder(const directory_result_file_data* row, uint8_t sides)
{
    if (!row || (row->row_flags & ZD_ROW_BUSY))
        return nullptr;
    // Bit s of sides selects side s: with sides 6, side 0 is skipped and path[1] is taken, or
    // path[2] when path[1] is null.
    for (int s = 0; s < 3; ++s) {
        if ((sides >> s & 1) && row->path[s])
            return row->path[s];
    }
    return nullptr;
}

// The formatter's thousands separator. The formatter looks it up anew on every call,
// which costs more than the rest of a size; it changes only with the numeric locale.
bool ThousandsSeparator(wxChar& separator)
{
    // Kept per thread, so threads formatting sizes at the same time need no lock here.
    thread_local std::string locale;
    thread_local bool used = false;
    thread_local wxChar cached = 0;
    const char* now = std::setlocale(LC_NUMERIC, nullptr);
    if (!now || locale != now) {
        used = wxNumberFormatter::GetThousandsSeparatorIfUsed(&cached);
        locale = now ? now : "";
    }
    separator = cached;
    return used;
}

// Writes size in decimal into chars (room for 40), grouped as the number formatter
// groups, without its printf and string edits; the length.
size_t SizeChars(uint64_t size, int grouped, wchar_t* chars)
{
    wxChar separator = 0;
    const bool withSeparator = grouped && ThousandsSeparator(separator);
    // The largest 64-bit value has 20 digits; with its 6 separators it takes 26 of the 40
    // characters.
    wchar_t digits[20];
    const wchar_t* first = DecimalDigitsBefore(std::end(digits), size);
    size_t length = 0;
    for (const wchar_t* digit = first; digit != std::end(digits); ++digit) {
        // Counts the digits still to be written: 1234567 gets a separator where 6 and 3 remain.
        // The test against first keeps 123456 from starting with one.
        if (withSeparator && digit != first && (std::end(digits) - digit) % 3 == 0)
            chars[length++] = separator;
        chars[length++] = *digit;
    }
    return length;
}

} // namespace

void FolderColumnTexts::GetStatusOutPutData(directory_result_file_data* row, int threeWay)
{
    if (!row)
        return;
    const bool way3 = threeWay != 0;
    const uint8_t* codes = row->disp_status;
    std::lock_guard<std::mutex> hold(m_statusLock);
    const StatusEntry* found = nullptr;
    if (!(row->row_flags & ZD_ROW_BUSY)) {
        for (const StatusEntry& entry : m_statusEntries) {
            if (entry.threeWay == way3 && std::memcmp(entry.codes, codes, 3) == 0) {
                found = &entry;
                break;
            }
        }
    }
    if (!found) {
        StatusEntry entry{{codes[0], codes[1], codes[2]}, way3, {}};
        entry.texts[0] =
            (_("First -") + Word(codes[0]) + ", " + _("Second -") + Word(codes[1])).ToStdWstring();
        if (way3)
            entry.texts[1] =
                (_("Second -") + Word(codes[1]) + ", " + _("Third - ") + Word(codes[2]))
                    .ToStdWstring();
        // A list never moves its elements on an append, so pointers already given to rows stay
        // good. The local entry has been moved from, hence the pointer is taken from back().
        m_statusEntries.push_back(std::move(entry));
        found = &m_statusEntries.back();
    }
    // For a 2-way row the second text points at an empty string, not null.
    for (int i = 0; i < 2; ++i)
        row->status_text[i] = found->texts[i].c_str();
}

void FolderColumnTexts::GetTypeOutPutData(const wchar_t*& text, uint8_t& kind, uint64_t& status,
                                          const wchar_t* name,
                                          const directory_result_file_data* row, uint8_t sides,
                                          uint8_t detectOption, FileKindDetector& detector)
{
    if (name && (kind == 0 || kind == 4)) {
        const wchar_t* folder = DetectionFolder(row, sides);
        wxString path = folder ? wxString(folder) : wxString();
        if (kind != 4)
            path += name;
        // Detection runs before the lock is taken, so other threads can fetch labels meanwhile.
        detector.Detect(path, kind, detectOption);
        if (kind == 4 || kind == 5)
            status |= ZdStatusBit(ZD_ST_FOLDER);
    }
    std::lock_guard<std::mutex> hold(m_typeLock);
    for (const TypeEntry& entry : m_typeEntries) {
        if (entry.kind == kind) {
            text = entry.text.c_str();
            return;
        }
    }
    // The label is translated once, when its kind first appears, and keeps that wording
    // afterwards.
    m_typeEntries.push_back(TypeEntry{kind, FolderTypeLabel(kind).ToStdWstring()});
    text = m_typeEntries.back().text.c_str();
}

wxString FolderTypeLabel(uint8_t kind)
{
    switch (kind) {
    case 1:
        return _("Text");
    case 2:
        return _("Binary");
    case 4:
        return _("Directory");
    default:
        return wxString();
    }
}

void GetOutPutDataString(int code, wxString& word)
{
    static const char* const kWords[] = {
        nullptr,       "File-Identical", "Dir-Identical", "File-Absent", "Dir-Absent",
        "File-Newer",  "File-Older",     "Dir-Newer",     "Dir-Older",   nullptr,
        nullptr,       "File-Different", "Dir-Different", nullptr,       nullptr,
        "Dir-Present", "File-Present"};
    // Codes 9 and 10 are null in the table and get their words here. Codes such as 13 match no
    // branch, and negative ones fail the range test before indexing.
    if (code == 9 || code == 20)
        word = _("Same Time, Content Diff");
    else if (code == 10 || code == 21)
        word = _("Dir - Same Time, Content Diff");
    else if (code == 17)
        word = _("File-Error");
    else if (code == 18)
        word = _("Dir-Error");
    else if (code >= 0 && code <= 16 && kWords[code])
        word = kWords[code];
}

void GetSizeOutPutData(wchar_t*& text, uint64_t size, int grouped)
{
    wchar_t chars[40];
    // SizeChars writes no terminator, so the length must be passed along.
    ReplaceText(text, chars, SizeChars(size, grouped, chars));
}

wxString SizeOutPutText(uint64_t size, int grouped)
{
    wchar_t chars[40];
    return wxString(chars, SizeChars(size, grouped, chars));
}

void GetTimeOutPutData(wchar_t*& text, const wxDateTime& time, int skipInvalid,
                       const wxString& format)
{
    if (!time.IsValid() && skipInvalid)
        return;
    ReplaceText(text, TimeOutPutText(time, format));
}

wxString GetCurrentTimeString(const wxString& format)
{
    // Must start as null, since ReplaceText deletes the old value. The text is copied into result
    // before it is freed.
    wchar_t* text = nullptr;
    GetTimeOutPutData(text, wxDateTime::Now(), 1, format);
    const wxString result = text ? wxString(text) : wxString();
    delete[] text;
    return result;
}
