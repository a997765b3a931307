#include "common/SimpleLogger.h"

#include "common/UrlPasswords.h"

#include <wx/datetime.h>
#include <wx/filename.h>

#include <cstdarg>
#include <cstdio>

std::atomic<bool> SimpleLogger::enabled_{false};
std::atomic<bool> SimpleLogger::logToFile_{false};
wxString SimpleLogger::logFile_;
wxFile SimpleLogger::file_;

namespace {

const size_t kMaxMessage = 511;

bool IsUtf8Continuation(char byte)
{
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

// Formats into room for one byte more than is kept, so a cut can see whether it
// falls inside a UTF-8 sequence and then move back to that sequence's start.
std::string FormatCut(const char* format, va_list args)
{
    char buffer[kMaxMessage + 2];
    const int needed = std::vsnprintf(buffer, sizeof buffer, format, args);
    if (needed < 0)
        return std::string();
    size_t length = static_cast<size_t>(needed);
    if (length > kMaxMessage) {
        length = kMaxMessage;
        while (length > 0 && IsUtf8Continuation(buffer[length]))
            --length;
    }
    return std::string(buffer, length);
}

} // namespace

SimpleLogger::SimpleLogger(const char* srcFile, int srcLine, bool force)
    : std::stringstream(std::ios::in | std::ios::out), srcFile_(srcFile), srcLine_(srcLine),
      force_(force)
{
}

void SimpleLogger::operator()(const char* format, ...)
{
    if (!Active())
        return;
    va_list args;
    va_start(args, format);
    const std::string message = FormatCut(format, args);
    va_end(args);
    WriteLine(message);
}

void SimpleLogger::Log(const wxString& text)
{
    (*this)("%s", text.utf8_str().data());
}

SimpleLogger& SimpleLogger::operator<<(std::ostream& (*)(std::ostream&))
{
    if (Active())
        WriteLine(str());
    str(std::string());
    return *this;
}

// A password typed into an address never reaches a log line.
void SimpleLogger::WriteLine(const std::string& text)
{
    const std::string message = TextWithoutPasswords(text);
    const std::string where = std::to_string(srcLine_);
    if (logToFile_) {
        if (!file_.IsOpened())
            return;
        const wxString line = wxDateTime::Now().Format("%c") + ":" +
                              wxFileName(wxString::FromUTF8(srcFile_)).GetFullName() + ":" + where +
                              ": " + wxString::FromUTF8(message.data(), message.size()) + "\n";
        file_.Write(line, wxConvUTF8);
        return;
    }
    // One write per line keeps lines of different threads apart.
    const std::string line = std::string(srcFile_) + ":" + where + " - " + message + "\n";
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fflush(stdout);
}
