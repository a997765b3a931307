// One display row of a slot as the line readers see it, fetched at once: what
// GetDiff, GetSymb, GetRealLineNum, GetLine and GetLength give one by one.
#pragma once

struct stRowData
{
    unsigned char type = 0;
    signed char symbol = 0;
    int realLine = 0; // 0 for a padding row
    // The text (its pending edit when it has one); null for a padding row. Valid until
    // the store changes, and in the large store only until its next read.
    const char* text = nullptr;
    int length = 0;
    // The line ends in a lone CR, even where its text holds it as CR LF (IsCROnly).
    bool crOnly = false;
};
