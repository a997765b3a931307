/*
 * Turns the platform's UUID text into an upper-case wxString.
 */
#include "common/UuidText.h"

#include "platform/Uuid.h"

namespace orv {

wxString GenerateUUID()
{
    return wxString::FromAscii(zdPlatform::NewUuid().c_str()).Upper();
}

} // namespace orv
