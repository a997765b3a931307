// Makes a fresh temporary folder the current folder for one test and goes back
// afterwards, for code that writes files into the current folder.
#pragma once

#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <climits>
#include <unistd.h>

class InFolder
{
public:
    InFolder()
    {
        EXPECT_NE(nullptr, ::getcwd(previous_, sizeof previous_));
        EXPECT_EQ(0, ::chdir(dir_.Path().c_str()));
    }
    ~InFolder() { EXPECT_EQ(0, ::chdir(previous_)); }
    InFolder(const InFolder&) = delete;
    InFolder& operator=(const InFolder&) = delete;

    std::string File(const std::string& name) const { return dir_.File(name); }

private:
    TempDir dir_;
    char previous_[PATH_MAX] = {};
};
