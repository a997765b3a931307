// The toolkit the text view benchmarks paint with, started once; false without a
// display.
#pragma once

#include <wx/app.h>
#include <wx/init.h>

inline bool ToolkitReady()
{
    static const bool ready = [] {
        static int argc = 1;
        static char name[] = "zd_bench_textview";
        static char* argv[] = {name, nullptr};
        wxApp::SetInstance(new wxApp);
        return wxEntryStart(argc, argv) && wxTheApp->CallOnInit();
    }();
    return ready;
}
