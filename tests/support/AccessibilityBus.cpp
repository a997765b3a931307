/*
 * Starts an accessibility bus beside a given session bus and reads a program's windows through it
 * as text. The constructor returns only after the bus has answered and throws otherwise, so the
 * other methods need no check of their own. Environment gives the variables a program needs to
 * join the bus. All reading goes through WindowTexts, which runs a Python script by way of the
 * desktop, and WaitForText repeats such a reading until the wanted text appears.
 */
#include "support/AccessibilityBus.h"

#include "support/ProgramRun.h"

#include <stdexcept>

AccessibilityBus::AccessibilityBus(const std::string& sessionBus) : sessionBus_(sessionBus)
{
    launcher_ = std::make_unique<ServerProcess>(
        ServerProcess::Launch{{"/usr/libexec/at-spi-bus-launcher", "--launch-immediately"},
                              // Its bus's socket goes to the runtime folder, here the test's own.
                              {"DBUS_SESSION_BUS_ADDRESS=" + sessionBus_,
                               "XDG_RUNTIME_DIR=" + dir_.Path(), "HOME=" + dir_.Path()},
                              {},
                              dir_.File("launcher.log")});
    // A started launcher does not yet mean a usable bus, so its address is asked for over the
    // session bus until dbus-send ends with status 0.
    const bool up = launcher_->WaitUntil([&] {
        return RunProgram({"dbus-send", "--bus=" + sessionBus_, "--print-reply",
                           "--dest=org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus.GetAddress"})
                   .status == 0;
    });
    if (!up)
        throw std::runtime_error("the accessibility bus did not start:\n" + launcher_->Log());
}

std::vector<std::string> AccessibilityBus::Environment() const
{
    // A value of 1 in NO_AT_BRIDGE keeps GTK programs off the accessibility bus, so it is set to 0
    // here.
    return {"DBUS_SESSION_BUS_ADDRESS=" + sessionBus_, "NO_AT_BRIDGE=0"};
}

std::string AccessibilityBus::ActiveWindowText(DesktopProgram& desktop) const
{
    return WindowTexts(desktop, {});
}

std::string AccessibilityBus::MenuItems(DesktopProgram& desktop) const
{
    return WindowTexts(desktop, {"--menus"});
}

std::string AccessibilityBus::WindowTexts(DesktopProgram& desktop,
                                          const std::vector<std::string>& options) const
{
    // The script is a client of the bus as well, so env hands it the same session bus address. The
    // timeout ends it after 20 seconds, so a program that does not answer cannot hold up the test
    // for good.
    std::vector<std::string> command = {"env",
                                        "DBUS_SESSION_BUS_ADDRESS=" + sessionBus_,
                                        "timeout",
                                        "20",
                                        "/usr/bin/python3",
                                        std::string(ZD_SOURCE_DIR) +
                                            "/tests/support/window_texts.py",
                                        "zandolin"};
    // Options such as --menus come last, after the program's name, and so reach the script and not
    // env or timeout.
    command.insert(command.end(), options.begin(), options.end());
    return desktop.Tool(command);
}

bool AccessibilityBus::WaitForText(DesktopProgram& desktop, const std::string& text,
                                   DesktopProgram::Limit limit) const
{
    // Each try runs the script afresh on the window active at that moment, so text in a window
    // that opens during the wait is found too.
    return DesktopProgram::WaitFor(
        [&] { return ActiveWindowText(desktop).find(text) != std::string::npos; }, limit);
}
