// The menus' items carry their commands' pictures, but the toolkit leaves a menu
// item's picture out unless its settings say to show them, and they say not to by
// default. The program asks for them, so its menus show what their items carry.
#pragma once

// After the toolkit has opened the display.
void ShowMenuPictures();
