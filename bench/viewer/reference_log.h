#pragma once
// The reference load: a 24-hour extended engine log at one row per second (86,400 rows).
#include <string>

namespace vistrel::bench {

inline constexpr int kReferenceRows = 86400;

std::string ReferenceLogText();

}  // namespace vistrel::bench
