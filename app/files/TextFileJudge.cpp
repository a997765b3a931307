#include "files/TextFileJudge.h"

#include "files/FileTypeDetection.h"

#include <wx/ffile.h>
#include <wx/filename.h>

#include <vector>

bool JudgeTextFile(FileExtensionTable& table, const wxString& path, bool rememberModes)
{
    if (!wxFileName::FileExists(path))
        return true;
    unsigned char type = 0;
    if (DetectFileType(table, path, type, 0, 0, rememberModes))
        return type == 1;
    wxFFile file(path, "rb");
    if (!file.IsOpened())
        return true;
    std::vector<unsigned char> sample(kFileTypeSampleSize);
    const size_t size = file.Read(sample.data(), sample.size());
    return size == 0 || DetectTypeByContent(sample.data(), size) == 1;
}
