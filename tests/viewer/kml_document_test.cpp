// The KML document of the recorded track.
#include <gtest/gtest.h>

#include <QString>
#include <QXmlStreamReader>

#include "viewer/kml_document.h"

namespace vistrel {
namespace {

using namespace SettingsByte;

// A track of one fix whose values are exact in single precision, so the six-decimal coordinate
// text can be compared byte for byte: longitude 8.5, latitude 47.25 and altitude 1000 become
// "8.500000,47.250000,1000.000000".
GpsTrack OnePointTrack() {
    GpsTrack track;
    track.TrackLatitude = {47.25f};
    track.TrackLongitude = {8.5f};
    track.TrackAltitude = {1000.0f};
    return track;
}

// The whole document as KmlDocument must write it, with only the style values, extrude, altitude
// mode and coordinate lines varying; each coordinate line brings its own newline, and an empty
// `coordinates` leaves "<coordinates>\n  </coordinates>".
std::string ExpectedDocument(const std::string& line_colour, const std::string& width,
                             const std::string& polygon_colour, const std::string& extrude,
                             const std::string& altitude_mode, const std::string& coordinates) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<kml xmlns=\"http://earth.google.com/kml/2.1\">\n"
           "<Placemark>\n"
           "  <name>10/05/2024 10:00:00</name>\n"
           "  <description>Vexlor Data Viewer File</description>\n"
           "  <Style id=\"VexlorStyleOptionSelection\">\n"
           "    <LineStyle>\n"
           "      <color>" + line_colour + "</color>\n"
           "      <width>" + width + "</width>\n"
           "    </LineStyle>\n"
           "    <PolyStyle>\n"
           "      <color>" + polygon_colour + "</color>\n"
           "      <outline>1</outline>\n"
           "    </PolyStyle>\n"
           "  </Style>\n"
           "  <LineString>\n"
           "  <extrude>" + extrude + "</extrude>\n"
           "  <tessellate>1</tessellate>\n"
           "  <altitudeMode>" + altitude_mode + "</altitudeMode>\n"
           "  <coordinates>\n" + coordinates +
           "  </coordinates>\n"
           "  </LineString>\n"
           "</Placemark>\n"
           "</kml>\n";
}

// Element texts of a document read as XML, in document order; fails the test on bad XML.
std::vector<std::pair<std::string, std::string>> XmlElements(const std::string& document) {
    // The container elements are stepped into rather than read, so their children are reached;
    // readElementText consumes a leaf element through its end tag. Every element must carry the
    // KML 2.1 namespace, which the children only inherit from the default namespace declared on
    // kml.
    QXmlStreamReader reader(QByteArray::fromStdString(document));
    std::vector<std::pair<std::string, std::string>> elements;
    while (!reader.atEnd()) {
        if (reader.readNext() == QXmlStreamReader::StartElement) {
            const QString name = reader.name().toString();
            const QString ns = reader.namespaceUri().toString();
            EXPECT_EQ(ns.toStdString(), "http://earth.google.com/kml/2.1");
            if (name != "kml" && name != "Placemark" && name != "Style" && name != "LineStyle" &&
                name != "PolyStyle" && name != "LineString") {
                elements.emplace_back(name.toStdString(), reader.readElementText().toStdString());
            }
        }
    }
    // The error is checked after the loop, as a reader that fails also reports atEnd and so ends
    // the loop.
    EXPECT_FALSE(reader.hasError()) << reader.errorString().toStdString();
    return elements;
}

TEST(KmlDocument, DefaultSettingsGiveTheDocumentExactly) {
    const std::string kml = KmlDocument("10/05/2024 10:00:00", OnePointTrack(), DefaultSettings());
    EXPECT_EQ(kml, ExpectedDocument("ff00ffff", "1", "0000ffff", "1", "absolute",
                                    "8.500000,47.250000,1000.000000\n"));
    const auto elements = XmlElements(kml);
    // The ten leaf elements are name, description, the two colours, width, outline, extrude,
    // tessellate, altitudeMode and coordinates.
    ASSERT_EQ(elements.size(), 10u);
    EXPECT_EQ(elements[0], (std::pair<std::string, std::string>{"name", "10/05/2024 10:00:00"}));
    EXPECT_EQ(elements.back().first, "coordinates");
}

TEST(KmlDocument, EveryColourAndOpacityChoice) {
    const char* colours[] = {"00ffff", "00ff00", "ff0000", "0000ff", "000000", "ff00ff", "ffffff"};
    const char* alphas[] = {"ff", "80", "00"};
    // The 7 × 3 × 3 = 63 combinations. The polygon takes the colour from the other end of the
    // table, so each colour appears on both line and polygon. For colour 2, line opacity 1 and
    // polygon opacity 0, the line is "80" + "ff0000" = "80ff0000" and the polygon is "ff" +
    // "000000" = "ff000000".
    for (std::uint8_t colour = 0; colour < 7; ++colour) {
        for (std::uint8_t line_opacity = 0; line_opacity < 3; ++line_opacity) {
            for (std::uint8_t polygon_opacity = 0; polygon_opacity < 3; ++polygon_opacity) {
                SCOPED_TRACE(testing::Message() << int(colour) << " " << int(line_opacity) << " "
                                                << int(polygon_opacity));
                TViewerSettings settings = DefaultSettings();
                settings[KmlLineColour] = colour;
                settings[KmlPolygonColour] = static_cast<std::uint8_t>(6 - colour);
                settings[KmlLineOpacity] = line_opacity;
                settings[KmlPolygonOpacity] = polygon_opacity;
                // A line and a polygon both invisible: the line is written opaque.
                const int written_line_opacity = line_opacity == 2 && polygon_opacity == 2 ? 0 : line_opacity;
                const std::string kml = KmlDocument("10/05/2024 10:00:00", OnePointTrack(), settings);
                EXPECT_EQ(kml, ExpectedDocument(std::string(alphas[written_line_opacity]) + colours[colour], "1",
                                                std::string(alphas[polygon_opacity]) + colours[6 - colour],
                                                "1", "absolute", "8.500000,47.250000,1000.000000\n"));
                // Called only for its checks that the document is well-formed XML in the KML
                // namespace.
                XmlElements(kml);
            }
        }
    }
}

TEST(KmlDocument, WidthExtrudeAndClampChoices) {
    TViewerSettings settings = DefaultSettings();
    // Width choice 4 is written as 5, one more than the choice, as the first choice is written as
    // 1.
    settings[KmlLineWidth] = 4;
    settings[KmlExtrude] = 0;
    settings[KmlClampToGround] = 1;
    EXPECT_EQ(KmlDocument("10/05/2024 10:00:00", OnePointTrack(), settings),
              ExpectedDocument("ff00ffff", "5", "0000ffff", "0", "clampToGround",
                               "8.500000,47.250000,1000.000000\n"));
}

// The four bytes set to kNoItem and a polygon opacity of 9, past the three-entry table, each fall
// back to the table's first item. This makes the polygon "ff00ffff" rather than the default
// "0000ffff".
TEST(KmlDocument, ChoicesOutsideTheTablesUseTheFirstItem) {
    TViewerSettings settings = DefaultSettings();
    for (std::size_t byte : {KmlLineWidth, KmlLineColour, KmlLineOpacity, KmlPolygonColour}) {
        settings[byte] = kNoItem;
    }
    settings[KmlPolygonOpacity] = 9;
    EXPECT_EQ(KmlDocument("10/05/2024 10:00:00", OnePointTrack(), settings),
              ExpectedDocument("ff00ffff", "1", "ff00ffff", "1", "absolute",
                               "8.500000,47.250000,1000.000000\n"));
}

// Negative values keep their sign, and a zero fix is written like any other, one line per entry in
// track order.
TEST(KmlDocument, OneCoordinateLinePerTrackEntry) {
    GpsTrack track;
    track.TrackLatitude = {47.25f, -33.125f, 0.0f};
    track.TrackLongitude = {8.5f, 151.0625f, -0.5f};
    track.TrackAltitude = {1000.0f, -12.5f, 0.0f};
    const std::string kml = KmlDocument("10/05/2024 10:00:00", track, DefaultSettings());
    EXPECT_EQ(kml, ExpectedDocument("ff00ffff", "1", "0000ffff", "1", "absolute",
                                    "8.500000,47.250000,1000.000000\n"
                                    "151.062500,-33.125000,-12.500000\n"
                                    "-0.500000,0.000000,0.000000\n"));
    // A track with no entries writes no coordinate line at all.
    EXPECT_EQ(KmlDocument("x", GpsTrack{}, DefaultSettings()).find("<coordinates>\n  </coordinates>") !=
                  std::string::npos,
              true);
}

TEST(KmlDocument, TheNameIsEscapedUtf8) {
    // The name holds the XML special characters, the byte 0xB0 and the control byte 0x01. The
    // expected text has them escaped, 0xB0 written as the UTF-8 pair C2 B0, and 0x01 left out.
    const std::string kml = KmlDocument("A&B <1> \"q\" 20\xB0\x01", OnePointTrack(), DefaultSettings());
    EXPECT_NE(kml.find("  <name>A&amp;B &lt;1&gt; &quot;q&quot; 20\xC2\xB0</name>\n"), std::string::npos);
    const auto elements = XmlElements(kml);
    // Parsed back, the entities return to the characters they stand for.
    EXPECT_EQ(elements[0].second, "A&B <1> \"q\" 20\xC2\xB0");
}

}  // namespace
}  // namespace vistrel
