// Opens a file in pane 1, 2 or 3 of a text-mode controller under test: the window's
// session records it and the controller owns the file object; decoding is left to
// the test.
#pragma once

#include "textcompare/CTextModes.h"
#include "textcompare/TextModesHostFake.h"
#include "textmodel/CTextFile.h"

#include <string>

inline CTextFile* OpenPaneFile(TextModesHostFake& host, CTextModes& modes, int pane,
                               const std::string& path)
{
    host.panes[pane - 1].hasFile = true;
    host.panes[pane - 1].path = wxString(path);
    const wxString wide(path);
    auto* file = new CTextFile(&host, static_cast<unsigned char>(pane), wide.wc_str(), 1);
    CTextFile** files[3] = {&modes.m_pFile1, &modes.m_pFile2, &modes.m_pFile3};
    *files[pane - 1] = file;
    return file;
}
