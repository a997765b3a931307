// The display codes of a result row, decoded from its status mask: one code per side,
// what the folder views paint and the filters and summaries read. A pure function;
// the compare window's GetDirStatus wraps it.
#pragma once

#include <cstdint>

enum ZdDisplayCode : uint8_t
{
    ZD_CODE_FILE_IDENTICAL = 1,
    ZD_CODE_FOLDER_IDENTICAL = 2,
    ZD_CODE_FILE_ABSENT = 3,
    ZD_CODE_FOLDER_ABSENT = 4,
    ZD_CODE_FILE_NEWER = 5,
    ZD_CODE_FILE_OLDER = 6,
    ZD_CODE_FOLDER_NEWER = 7,
    ZD_CODE_FOLDER_OLDER = 8,
    ZD_CODE_FILE_RESERVED = 9,
    ZD_CODE_FOLDER_RESERVED = 10,
    ZD_CODE_FILE_DIFFERENT = 11,
    ZD_CODE_FOLDER_DIFFERENT = 12,
    ZD_CODE_FOLDER_NOT_COMPARED = 13,
    ZD_CODE_FILE_NOT_COMPARED = 14,
    ZD_CODE_FOLDER_PRESENT = 15,
    ZD_CODE_FILE_PRESENT = 16,
    ZD_CODE_FILE_ERROR = 17,
    ZD_CODE_FOLDER_ERROR = 18,
    ZD_CODE_FILE_SAME_TIME = 20,
    ZD_CODE_FOLDER_SAME_TIME = 21,
    ZD_CODE_NO_STATUS_TEXT = 22 // stands in while the status texts of a row are made
};

// Writes the three codes of status and answers whether the row is a folder. Every side
// starts present or absent; with exactly one side present nothing else applies but an
// error. Then, on the present sides not yet final, in order (a later step overriding an
// earlier one): newer, older, identical (final), different, not compared (final; for
// a file not on side 0 or 2 while side 1 is absent), same time with different
// contents; an error overrides everything. compareMode 7 (synchronisation) shows two
// present folders on sides 0 and 1 as identical unless syncRule is false. nonIdentical,
// when given, tells whether a step other than identical and not compared was applied.
bool GetDirStatus(uint64_t status, uint8_t codes[3], int compareMode, bool syncRule = true,
                  bool* nonIdentical = nullptr);

// Codes of a state the folder filters count as "differing": newer, older, different,
// the reserved 9/10, same time with different contents and error.
bool IsDifferingCode(uint8_t code);
bool IsIdenticalCode(uint8_t code);
bool IsAbsentCode(uint8_t code);
