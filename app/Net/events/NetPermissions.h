// The argument of a permission change. The protocols do not read it yet, so it holds
// only the mode.
#pragma once

namespace orv {

struct NET_PERMISSIONS
{
    int mode = 0; // octal mode digits read as decimal, as in FileItem
};

} // namespace orv
