/*
 * Builds a KML document for a GPS track by appending fixed text to one string. Line and polygon
 * colours come from two lookup tables indexed by the settings' choice bytes. The placemark name is
 * converted from Windows-1252 to UTF-8 and escaped. Each track point becomes a longitude,
 * latitude, altitude line, written in a fixed decimal format that does not depend on the locale.
 */
#include "viewer/kml_document.h"

#include <array>
#include <charconv>

#include "viewer/log/windows1252.h"

namespace vistrel {
namespace {

using namespace SettingsByte;

// By opacity item: fully opaque, half, fully transparent.
constexpr std::array<std::string_view, 3> KmlAlphaTable = {"ff", "80", "00"};
// By colour item, in KML's blue-green-red order: yellow, green, blue, red, black, purple, grey.
constexpr std::array<std::string_view, 7> KmlColourTable = {"00ffff", "00ff00", "ff0000", "0000ff",
                                                            "000000", "ff00ff", "ffffff"};
// The opacity item of the table's last entry, alpha 00.
constexpr std::size_t kFullyTransparent = 2;

// Alpha first, then the blue-green-red hex, giving KML's aabbggrr; at() throws std::out_of_range
// for an index past either table, such as opacity 3.
std::string KmlColour(std::size_t opacity, std::size_t colour) {
    return std::string(KmlAlphaTable.at(opacity)) + std::string(KmlColourTable.at(colour));
}

// Character data for an XML element; control characters XML cannot hold are left out.
std::string EscapedXmlText(std::string_view utf8) {
    std::string out;
    for (char c : utf8) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            case '\'': out += "&apos;"; break;
            default:
                // Bytes of 0x80 and above pass through unchanged, so multi-byte UTF-8 sequences
                // survive; below 0x20 only tab is kept, so newlines are dropped.
                if (static_cast<unsigned char>(c) >= 0x20 || c == '\t') out += c;
        }
    }
    return out;
}

// printf's "%f": six decimals, whatever the process's locale.
void AppendFixed(std::string& out, float value) {
    std::array<char, 64> buffer{};
    // The float is widened to double first; a longitude of 12.5 prints as 12.500000.
    const auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(),
                                            static_cast<double>(value), std::chars_format::fixed, 6);
    // On a conversion error nothing is appended, because the end pointer falls back to the
    // buffer's start.
    out.append(buffer.data(), error == std::errc{} ? end : buffer.data());
}

}  // namespace

std::string KmlDocument(std::string_view logStartText, const GpsTrack& track,
                        const TViewerSettings& settings) {
    const std::size_t polygon_opacity = ChoiceIndex(settings, KmlPolygonOpacity);
    // Not const because it is raised below: with both opacities at item 2, the line gets alpha ff.
    std::size_t line_opacity = ChoiceIndex(settings, KmlLineOpacity);
    // A track with an invisible line and an invisible polygon would show nothing at all.
    if (polygon_opacity == kFullyTransparent && line_opacity == kFullyTransparent) line_opacity = 0;

    std::string kml;
    // Room for the fixed text plus about 36 bytes per point; this only avoids regrowth and limits
    // nothing.
    kml.reserve(512 + track.size() * 36);
    kml += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    kml += "<kml xmlns=\"http://earth.google.com/kml/2.1\">\n";
    kml += "<Placemark>\n";
    kml += "  <name>" + EscapedXmlText(Windows1252ToUtf8(logStartText)) + "</name>\n";
    kml += "  <description>Vexlor Data Viewer File</description>\n";
    kml += "  <Style id=\"VexlorStyleOptionSelection\">\n";
    kml += "    <LineStyle>\n";
    kml += "      <color>" + KmlColour(line_opacity, ChoiceIndex(settings, KmlLineColour)) +
           "</color>\n";
    // Width items are zero-based, so item 0 writes a width of 1.
    kml += "      <width>" + std::to_string(ChoiceIndex(settings, KmlLineWidth) + 1) + "</width>\n";
    kml += "    </LineStyle>\n";
    kml += "    <PolyStyle>\n";
    kml += "      <color>" + KmlColour(polygon_opacity, ChoiceIndex(settings, KmlPolygonColour)) +
           "</color>\n";
    kml += "      <outline>1</outline>\n";
    kml += "    </PolyStyle>\n";
    kml += "  </Style>\n";
    kml += "  <LineString>\n";
    // Only a byte of exactly 1 turns extrusion on; any other value, kNoItem included, writes 0.
    kml += settings[KmlExtrude] == 1 ? "  <extrude>1</extrude>\n" : "  <extrude>0</extrude>\n";
    kml += "  <tessellate>1</tessellate>\n";
    // Likewise, only 1 clamps the track to the ground; any other value keeps the altitudes
    // absolute.
    kml += settings[KmlClampToGround] == 1 ? "  <altitudeMode>clampToGround</altitudeMode>\n"
                                           : "  <altitudeMode>absolute</altitudeMode>\n";
    kml += "  <coordinates>\n";
    // KML's longitude, latitude, altitude order, with one point per line and no space after the
    // commas.
    for (std::size_t i = 0; i < track.size(); ++i) {
        AppendFixed(kml, track.TrackLongitude[i]);
        kml += ',';
        AppendFixed(kml, track.TrackLatitude[i]);
        kml += ',';
        AppendFixed(kml, track.TrackAltitude[i]);
        kml += '\n';
    }
    kml += "  </coordinates>\n";
    kml += "  </LineString>\n";
    kml += "</Placemark>\n";
    kml += "</kml>\n";
    return kml;
}

}  // namespace vistrel
