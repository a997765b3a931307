#include "Net/protocols/ReplyCapture.h"

#include <string>

namespace orv {

namespace {

// "MDTM YYYYMMDDHHMMSS path" sets a time; "MDTM path" asks for one.
bool MdtmWithTime(const std::string& command)
{
    const std::string word = "MDTM ";
    if (command.rfind(word, 0) != 0 || command.size() < word.size() + 15 ||
        command[word.size() + 14] != ' ')
        return false;
    for (std::size_t at = word.size(); at < word.size() + 14; ++at)
        if (command[at] < '0' || command[at] > '9')
            return false;
    return true;
}

} // namespace

ReplyCapture ReplyCapture::ForCommand(const char* data, std::size_t length,
                                      const ReplyCapture& previous)
{
    const std::string command(data, length);
    const auto has = [&command](const char* word) {
        return command.find(word) != std::string::npos;
    };
    ReplyCapture capture;
    // Their arguments are names, which may hold any other command's word.
    if (command.rfind("SITE CHMOD ", 0) == 0 || command.rfind("MFMT ", 0) == 0 ||
        command.rfind("SITE UTIME ", 0) == 0 || MdtmWithTime(command)) {
        capture.keep = true;
        capture.loggingIn = previous.loggingIn;
        return capture;
    }
    capture.pwd = has("PWD");
    capture.checksum = has("XCRC") || has("XMD5") || has("XSHA1") || has("XSHA256") || has("HASH");
    capture.size = has("SIZE");
    capture.mdtm = has("MDTM");
    capture.feat = has("FEAT");
    const bool login = command.rfind("USER ", 0) == 0;
    capture.loginPwd = capture.pwd && previous.loggingIn;
    capture.loggingIn = login || (previous.loggingIn && !capture.pwd);
    return capture;
}

wxString ReplyValue(const wxString& line)
{
    wxString value = line.Mid(3);
    value.Trim(true).Trim(false);
    if (value.StartsWith("\""))
        value.Remove(0, 1);
    const size_t quote = value.rfind('"');
    if (quote != wxString::npos)
        value.Truncate(quote);
    return value;
}

} // namespace orv
