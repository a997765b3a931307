// A command line parsed with the program's table, as the program parses its own.
#pragma once

#include "mainframe/CmdLineDesc.h"

#include <wx/cmdline.h>

#include <string>
#include <vector>

// Parses args (without the program name) with the table.
struct ParsedLine
{
    explicit ParsedLine(const std::vector<std::string>& args)
    {
        argv.push_back(const_cast<char*>("zandolin"));
        for (const std::string& arg : args)
            argv.push_back(const_cast<char*>(arg.c_str()));
        parser.SetDesc(GetCmdLineDesc());
        parser.SetCmdLine(static_cast<int>(argv.size()), argv.data());
        result = parser.Parse(false);
    }
    std::vector<char*> argv;
    wxCmdLineParser parser;
    int result = 0;
};
