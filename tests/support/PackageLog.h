// Lines as a package manager's log has them (dpkg.log), for long real-looking text
// files a test builds: every line differs from every other, so that GNU diff and the
// program pair the same lines; some lines are in French, with accented letters, for
// files in other encodings.
#pragma once

#include <cstdio>
#include <string>

// Line n (from 0) with its line feed; changed gives the line another package state.
inline std::string PackageLogLine(int n, bool changed = false, bool accented = false)
{
    static const char* const kPackages[] = {
        "python3-yaml:amd64", "llvm-14-tools:amd64", "libc6:amd64",  "xfonts-base:all",
        "openbox:amd64",      "libgtk-3-0:amd64",    "zlib1g:amd64", "libxml2:amd64",
        "ccache:amd64",       "libuuid1:amd64",      "xauth:amd64",  "fonts-dejavu-core:all"};
    static const char* const kStates[] = {"install",   "status unpacked",  "status half-configured",
                                          "configure", "status installed", "trigproc"};
    constexpr int kPackageCount = sizeof kPackages / sizeof kPackages[0];
    constexpr int kStateCount = sizeof kStates / sizeof kStates[0];
    char stamp[32];
    std::snprintf(stamp, sizeof stamp, "2026-05-%02d %02d:%02d:%02d", 1 + n / 86400 % 28,
                  n / 3600 % 24, n / 60 % 60, n % 60);
    const std::string package = kPackages[n % kPackageCount];
    const std::string version = "1:14.0." + std::to_string(n / kPackageCount);
    if (accented && n % 7 == 3)
        return std::string(stamp) + (changed ? " paquet retiré : " : " paquet configuré : ") +
               package + " (version " + version + ", « mise à jour »)\n";
    const std::string state = kStates[(n / kPackageCount + (changed ? 1 : 0)) % kStateCount];
    return std::string(stamp) + " " + state + " " + package + " " + version + "\n";
}
