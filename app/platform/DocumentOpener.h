// Opens a document with the desktop's default application (xdg-open).
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace zdPlatform {

// Starts a program from an argument vector without waiting; tests pass a fake.
using ProgramStarter = std::function<bool(const std::vector<std::string>&)>;

// {"xdg-open", path} with the path made absolute, so that neither a leading "-"
// (an option to the opener) nor a "scheme:" prefix (a web address to it) changes
// what the opener does. Empty when the current folder cannot be read.
std::vector<std::string> DocumentOpenerCommand(const std::string& path);

// False for an empty path or when the opener could not be started.
bool OpenDocument(const std::string& path, const ProgramStarter& start);
bool OpenDocument(const std::string& path);

// {"xdg-open", address} for an http or https address without blanks or control
// characters; empty for anything else, which the opener would take for a file or an
// option.
std::vector<std::string> WebAddressOpenerCommand(const std::string& address);
// False when the address is not such a web address or the opener could not be started.
bool OpenWebAddress(const std::string& address, const ProgramStarter& start);

} // namespace zdPlatform
