#include "common/CharBuffer.h"

namespace orv {
namespace {

template <typename Char> Char* StripAll(Char* buf, Char c)
{
    Char* to = buf;
    for (const Char* from = buf; *from; ++from)
        if (*from != c)
            *to++ = *from;
    *to = 0;
    return buf;
}

template <typename Char> Char* CopyUntil(Char* dst, const Char* src, Char stop, int n)
{
    int i = 0;
    for (; i < n && src[i] && src[i] != stop; ++i)
        dst[i] = src[i];
    dst[i] = 0;
    return dst;
}

template <typename Char> int Count(const Char* s, Char c, int n)
{
    int count = 0;
    for (int i = 0; i < n && s[i]; ++i)
        if (s[i] == c)
            ++count;
    return count;
}

template <typename Char> int NthPosition(const Char* s, Char c, int n)
{
    if (n <= 0)
        return -1;
    for (int i = 0; s[i]; ++i)
        if (s[i] == c && --n == 0)
            return i;
    return -1;
}

} // namespace

char* strstrip(char* buf, char c)
{
    return StripAll(buf, c);
}
wchar_t* strstrip(wchar_t* buf, wchar_t c)
{
    return StripAll(buf, c);
}

char* strncpyc(char* dst, const char* src, char stop, int n)
{
    return CopyUntil(dst, src, stop, n);
}
wchar_t* strncpyc(wchar_t* dst, const wchar_t* src, wchar_t stop, int n)
{
    return CopyUntil(dst, src, stop, n);
}

int strncntc(const char* s, char c, int n)
{
    return Count(s, c, n);
}
int strncntc(const wchar_t* s, wchar_t c, int n)
{
    return Count(s, c, n);
}
int strnchr(const char* s, char c, int n)
{
    return NthPosition(s, c, n);
}
int strnchr(const wchar_t* s, wchar_t c, int n)
{
    return NthPosition(s, c, n);
}

} // namespace orv
