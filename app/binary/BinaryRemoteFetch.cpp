#include "binary/BinaryRemoteFetch.h"

#include "files/RemotePathForms.h"

bool IsRemoteBinaryPath(const wxString& path)
{
    // Implicit FTPS addresses say "ftps://", which holds no "ftp://".
    return IsFTPFile(path.wc_str()) || path.StartsWith("ftps://") || path.StartsWith("FTP::");
}
