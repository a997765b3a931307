// The two lists of the File Extensions dialog: the patterns always compared as text
// and those always compared as binary data, each entry "pattern|description" (such
// as "*.txt|Text File"). The dialog edits working copies; additions, edits and type
// changes also reach the application's extension table, whose file is written after
// each change, so the next file opened is typed the new way.
#pragma once

#include <wx/arrstr.h>
#include <wx/string.h>

class FileExtensionTable;
class zdConfig;

// The text before an entry's first "|" (the whole entry without one).
wxString EntryPattern(const wxString& entry);
// The text after an entry's last "|" (the whole entry without one).
wxString EntryDescription(const wxString& entry);
// "*." and the extension of the file at path, when it names an existing file
// ("*." for a name without one); empty otherwise.
wxString ActiveFramePattern(const wxString& path);

class FileExtensionLists
{
public:
    // The working copies start from the store's two lists.
    FileExtensionLists(const zdConfig& settings, FileExtensionTable& table);

    const wxArrayString& List(bool text) const { return text ? m_text : m_binary; }

    // What an addition or an edit came to: the messages to show, untranslated, in order.
    struct Outcome
    {
        bool changed = false;
        wxArrayString messages;
    };
    // Appends "extension|description" to the list of its type, unless the extension is
    // empty or already in either list (letter case ignored).
    Outcome Add(bool text, const wxString& extension, const wxString& description);
    // Replaces the entry at index of the list it was opened from (wasText), moving it to
    // the end of the other list when the type changed (nowText).
    Outcome Edit(bool wasText, size_t index, bool nowText, const wxString& extension,
                 const wxString& description);
    // Removes the entry at index; false when there is none.
    bool Remove(bool text, size_t index);

    // Both working lists into the store.
    void Store(zdConfig& settings) const;
    // One list into the store.
    void Store(zdConfig& settings, bool text) const;
    // False when the extension table's file could not be written after the last change.
    bool TableWritten() const { return m_tableWritten; }
    wxString TablePath() const;

private:
    wxArrayString& Working(bool text) { return text ? m_text : m_binary; }
    void ToTable(bool text, const wxString& extension, const wxString& description);

    wxArrayString m_text;
    wxArrayString m_binary;
    FileExtensionTable& m_table;
    bool m_tableWritten = true;
};
