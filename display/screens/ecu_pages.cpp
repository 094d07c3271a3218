/*
 * Draws the two ROTAX ECU pages. CurrentReport copies the status word, hours, pressure and four
 * fault words into an EcuReport, from the active lane with the DIRECT connection or else from
 * SensorUnitData. Each page draws from that copy and finishes with the lost-data cross. The faults
 * page counts the set bits to set EcuFaultPageCount and pulls EcuFaultPage back into range. It
 * then draws only the rows IsFaultOnPage accepts, naming each by word and bit. Those two page
 * globals are both read and written here.
 */
#include "display/screens/ecu_pages.h"

#include <bit>
#include <cstdio>

#include "display/channels.h"
#include "display/draw.h"
#include "display/gauges/gauge_common.h"
#include "display/inputs.h"
#include "display/screens/runtime_screen.h"
#include "display/scroll_bar.h"
#include "display/text.h"
#include "display/unit_state.h"

// Looked up at firstName + bit, where bit 0 is the least significant bit of its word.
const char RotaxFaultNames[RotaxFaultNameCount][RotaxFaultNameSize] = {
    // Word 0.
    "RESERVED", "RESERVED", "RESERVED", "RESERVED", "RESERVED", "KNOCK SENSOR", "ENGINE AMBIENT TEMPERATURE",
    "RESERVED", "THROTTLE POSITION", "RESERVED", "SENSOR DRIVE VOLTAGE 1", "THERMISTOR DRIVE VOLTAGE",
    "EGT CYLINDER 4", "EGT CYLINDER 3", "EGT CYLINDER 2", "EGT CYLINDER 1", "COOLANT TEMPERATURE",
    "ENGINE AMBIENT PRESSURE", "RESERVED", "RESERVED", "CRANK SENSOR FAULT 2", "BOOST PRESSURE SENSOR",
    "ECU CURRENT", "BUS VOLTAGE", "SENSOR DRIVE VOLTAGE 2", "CRANK SENSOR FAULT 1", "GENERATOR SELECT CURRENT",
    "GENERATOR SELECT VOLTAGE", "INTERNAL TEMPERATURE 2", "INTERNAL TEMPERATURE 1", "MAP AIR TEMPERATURE",
    "MAP AIR PRESSURE",
    // Word 1.
    "RESERVED", "RESERVED", "RESERVED", "RESERVED", "RESERVED", "RESERVED", "RESERVED", "RESERVED", "RESERVED",
    "RESERVED", "RESERVED", "RESERVED", "RESERVED", "RESERVED", "ENGINE AMBIENT PRESSURE", "SENSOR DRIVE VOLTAGE 1",
    "OIL TEMPERATURE", "OIL PRESSURE", "RESERVED", "RESERVED", "CRANK SENSOR FAULT 2", "BOOST PRESSURE SENSOR",
    "ECU CURRENT", "BUS VOLTAGE", "SENSOR DRIVE VOLTAGE 2", "CRANK SENSOR FAULT 1", "GENERATOR SELECT CURRENT",
    "GENERATOR SELECT VOLTAGE", "INTERNAL TEMPERATURE 2", "INTERNAL TEMPERATURE 1", "MAP AIR TEMPERATURE",
    "MAP AIR PRESSURE",
    // Words 2 and 3.
    "INTERLANE KEEP ALIVE", "OVERBOOST RELIEF", "WESTGATE PCV", "RESET OCCURRED", "EGT INJECTOR CYLINDER 4",
    "EGT INJECTOR CYLINDER 3", "EGT INJECTOR CYLINDER 2", "EGT INJECTOR CYLINDER 1",
    "INTERNAL FLASH CRC VERIFICATION", "RESERVED", "MAINTENANCE CAN BUS", "PILOT DISPLAY CAN BUS", "INTERNAL TIMER",
    "INTERNAL LOGGING", "GENERATOR FAILURE", "INTERLANE COMMUNICATION FAILURE", "LANE SYNCHRONIZATION",
    "WARNING LAMP LANE B", "WARNING LAMP LANE A", "NO DATA RECEIVED FROM OPPOSITE LANE",
    "ENGINE SPEED LIMITING ACTIVE", "IGNITION CYLINDER 3/4", "IGNITION CYLINDER 1/2", "INJECTOR CYLINDER 4",
    "INJECTOR CYLINDER 3", "INJECTOR CYLINDER 2", "INJECTOR CYLINDER 1", "ENGINE STALL", "GENERATOR SELECT SWITCH",
    "IGNITION/INJECTION DRIVER", "EXTERNAL FLASH", "INTERNAL FLASH",
};

