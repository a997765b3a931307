#include "Net/forms/TandemGuardianPath.h"

#include <wx/tokenzr.h>

namespace orv {

void ParseTandemGuardianPath(const wxString& path, wxString& system, wxString& volume,
                             wxString& subvolume, wxString& file)
{
    wxStringTokenizer pieces(path, ".", wxTOKEN_DEFAULT);
    while (pieces.HasMoreTokens()) {
        const wxString piece = pieces.GetNextToken();
        if (piece.StartsWith("\\"))
            system = piece;
        else if (piece.StartsWith("$"))
            volume = piece;
        else if (volume.empty() || !subvolume.empty())
            file = piece;
        else
            subvolume = piece;
    }
}

} // namespace orv
