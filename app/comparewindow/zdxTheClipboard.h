// The system clipboard of the text panes: the toolkit's clipboard holding one text.
#pragma once

#include "textcompare/zdxClipboard.h"

class zdxTheClipboard : public zdxClipboard
{
public:
    bool Open() override;
    void Close() override;
    bool Clear() override;
    bool SetText(const wxString& text) override;
    bool GetText(wxString& text) override;
};
