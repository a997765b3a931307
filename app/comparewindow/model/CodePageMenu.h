// The code-page menu of a text pane header: its items, their command and image ids,
// the encodings they select, and what choosing one does to the pane.
#pragma once

#include <vector>

struct stCodePageItem
{
    int id;
    const char* label; // translated when shown
    int encoding;      // a FileEncodings value
    int imageId;       // the command id of its 16-pixel image
};

// The "Lock encoding" check item, after the eight encoding items.
constexpr int kLockEncodingId = 661;

// ANSI, Unicode, UTF-8, Mac, Unicode Mac, UTF-8 Mac, OEM, EBCDIC (ids 645 to 652).
const std::vector<stCodePageItem>& CodePageItems();
// The item of id; null for an id that is not an encoding item.
const stCodePageItem* FindCodePageItem(int id);

// The encoding tool's picture for encoding: its item's image; the picture shown now for
// -1; UTF-8's for an encoding outside the menu.
int CodeToolImage(int encoding, int shownImage);
// The encoding tool's tip for its picture: the item's label; "ANSI" for a picture of no
// item. Translated when shown.
const char* CodeToolTip(int imageId);

enum class CodePageAction
{
    None,
    ReadInEncoding, // read the pane's file again in encoding and compare again
    Lock,           // keep encoding from now on
    Unlock
};

struct stCodePageChoice
{
    CodePageAction action = CodePageAction::None;
    int encoding = -1;
};

// Choosing item id for pane (1 to 3) of a session in mode, whose pane is locked to
// lockedEncoding (-1 when not) and reads currentEncoding. A locked pane ignores
// encoding items; only the text modes take them, and pane 3 only in 3-way.
stCodePageChoice ChooseCodePageItem(int id, int mode, int pane, int lockedEncoding,
                                    int currentEncoding);
