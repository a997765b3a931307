// The bool/int converters of the text-compare settings and records.
#pragma once

inline int Bool2Int(bool value)
{
    return value ? 1 : 0;
}

inline bool Int2Bool(int value)
{
    return value != 0;
}
