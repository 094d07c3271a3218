#pragma once
// The display unit writes single-byte Windows-1252 texts; the windows and the KML file want UTF-8.
#include <string>
#include <string_view>

namespace vistrel {

// Every byte becomes its Windows-1252 character; the five bytes that code page leaves undefined
// become U+FFFD.
std::string Windows1252ToUtf8(std::string_view text);

}  // namespace vistrel
