// The command line is outside input. Input: the arguments, split at zero bytes.
// Whatever the toolkit's parser accepts with the program's grammar must turn into
// options and a compare mode, and every path given must be classified.
#include "driver/FuzzInput.h"
#include "mainframe/CmdLineDesc.h"
#include "mainframe/zdxCmdLineProcessor.h"

#include <wx/cmdline.h>
#include <wx/log.h>

#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    wxLogNull quiet;
    FuzzInput input(data, size);
    std::vector<std::string> args = {"zandolin"};
    while (!input.Empty() && args.size() < 16)
        args.push_back(input.Field('\0'));
    std::vector<char*> argv;
    for (std::string& arg : args)
        argv.push_back(arg.data());

    wxCmdLineParser parser;
    parser.SetDesc(GetCmdLineDesc());
    parser.SetCmdLine(static_cast<int>(argv.size()), argv.data());
    if (parser.Parse(false) != 0)
        return 0;

    zdxCmdLineProcessor processor([](const wxString& path) { return !path.EndsWith(".bin"); });
    processor.SetRunProfileSink([](const wxString&) {});
    processor.ParseToken(parser);
    processor.SwitchlessCompare();
    FUZZ_CHECK(processor.CompareMode() <= 16);
    for (const wxString& path : processor.ModePaths()) {
        const int kind = processor.IDFileFolderArchive(path);
        FUZZ_CHECK(kind >= PARAM_TEXT_FILE && kind <= PARAM_OTHER_FILE);
    }
    processor.ResetCmdLineOptions();
    FUZZ_CHECK(processor.IsEmpty());
    return 0;
}
