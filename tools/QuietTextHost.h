// The text model's fake window (tests/textmodel/TextHostFake.h) for running the
// engines outside the program: UTF-8 panes, no session rows and no progress display.
#pragma once

#include "textmodel/TextHostFake.h"

#include <memory>

class QuietTextHost : public FakeTextHost
{
public:
    QuietTextHost()
    {
        hasSession = false;
        for (int& encoding : encodings)
            encoding = 2;
    }
    bool ProgressSilent() const override { return true; }
    std::unique_ptr<zdxProgressReporter> CreateProgress() override { return nullptr; }
};
