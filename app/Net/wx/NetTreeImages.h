// The remote tree's pictures, at the indexes its items use: 0 folder, 7 file, 10
// link, 11 link to a folder, 12 link to a file, 13 account, 14 "..", 15 status; the
// others show a file.
#pragma once

class wxImageList;

wxImageList* MakeNetTreeImages();
