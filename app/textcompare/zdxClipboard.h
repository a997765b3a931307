// The system clipboard as the text panes use it: one text, replacing what it held. The
// compare window implements it with the toolkit's clipboard; tests use a fake.
#pragma once

#include <wx/string.h>

class zdxClipboard
{
public:
    virtual ~zdxClipboard() = default;
    virtual bool Open() = 0;
    virtual void Close() = 0;
    virtual bool Clear() = 0;
    // The clipboard must be open.
    virtual bool SetText(const wxString& text) = 0;
    // False when it holds no text; text is then left alone.
    virtual bool GetText(wxString& text) = 0;
};
