// The theme colours of folder view rows as the theme's data indices, so a theme
// change recolours every row at the next paint.
#pragma once

#include <cstddef>

// Text colour of a colour kind (1 match, 2 difference, 3 newer, 4 older, 5 only on
// some sides); -1 for any other kind, whose rows keep the default text colour.
long FolderTextColourIndex(int colourKind);
size_t FolderRowBackgroundIndex();
size_t FolderStripeIndex();
// The fill of a row the user marked.
size_t FolderMarkedIndex();
// The fill of the row Next or Previous Difference found.
size_t FolderNavigationIndex();
