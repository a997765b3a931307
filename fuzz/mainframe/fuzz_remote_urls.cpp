// Remote addresses are typed by the user and read from saved sessions, with the user
// name of an account beside them. Input: the short address, the user name and the
// port, one per line. A composed address reaches the short address's server and path
// on the port given, as the user named: whatever the name holds, it stays the name.
#include "common/PercentEncoding.h"
#include "common/Utf8Check.h"
#include "driver/FuzzInput.h"
#include "mainframe/RemoteUrls.h"

#include <wx/log.h>
#include <wx/uri.h>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    wxLogNull quiet;
    FuzzInput input(data, size);
    const wxString shortUrl = TextOf(input.Field());
    const wxString userName = TextOf(input.Field());
    const wxString port = TextOf(input.Rest());

    const wxString encoded = orv::PercentEncode(userName);
    for (wxUniChar c : encoded)
        FUZZ_CHECK(c.IsAscii() && (wxIsalnum(c) || wxString("-._~%").Find(c) != wxNOT_FOUND));
    if (orv::IsUnicodeText(userName))
        FUZZ_CHECK(wxURI::Unescape(encoded) == wxString::FromUTF8(userName.utf8_str()));
    else
        FUZZ_CHECK(encoded.empty());

    const std::optional<wxString> composed = ComposeLongUrl(shortUrl, userName, port);
    const wxURI original(shortUrl);
    if (!composed)
        return 0;
    FUZZ_CHECK(!userName.empty() && port.IsNumber() && orv::IsUnicodeText(userName));
    const wxURI reached(*composed);
    FUZZ_CHECK(reached.GetScheme() == original.GetScheme());
    FUZZ_CHECK(reached.GetServer() == original.GetServer());
    FUZZ_CHECK(reached.GetPort() == port);
    FUZZ_CHECK(reached.GetPath() == original.GetPath());
    FUZZ_CHECK(reached.GetUser() == encoded);
    return 0;
}
