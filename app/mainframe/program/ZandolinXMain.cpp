// The program's entry: the command line first (help, version, the quick check and
// unattended runs need no display), then the settings, then the windows.
#include "Config/NativeFileNames.h"
#include "Config/NativePath.h"
#include "Config/zdConfig.h"
#include "files/FileExtensionTable.h"
#include "mainframe/GlVisualProbe.h"
#include "mainframe/StaleTempFolders.h"
#include "files/TextFileJudge.h"
#include "mainframe/ZandolinXApp.h"
#include "mainframe/zdxStartupCommandLine.h"
#include "textcompare/EncodingPrecheck.h"

#include <wx/log.h>

#include <clocale>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

zdConfig* InitConfigFileAndRegistry()
{
    zdConfig::SetupPaths(wxString(), wxString());
    zdConfig* settings = zdConfig::Instance();
    settings->m_shareFTPAccounts = false;
    if (settings->m_configFileCreated) {
        settings->m_differentBlockSize = 20;
        settings->m_differentBlockSizeInLine = 512;
        settings->m_offsetValueForLCS = 2;
    }
    return settings;
}

// The text files of the command line are judged while the toolkit starts and the
// windows are built.
void StartEncodingPrecheck(zdxCmdLineProcessor& processor)
{
    processor.SwitchlessCompare();
    const int mode = static_cast<int>(processor.CompareMode());
    if (mode == 3 || mode == 4)
        EncodingPrecheck::Shared().Start(processor.ModePaths(), mode);
}

// The arguments as texts that give their bytes back: a file name need not be UTF-8.
std::vector<std::wstring> ArgumentTexts(int argc, char** argv)
{
    std::vector<std::wstring> texts;
    for (int i = 0; i < argc; ++i)
        texts.push_back(FromNativeBytes(argv[i], std::strlen(argv[i])));
    return texts;
}

} // namespace

int main(int argc, char** argv)
{
    std::setlocale(LC_ALL, "");
    NativeFileNames::Install();
    std::vector<std::wstring> arguments = ArgumentTexts(argc, argv);
    std::vector<wchar_t*> wideArgv;
    for (std::wstring& argument : arguments)
        wideArgv.push_back(argument.data());
    wideArgv.push_back(nullptr);
    zdxStartupCommandLine commandLine(argc, wideArgv.data());
    if (const auto status = commandLine.ParseSyntax(stdout, stderr))
        return *status;

    zdConfig* settings = InitConfigFileAndRegistry();
    FileExtensionTable extensions(FileExtensionTable::DefaultFilePath());
    zdxCmdLineProcessor processor([&](const wxString& path) {
        return JudgeTextFile(extensions, path, settings->m_rememberCompareModeForFileExtensions);
    });
    // The run's temporary folder goes on every way out from here on.
    const std::string runFolder(zdConfig::TempPath(false).fn_str());
    if (const auto status = commandLine.Settle(processor, stdout, stderr)) {
        zdConfig::Cleanup();
        RemoveRunFolder(runFolder);
        return *status;
    }
    StartEncodingPrecheck(processor);
    const int runLock = HoldRunLock(runFolder);
    SkipGlVisualProbe();
    // Until the display is open the toolkit's errors go to standard error: a box
    // cannot be shown without a display (the application takes its boxes back then).
    delete wxLog::SetActiveTarget(new wxLogStderr);
    wxApp::SetInstance(new ZandolinXApp(std::move(processor), runLock));
    const int status = wxEntry(argc, argv);
    RemoveRunFolder(runFolder);
    return status;
}
