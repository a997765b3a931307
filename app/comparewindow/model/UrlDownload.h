// Downloads a web address into a file for a text pane. Only http and https are
// fetched, also after a redirect; redirects are capped; server certificates and
// host names are verified; an HTTP error status fails the download with that
// status instead of handing the server's error page to the comparison. Runs on a
// worker thread: it touches only its file and its own transfer handle. libcurl is
// loaded and initialised by the first download.
#pragma once

#include <wx/string.h>

#include <atomic>

constexpr long kUrlMaxRedirects = 10;
// A server that does not answer within this time fails the download.
constexpr long kUrlConnectSeconds = 30;

struct stUrlDownloadResult
{
    bool ok = false;
    long httpStatus = 0; // the final response's status, 0 when none came
    wxString error;      // why it failed, for the user
};

// The address as fetched: "http://" is put in front of an address without "http" in
// it.
wxString UrlToFetch(const wxString& address);

// Writes the body of address into localFile (created or truncated, never through a
// symbolic link, mode 0600). On failure the file may hold part of the body. With stop,
// the transfer ends soon after *stop turns true.
stUrlDownloadResult GetURLContentToFile(const wxString& address, const wxString& localFile,
                                        const std::atomic<bool>* stop = nullptr);
