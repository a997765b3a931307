// An edited line: the replacement text of one line of a decoded file while it is
// being edited, owned by its line-table item. Copied and freed by the
// application-wide helpers below.
#pragma once

#include <cstdint>

struct EditedData
{
    EditedData() = default;
    ~EditedData() { delete[] text; }
    EditedData(const EditedData&) = delete;
    EditedData& operator=(const EditedData&) = delete;

    int64_t length = 0;   // bytes of text
    char* text = nullptr; // length bytes and a zero byte, or null
};

// Null for null; otherwise a new record of the same length whose text is a copy
// (length bytes and a zero byte) when the source has a text and a length above 0.
EditedData* CopyEditedData(const EditedData* source);

// Frees the record and its text; the pointer becomes null.
void ClearEditedData(EditedData*& data);
