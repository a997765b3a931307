// Gives each precompiled-header target a translation unit to build the header with.
