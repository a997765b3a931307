/*
 * Wraps each clipboard access in an Open and Close pair, with the text set or read between them.
 * Both copy calls clear the old content and go through SetClipboardData, which expects the
 * clipboard to be open already.
 */
#include "textcompare/ClipboardText.h"

#include "encoding/CConvertor95.h"
#include "services/PromptService.h"
#include "textcompare/zdxClipboard.h"

#include <wx/intl.h>

#include <vector>

wxString ClipboardText::ConvertCopyBuffer(const std::string& utf8)
{
    if (utf8.empty())
        return wxString();
    // A UTF-8 character never gives more wide characters than it has bytes, so the byte count is
    // room enough.
    std::vector<wchar_t> wide(utf8.size() + 2, L'\0');
    const int count = CConvertor95::UTF8ToWideChar(utf8.data(), static_cast<int>(utf8.size()),
                                                   wide.data(), static_cast<int>(wide.size()));
    return count > 0 ? wxString(wide.data(), static_cast<std::size_t>(count)) : wxString();
}

bool ClipboardText::SetClipboardData(const wxString& text)
{
    if (m_clipboard.SetText(text))
        return true;
    ZDxMessageBox(_("Unable to allocate memory!").wc_str(), zdxBoxStyle::kOkError);
    m_clipboard.Clear();
    return false;
}

void ClipboardText::ReportFailure()
{
    ZDxMessageBox(_("Unable to set Clipboard data.").wc_str(), zdxBoxStyle::kOkCentre,
                  kToolkitCaption);
}

int ClipboardText::CopyFunctionS(const wxString& text)
{
    if (!m_clipboard.Open())
        return 0;
    m_clipboard.Clear();
    const bool done = SetClipboardData(text);
    if (!done)
        ReportFailure();
    m_clipboard.Close();
    return done ? 1 : 0;
}

int ClipboardText::CopyFunctionH(const wxString& text)
{
    if (!m_clipboard.Open())
        return 0;
    m_clipboard.Clear();
    bool done = SetClipboardData(text);
    if (!done) {
        // SetClipboardData shows its own message on each failure, so two failed attempts give two
        // of them before ReportFailure adds the last.
        m_clipboard.Clear();
        done = SetClipboardData(text);
        if (!done)
            ReportFailure();
    }
    m_clipboard.Close();
    return done ? 1 : 0;
}

bool ClipboardText::PasteFunction(std::string& utf8)
{
    // Cleared first, so the caller gets an empty string whenever the result is false.
    utf8.clear();
    if (!m_clipboard.Open())
        return false;
    wxString text;
    const bool got = m_clipboard.GetText(text);
    // Closed before the result is tested, so the early return leaves nothing open.
    m_clipboard.Close();
    if (!got || text.empty())
        return false;
    const wxScopedCharBuffer bytes = text.utf8_str();
    utf8.assign(bytes.data(), bytes.length());
    return true;
}
