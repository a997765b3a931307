// The encoding detector on a real file holding bytes, read whole (whole = 1) or
// through the window reader.
#pragma once

#include "support/TempDir.h"
#include "textmodel/CTextFile.h"
#include "textmodel/CTextFormatDetector.h"
#include "textmodel/TextHostFake.h"

#include <string>

inline int DetectFileBytes(const std::string& bytes, int whole = 1)
{
    TempDir dir;
    const std::string path = dir.File("f.txt");
    TempDir::WriteFile(path, bytes);
    FakeTextHost host;
    CTextFile file(&host, 1, wxString::FromUTF8(path).wc_str(), whole);
    file.Open(nullptr);
    CTextFormatDetector detector;
    const int answer = detector.Detect(&file);
    file.Close(0);
    return answer;
}
