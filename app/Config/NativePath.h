// Conversions between the toolkit's path strings and the bytes the system calls take.
#pragma once

#include <wx/string.h>

#include <string>

inline std::string Native(const wxString& path)
{
    return std::string(path.fn_str());
}

inline wxString FromNative(const std::string& path)
{
    return wxString(path.c_str(), *wxConvFileName);
}

// A reversible pair for names and paths taken from the file system, whose bytes need
// not be UTF-8. Valid UTF-8 becomes its characters; every byte that is not part of a
// valid sequence, and every byte of a sequence that encodes a character of the escape
// range, becomes the character kNativeByteEscape + byte. NativeBytes undoes it, so
// NativeBytes(FromNativeBytes(b)) == b for any bytes b, and two byte names never share
// a text ("caf\xE9" and "caf\xC3\xA9" stay two names).
constexpr wchar_t kNativeByteEscape = 0x10FC00;

std::wstring FromNativeBytes(const char* bytes, size_t length);
inline std::wstring FromNativeBytes(const std::string& bytes)
{
    return FromNativeBytes(bytes.data(), bytes.size());
}
std::string NativeBytes(const wchar_t* text, size_t length);
inline std::string NativeBytes(const std::wstring& text)
{
    return NativeBytes(text.data(), text.size());
}
// Whether text holds a byte that is not UTF-8 (a character of the escape range): a name
// that no UTF-8 text can give, say to a server.
bool HoldsNativeByte(const wxString& text);
