// The file a click on a folder row shows in the file preview: the row's text file on
// the clicked side, or with side -1 on the first side that has it. On an archive side
// the member is unpacked first and its unpacked copy is shown. Folders, files of any
// other kind, a side that lacks the row and a member that cannot be unpacked give the
// empty path, which clears the preview.
#pragma once

#include <functional>
#include <wx/string.h>

class FileKindDetector;
struct directory_result_file_data;

// The unpacked copy of the member name in folder (as the row names it) of the archive
// side (1-3); empty when it cannot be had.
using ArchiveMemberCopy =
    std::function<wxString(int side, const wxString& name, const wxString& folder)>;

// A kind not known yet is detected from the first side that has the file (an archive
// member from its unpacked copy) and kept in the row. archive: per side, the side is an
// archive.
wxString FolderPreviewPath(directory_result_file_data& row, int side, int compareMode,
                           const bool (&archive)[3], FileKindDetector& detector,
                           const ArchiveMemberCopy& unpack);
