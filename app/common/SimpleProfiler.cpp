/*
 * Times a scope between construction and destruction and prints the result, with options_ choosing
 * the outputs at the moment of each write.
 */
#include "common/SimpleProfiler.h"

#include <cstdio>

std::atomic<int> SimpleProfiler::options_{1};
std::atomic<bool> SimpleProfiler::console_{false};

namespace {

const int kToConsole = 1;
const int kToFile = 2;

void WriteToConsole(const char* text)
{
    std::printf("%s\n", text);
    std::fflush(stdout);
}

} // namespace

SimpleProfiler::SimpleProfiler(const wxString& name)
    : start_(std::time(nullptr)), elapsed_(0), name_(name)
{
}

SimpleProfiler::~SimpleProfiler()
{
    // Both readings are whole seconds, so 0.2 s spanning a tick reports 1.
    elapsed_ = std::time(nullptr) - start_;
    // Passing a wxString picks the overload that ignores bit 2, so this report never reaches the
    // file.
    Log(wxString::Format("Time in %s: %d", name_, static_cast<int>(elapsed_)));
}

void SimpleProfiler::Log(const wxString& text)
{
    if (!(options_ & kToConsole))
        return;
    console_ = true;
    WriteToConsole(text.utf8_str().data());
}

void SimpleProfiler::Log(const char* text)
{
    if (options_ & kToConsole)
        WriteToConsole(text);
    if (options_ & kToFile) {
        if (FILE* file = std::fopen("debug.log", "a")) {
            std::fprintf(file, "%s\n", text);
            std::fclose(file);
        }
    }
}
