#pragma once
// The KML 2.1 document of a recorded GPS track: one placemark named after the log's start, with
// the line and polygon style chosen in the KML settings and a line string through the track.
#include <string>
#include <string_view>

#include "viewer/log/engine_log.h"
#include "viewer/viewer_settings.h"

namespace vistrel {

// `logStartText` is Windows-1252 as read from the log; the document is UTF-8 with its texts escaped.
std::string KmlDocument(std::string_view logStartText, const GpsTrack& track,
                        const TViewerSettings& settings);

}  // namespace vistrel
