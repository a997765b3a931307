/*
 * Holds the two lists of save choices and translates between a list index and the value stored
 * there, in both directions. Each list is built on first use and then shared by reference. Index 0
 * is the fallback both ways, so the order of the lists matters.
 */
#include "comparewindow/model/SaveFormatChoices.h"

#include "comparewindow/model/CodePageMenu.h"

namespace {

int ValueAt(const std::vector<stSaveChoice>& choices, int index)
{
    const bool inRange = index >= 0 && index < static_cast<int>(choices.size());
    // The list must have at least one entry, since an index such as -1 reads entry 0.
    return choices[inRange ? static_cast<size_t>(index) : 0].value;
}

} // namespace

const std::vector<stSaveChoice>& SaveEncodingChoices()
{
    static const std::vector<stSaveChoice> choices = [] {
        std::vector<stSaveChoice> list;
        // Only the label's pointer is kept, so its text must live as long as this static list.
        for (const stCodePageItem& item : CodePageItems())
            list.push_back({item.label, item.encoding});
        return list;
    }();
    return choices;
}

const std::vector<stSaveChoice>& SaveLineEndChoices()
{
    static const std::vector<stSaveChoice> choices = {
        {"Unchanged", LE_NONE}, {"CR LF", LE_CRLF}, {"CR", LE_CR}, {"LF", LE_LF}};
    return choices;
}

int SaveChoiceIndex(const std::vector<stSaveChoice>& choices, int value)
{
    for (size_t i = 0; i < choices.size(); ++i) {
        // The first match wins if a value is listed twice.
        if (choices[i].value == value)
            return static_cast<int>(i);
    }
    return 0;
}

stSaveFormat SaveFormatOfChoices(int encodingIndex, int lineEndIndex)
{
    stSaveFormat format;
    format.encoding = ValueAt(SaveEncodingChoices(), encodingIndex);
    format.lineEnd = ValueAt(SaveLineEndChoices(), lineEndIndex);
    return format;
}
