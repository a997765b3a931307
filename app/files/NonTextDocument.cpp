/*
 * Turns a document into a UTF-8 text file by running an outside converter. ConvertNonTextDocument
 * reads the first bytes, lets NonTextConverterCommand choose the tool, and makes an empty text
 * file and a link to the document before it runs the tool with its output going into that file.
 * The link is removed after the run whatever the outcome; the text file is kept only on success,
 * when the caller gets its path.
 */
#include "files/NonTextDocument.h"

#include "Config/NativePath.h"
#include "files/OpenFailure.h"
#include "files/TempFiles.h"
#include "platform/Process.h"

#include <wx/filename.h>
#include <wx/intl.h>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr size_t k_headBytes = 1024;
const char k_pdfTool[] = "/usr/bin/pdftotext";
const char k_docxTool[] = "/usr/bin/docx2txt";
const char k_wordTool[] = "/usr/bin/catdoc";

bool StartsWith(const std::string& head, const char* magic, size_t length)
{
    return head.size() >= length && std::memcmp(head.data(), magic, length) == 0;
}

// An empty file gives an empty head with error 0, so failure must be told by error and not by the
// returned text.
std::string ReadHead(const std::string& path, int& error)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        error = errno;
        return std::string();
    }
    char buffer[k_headBytes];
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    // errno is taken before close, which could change it.
    error = n < 0 ? errno : 0;
    ::close(fd);
    return n > 0 ? std::string(buffer, static_cast<size_t>(n)) : std::string();
}

wxString ToolMissing(const char* tool)
{
    return wxString::Format(_("The converter %s is not installed."), tool);
}

wxString ConverterFailure(const zdPlatform::ProcessOutput& run, const char* tool)
{
    // Searched from the end: the last line of error output that is not empty becomes the reason,
    // and the exit status serves only when there is none.
    for (auto line = run.err.rbegin(); line != run.err.rend(); ++line)
        if (!line->empty())
            return wxString::FromUTF8(line->c_str());
    return wxString::Format(_("%s ended with status %d."), tool, run.exitStatus);
}

} // namespace

std::vector<std::string> NonTextConverterCommand(unsigned short kind, const std::string& head,
                                                 const std::string& source, wxString& reason)
{
    if (kind == kNonTextPdf) {
        // The mark may stand anywhere in the head, while the marks of the other formats must be
        // its very first bytes.
        if (head.find("%PDF-") != std::string::npos)
            return {k_pdfTool, "-enc", "UTF-8", "-nopgbrk", source, "-"};
        reason = _("It is not a PDF document.");
        return {};
    }
    if (kind == kNonTextWord) {
        // A docx is a ZIP archive, and only the ZIP mark is tested; whether a Word document is
        // inside is left to the converter.
        if (StartsWith(head, "PK\x03\x04", 4))
            return {k_docxTool, source, "-"};
        // Word 97 to 2003 (a compound file), and RTF.
        if (StartsWith(head, "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8) ||
            StartsWith(head, "{\\rtf", 5))
            return {k_wordTool, "-d", "utf-8", "-w", source};
        reason = _("It is not a Word or RTF document.");
        return {};
    }
    reason = _("It is not a Word, RTF or PDF document.");
    return {};
}

stNonTextConversion ConvertNonTextDocument(const wxString& document, unsigned short kind,
                                           const wxString& folder,
                                           const std::function<bool()>& stop)
{
    stNonTextConversion result;
    wxFileName absolute(document);
    // A relative link target would be resolved from the link's own folder, not from the current
    // one, so the path is made absolute.
    absolute.MakeAbsolute();
    const std::string path = Native(absolute.GetFullPath());
    int error = 0;
    const std::string head = ReadHead(path, error);
    if (error != 0) {
        result.reason = OpenFailureReason(document);
        // OpenFailureReason opens the document anew and may find nothing wrong, as when only the
        // read failed; the first error's text is then used.
        if (result.reason.empty())
            result.reason = wxString::FromUTF8(std::strerror(error));
        return result;
    }
    // The empty source is enough here: this call only picks the tool and refuses a wrong kind
    // before any temporary file is made. The command that runs is built below, once the link's
    // name is known.
    std::vector<std::string> command = NonTextConverterCommand(kind, head, "", result.reason);
    if (command.empty())
        return result;
    if (::access(command[0].c_str(), X_OK) != 0) {
        result.reason = ToolMissing(command[0].c_str());
        return result;
    }
    const wxString text = CreateEmptyTempFile(folder);
    if (text.empty()) {
        result.reason = _("No temporary file could be made for the document's text.");
        return result;
    }
    // The converter reads the document through a name of ours.
    const std::string source = Native(text) + "-source";
    // symlink fails when the name is already there, so an existing entry is never replaced.
    if (::symlink(path.c_str(), source.c_str()) != 0) {
        result.reason = wxString::FromUTF8(std::strerror(errno));
        ::unlink(Native(text).c_str());
        return result;
    }
    command = NonTextConverterCommand(kind, head, source, result.reason);
    const int out = ::open(Native(text).c_str(), O_WRONLY | O_TRUNC | O_NOFOLLOW | O_CLOEXEC);
    // Kept now, as the unlink calls below may change errno before the reason is put together.
    const int openError = out < 0 ? errno : 0;
    zdPlatform::ProcessOutput run;
    if (out >= 0) {
        run = zdPlatform::RunProcessInto(command, out, stop);
        ::close(out);
    }
    ::unlink(source.c_str());
    // A converter that was stopped or ended with another status may have written part of the text,
    // so such output is thrown away.
    if (out >= 0 && run.started && !run.stopped && run.exitStatus == 0) {
        result.ok = true;
        result.textPath = text;
        return result;
    }
    ::unlink(Native(text).c_str());
    // The order counts: run holds a result only when out was opened, and its exit status means
    // something only when the tool started and was not stopped.
    result.reason = out < 0        ? wxString::FromUTF8(std::strerror(openError))
                    : !run.started ? ToolMissing(command[0].c_str())
                    : run.stopped  ? wxString(_("The conversion was stopped."))
                                   : ConverterFailure(run, command[0].c_str());
    return result;
}
