// Checksums of remote files. The server's own command answers where it has one
// (XCRC, XMD5, XSHA1, XSHA256, or HASH); otherwise the file is downloaded and
// digested here as it arrives, and that download's progress events
// carry the checksum command, so the windows can say what the transfer is for.
#include "Net/forms/RemotePathBuilder.h"
#include "Net/forms/RemotePathSplit.h"
#include "Net/protocols/NetProtocolCurl.h"
#include "Net/protocols/QuoteArguments.h"
#include "Net/protocols/Utf8Text.h"
#include "files/FileDigest.h"

#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/tokenzr.h>

namespace orv {
namespace {

// The null result doubles as the test for an unknown algorithm. Callers make that test before
// ServerChecksum, which builds a std::string from the word and must not get null.
const char* CommandWord(int algorithm)
{
    switch (algorithm) {
    case kDigestCrc32:
        return "XCRC";
    case kDigestMd5:
        return "XMD5";
    case kDigestSha1:
        return "XSHA1";
    case kDigestSha256:
        return "XSHA256";
    default:
        return nullptr;
    }
}

// The default stands for SHA-256 alone, because CommandWord has turned away unknown kinds before
// this is reached. An algorithm added there needs a case here too, or the server would be asked
// for SHA-256 in its place.
const char* HashName(int algorithm)
{
    switch (algorithm) {
    case kDigestCrc32:
        return "CRC32";
    case kDigestMd5:
        return "MD5";
    case kDigestSha1:
        return "SHA-1";
    default:
        return "SHA-256";
    }
}

// "250 1A2B3C4D": the text after the reply code.
wxString ChecksumOfReply(const wxString& reply)
{
    // In "250 1A2B3C4D" the blank is at 3, so the text from 4 on is kept. A reply without a blank
    // is kept whole. Trimming drops the line end, and upper case gives both reply forms the same
    // spelling.
    wxString value = reply;
    const size_t blank = value.find(' ');
    if (blank != wxString::npos && blank > 0 && blank + 1 < value.length())
        value = value.Mid(blank + 1);
    return value.Trim(true).Trim(false).Upper();
}

// "213 SHA-256 0-49 hexdigits name": the third field after the code.
wxString ChecksumOfHashReply(const wxString& reply)
{
    // wxTOKEN_STRTOK treats a run of blanks as one, so doubled blanks do not shift the fields. A
    // reply of fewer than four fields gives an empty string, which ServerChecksum reports as
    // failure.
    wxStringTokenizer fields(reply, " \t\r\n", wxTOKEN_STRTOK);
    for (int skip = 0; skip < 3 && fields.HasMoreTokens(); ++skip)
        fields.GetNextToken();
    return fields.HasMoreTokens() ? fields.GetNextToken().Upper() : wxString();
}

} // namespace

int NetProtocolCurl::FileRemoteCRCStart(const wxString& folder, const wxString& name, int mode,
                                        int algorithm)
{
    itemName_ = name;
    return FileRemoteCRCStart(BuildPathFromParts(PathRules(), folder, name, false), mode, algorithm,
                              name);
}

// Returns the algorithm when the checksum is in replyText_, and 0 on failure. The server is asked
// first; the download is the way out only when the server lacks the command.
int NetProtocolCurl::FileRemoteCRCStart(const wxString& remotePath, int, int algorithm,
                                        const wxString& name)
{
    const CommandScope scope(*this, NetCommandFileRemoteCRC);
    if (!DoConnectionSetup(false))
        return 0;
    remotePath_ = remotePath;
    replyText_.clear();
    if (!CommandWord(algorithm)) {
        lastCode_ = CURLE_BAD_FUNCTION_ARGUMENT;
        SetResultText(wxString::Format(_("There is no checksum of kind %d."), algorithm));
        return 0;
    }
    if (RefusedName(remotePath) || RefusedName(name))
        return 0;
    // SFTP has no such FTP commands, so it starts as unsupported and goes straight to the
    // download.
    bool unsupported = IsSftp();
    if (!unsupported && ServerChecksum(remotePath, algorithm, unsupported))
        return algorithm;
    // The server knows the command but failed on this file. That failure stands, and the file is
    // not downloaded.
    if (!unsupported)
        return 0;
    return DownloadedChecksum(remotePath, algorithm) ? algorithm : 0;
}

// There are three outcomes: true with the checksum in replyText_, false with unsupported set, or
// false for a real failure. unsupported is only ever set to true here, so the caller must give it
// a starting value.
bool NetProtocolCurl::ServerChecksum(const wxString& remotePath, int algorithm, bool& unsupported)
{
    url_ = listedNames_.Url(BuildURL(Ftp().GetHostName(), ServerPort(), remotePath, false),
                            remotePath);
    SetOption(CURLOPT_URL, Utf8Bytes(url_).c_str());
    // The whole path: the command may go on a new connection, in the login folder.
    const std::string quoted = " \"" + listedNames_.Bytes(remotePath) + "\"";
    bool hash = false;
    for (const wxString& feature : features_)
        hash = hash || feature.Strip(wxString::both).Upper().StartsWith("HASH");
    // HASH itself names no algorithm, so OPTS HASH has to choose it first. The X commands carry
    // the algorithm in their name and need one step.
    const std::vector<std::string> commands =
        hash ? std::vector<std::string>{std::string("OPTS HASH ") + HashName(algorithm),
                                        "HASH" + quoted}
             : std::vector<std::string>{CommandWord(algorithm) + quoted};
    const CURLcode code = RunQuoteCommands(commands);
    long response = 0;
    curl_->easy_getinfo(handle_, CURLINFO_RESPONSE_CODE, &response);
    // These codes say that a command or its parameter is not known or not implemented. A 550 for a
    // missing file is not among them, so it becomes a failure below and causes no download.
    if (code == CURLE_QUOTE_ERROR && (response == 500 || response == 502 || response == 504)) {
        unsupported = true;
        return false;
    }
    if (code != CURLE_OK) {
        SetCurlFailure(code);
        return false;
    }
    replyText_ = hash ? ChecksumOfHashReply(replyText_) : ChecksumOfReply(replyText_);
    SetResultText(_("CRC calculated sucessfully."));
    return !replyText_.empty();
}

// Returns a digest for the caller to use when the server cannot answer. Null means that the server
// was asked, whether or not it gave item.checksum, or that the algorithm or name was turned down.
std::unique_ptr<BackgroundDigest> NetProtocolCurl::BatchItemChecksum(FileItem& item, int algorithm)
{
    bool unsupported = IsSftp() || noServerChecksum_;
    if (!CommandWord(algorithm) || RefusedName(item.remotePath))
        return nullptr;
    replyText_.clear();
    if (!unsupported && ServerChecksum(item.remotePath, algorithm, unsupported))
        item.checksum = replyText_;
    // Remembered for the next items: once the server has lacked the command, it is not asked again
    // for each file.
    noServerChecksum_ = unsupported;
    return unsupported ? std::make_unique<BackgroundDigest>(algorithm) : nullptr;
}

// The bytes are digested as they arrive: nothing is written to disk or read back.
bool NetProtocolCurl::DownloadedChecksum(const wxString& remotePath, int algorithm)
{
    progress_.Reset();
    StartTransferMeasure();
    localPath_.clear();
    if (!NamesFile(remotePath)) {
        PostProgressEndEvent(false);
        return false;
    }
    BackgroundDigest digest(algorithm);
    // WriteFunction feeds this local digest while Fetch runs. The pointer is cleared straight
    // afterwards, since the digest ends with this method. It relies on the checksum command set by
    // FileRemoteCRCStart; under most others WriteFunction drops the bytes.
    digest_ = &digest;
    const CURLcode code = Fetch(remotePath);
    digest_ = nullptr;
    lastCode_ = code;
    if (code == CURLE_OK) {
        // Finish is read only after a complete fetch, so part of a file never yields a checksum.
        replyText_ = wxString::FromAscii(digest.Finish().c_str());
        SetResultText(_("CRC calculated sucessfully."));
    } else {
        SetCurlFailure(code);
    }
    PostProgressEndEvent(code == CURLE_OK);
    return code == CURLE_OK && !replyText_.empty();
}

} // namespace orv
