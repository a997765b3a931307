// Keeps a test program off the desktop of the user who runs it. HOME and the XDG folders
// name a folder of the process's own (removed at its end), so nothing is read from or
// written to the user's home; there is no session bus, so no test reaches the user's
// bus or keyring and none starts a bus on a display (a test that needs one makes a
// private bus, see PrivateKeyring.h); no Wayland display is used, and a program without
// a display of its own has none at all. Called first thing in the test mains, so every
// child a test starts inherits it.
#pragma once

enum class TestDisplay
{
    None, // tests that start any display they need themselves
    Given // window tests, on the virtual display they were started on
};

void LeaveTheUsersDesktop(TestDisplay display);
