// The Rotax status words as a pure function of the tab's boxes and selector sliders.
#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "simulator/rotax_status.h"

namespace {

// The switches with the box of that caption ticked in group `group`.
RotaxStatusSwitches Ticked(std::size_t group, const char* caption) {
    // Starts from default switches and sets bit i of the group's ticked mask for every box whose
    // caption matches. Here i is the box's position in its column, not the bit it sets in the
    // status word.
    RotaxStatusSwitches switches;
    const RotaxStatusGroup& g = RotaxStatusGroups[group];
    for (std::size_t i = 0; i < g.boxes.size(); ++i)
        if (std::strcmp(g.boxes[i].caption, caption) == 0) switches.ticked[group] |= 1u << i;
    // A caption missing from the group fails here, so a misspelt case cannot pass with nothing
    // ticked.
    EXPECT_NE(switches.ticked[group], 0u) << "no box " << caption << " in " << g.heading;
    return switches;
}


}  // namespace

// Each case ticks one box and expects its bits in the group's own word and 0 in the other four.
// The same caption in two groups, such as "Engine Pressure", gives different bits.
TEST(RotaxStatusTest, EachBoxSetsItsBitInItsWordOnly) {
    struct Case {
        std::size_t group;
        const char* caption;
        std::uint32_t bits;
    };
    const Case cases[] = {
        {0, "Knock Sensor", 1u << 5},       {0, "Engine Temp", 1u << 6},
        {0, "Throttle Pos", 1u << 8},       {0, "Thermistor Drive V", 1u << 11},
        {0, "EGT Cyl 1", 1u << 15},         {0, "Engine Pressure", 1u << 17},
        {0, "Crank Sen Fault2", 1u << 20},  {0, "MAP", 1u << 31},
        {1, "Engine Pressure", 1u << 14},   {1, "Sensor Drive V1", 1u << 15},
        {1, "Oil Pressure", 1u << 17},      {1, "Gen Select Curr", 1u << 26},
        {1, "Sensor Drive V2", 1u << 24},   {1, "MAP Air Temp", 1u << 30},
        {2, "Interlane KA", 1u << 0},       {2, "Westgate PCV", 1u << 2},
        {2, "Int Flash CRC", 1u << 8},      {2, "Maint CAN Bus", 1u << 10},
        {2, "No Data Opp Lane", 1u << 19},  {2, "Int Flash", 1u << 31},
        {3, "WestGate PCV", 1u << 2},       {3, "Reset Occured", 1u << 3},
        {3, "Ign Cyl 1", 1u << 26},         {3, "Ign/Inj Driver", 1u << 29},
        {4, "Lane Ctrl Gen", 1u << 0},      {4, "Overboost Relief", 1u << 3},
        {4, "Westgate Test2", 1u << 6},     {4, "Westgate Test1", 1u << 7},
        {4, "Knock Protection", 1u << 11},  {5, "Stall", 1u << 20},
        {5, "Waiting for gap", 2u << 20},   {5, "Half Sync", 3u << 20},
        {5, "Full Sync", 4u << 20},
    };
    for (const Case& c : cases) {
        RotaxStatusWords words = BuildRotaxStatusWords(Ticked(c.group, c.caption));
        const RotaxWord target = RotaxStatusGroups[c.group].word;
        for (RotaxWord w : {RotaxWord::SensorStatusA, RotaxWord::SensorStatusB, RotaxWord::DeviceStatusA,
                            RotaxWord::DeviceStatusB, RotaxWord::EngineStatus})
            EXPECT_EQ(WordOf(words, w), w == target ? c.bits : 0u) << RotaxStatusGroups[c.group].heading << c.caption;
    }
}

TEST(RotaxStatusTest, ColumnsHoldTheirBoxesInRisingBitOrder) {
    // The counts match the all-ticked words below. Sensor status A has bits 5, 6, 8, 10..17 and
    // 20..31, which is 2 + 1 + 8 + 12 = 23 boxes. Engine status has bits 0..3, 6, 7 and 11, which
    // is 7 boxes.
    const std::size_t expectedCounts[RotaxStatusGroupCount] = {23, 16, 31, 31, 7, 4};
    const char* headings[RotaxStatusGroupCount] = {"Sensor Status A:", "Sensor Status B:", "Device Status A:",
                                                   "Device Status B:", "Engine Status:", "Engine Speed Status:"};
    for (std::size_t g = 0; g < RotaxStatusGroupCount; ++g) {
        const RotaxStatusGroup& group = RotaxStatusGroups[g];
        EXPECT_EQ(std::string(group.heading), headings[g]);
        EXPECT_EQ(group.boxes.size(), expectedCounts[g]) << group.heading;
        // Strictly rising values mean that no two boxes in a column share one. This holds for the
        // four speed values of the last column too.
        for (std::size_t i = 1; i < group.boxes.size(); ++i)
            EXPECT_LT(group.boxes[i - 1].bits, group.boxes[i].bits) << group.heading << " box " << i;
    }
}

TEST(RotaxStatusTest, EverythingTickedFillsEachWordAsTheTableGives) {
    RotaxStatusSwitches all;
    all.ticked.fill(0xFFFFFFFFu);  // more bits than boxes: the extra bits name nothing
    const RotaxStatusWords words = BuildRotaxStatusWords(all);
    EXPECT_EQ(words.sensorStatusA, 0xFFF3FD60u);  // bits 5, 6, 8, 10..17, 20..31
    EXPECT_EQ(words.sensorStatusB, 0xFFF3C000u);  // bits 14..17, 20..31
    EXPECT_EQ(words.deviceStatusA, 0xFFFFFDFFu);  // all but bit 9
    EXPECT_EQ(words.deviceStatusB, 0xFFFFFDFFu);
    // 0x8CF is bits 0..3 (0xF), 6 and 7 (0xC0) and 11 (0x800). The speed values 1, 2, 3 and 4 ORed
    // give 7, which at bit 20 is 0x00700000.
    EXPECT_EQ(words.engineStatus, 0x007008CFu);  // bits 0..3, 6, 7, 11 and the speed values ORed to 7
}

TEST(RotaxStatusTest, SelectorSlidersPutTheirValuesIntoTheEngineWord) {
    struct Case {
        std::uint8_t warnLamp, knock;
        std::uint32_t engine;
    };
    // Warn lamp values 1 and 2 set bits 4 and 5, while 3 sets nothing. The knock value goes into
    // bits 8 and up as a number, so 3 gives 3 << 8.
    for (const Case& c : {Case{0, 0, 0}, Case{1, 0, 1u << 4}, Case{2, 0, 1u << 5}, Case{0, 1, 1u << 8},
                          Case{0, 2, 2u << 8}, Case{2, 3, (1u << 5) | (3u << 8)}, Case{3, 0, 0}}) {
        RotaxStatusSwitches switches;
        switches.warnLamp = c.warnLamp;
        switches.knockStateMax = c.knock;
        EXPECT_EQ(BuildRotaxStatusWords(switches).engineStatus, c.engine) << int(c.warnLamp) << " " << int(c.knock);
    }
}

TEST(RotaxStatusTest, HalfAndFullSyncTogetherGiveSpeedStatusSeven) {
    RotaxStatusSwitches switches = Ticked(5, "Half Sync");
    switches.ticked[5] |= Ticked(5, "Full Sync").ticked[5];
    // Half Sync's 3 ORed with Full Sync's 4 gives 7, so ticked speed values combine bitwise rather
    // than one being chosen. Shifting by 20 suffices because no other box is ticked.
    EXPECT_EQ(BuildRotaxStatusWords(switches).engineStatus >> 20, 7u);
}
