// A compare window as the dialogs see it: a compare mode and an event handler.
#pragma once

#include "services/zdxCompareWindowLink.h"

class FakeCompareWindow : public zdxCompareWindowLink
{
public:
    explicit FakeCompareWindow(int mode) : mode(mode) {}
    int GetCompareMode() const override { return mode; }
    wxEvtHandler* GetWindowEventHandler() override { return &handler; }

    int mode;
    wxEvtHandler handler;
};
