// A clipboard for tests: holds one text, and fails opening or setting on request.
#pragma once

#include "textcompare/zdxClipboard.h"

class ClipboardFake : public zdxClipboard
{
public:
    bool Open() override
    {
        if (!canOpen || open)
            return false;
        open = true;
        return true;
    }
    void Close() override { open = false; }
    bool Clear() override
    {
        hasText = false;
        text.clear();
        return open;
    }
    bool SetText(const wxString& value) override
    {
        ++sets;
        if (!open || failingSets > 0) {
            failingSets -= failingSets > 0;
            return false;
        }
        text = value;
        hasText = true;
        return true;
    }
    bool GetText(wxString& value) override
    {
        if (!open || !hasText)
            return false;
        value = text;
        return true;
    }

    bool canOpen = true;
    bool open = false;
    bool hasText = false;
    int failingSets = 0; // the next sets that fail
    int sets = 0;
    wxString text;
};
