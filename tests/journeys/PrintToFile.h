// A printout as a person makes one of the comparison shown: Ctrl+P, the toolkit's print
// dialog, "Print to File" and Print; the PDF lands in the run's home.
#pragma once

#include "journeys/ScreenReading.h"
#include "support/DesktopProgram.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <string>

// The print dialog up with the keys and its printers listed: the toolkit fills the list
// as it finds them, "Print to File" (the only one without a print server) among them.
inline bool WaitForPrintDialog(DesktopProgram& desktop)
{
    return desktop.WaitForDialog("Print") &&
           DesktopProgram::WaitFor(
               [&] {
                   const DesktopProgram::Geometry dialog = desktop.ActiveInside();
                   return ScreenText(ReadScreenWords(desktop, dialog.x, dialog.y, dialog.width,
                                                     dialog.height, true))
                              .find("Print to File") != std::string::npos;
               },
               std::chrono::seconds(30));
}

// Whether the PDF is written whole: its end mark is there.
inline bool PdfWritten(const std::string& pdf)
{
    const std::string bytes = TempDir::ReadFile(pdf);
    return bytes.find("%%EOF", bytes.size() > 64 ? bytes.size() - 64 : 0) != std::string::npos;
}

// Prints to pdf (the dialog's own name for the file in the home); false, with a
// failure, when no dialog opened or nothing was printed.
inline bool PrintToFile(DesktopProgram& desktop, const std::string& pdf)
{
    desktop.Keys({"ctrl+p"});
    if (!desktop.WaitForWindowCount(2)) {
        ADD_FAILURE() << "no print dialog";
        return false;
    }
    if (!WaitForPrintDialog(desktop)) {
        ADD_FAILURE() << "no printer listed";
        return false;
    }
    desktop.Keys({"Down", "alt+p"}); // "Print to File", Print
    const bool printed =
        DesktopProgram::WaitFor([&] { return PdfWritten(pdf); }, std::chrono::seconds(30));
    if (!printed)
        ADD_FAILURE() << "nothing printed";
    return printed && desktop.WaitForFocusedWindows(1);
}
