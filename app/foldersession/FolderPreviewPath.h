// The file a click on a folder row shows in the file preview: the row's text file on
// the clicked side, or with side -1 on the first side that has it. Folders, files of
// any other kind, a side that lacks the row and archive sides (their members are not
// unpacked for a preview) give the empty path, which clears the preview.
#pragma once

#include <wx/string.h>

class FileKindDetector;
struct directory_result_file_data;

// A kind not known yet is detected from the first side that has the file and kept in
// the row. archive: per side, the side is an archive.
wxString FolderPreviewPath(directory_result_file_data& row, int side, int compareMode,
                           const bool (&archive)[3], FileKindDetector& detector);
