/*
 * Turns the ticked check boxes of the "Rotax 91XiS" tab into the five Rotax status words. Constant
 * tables list each column's boxes with the bits they set. RotaxStatusGroups puts the columns in a
 * fixed order, and that order is the index into RotaxStatusSwitches::ticked. BuildRotaxStatusWords
 * starts from zeroed words and ORs in the bits of every ticked box, using WordOf to pick each
 * group's word. It then adds the warn lamp and knock state sliders to the engine status word. The
 * engine status and engine speed status groups both write that one word.
 */
#include "simulator/rotax_status.h"

#include <algorithm>

namespace {

// `n` must be below 32 for the shift to be defined.
constexpr std::uint32_t Bit(unsigned n) { return std::uint32_t{1} << n; }

// Both sensor-status words end in the same twelve faults, bits 20 to 31.
template <std::size_t N>
constexpr std::array<RotaxStatusBox, N + 12> SensorStatusBoxes(const std::array<RotaxStatusBox, N>& own) {
    // These follow the word's own boxes, so a box's index is its bit position in that group's
    // ticked mask.
    constexpr RotaxStatusBox shared[12] = {
        {"Crank Sen Fault2", Bit(20)}, {"Boost Pressure", Bit(21)},  {"ECU Current", Bit(22)},
        {"Bus Voltage", Bit(23)},      {"Sensor Drive V2", Bit(24)}, {"Crank Sen Fault1", Bit(25)},
        {"Gen Select Curr", Bit(26)},  {"Gen Select Volt", Bit(27)}, {"Int Temp2", Bit(28)},
        {"Int Temp1", Bit(29)},        {"MAP Air Temp", Bit(30)},    {"MAP", Bit(31)},
    };
    // The array is zeroed first, then filled in order, so the builder can run at compile time.
    std::array<RotaxStatusBox, N + 12> boxes{};
    std::copy(own.begin(), own.end(), boxes.begin());
    // Worked example for Sensor Status A (N = 11): the shared boxes take indices 11 to 22, so bit
    // 11 of ticked[0] is "Crank Sen Fault2", which sets bit 20.
    std::copy(std::begin(shared), std::end(shared), boxes.begin() + N);
    return boxes;
}

// This column has 23 boxes.
constexpr auto SensorStatusABoxes = SensorStatusBoxes(std::array<RotaxStatusBox, 11>{{
    {"Knock Sensor", Bit(5)},
    {"Engine Temp", Bit(6)},
    {"Throttle Pos", Bit(8)},
    {"Sensor Drive V1", Bit(10)},
    {"Thermistor Drive V", Bit(11)},
    {"EGT Cyl 4", Bit(12)},
    {"EGT Cyl 3", Bit(13)},
    {"EGT Cyl 2", Bit(14)},
    {"EGT Cyl 1", Bit(15)},
    {"Coolant Temp", Bit(16)},
    {"Engine Pressure", Bit(17)},
}});

// This column has 16 boxes.
constexpr auto SensorStatusBBoxes = SensorStatusBoxes(std::array<RotaxStatusBox, 4>{{
    {"Engine Pressure", Bit(14)},
    {"Sensor Drive V1", Bit(15)},
    {"Oil Temp", Bit(16)},
    {"Oil Pressure", Bit(17)},
}});

// The two device-status columns differ only in the spelling of one caption.
constexpr std::array<RotaxStatusBox, 31> DeviceStatusBoxes(const char* wastegateCaption) {
    // No box sets bit 9, so from index 9 on, a box's index is one below its bit. Box 9, "Maint CAN
    // Bus", sets bit 10.
    return {{
        {"Interlane KA", Bit(0)},
        {"Overboost Relief", Bit(1)},
        {wastegateCaption, Bit(2)},
        {"Reset Occured", Bit(3)},
        {"EGT IJ Cyl 4", Bit(4)},
        {"EGT IJ Cyl 3", Bit(5)},
        {"EGT IJ Cyl 2", Bit(6)},
        {"EGT IJ Cyl 1", Bit(7)},
        {"Int Flash CRC", Bit(8)},
        {"Maint CAN Bus", Bit(10)},
        {"Pilot Disp CAN", Bit(11)},
        {"Internal Timer", Bit(12)},
        {"Internal Logging", Bit(13)},
        {"Gen Failure", Bit(14)},
        {"Interlane Comm Fail", Bit(15)},
        {"Lane Sync", Bit(16)},
        {"Warn Lamp B", Bit(17)},
        {"Warn Lamp A", Bit(18)},
        {"No Data Opp Lane", Bit(19)},
        {"Engine Speed Limit", Bit(20)},
        {"Ign Cyl 3/4", Bit(21)},
        {"Ign Cyl 1/2", Bit(22)},
        {"Ign Cyl 4", Bit(23)},
        {"Ign Cyl 3", Bit(24)},
        {"Ign Cyl 2", Bit(25)},
        {"Ign Cyl 1", Bit(26)},
        {"Engine Stall", Bit(27)},
        {"Gen Select Sw", Bit(28)},
        {"Ign/Inj Driver", Bit(29)},
        {"Ext Flash", Bit(30)},
        {"Int Flash", Bit(31)},
    }};
}

constexpr auto DeviceStatusABoxes = DeviceStatusBoxes("Westgate PCV");
// Same bits as DeviceStatusABoxes; only the caption of bit 2 differs.
constexpr auto DeviceStatusBBoxes = DeviceStatusBoxes("WestGate PCV");

// Bits 4, 5, 8 and 9 of this word have no box: BuildRotaxStatusWords sets them from the two
// sliders.
constexpr RotaxStatusBox EngineStatusBoxes[] = {
    {"Lane Ctrl Gen", Bit(0)},    {"Power/Economy", Bit(1)},  {"Gen Select SW", Bit(2)},
    {"Overboost Relief", Bit(3)}, {"Westgate Test2", Bit(6)}, {"Westgate Test1", Bit(7)},
    {"Knock Protection", Bit(11)},
};

// The speed status is a value in bits 20 to 22; ticked boxes combine their values by OR.
constexpr RotaxStatusBox EngineSpeedStatusBoxes[] = {
    {"Stall", 1u << 20},
    {"Waiting for gap", 2u << 20},
    {"Half Sync", 3u << 20},
    {"Full Sync", 4u << 20},
};

}  // namespace

