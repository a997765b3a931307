// The toolkit started once for a window benchmark program, then what its windows need
// set up (themes, settings paths); false without a display.
#pragma once

#include <functional>
#include <string>
#include <wx/app.h>
#include <wx/init.h>

inline bool ToolkitReady(const char* program = "zd_bench",
                         const std::function<void()>& setUp = nullptr)
{
    static const bool ready = [&] {
        static std::string name = program;
        static int argc = 1;
        static char* argv[] = {name.data(), nullptr};
        wxApp::SetInstance(new wxApp);
        if (!wxEntryStart(argc, argv) || !wxTheApp->CallOnInit())
            return false;
        if (setUp)
            setUp();
        return true;
    }();
    return ready;
}
