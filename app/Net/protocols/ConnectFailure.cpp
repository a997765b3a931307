/*
 * Turns the outcome of a failed libcurl request into a translated sentence for the user.
 * ConnectFailureText picks the wording from the result code and hands logins and certificates to
 * helpers that look at what was offered or chosen. IsConnectionFailure is a separate yes-or-no
 * test on the same codes. The functions keep no state and read only their arguments.
 */
#include "Net/protocols/ConnectFailure.h"

#include <wx/intl.h>

#include <curl/curl.h>

namespace orv {
namespace {

// The library's own message after ours, where it tells more than ours.
wxString WithDetail(const wxString& text, const ConnectFailure& failure)
{
    // An empty detail adds nothing, so no empty pair of brackets is shown.
    return failure.detail.empty() ? text : text + " (" + failure.detail + ")";
}

// One result code covers both a wrong host name and an untrusted signer, so the two are told apart
// by phrases in the library's message. A message with neither phrase is worded as an untrusted
// certificate.
wxString CertificateText(const ConnectFailure& failure)
{
    const wxString& detail = failure.detail;
    if (detail.Contains("subject name") || detail.Contains("does not match"))
        return WithDetail(wxString::Format(_("The server's certificate does not name the host %s."),
                                           failure.host),
                          failure);
    // The chosen authority is named only when there is one; otherwise the sentence would point to
    // a file the user never picked.
    const wxString refusal =
        failure.caFile.empty()
            ? wxString(_("The server's certificate is not trusted."))
            : wxString::Format(_("The server's certificate is not trusted: neither the system's "
                                 "certificate store nor the certificate authority %s chosen in "
                                 "Preferences, FTP, signed it."),
                               failure.caFile);
    return WithDetail(refusal, failure) + " " +
           _("To trust a server that signs with an authority of its own, choose that "
             "authority's certificate in Preferences, FTP, \"Certificate authority of FTPS "
             "servers\", or add it to the system's certificate store (on Debian: copy it as a "
             ".crt file into /usr/local/share/ca-certificates and run update-ca-certificates as "
             "root).");
}

// The refused login names only what was offered: no password, when none was.
wxString LoginText(const ConnectFailure& failure)
{
    // Without a key the advice is the user name and password, whatever byPassword says.
    if (!failure.byKey)
        return _("The server refused the login: check the user name and password.");
    // An empty keyFile means the default key, which has no name to show here.
    const wxString key = failure.keyFile.empty()
                             ? wxString(_("the key"))
                             : wxString::Format(_("the key %s"), failure.keyFile);
    if (failure.byPassword)
        return wxString::Format(
            _("The server refused the login: check the user name, the password and %s."), key);
    return wxString::Format(_("The server refused the login: check the user name and %s."), key);
}

} // namespace

// This list is kept apart from the one in ConnectFailureText: CURLE_SSL_CACERT_BADFILE,
// CURLE_SSL_CERTPROBLEM and CURLE_SSL_CIPHER have a text there but give false here. A newly
// handled code has to be considered for both.
bool IsConnectionFailure(int curlCode)
{
    switch (curlCode) {
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_CONNECT:
    case CURLE_LOGIN_DENIED:
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_USE_SSL_FAILED:
    case CURLE_OPERATION_TIMEDOUT:
    case CURLE_GOT_NOTHING:
    case CURLE_RECV_ERROR:
    case CURLE_SEND_ERROR:
    case CURLE_PARTIAL_FILE:
        return true;
    default:
        return false;
    }
}

wxString ConnectFailureText(const ConnectFailure& failure)
{
    // The host-key check's own reason goes before any result code, since it says more than the
    // general refusal below.
    if (!failure.hostKeyRefusal.empty())
        return failure.hostKeyRefusal;
    const wxString place = wxString::Format("%s:%d", failure.host, failure.port);
    switch (failure.curlCode) {
    case CURLE_COULDNT_RESOLVE_HOST:
        return wxString::Format(_("The host name %s is unknown."), failure.host);
    case CURLE_COULDNT_CONNECT:
        return wxString::Format(_("Unable to connect to %s."), place);
    case CURLE_LOGIN_DENIED:
        return LoginText(failure);
    // Both protocols report this code: over SFTP it concerns the host key, otherwise the TLS
    // certificate.
    case CURLE_PEER_FAILED_VERIFICATION:
        return failure.sftp ? WithDetail(_("The server's host key was refused."), failure)
                            : CertificateText(failure);
    // With no authority file chosen there is none to blame, and the general handshake text is
    // given with the library's detail.
    case CURLE_SSL_CACERT_BADFILE:
        if (!failure.caFile.empty())
            return wxString::Format(_("The certificate authority %s chosen in Preferences, FTP, "
                                      "cannot be read as a certificate file."),
                                    failure.caFile);
        return WithDetail(_("The TLS handshake with the server failed."), failure);
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_USE_SSL_FAILED:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_CIPHER:
        return WithDetail(_("The TLS handshake with the server failed."), failure);
    // The format's %ld relies on timeoutSeconds being a long; the two must change together.
    case CURLE_OPERATION_TIMEDOUT:
        return wxString::Format(_("The server %s did not answer within %ld seconds."), place,
                                failure.timeoutSeconds);
    case CURLE_PARTIAL_FILE:
        return wxString::Format(
            _("The server %s closed the connection before the whole file arrived."), place);
    case CURLE_GOT_NOTHING:
    case CURLE_RECV_ERROR:
    case CURLE_SEND_ERROR:
        return wxString::Format(_("The server %s closed the connection."), place);
    // Codes without a wording of their own, CURLE_OK included, end here, where the library's
    // detail is the only specific part.
    default:
        return WithDetail(_("Unable to connect. Please check network connection."), failure);
    }
}

} // namespace orv
