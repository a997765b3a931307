// A folder session whose right side is a folder on a server, opened as a person opens
// it: the program started on the local folder and a stand-in, the server's address
// typed into the right side's path box, then Go.
#pragma once

#include "journeys/CopiedOutputWindow.h"
#include "journeys/RemoteSite.h"
#include "journeys/ScreenText.h"
#include "journeys/StatusBarStop.h"
#include "support/FolderTree.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

// The right side's path box and Go as the window opens.
constexpr int kServerPathX = 880, kServerPathY = 237, kServerGoX = 700;
// In the upload dialog's client area: the second side's Upload button and OK.
constexpr int kSecondUploadX = 380, kUploadButtonY = 362, kUploadOkX = 610, kUploadOkY = 445;

// The address of folder on the server of login, the site's login named in it.
inline std::string ServerFolderUrl(RemoteSite& site, RemoteSite::Login login,
                                   const std::string& folder)
{
    const std::string scheme = login == RemoteSite::Login::Sftp ? "sftp" : "ftp";
    return scheme + "://" + site.User().Name() +
           "@127.0.0.1:" + std::to_string(site.PortOf(login)) + folder + "/";
}

// Whether the reading of a line holds word, one letter of it misread at most (the
// reading takes f for t now and then).
inline bool ReadsWord(const std::string& read, const std::string& word)
{
    for (size_t at = 0; at + word.size() <= read.size(); ++at) {
        size_t wrong = 0;
        for (size_t i = 0; i < word.size(); ++i)
            wrong += read[at + i] != word[i] ? 1 : 0;
        if (wrong <= (word.size() > 3 ? 1u : 0u))
            return true;
    }
    return false;
}

// options: the mode options ("-d", "-s") before the two folders.
inline ::testing::AssertionResult OpenWithServerSide(DesktopProgram& desktop, RemoteSite& site,
                                                     std::vector<std::string> options,
                                                     const std::string& left,
                                                     const std::string& url)
{
    const std::string standIn = desktop.Home() + "/stand-in";
    BuildTree(standIn, {});
    options.push_back(left);
    options.push_back(standIn);
    if (!desktop.Start(options, site.Environment()))
        return ::testing::AssertionFailure() << "no window: " << desktop.Output();
    // The local folder beside the stand-in is compared first.
    std::string status;
    if (!WaitForStatusWords(desktop, "Number of lines", status))
        return ::testing::AssertionFailure() << "the first comparison does not end: " << status;
    desktop.Click(kServerPathX, kServerPathY);
    desktop.Keys({"ctrl+a"});
    desktop.Type(url);
    desktop.Keys({"Return"});
    desktop.Click(kServerGoX, kServerPathY);
    // The program is quiet while it waits for the server: the comparison is done once
    // the right pane's top row names the server's folder, unless a box asks first.
    const std::string bare = url.back() == '/' ? url.substr(0, url.size() - 1) : url;
    const std::string shown = "../" + bare.substr(bare.rfind('/') + 1);
    const auto topRow = [&] { return ScreenLine(desktop, 722, 287, 220, 18); };
    if (!DesktopProgram::WaitFor(
            [&] { return desktop.WindowCount() > 1 || ReadsWord(topRow(), shown); },
            std::chrono::seconds(60)))
        return ::testing::AssertionFailure()
               << "the right pane does not show " << shown << ": " << topRow();
    // A box asks first, or the status bar counts the rows once the comparison has ended.
    if (desktop.WindowCount() == 1 &&
        !WaitForStatusWords(desktop, "Number of lines", status, std::chrono::seconds(60)))
        return ::testing::AssertionFailure() << "the comparison does not end: " << status;
    return ::testing::AssertionSuccess();
}
