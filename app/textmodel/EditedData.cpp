#include "textmodel/EditedData.h"

#include <cstring>

EditedData* CopyEditedData(const EditedData* source)
{
    if (!source)
        return nullptr;
    EditedData* copy = new EditedData;
    copy->length = source->length;
    if (source->text && source->length > 0) {
        const size_t length = static_cast<size_t>(source->length);
        copy->text = new char[length + 1];
        std::memcpy(copy->text, source->text, length);
        copy->text[length] = '\0';
    }
    return copy;
}

void ClearEditedData(EditedData*& data)
{
    delete data;
    data = nullptr;
}

void ClearEditedData(EditedRef& data)
{
    delete data.get();
    data = nullptr;
}