namespace {

constexpr std::uint8_t TextFont = 8;
constexpr std::uint16_t TextX = 50;
// Four 32-bit words hold at most 128 set bits, which need 9 pages at 15 per page, so this bound is
// not reached by the faults page.
constexpr std::uint8_t MaxFaultPages = 10;

// What the pages show, from the lane the settings choose with the DIRECT connection, else as the
// sensor unit relays it.
struct EcuReport {
    std::uint32_t engineStatus;
    double engineHours;
    double ecuHours;
    std::uint32_t ambientPressure;  // hPa
    std::uint32_t faultWords[4];
};

// RotaxDirect chooses the source. In the sensor-unit case the word order is sensor status A, B,
// then device status A, B, which matches the A/B alternation the faults page applies.
EcuReport CurrentReport() {
    if (RotaxDirect()) {
        const RotaxLaneData& lane = ActiveRotaxLane();
        return {lane.LaneEngineStatus, lane.LaneEngineHours, lane.LaneEcuHours, lane.LaneAmbientPressure,
                {lane.LaneFaultWords[0], lane.LaneFaultWords[1], lane.LaneFaultWords[2], lane.LaneFaultWords[3]}};
    }
    const TSensorUnitData& d = SensorUnitData;
    return {d.RotaxEngineStatus, d.RotaxEngineHours, d.RotaxEcuHours, d.RotaxAmbientPressure,
            {d.RotaxSensorStatusA, d.RotaxSensorStatusB, d.RotaxDeviceStatusA, d.RotaxDeviceStatusB}};
}

void DrawPageTitle(const char* title) {
    ClearScreen();
    DrawRuledTitle(title, 236, 0, {0, 120, 350, 471, 10});
}

void DrawTextRow(std::uint16_t y, const char* text) { DrawString(TextX, y, text, TextFont, AlignLeft, ColourWhite); }

void DrawLostDataCross() {
    // Called last on both pages, so the cross lies over everything already drawn.
    if (RotaxDataOk == 0) DrawLostLinkCross(50, 50, 430, 220);
}

// Bit 0 is the least significant bit; callers pass bits below 32.
bool Bit(std::uint32_t word, unsigned bit) { return (word >> bit & 1u) != 0; }

// A text by a field of the status word; a value without a text draws nothing.
template <std::size_t Count>
void DrawField(std::uint16_t y, const char* const (&texts)[Count], std::uint32_t value) {
    // An out-of-range value or a null entry draws nothing. That covers warning-lamp field 3,
    // engine-speed field 0, and engine-speed fields 5 to 15, which are null because the aggregate
    // initialiser leaves them unset.
    if (value < Count && texts[value] != nullptr) DrawTextRow(y, texts[value]);
}

constexpr const char* WarningLampTexts[4] = {"WARNING LAMP OFF", "WARNING LAMP FLASHING", "WARNING LAMP ON", nullptr};
constexpr const char* EngineSpeedTexts[16] = {
    nullptr, "ENGINE SPEED STATUS: STALL", "ENGINE SPEED STATUS: WAITING FOR GAP", "ENGINE SPEED STATUS: HALF SYNC",
    "ENGINE SPEED STATUS: FULL SYNC"};
constexpr const char* KnockTexts[4] = {"KNOCK NORMAL", "KNOCK TIMING RETARDED", "KNOCK MAX TIME", "KNOCK FAILSAFE"};

}  // namespace

