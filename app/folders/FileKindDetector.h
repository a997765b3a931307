// How the folder services learn the kind of a file or folder (1 text, 2 binary,
// 4 folder, 5 archive) without knowing where detection gets its answer. The
// program uses ExtensionTableKindDetector; tests give their own answers.
#pragma once

#include <wx/string.h>

class FileExtensionTable;

class FileKindDetector
{
public:
    virtual ~FileKindDetector() = default;
    // Updates kind when a kind was found; hint as for DetectFileType.
    virtual void Detect(const wxString& path, unsigned char& kind, unsigned char hint) = 0;
};

// Detection through the file-extension table and the file's content.
class ExtensionTableKindDetector : public FileKindDetector
{
public:
    // rememberModes: FolderComparison/"RememberCompareModeForFileExtensions".
    ExtensionTableKindDetector(FileExtensionTable& table, bool rememberModes)
        : m_table(table), m_rememberModes(rememberModes)
    {
    }
    void Detect(const wxString& path, unsigned char& kind, unsigned char hint) override;

private:
    FileExtensionTable& m_table;
    bool m_rememberModes;
};
