// The file-extension table: for an extension, whether its files are compared as
// text, binary data, folders or archives. It starts from a built-in set, lives in
// memory and in the file "ZDExts32.exf" in the user data folder, and learns the
// extensions that detection types by content. Application-wide object.
//
// The file: the bytes FF FE (when there is an entry), then per entry the type name
// ("TXT", "BIN", "DIR", "ARC"), BEL, the extension, BEL, the description and LF,
// every character as one 32-bit little-endian code unit.
//
// Thread safety: detection runs on worker threads, so every operation takes the
// table's lock, and a file write happens under it, so the file always matches one
// state of the table.
#pragma once

#include "files/stFilesExtensions.h"
#include "services/zdxList.h"

#include <wx/string.h>

#include <mutex>
#include <string>
#include <vector>

// AddExtension results.
enum : unsigned char
{
    ZD_EXT_ADDED = 0,
    ZD_EXT_RETYPED_TEXT = 1,  // an entry that was text was re-typed
    ZD_EXT_RETYPED_OTHER = 2, // an entry of another type was re-typed
    ZD_EXT_REFUSED = 3        // an extension shorter than 3 characters
};

class FileExtensionTable
{
public:
    // filePath: where the table file lives (DefaultFilePath() in the program).
    explicit FileExtensionTable(const wxString& filePath);
    FileExtensionTable(const FileExtensionTable&) = delete;
    FileExtensionTable& operator=(const FileExtensionTable&) = delete;

    // "ZDExts32.exf" in the user data folder.
    static wxString DefaultFilePath();
    const wxString& FilePath() const { return m_path; }

    // With check, the first entry of the same extension (letter case ignored) takes
    // the record's type and description and the result says what it was before;
    // otherwise, or when none matched, the record is appended unless its extension
    // is shorter than 3 characters.
    unsigned char AddExtension(const stFilesExtensions& record, int check);
    // The built-in list's form: a record from the arguments, added with check 1;
    // null texts add nothing.
    void AddExtension(const wchar_t* extension, const wchar_t* description, unsigned short type,
                      int value, bool flag);
    void ClearExtensionsList();
    // Adds the 22 built-in entries and, with write, writes the table file.
    void LoadInitialExtensions(int write);
    // Replaces the table by the file's entries when the file could be read whole;
    // an empty table then gets the built-in entries, and the file is written anew.
    void ReadExtensions();
    // ReadExtensions when the table is still empty: before the first look-up or
    // addition.
    void ReadExtensionsIfEmpty();
    // Replaces the file atomically; true when it was written with at least one entry.
    bool WriteExtensions();

    // Reads the table when empty, then finds the first entry for pattern ("*." and
    // the extension; letter case ignored) or, with folderEntry, the first folder
    // entry. False when there is none.
    bool LookUp(const wxString& pattern, bool folderEntry, unsigned short& type);

    int Count() const;
    std::vector<stFilesExtensions> Entries() const;

    // The table file's bytes for the present table.
    std::string ExtensionFileBytes() const;
    // Empties the table and adds the entries of a table file's bytes (no duplicate
    // check, short extensions refused), up to the first unknown type name.
    void ReadExtensionBytes(const std::string& bytes);

private:
    unsigned char AddLocked(const stFilesExtensions& record, int check);
    void LoadInitialLocked(int write);
    void ReadLocked();
    bool WriteLocked();
    void ParseLocked(const std::string& bytes);
    std::string BytesLocked() const;

    mutable std::mutex m_lock;
    zdxList<stFilesExtensions> m_list{10};
    const wxString m_path;
};
