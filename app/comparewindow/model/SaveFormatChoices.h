// The encodings and line-end conventions Save As offers for a pane, in the order the
// save dialog lists them, and the format a pair of choices names.
#pragma once

#include "textcompare/stSaveFormat.h"

#include <vector>

struct stSaveChoice
{
    const char* label; // translated when shown
    int value;         // a FileEncodings or LineEndType value
};

const std::vector<stSaveChoice>& SaveEncodingChoices();
// "Unchanged" first: each line keeps its own end.
const std::vector<stSaveChoice>& SaveLineEndChoices();

// The index of the choice holding value; 0 when none does.
int SaveChoiceIndex(const std::vector<stSaveChoice>& choices, int value);
// The format of the two indexes; an index out of range takes the first choice.
stSaveFormat SaveFormatOfChoices(int encodingIndex, int lineEndIndex);