void DrawRotaxEcuStatusPage() {
    DrawPageTitle("ROTAX ECU STATUS");
    const EcuReport report = CurrentReport();
    // The lane flags come from SensorUnitData even with the DIRECT connection.
    const std::uint8_t lanes = SensorUnitData.RotaxLaneFlags;
    char text[64];
    DrawTextRow(30, Bit(lanes, 0) ? "LANE A DATA: YES" : "LANE A DATA: NO");
    DrawTextRow(45, Bit(lanes, 1) ? "LANE B DATA: YES" : "LANE B DATA: NO");
    std::snprintf(text, sizeof text, "ENGINE HRS: %.2f", report.engineHours);
    DrawTextRow(60, text);
    std::snprintf(text, sizeof text, "ECU HRS: %.2f", report.ecuHours);
    DrawTextRow(75, text);
    std::snprintf(text, sizeof text, "ENGINE AMBIENT PRESSURE: %luhPa", static_cast<unsigned long>(report.ambientPressure));
    DrawTextRow(90, text);

    // Bits 4 to 5 hold the warning lamp, 8 to 9 the knock state and 20 to 23 the engine speed. For
    // example, 0x00400010 gives lamp field 1 ("FLASHING") and speed field 4 ("FULL SYNC").
    const std::uint32_t s = report.engineStatus;
    DrawTextRow(115, Bit(s, 0) ? "LANE IS IN CONTROL OF GENERATOR" : "LANE IS NOT IN CONTROL OF GENERATOR");
    DrawTextRow(130, Bit(s, 1) ? "ECONOMY MODE" : "POWER MODE");
    DrawTextRow(145, Bit(s, 2) ? "LANE IS COMMANDING GENERATOR A" : "LANE IS COMMANDING GENERATOR B");
    DrawField(160, WarningLampTexts, s >> 4 & 0x3u);
    DrawField(175, EngineSpeedTexts, s >> 20 & 0xFu);
    DrawTextRow(190, Bit(s, 3) ? "OVERBOOST RELIEF OPEN" : "OVERBOOST RELIEF CLOSED");
    DrawTextRow(205, Bit(s, 7) ? "WASTEGATE TEST 1 COMPLETED" : "WASTEGATE TEST 1 NOT COMPLETED");
    DrawTextRow(220, Bit(s, 6) ? "WASTEGATE TEST 2 COMPLETED" : "WASTEGATE TEST 2 NOT COMPLETED");
    DrawField(235, KnockTexts, s >> 8 & 0x3u);
    DrawTextRow(250, Bit(s, 11) ? "KNOCK PROTECTION ENABLED" : "KNOCK PROTECTION DISABLED");
    DrawLostDataCross();
}

void DrawRotaxEcuFaultsPage() {
    DrawPageTitle("ROTAX ECU FAULTS");
    const EcuReport report = CurrentReport();
    unsigned count = 0;
    // Counts the set bits across all four words; this total sets the page count.
    for (const std::uint32_t word : report.faultWords) count += static_cast<unsigned>(std::popcount(word));

    if (count == 0) {
        // With no faults there is a single page, and the page index returns to 0.
        EcuFaultPageCount = 1;
        EcuFaultPage = 0;
        DrawString(240, 100, "NO FAULTS", 16, AlignCentre, ColourWhite);
    } else {
        // Rounds up: 16 set bits give (16 + 14) / 15 = 2 pages.
        EcuFaultPageCount = static_cast<std::uint8_t>((count + FaultsPerPage - 1) / FaultsPerPage);
        // Faults that cleared while a later page was shown: show the last page, not an empty one.
        if (EcuFaultPage >= EcuFaultPageCount) EcuFaultPage = static_cast<std::uint8_t>(EcuFaultPageCount - 1);
        std::uint16_t n = 0;  // running number of the set bits
        for (unsigned word = 0; word < 4; ++word) {
            // Words 0 and 2 come from lane A, 1 and 3 from lane B; words 2 and 3 share their names.
            const unsigned firstName = word == 0 ? 0 : word == 1 ? 32 : 64;
            for (unsigned bit = 0; bit < 32; ++bit) {
                if (!Bit(report.faultWords[word], bit)) continue;
                // n numbers every set bit in word and bit order, so each fault keeps its row from
                // page to page; only the current page's bits are drawn.
                if (IsFaultOnPage(n) == 1) {
                    char text[8 + RotaxFaultNameSize];
                    // Words 0 and 2 get "A: " and words 1 and 3 get "B: ". The buffer fits the
                    // three-character prefix plus a 39-character name.
                    std::snprintf(text, sizeof text, "%s%s", word % 2 == 0 ? "A: " : "B: ",
                                  RotaxFaultNames[firstName + bit]);
                    // Row y is 26 plus 15 times the position on the page; on page 1, n = 17 is row
                    // 2, which gives y 56.
                    DrawTextRow(static_cast<std::uint16_t>(26 + 15 * (n - FaultsPerPage * EcuFaultPage)), text);
                }
                ++n;
            }
        }
        // The scroll bar appears only when there is more than one page.
        if (EcuFaultPageCount >= 2) DrawScrollBar(EcuFaultPage, EcuFaultPageCount);
    }
    DrawLostDataCross();
}

std::uint8_t IsFaultOnPage(std::uint16_t n) {
    // Pages 10 and above accept no fault.
    if (EcuFaultPage >= MaxFaultPages) return 0;
    const unsigned first = FaultsPerPage * EcuFaultPage;
    // Page 1 accepts n from 15 to 29.
    return n >= first && n < first + FaultsPerPage ? 1 : 0;
}
