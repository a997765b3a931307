/*
 * Builds small heap records and checks that a copy owns its text and outlives its source, and that
 * clearing a record also sets the caller's pointer to null.
 */
#include "textmodel/EditedData.h"

#include <cstring>
#include <gtest/gtest.h>

namespace {

EditedData* Make(const char* text, int64_t length)
{
    EditedData* data = new EditedData;
    data->length = length;
    if (text) {
        data->text = new char[std::strlen(text) + 1];
        std::strcpy(data->text, text);
    }
    return data;
}

TEST(EditedDataTest, CopyIsDeepAndTerminated)
{
    // strlen and strcpy stop at the inner NUL, so only "abc" is stored, in agreement with the
    // length 3.
    EditedData* source = Make("abc\0def", 3);
    EditedData* copy = CopyEditedData(source);
    ASSERT_NE(copy, nullptr);
    ASSERT_NE(copy->text, source->text);
    EXPECT_EQ(copy->length, 3);
    EXPECT_STREQ(copy->text, "abc");
    ClearEditedData(source);
    EXPECT_EQ(source, nullptr);
    EXPECT_STREQ(copy->text, "abc");
    ClearEditedData(copy);
    EXPECT_EQ(copy, nullptr);
}

TEST(EditedDataTest, RecordsWithoutTextCopyWithoutText)
{
    EXPECT_EQ(CopyEditedData(nullptr), nullptr);
    // Either a missing text or a zero length leaves the copy without text, while the length is
    // kept.
    for (EditedData* source : {Make(nullptr, 5), Make("abc", 0)}) {
        EditedData* copy = CopyEditedData(source);
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(copy->length, source->length);
        EXPECT_EQ(copy->text, nullptr);
        ClearEditedData(copy);
        ClearEditedData(source);
    }
    EditedData* none = nullptr;
    ClearEditedData(none);
    EXPECT_EQ(none, nullptr);
}

} // namespace
