// The application side of the compare task for controller tests: runs the text
// controller's comparison on the worker and nothing else.
#pragma once

#include "services/zdxTaskHost.h"
#include "textcompare/CTextModes.h"
#include "textmodel/LineTableItem.h"

class TextCompareTaskHostFake : public zdxTaskHost
{
public:
    int compare(void* request) override { return RunTextComparison(request); }
    void compare_thread(void*) override {}
    void ConvertThread(void*) override {}
    void SessionClosingThread(void*) override {}
    void GetURLContentToFile(void*) override {}
    void ZD_SendFilesToMRXThread(void*) override {}
    void ZD_SendFilesToTLXThread(void*) override {}
    void NonTXTOperation(void*) override {}
    zdxCompareWindowLink* RequestWindow(int, void* request) override
    {
        return static_cast<stTextCompareRequest*>(request)->window;
    }
    void FreeLineTableItems(LineTableItem* first, int side) override
    {
        ::FreeLineTableItems(first, side);
    }
    bool IsClosingApplication() const override { return false; }
    bool IsSilentRun() const override { return false; }
};
