// Writing a whole buffer to a descriptor: the system may take it in parts, and a
// signal may interrupt a part. False when a part fails, errno then says why (EIO
// where the system took nothing without an error).
#pragma once

#include <cstddef>
#include <cstdint>

namespace zdPlatform {

bool WriteAll(int fd, const void* data, std::size_t size);
// The same at offset, the descriptor's own offset left where it was.
bool WriteAllAt(int fd, const void* data, std::size_t size, std::uint64_t offset);

} // namespace zdPlatform
