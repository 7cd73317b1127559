#pragma once
// Fixed limits of the update requests: they bound the memory a response may take and the time
// a stalled server may hold a job thread.

#include <chrono>
#include <cstddef>

namespace vornix {

inline constexpr std::chrono::seconds HTTP_TIMEOUT{300};   // one whole request, body included
inline constexpr std::size_t UPDATE_INFO_LIMIT = 1048576;  // the update description
inline constexpr std::size_t SIGNATURE_LIMIT = 1024;       // its detached signature
inline constexpr std::size_t DOWNLOAD_LIMIT = 314572800;   // the archive of a new version

}  // namespace vornix
