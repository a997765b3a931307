// The size, date and link queries that complete what a listing tells.
#include "Net/protocols/FtpReplyValues.h"
#include "Net/protocols/NetProtocolCurl.h"
#include "Net/protocols/QuoteArguments.h"
#include "Net/protocols/Utf8Text.h"

#include <wx/intl.h>

namespace orv {

// Sends one command about one path; the answer is not returned but left in a member, such as
// sizeReply_, for the caller to parse. notSupported is only ever set to true, so the caller must
// start it as false and can carry it from one entry to the next.
bool NetProtocolCurl::RunQuery(const char* word, const wxString& path, bool& notSupported)
{
    if (!FitsOneCommand(path)) {
        lastCode_ = CURLE_BAD_FUNCTION_ARGUMENT;
        SetResultText(_("A remote name must not hold a line break or a zero character."));
        return false;
    }
    const CURLcode code = RunQuoteCommands({std::string(word) + " " + listedNames_.Bytes(path)});
    long response = 0;
    curl_->easy_getinfo(handle_, CURLINFO_RESPONSE_CODE, &response);
    // 500 and 502 speak of the command itself. A 550 concerns this one path and leaves the flag
    // alone, so the next entry is still asked.
    if (code == CURLE_QUOTE_ERROR && (response == 500 || response == 502))
        notSupported = true;
    if (code != CURLE_OK) {
        SetCurlFailure(code);
        return false;
    }
    return true;
}

// Writes size only after the whole reply was parsed, so the caller's value survives every failure.
bool NetProtocolCurl::GetSize(const wxString& path, std::int64_t& size, bool& notSupported)
{
    if (IsSftp() || !DoConnectionSetup(false))
        return false;
    itemName_ = path;
    // Emptied first, so a request without an answer never gives an older file's size.
    sizeReply_.clear();
    if (!RunQuery("SIZE", path, notSupported))
        return false;
    std::int64_t value = 0;
    if (!ParseSizeValue(sizeReply_, value)) {
        lastCode_ = CURLE_QUOTE_ERROR;
        SetResultText(_("Server returned invalid size: ") + sizeReply_);
        return false;
    }
    size = value;
    SetResultText(_("Queried size successfully."));
    return true;
}

bool NetProtocolCurl::GetDateTime(const wxString& path, wxDateTime& date, bool& notSupported)
{
    if (IsSftp() || !DoConnectionSetup(false))
        return false;
    dateReply_.clear();
    if (!RunQuery("MDTM", path, notSupported))
        return false;
    // The parser gets the caller's date directly, so date is to be used only when the result is
    // true.
    if (!ParseMdtmValue(dateReply_, date)) {
        lastCode_ = CURLE_QUOTE_ERROR;
        SetResultText(_("Server returned invalid date and time: ") + dateReply_);
        return false;
    }
    SetResultText(_("Queried modification time successfully."));
    return true;
}

// Tells where a link leads by trying to list it: what can be listed is a folder, anything else
// counts as a file. Without a connection the link stays undecided. The attempt replaces listing_,
// which is not put back as in RemoteFolderExists.
FileItemType NetProtocolCurl::GetLinkType(const wxString& folder, const wxString& name)
{
    if (!DoConnectionSetup(false))
        return FileItemTypeLink;
    return ListStart(folder, name, wxString(), false) ? FileItemTypeLinkDirectory
                                                      : FileItemTypeLinkFile;
}

} // namespace orv
