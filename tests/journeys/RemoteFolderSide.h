// A folder session whose right side is a folder on a server, opened as a person opens
// it: the program started on the local folder and a stand-in, the server's address
// typed into the right side's path box, then Go.
#pragma once

#include "journeys/CopiedOutputWindow.h"
#include "journeys/RemoteSite.h"
#include "support/FolderTree.h"

#include <gtest/gtest.h>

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
    if (!desktop.WaitSettled())
        return ::testing::AssertionFailure() << "the program does not settle";
    desktop.Click(kServerPathX, kServerPathY);
    desktop.Keys({"ctrl+a"});
    desktop.Type(url);
    desktop.Keys({"Return"});
    if (!desktop.WaitSettled())
        return ::testing::AssertionFailure() << "the typed side does not settle";
    desktop.Click(kServerGoX, kServerPathY);
    if (!desktop.WaitSettled())
        return ::testing::AssertionFailure() << "the comparison does not settle";
    return ::testing::AssertionSuccess();
}
