/*
 * Fetches a web address with libcurl straight into an open file descriptor. GetURLContentToFile
 * opens the file, sets up one transfer handle, runs it to its end and then picks one error from
 * the file's state, the transfer code and the HTTP status. The write and stop callbacks work on
 * objects the caller keeps alive during the transfer.
 */
#include "comparewindow/model/UrlDownload.h"

#include "platform/CurlLibrary.h"

#include <wx/intl.h>

#include <fcntl.h>
#include <unistd.h>

namespace {

struct WriteTarget
{
    int fd = -1;
    bool failed = false;
};

size_t WriteUrlDataToFile(void* data, size_t size, size_t count, void* target)
{
    auto* out = static_cast<WriteTarget*>(target);
    const size_t length = size * count;
    const char* bytes = static_cast<const char*>(data);
    size_t written = 0;
    // write may take fewer bytes than asked, so the rest is offered again until the whole block is
    // in the file.
    while (written < length) {
        const ssize_t n = ::write(out->fd, bytes + written, length - written);
        if (n <= 0) {
            out->failed = true;
            return 0; // ends the transfer with a write error
        }
        written += static_cast<size_t>(n);
    }
    // libcurl passes a size of 1, so count is the number of bytes it expects to see taken; any
    // other number ends the transfer.
    return count;
}

// Ends the transfer once a stop was asked for.
int StopCheck(void* stop, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
{
    // A value other than 0 makes libcurl end with CURLE_ABORTED_BY_CALLBACK, which the caller
    // reports as a stop.
    return stop && static_cast<const std::atomic<bool>*>(stop)->load() ? 1 : 0;
}

void SetSafeOptions(const CurlLibrary& lib, CURL* curl, const wxString& url, WriteTarget& target)
{
    lib.easy_setopt(curl, CURLOPT_HTTPGET, 1L);
    // The converted text lives only for this statement; that is enough, as libcurl copies the
    // address.
    lib.easy_setopt(curl, CURLOPT_URL, static_cast<const char*>(url.utf8_str()));
    lib.easy_setopt(curl, CURLOPT_WRITEFUNCTION, WriteUrlDataToFile);
    lib.easy_setopt(curl, CURLOPT_WRITEDATA, &target);
    lib.easy_setopt(curl, CURLOPT_HEADER, 0L);
    // Keeps libcurl from using signals for timeouts, which would act on the whole process and not
    // just on a worker thread.
    lib.easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    lib.easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    lib.easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    lib.easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    lib.easy_setopt(curl, CURLOPT_MAXREDIRS, kUrlMaxRedirects);
    lib.easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    lib.easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
}

wxString CurlError(const CurlLibrary& lib, CURLcode code, const char* detail)
{
    const char* text = detail[0] ? detail : lib.easy_strerror(code);
    return wxString::Format(_("The address could not be downloaded: %s"), wxString::FromUTF8(text));
}

} // namespace

wxString UrlToFetch(const wxString& address)
{
    return address.Find("http") == wxNOT_FOUND ? "http://" + address : address;
}

stUrlDownloadResult GetURLContentToFile(const wxString& address, const wxString& localFile,
                                        const std::atomic<bool>* stop)
{
    stUrlDownloadResult result;
    WriteTarget target;
    // The file is opened first, so an existing one is emptied even when the transfer cannot start.
    target.fd =
        ::open(localFile.fn_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (target.fd < 0) {
        result.error = wxString::Format(_("The file %s could not be written."), localFile);
        return result;
    }
    const CurlLibrary* lib = LoadCurlLibrary();
    CURL* curl = lib ? lib->easy_init() : nullptr;
    if (!curl) {
        ::close(target.fd);
        result.error = _("The download could not be started.");
        return result;
    }
    // Has to outlive the handle that writes into it. It starts empty, so CurlError can tell that
    // no detail came and use the code's general text.
    char detail[CURL_ERROR_SIZE] = {};
    lib->easy_setopt(curl, CURLOPT_ERRORBUFFER, detail);
    SetSafeOptions(*lib, curl, UrlToFetch(address), target);
    lib->easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, kUrlConnectSeconds);
    if (stop) {
        lib->easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
        lib->easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, StopCheck);
        lib->easy_setopt(curl, CURLOPT_XFERINFODATA, const_cast<std::atomic<bool>*>(stop));
    }
    const CURLcode code = lib->easy_perform(curl);
    // Must be read before the cleanup frees the handle.
    lib->easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &result.httpStatus);
    lib->easy_cleanup(curl);
    // Some write errors show only at close, so its result counts as part of the writing.
    const bool closed = ::close(target.fd) == 0;

    // The file's failure is tested first because a failed write also ends the transfer with an
    // error code, which would hide the real cause.
    if (target.failed || !closed)
        result.error = wxString::Format(_("The file %s could not be written."), localFile);
    else if (code == CURLE_ABORTED_BY_CALLBACK)
        result.error = _("The download was stopped.");
    else if (code != CURLE_OK)
        result.error = CurlError(*lib, code, detail);
    else if (result.httpStatus >= 400)
        result.error =
            wxString::Format(_("The server answered with the status %ld."), result.httpStatus);
    else
        result.ok = true;
    return result;
}
