// The display status codes of folder result rows as an image vocabulary: which base
// image a code shows, the key under which composed images are cached, how the middle
// pane of a 3-way folder comparison sees the other two sides, and the check-box state
// images of the upload dialog's file tree. Pure logic; the image lists themselves are
// CStatusToIndex's. Codes are signed bytes: a negative code means none.
#pragma once

// Number of base images, in the order of StatusBaseImageName.
constexpr int zdxSTATUS_BASE_IMAGE_COUNT = 35;

// Name of the built-in picture at a base index 0..34 (null outside).
const char* StatusBaseImageName(int index);

// Base index for one code and the flags; -1 when the code shows no image.
int GetSrcIndex(int code, bool mark, bool sync, bool loading);

// Cache key of a single code (code2 negative) or of a pair: code1 << 8 | code2.
int StatusKey(signed char code1, signed char code2);

// How side code x looks from the middle pane whose own code is m.
unsigned char GetDirStatusFromMiddle(unsigned char x, unsigned char m);

// The pair shown in the middle pane for a row's three side codes (first, middle,
// third); nothing is written for a null row.
void GetDirStatus2(const unsigned char* sideCodes, unsigned char& firstFromMiddle,
                   unsigned char& thirdFromMiddle);

// Check-box state images 0..9 of the upload tree: check state 0 unchecked, 1 partly
// checked, 2 checked. An id outside 0..9 leaves the outputs unchanged.
int GetStateImageID(int checkState, bool folder, bool changed);
void GetDataByStateImageID(int id, int& checkState, bool& folder, bool& changed);
