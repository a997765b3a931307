#include "support/CurlClient.h"

namespace {

// A value in curl's config syntax: quoted, with backslashes and quotes escaped.
std::string Quoted(const std::string& text)
{
    std::string quoted = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\')
            quoted += '\\';
        quoted += c;
    }
    return quoted + "\"";
}

} // namespace

ProgramResult RunCurl(const CurlLogin& login, const std::vector<std::string>& args)
{
    std::vector<std::string> argv = {"curl", "-sS", "-K", "-"};
    argv.insert(argv.end(), args.begin(), args.end());
    return RunProgram(argv, "user = " + Quoted(login.user + ":" + login.password) + "\n");
}
