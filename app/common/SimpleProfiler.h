// A scope timer: reports, when it goes out of scope, how many whole seconds it lived.
#pragma once

#include <wx/string.h>

#include <atomic>
#include <ctime>

class SimpleProfiler
{
public:
    explicit SimpleProfiler(const wxString& name);
    ~SimpleProfiler();
    SimpleProfiler(const SimpleProfiler&) = delete;
    SimpleProfiler& operator=(const SimpleProfiler&) = delete;

    // Standard output only (when bit 1 of options_ is set).
    static void Log(const wxString& text);
    // Standard output (bit 1) and/or appended to "debug.log" in the current folder (bit 2).
    static void Log(const char* text);

    static std::atomic<int> options_;  // bit 1: standard output, bit 2: "debug.log"
    static std::atomic<bool> console_; // set once something went to standard output

private:
    time_t start_;
    time_t elapsed_;
    wxString name_;
};
