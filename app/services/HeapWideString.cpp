/*
 * Replaces heap strings held through a caller's pointer: a rewrite measures its texts, fills a
 * zeroed buffer, and only then frees the old string and stores the new one. The target must be
 * null or come from the same family, because the old string is released with that family's
 * routine.
 */
#include "services/HeapWideString.h"

#include <cstdlib>
#include <cwchar>

namespace {

std::size_t Length(const wchar_t* text)
{
    return text ? std::wcslen(text) : 0;
}

wchar_t* NewMalloc(std::size_t characters)
{
    return static_cast<wchar_t*>(std::calloc(characters, sizeof(wchar_t)));
}

wchar_t* NewArray(std::size_t characters)
{
    return new wchar_t[characters]();
}

// The new buffer is built before the old one goes, since the texts may lie in it.
void ReplaceMalloc(wchar_t*& target, wchar_t* buffer)
{
    std::free(target);
    target = buffer;
}

void ReplaceArray(wchar_t*& target, wchar_t* buffer)
{
    delete[] target;
    target = buffer;
}

// wcscat searches for the terminator, so a new buffer has to start out zeroed.
void Append(wchar_t* buffer, const wchar_t* text)
{
    if (text)
        std::wcscat(buffer, text);
}

} // namespace

void ZDxLoadString(wxString& out, const wchar_t* text)
{
    if (text)
        out = text;
}

void RewriteStringT(wchar_t*& target, const wchar_t* a, const wchar_t* b, const wchar_t* c,
                    int keepEmpty)
{
    // Three nulls give an empty string whatever keepEmpty says, while three empty texts give null
    // without it.
    if (!a && !b && !c) {
        ReplaceMalloc(target, NewMalloc(1));
        return;
    }
    const std::size_t n = Length(a) + Length(b) + Length(c);
    if (n == 0 && !keepEmpty) {
        ReplaceMalloc(target, nullptr);
        return;
    }
    wchar_t* buffer = NewMalloc(n + 6);
    // calloc may answer null; the old string is then freed all the same and the target becomes
    // null.
    if (buffer) {
        Append(buffer, a);
        Append(buffer, b);
        Append(buffer, c);
    }
    ReplaceMalloc(target, buffer);
}

void RewriteStringT(wchar_t*& target, const wxString& text, int keepEmpty)
{
    if (text.empty() && !keepEmpty) {
        ReplaceMalloc(target, nullptr);
        return;
    }
    wchar_t* buffer = NewMalloc(text.length() + 2);
    if (buffer)
        std::wcscpy(buffer, text.wc_str());
    ReplaceMalloc(target, buffer);
}

void RewriteString(wchar_t*& target, const wxString& text, int keepEmpty)
{
    if (text.empty() && !keepEmpty) {
        ReplaceArray(target, nullptr);
        return;
    }
    // new[] throws when memory runs out, before the target is touched, so the old string survives.
    wchar_t* buffer = NewArray(text.length() + 2);
    std::wcscpy(buffer, text.wc_str());
    ReplaceArray(target, buffer);
}

void RewriteString(wchar_t*& target, const wchar_t* text, int keepEmpty)
{
    if (!text) {
        ReplaceArray(target, NewArray(1));
        return;
    }
    const std::size_t n = Length(text);
    if (n == 0 && !keepEmpty) {
        ReplaceArray(target, nullptr);
        return;
    }
    wchar_t* buffer = NewArray(n + 2);
    std::wcscpy(buffer, text);
    ReplaceArray(target, buffer);
}

void WriteInString(wchar_t*& target, const wchar_t* text)
{
    if (!text)
        return;
    // A null target measures 0, so the first append to it simply makes a copy of text.
    wchar_t* buffer = NewArray(Length(target) + Length(text) + 4);
    Append(buffer, target);
    Append(buffer, text);
    ReplaceArray(target, buffer);
}
