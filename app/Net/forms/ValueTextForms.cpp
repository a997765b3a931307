#include "Net/forms/ValueTextForms.h"

#include "common/HexString.h"

#include <cwchar>

namespace orv {

void ToString(bool value, wxString& text)
{
    text = value ? "true" : "false";
}

void FromString(bool& value, const wxString& text)
{
    value = !text.IsSameAs("false", false);
}

void ToString(int value, wxString& text)
{
    text.Printf("%d", value);
}

long long LeadingNumber(const wxString& text)
{
    return std::wcstoll(text.wc_str(), nullptr, 10);
}

void FromString(int& value, const wxString& text)
{
    value = static_cast<int>(static_cast<unsigned long long>(LeadingNumber(text)));
}

void ToString(const wxString& value, wxString& text)
{
    text = value;
}

void FromString(wxString& value, const wxString& text)
{
    value = text;
}

void ToString(const wxArrayString& value, wxString& text)
{
    text.clear();
    for (size_t i = 0; i < value.size(); ++i) {
        if (i)
            text += '|';
        text += ToHexString(value[i]);
    }
}

std::vector<wxString> SplitAtBars(const wxString& text)
{
    std::vector<wxString> pieces;
    wxString piece;
    for (wxUniChar c : text) {
        if (c == '|') {
            pieces.push_back(piece);
            piece.clear();
        } else {
            piece += c;
        }
    }
    pieces.push_back(piece);
    while (!pieces.empty() && pieces.back().empty())
        pieces.pop_back();
    return pieces;
}

void FromString(wxArrayString& value, const wxString& text)
{
    value.clear();
    const std::vector<wxString> pieces = SplitAtBars(text);
    if (pieces.empty() && !text.empty())
        value.push_back(wxString());
    for (const wxString& piece : pieces)
        value.push_back(FromHexString(piece));
}

} // namespace orv
