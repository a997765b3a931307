// An edited line: the replacement text of one line of a decoded file while it is
// being edited, owned by its line-table item. Copied and freed by the
// application-wide helpers below.
#pragma once

#include "textmodel/EditedRef.h"

#include <cstdint>

struct EditedData
{
    EditedData() = default;
    ~EditedData()
    {
        delete[] text;
        EditedRef::Forget(number);
    }
    EditedData(const EditedData&) = delete;
    EditedData& operator=(const EditedData&) = delete;

    int64_t length = 0;       // bytes of text
    char* text = nullptr;     // length bytes and a zero byte, or null
    std::uint32_t number = 0; // in the edit table once an item holds it, else 0
};

// Null for null; otherwise a new record of the same length whose text is a copy
// (length bytes and a zero byte) when the source has a text and a length above 0.
EditedData* CopyEditedData(const EditedData* source);

// Frees the record and its text; the pointer becomes null.
void ClearEditedData(EditedData*& data);
void ClearEditedData(EditedRef& data);
