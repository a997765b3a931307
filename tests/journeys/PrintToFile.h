// A printout as a person makes one of the comparison shown: Ctrl+P, the toolkit's print
// dialog, "Print to File" and Print; the PDF lands in the run's home.
#pragma once

#include "support/DesktopProgram.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <string>

// Prints to pdf (the dialog's own name for the file in the home); false, with a
// failure, when no dialog opened or nothing was printed.
inline bool PrintToFile(DesktopProgram& desktop, const std::string& pdf)
{
    desktop.Keys({"ctrl+p"});
    if (!desktop.WaitForWindowCount(2)) {
        ADD_FAILURE() << "no print dialog";
        return false;
    }
    if (!desktop.WaitSettled())
        return false;
    desktop.Keys({"Down", "alt+p"}); // "Print to File", Print
    const bool printed = DesktopProgram::WaitFor(
        [&] {
            struct stat info
            {
            };
            return ::stat(pdf.c_str(), &info) == 0 && info.st_size > 0;
        },
        std::chrono::seconds(30));
    if (!printed)
        ADD_FAILURE() << "nothing printed";
    return printed && desktop.WaitSettled();
}
