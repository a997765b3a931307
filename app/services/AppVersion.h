// The program's version text, as the files it writes record it.
#pragma once

inline const wchar_t* ZdxAppVersion()
{
    return L"16.0.0.2";
}
