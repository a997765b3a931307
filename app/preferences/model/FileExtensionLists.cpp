/*
 * Keeps two working copies of the settings' pattern lists and applies additions, edits and
 * removals to them. Add and Edit first refuse an empty pattern, then change a list and pass the
 * entry through ToTable to the shared extension table, whose file is written at once. The settings
 * themselves change only when Store is called.
 */
#include "preferences/model/FileExtensionLists.h"

#include "Config/zdConfig.h"
#include "files/FileExtensionTable.h"

#include <wx/filename.h>

namespace {

const char kEmpty[] = "Your extension was not added.\n\nEmpty extensions are not allowed.";
const char kInText[] =
    "Your extension was not added.\n\nThis extension is already associated to Text Mode.";
const char kInBinary[] =
    "Your extension was not added.\n\nThis extension is already associated to Binary Mode.";

// "*." counts as empty because the dialog starts a new pattern with it.
bool IsEmptyExtension(const wxString& extension)
{
    return extension.empty() || extension == "*.";
}

bool Holds(const wxArrayString& list, const wxString& extension)
{
    // Patterns are compared as plain text, not as wildcards: "*.TXT" matches "*.txt|Text File",
    // while "*.t*" does not.
    for (const wxString& entry : list)
        if (EntryPattern(entry).IsSameAs(extension, false))
            return true;
    return false;
}

} // namespace

wxString EntryPattern(const wxString& entry)
{
    return entry.BeforeFirst('|');
}

wxString EntryDescription(const wxString& entry)
{
    // For "*.c|A|B" EntryPattern gives "*.c" and this gives "B"; the middle part shows in neither.
    return entry.AfterLast('|');
}

wxString ActiveFramePattern(const wxString& path)
{
    if (path.empty() || !wxFileName::FileExists(path))
        return wxString();
    return "*." + wxFileName(path).GetExt();
}

// The lists are copies but the table is held by reference, so it must outlive this object.
FileExtensionLists::FileExtensionLists(const zdConfig& settings, FileExtensionTable& table)
    : m_text(settings.m_textFileExtensions), m_binary(settings.m_binaryFileExtensions),
      m_table(table)
{
}

FileExtensionLists::Outcome FileExtensionLists::Add(bool text, const wxString& extension,
                                                    const wxString& description)
{
    Outcome outcome;
    if (IsEmptyExtension(extension)) {
        outcome.messages.Add(kEmpty);
        return outcome;
    }
    // Both lists are searched whatever the type asked for, and a pattern found in both yields two
    // messages, text first.
    if (Holds(m_text, extension))
        outcome.messages.Add(kInText);
    if (Holds(m_binary, extension))
        outcome.messages.Add(kInBinary);
    if (!outcome.messages.empty())
        return outcome;
    Working(text).Add(extension + "|" + description);
    ToTable(text, extension, description);
    outcome.changed = true;
    return outcome;
}

FileExtensionLists::Outcome FileExtensionLists::Edit(bool wasText, size_t index, bool nowText,
                                                     const wxString& extension,
                                                     const wxString& description)
{
    Outcome outcome;
    if (IsEmptyExtension(extension)) {
        outcome.messages.Add(kEmpty);
        return outcome;
    }
    wxArrayString& from = Working(wasText);
    // An index past the end changes nothing and gives no message, only changed left false.
    if (index >= from.size())
        return outcome;
    const wxString entry = extension + "|" + description;
    if (wasText == nowText) {
        from[index] = entry;
    } else {
        // Later entries of the old list move down by one, so indexes a caller holds for them are
        // no longer valid.
        from.RemoveAt(index);
        Working(nowText).Add(entry);
    }
    ToTable(nowText, extension, description);
    outcome.changed = true;
    return outcome;
}

bool FileExtensionLists::Remove(bool text, size_t index)
{
    wxArrayString& list = Working(text);
    if (index >= list.size())
        return false;
    list.RemoveAt(index);
    return true;
}

void FileExtensionLists::Store(zdConfig& settings) const
{
    Store(settings, true);
    Store(settings, false);
}

void FileExtensionLists::Store(zdConfig& settings, bool text) const
{
    (text ? settings.m_textFileExtensions : settings.m_binaryFileExtensions) = List(text);
}

wxString FileExtensionLists::TablePath() const
{
    return m_table.FilePath();
}

// An existing table entry of the pattern (letter case ignored) takes the new type.
void FileExtensionLists::ToTable(bool text, const wxString& extension, const wxString& description)
{
    m_table.ReadExtensionsIfEmpty();
    stFilesExtensions record;
    record.type = text ? ZD_EXT_TEXT : ZD_EXT_BINARY;
    record.extension = extension;
    record.description = description;
    m_table.AddExtension(record, 1);
    // A failed write does not undo the change: Add and Edit still report changed, and TableWritten
    // tells the caller.
    m_tableWritten = m_table.WriteExtensions();
}
