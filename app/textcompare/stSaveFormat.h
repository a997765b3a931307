// The encoding and line-end convention a pane is saved in by Save As.
#pragma once

#include "encoding/TextEncodings.h"

struct stSaveFormat
{
    int encoding = ENC_UTF8; // FileEncodings
    int lineEnd = LE_NONE;   // LineEndType; LE_NONE keeps each line's own end
};
