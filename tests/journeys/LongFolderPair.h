// A folder pair whose comparison by content only Stop ends: started compared while its
// one file is small, then that file made far larger (sparse) on both sides than a run
// reads before a click, so the next run reads it for as long as it is let.
#pragma once

#include "journeys/StatusBarStop.h"
#include "support/DesktopProgram.h"
#include "support/FolderTree.h"

#include <gtest/gtest.h>

#include <string>
#include <unistd.h>

inline constexpr off_t kLongRunBytes = off_t{64} << 30;

// Starts the program on the pair (Full comparison) of the folders L and R in the
// desktop's home, name being the file in each.
inline ::testing::AssertionResult StartOnLongFolderPair(DesktopProgram& desktop,
                                                        const std::string& name)
{
    const std::string left = desktop.Home() + "/L";
    const std::string right = desktop.Home() + "/R";
    BuildTree(left, {TreeFile(name, "same")});
    BuildTree(right, {TreeFile(name, "same")});
    std::string status;
    if (!desktop.Start({"-dmf", left, right}) ||
        !WaitForStatusWords(desktop, "Number of lines", status))
        return ::testing::AssertionFailure() << "the first comparison did not end: " << status;
    for (const std::string& side : {left, right})
        if (::truncate((side + "/" + name).c_str(), kLongRunBytes) != 0)
            return ::testing::AssertionFailure() << "cannot grow " << side << "/" << name;
    return ::testing::AssertionSuccess();
}
