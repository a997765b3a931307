#include "Net/protocols/ConnectFailure.h"

#include <wx/intl.h>

#include <curl/curl.h>

namespace orv {
namespace {

wxString WithDetail(const wxString& text, const wxString& detail)
{
    return detail.empty() ? text : text + " (" + detail + ")";
}

wxString CertificateText(const ConnectFailure& failure)
{
    const wxString& detail = failure.detail;
    if (detail.Contains("subject name") || detail.Contains("does not match"))
        return WithDetail(wxString::Format(_("The server's certificate does not name the host %s."),
                                           failure.host),
                          detail);
    return WithDetail(_("The server's certificate is not trusted."), detail);
}

} // namespace

wxString ConnectFailureText(const ConnectFailure& failure)
{
    if (!failure.hostKeyRefusal.empty())
        return failure.hostKeyRefusal;
    const wxString place = wxString::Format("%s:%d", failure.host, failure.port);
    switch (failure.curlCode) {
    case CURLE_COULDNT_RESOLVE_HOST:
        return WithDetail(wxString::Format(_("The host name %s is unknown."), failure.host),
                          failure.detail);
    case CURLE_COULDNT_CONNECT:
        return WithDetail(wxString::Format(_("Unable to connect to %s."), place), failure.detail);
    case CURLE_LOGIN_DENIED:
        return WithDetail(_("The server refused the login: check the user name and password."),
                          failure.detail);
    case CURLE_PEER_FAILED_VERIFICATION:
        return failure.sftp ? WithDetail(_("The server's host key was refused."), failure.detail)
                            : CertificateText(failure);
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_USE_SSL_FAILED:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_CIPHER:
    case CURLE_SSL_CACERT_BADFILE:
        return WithDetail(_("The TLS handshake with the server failed."), failure.detail);
    case CURLE_OPERATION_TIMEDOUT:
        return WithDetail(wxString::Format(_("The server %s did not answer within %ld seconds."),
                                           place, failure.timeoutSeconds),
                          failure.detail);
    case CURLE_GOT_NOTHING:
    case CURLE_RECV_ERROR:
    case CURLE_SEND_ERROR:
        return WithDetail(wxString::Format(_("The server %s closed the connection."), place),
                          failure.detail);
    default:
        return WithDetail(_("Unable to connect. Please check network connection."), failure.detail);
    }
}

} // namespace orv