// EngineStatus breaks out to the final return, so each enumerator, and any other value, yields a
// reference to a field.
std::uint32_t& WordOf(RotaxStatusWords& words, RotaxWord word) {
    switch (word) {
        case RotaxWord::SensorStatusA: return words.sensorStatusA;
        case RotaxWord::SensorStatusB: return words.sensorStatusB;
        case RotaxWord::DeviceStatusA: return words.deviceStatusA;
        case RotaxWord::DeviceStatusB: return words.deviceStatusB;
        case RotaxWord::EngineStatus: break;
    }
    return words.engineStatus;
}

// Both engine groups name EngineStatus, so their boxes OR into the same word.
const std::array<RotaxStatusGroup, RotaxStatusGroupCount> RotaxStatusGroups = {{
    {"Sensor Status A:", RotaxWord::SensorStatusA, SensorStatusABoxes},
    {"Sensor Status B:", RotaxWord::SensorStatusB, SensorStatusBBoxes},
    {"Device Status A:", RotaxWord::DeviceStatusA, DeviceStatusABoxes},
    {"Device Status B:", RotaxWord::DeviceStatusB, DeviceStatusBBoxes},
    {"Engine Status:", RotaxWord::EngineStatus, EngineStatusBoxes},
    {"Engine Speed Status:", RotaxWord::EngineStatus, EngineSpeedStatusBoxes},
}};

RotaxStatusWords BuildRotaxStatusWords(const RotaxStatusSwitches& switches) {
    // All words start at zero, so a word carries only the bits of ticked boxes and sliders.
    RotaxStatusWords words;
    for (std::size_t g = 0; g < RotaxStatusGroups.size(); ++g) {
        const RotaxStatusGroup& group = RotaxStatusGroups[g];
        std::uint32_t& word = WordOf(words, group.word);
        // Mask bits at or above the group's box count are ignored. Worked example: Engine Speed
        // Status with ticked = 0b0110 ORs 2<<20 and 3<<20, giving 3<<20 ("Half Sync").
        for (std::size_t i = 0; i < group.boxes.size(); ++i)
            if ((switches.ticked[g] >> i) & 1u) word |= group.boxes[i].bits;
    }
    // Warning lamp: 1 flashing (bit 4), 2 on (bit 5). Knock state in bits 8 and 9.
    if (switches.warnLamp == 1) words.engineStatus |= Bit(4);
    // Any warnLamp value other than 1 or 2 sets neither lamp bit.
    if (switches.warnLamp == 2) words.engineStatus |= Bit(5);
    // Only the low two bits count. A value of 3 sets bits 8 and 9 (0x300), and 5 would set only
    // bit 8.
    words.engineStatus |= (switches.knockStateMax & 3u) << 8;
    return words;
}
