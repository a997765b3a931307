/*
 * Turns a random UUID from libuuid into uppercase text.
 */
#include "platform/Uuid.h"

#include <uuid/uuid.h>

namespace zdPlatform {

std::string NewUuid()
{
    uuid_t id;
    uuid_generate_random(id);
    // 36 characters plus the terminating zero.
    char text[37] = {};
    uuid_unparse_upper(id, text);
    return text;
}

} // namespace zdPlatform
