// The diagnostic logger: one line per message, naming the source file and line that
// wrote it, on standard output (or in the host's log file when it chose one).
//
// Outside text (file names, exception texts, server answers) is never a format: use
// Log(text), the streaming form, or the literal format "%s". The printf-style form is
// checked by the compiler (-Wformat, -Wformat-security) for that reason.
#pragma once

#include <wx/file.h>
#include <wx/string.h>

#include <atomic>
#include <ostream>
#include <sstream>

class SimpleLogger : public std::stringstream
{
public:
    // srcFile is kept as given, not copied: pass __FILE__ or another literal.
    SimpleLogger(const char* srcFile, int srcLine, bool force);

    // Formats with printf rules; at most 511 bytes of the message are kept, cut
    // before a UTF-8 sequence that would not fit whole.
    void operator()(const char* format, ...) __attribute__((format(printf, 2, 3)));

    // Writes text as it stands, like ("%s", text) with its UTF-8 bytes.
    void Log(const wxString& text);

    template <typename T> SimpleLogger& operator<<(const T& value) &
    {
        static_cast<std::ostream&>(*this) << value;
        return *this;
    }
    // An end of line (or any other such manipulator, which is not applied) writes the
    // accumulated text as one line, without a length limit, and empties it.
    SimpleLogger& operator<<(std::ostream& (*manipulator)(std::ostream&));

    static std::atomic<bool> enabled_;   // logging on for every logger
    static std::atomic<bool> logToFile_; // write to file_ instead of standard output
    static wxString logFile_;            // the log file's path, for the host's use
    static wxFile file_;                 // opened by the host; lines are dropped while closed

private:
    bool Active() const { return enabled_ || force_; }
    void WriteLine(const std::string& message);

    const char* srcFile_;
    int srcLine_;
    bool force_;
};

// For a logger made in the statement that uses it: more specialised than the standard
// library's insertion into a temporary stream, which would lose the logger's type.
template <typename T> SimpleLogger& operator<<(SimpleLogger&& logger, const T& value)
{
    return logger << value;
}
