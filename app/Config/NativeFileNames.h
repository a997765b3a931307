// The toolkit's conversion of file names (wxConvFileName) made the program's own:
// Linux names are bytes, and every path the toolkit hands to the system (fn_str, files,
// folders, dialogs) is turned into bytes by it. With the toolkit's own conversion a name
// that is not UTF-8 could not be written back, so a file the folder comparison lists
// could not be opened. This one is FromNativeBytes / NativeBytes: every byte string reads
// as a text and that text gives the same bytes back.
#pragma once

#include <wx/strconv.h>

class NativeFileNames : public wxMBConv
{
public:
    size_t ToWChar(wchar_t* dst, size_t dstLen, const char* src,
                   size_t srcLen = wxNO_LEN) const override;
    size_t FromWChar(char* dst, size_t dstLen, const wchar_t* src,
                     size_t srcLen = wxNO_LEN) const override;
    wxMBConv* Clone() const override { return new NativeFileNames; }

    // Makes it the toolkit's conversion of file names. Again after the windowing
    // toolkit starts: it sets a conversion of its own then.
    static void Install();
};
