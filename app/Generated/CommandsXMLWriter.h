// Writes the user's commands file, "commands.xml" in the per-user data folder,
// from the command table: one CommandItem element per command with its ten
// texts, in table order, in an ASCII document (other characters as decimal
// character references).
#pragma once

#include <wx/string.h>

#include <string>

struct _xmlDoc;

// The path of the commands file: the per-user data folder and "/commands.xml", or its
// stand-in while the file is kept as damaged (files/KeptOwnFiles.h).
wxString GetCommandsXmlPath();

// A commands document as the file holds it: ASCII, indented; empty when the XML
// library gives nothing.
std::string CommandsXmlDocumentText(const _xmlDoc* document);

// The file's text for a program of the given version; empty when the XML
// library cannot build it.
std::string CommandsXmlText(const wxString& version);

// Constructing one writes the file; a failed write is reported to the user.
class zdxCommandsXMLWriter
{
public:
    zdxCommandsXMLWriter();
    virtual ~zdxCommandsXMLWriter() = default;

    bool Succeeded() const { return m_succeeded; }

    // Replaces the file as a whole (a failed write leaves the old file); false
    // when the file could not be written.
    static bool WriteXMLFromStructs();

private:
    void LoadCommands();

    bool m_succeeded = false;
};
