/*
 * Splits log text into lines and picks the text to show for an answer.
 */
#include "Net/wx/model/RemoteOutputLines.h"

#include <wx/tokenzr.h>

namespace orv {

wxArrayString RemoteLogLines(const wxString& text)
{
    wxArrayString lines;
    // wxTOKEN_STRTOK takes a run of delimiters as one, so "a\r\n\r\nb" gives just a and b.
    wxStringTokenizer pieces(text, "\r\n", wxTOKEN_STRTOK);
    while (pieces.HasMoreTokens())
        lines.Add(pieces.GetNextToken());
    return lines;
}

wxString AnswerOutputText(const NetEventData& answer)
{
    // A success's message only says it succeeded.
    if (!answer.success && !answer.message.empty())
        return answer.message;
    return answer.errorText;
}

} // namespace orv
