#pragma once
// One HTTP(S) GET with a single time limit for the whole request and a cap on the body. Safe to
// call from any thread; each call uses its own client handle.

#include <chrono>
#include <cstddef>
#include <string>

#include "common/result.hpp"
#include "update/update_limits.hpp"

namespace vornix {

// The response body's bytes. A request that fails before the response arrives (bad address,
// no connection, TLS, time-out, a status from 400 up) gives "Couldn't check for updates ({}).";
// a body that cannot be read or is longer than `limit` gives "The download failed ({}).".
// Never holds more than `limit` bytes of the body. `timeout` is for tests only.
Result<std::string> http_get(const std::string& address, std::size_t limit,
                             std::chrono::milliseconds timeout = HTTP_TIMEOUT);

}  // namespace vornix
