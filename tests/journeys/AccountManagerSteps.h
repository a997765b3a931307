// The account manager's steps as a person takes them on fresh settings: File > FTP >
// Account Manager..., an account added by typing its fields, OK.
#pragma once

#include "journeys/RemoteSite.h"
#include "support/DesktopProgram.h"

#include <gtest/gtest.h>

#include <string>

// Places in the dialog as fresh settings show it, from its client area's top left.
constexpr int kAccountManagerAddX = 88, kAccountManagerAddY = 490;
constexpr int kAccountManagerNameX = 430, kAccountManagerNameY = 90;
constexpr int kAccountManagerOkX = 630, kAccountManagerOkY = 588;
// The list box's rows, from the dialog's top left: the first, selected one white on the
// selection colour, and the rows after it.
constexpr int kAccountListX = 14, kAccountListY = -2, kAccountListWidth = 146;
constexpr int kAccountRowHeight = 21;

struct TypedAccount
{
    const char* name;
    RemoteSite::Login login;
    int protocolDowns; // from "FTP" in the protocol choice
    bool savePassword;
};

// From the main window, with windowsShown of the program's windows on the screen.
inline void OpenAccountManager(DesktopProgram& desktop, size_t windowsShown = 1)
{
    ASSERT_TRUE(desktop.OpenMenuBar("alt+f")) << "no File menu";
    ASSERT_TRUE(desktop.OpenSubmenu({"Down", "Down", "Down", "Down", "Right"})) << "no FTP menu";
    ASSERT_TRUE(desktop.ChooseMenuItem({"Up", "Return"}));
    ASSERT_TRUE(desktop.WaitForDialog("Account Manager")) << "no Account Manager";
    ASSERT_EQ(desktop.WindowCount(), windowsShown + 1);
    ASSERT_EQ(desktop.ActiveTitle(), "Account Manager");
}

inline void ClickInAccountManager(DesktopProgram& desktop, int x, int y)
{
    ASSERT_TRUE(desktop.ClickInWindow("Account Manager", x, y));
}

// An account of a server on 127.0.0.1 at port, logging in as user with password.
inline void AddInAccountManager(DesktopProgram& desktop, const TypedAccount& account, int port,
                                const std::string& user, const std::string& password)
{
    ClickInAccountManager(desktop, kAccountManagerAddX, kAccountManagerAddY);
    ClickInAccountManager(desktop, kAccountManagerNameX, kAccountManagerNameY);
    desktop.Keys({"ctrl+a"});
    desktop.Type(account.name);
    desktop.Keys({"Tab"});
    for (int i = 0; i < account.protocolDowns; ++i)
        desktop.Keys({"Down"});
    desktop.Keys({"Tab"});
    desktop.Type("127.0.0.1");
    desktop.Keys({"Tab", "ctrl+a"});
    desktop.Type(std::to_string(port));
    desktop.Keys({"Tab"});
    desktop.Type(user);
    desktop.Keys({"Tab"});
    desktop.Type(password);
    if (!account.savePassword)
        desktop.Keys({"Tab", "space"});
}

// The account of the site's login on its server.
inline void AddInAccountManager(DesktopProgram& desktop, RemoteSite& site,
                                const TypedAccount& account)
{
    AddInAccountManager(desktop, account, site.PortOf(account.login), site.User().Name(),
                        site.User().Password());
}
