// A growable, NUL-terminated byte line: the UTF-8 bytes of an edited or merged
// line, which may themselves contain NUL bytes. The buffer holds capacity + 1
// zero-filled bytes (malloc family), so a text of capacity - 1 bytes always has
// its terminator and one spare zero. A line without a buffer has capacity and
// length 0.
//
// Copies follow the line-end stop rule: once a CR or LF has been seen at a
// write position (for appends, anywhere in the existing text too), a NUL byte of
// the source ends the copy; until then NULs are copied like any other byte.
// Routines answer 0 for success and -1 for refused arguments.
#pragma once

#include <wx/string.h>

class zdxZeroLine
{
public:
    explicit zdxZeroLine(int size = 0);
    virtual ~zdxZeroLine();
    zdxZeroLine(const zdxZeroLine&) = delete;

    // Frees the buffer; a size above 0 gives a zero-filled one of capacity size + 1.
    void InitZeroLine(int size);
    void ClearZeroLine();
    // True only for a line whose capacity is exactly n + 1 and whose first n
    // bytes equal data.
    bool Compare(const char* data, int n) const;

    int operator=(const zdxZeroLine& other);
    int operator+=(const zdxZeroLine& other);

    // Copies at most n bytes to the start; a line without a buffer gets one of
    // capacity n + 1 first. n must stay below the capacity.
    int ZD_strncpy_s(const char* text, int n);
    // Appends at most n bytes, growing the buffer as needed.
    int ZD_strncat_s(const char* text, int n);
    // The first n characters (at most) of text in the locale's multibyte
    // encoding, into at most n bytes; text is emptied.
    int ZD_strncpy_s(wxString& text, int n);
    int ZD_strncat_s(wxString& text, int n);

    // Removes count bytes at position (the range lies inside the text);
    // answers the bytes removed, 0 when the arguments are refused.
    int Delete(int position, int count);
    // Keeps only the count bytes from position on.
    void Mid(int position, int count);

    // The text; with detach nonzero the caller takes the buffer and frees it.
    char* GetBuffer(int detach);
    // Forgets the buffer without freeing it, after the caller took it.
    void ReleaseBuffer();

    int GetCapacity() const { return m_capacity; }
    int GetLength() const { return m_length; }

private:
    void Forget();
    int CopyOver(const char* text, int n);
    bool RangeRefused(int position, int count) const;
    void Replace(char* buffer, int capacity, int length);

    char* m_start = nullptr;
    int m_capacity = 0;
    int m_length = 0;
};
