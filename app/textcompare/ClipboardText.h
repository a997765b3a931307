// Putting text on the clipboard and reading it back for copying lines, cut, copy and
// paste. Failures are told to the user through the prompt service.
#pragma once

#include <wx/string.h>

#include <string>

class zdxClipboard;

class ClipboardText
{
public:
    explicit ClipboardText(zdxClipboard& clipboard) : m_clipboard(clipboard) {}

    // The wide text of UTF-8 bytes; empty for bytes that are not UTF-8.
    static wxString ConvertCopyBuffer(const std::string& utf8);

    // Puts text on the clipboard: 1 done, 0 not (a clipboard that cannot be opened
    // fails without a message).
    int CopyFunctionS(const wxString& text);
    // The same with a second attempt after a failed one; 1 when either succeeded.
    int CopyFunctionH(const wxString& text);
    // The clipboard's text as UTF-8: false when it cannot be opened or holds no text.
    bool PasteFunction(std::string& utf8);

private:
    // Sets the open clipboard's text; a failure says so and leaves it cleared.
    bool SetClipboardData(const wxString& text);
    void ReportFailure();

    zdxClipboard& m_clipboard;
};
