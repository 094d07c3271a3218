#pragma once
// The Rotax 91XiS status words as the simulator makes them: each word is built afresh every frame
// from the check boxes of its column on the "Rotax 91XiS" tab and the two selector sliders, so a
// word holds exactly what the tab shows.
#include <array>
#include <cstdint>
#include <span>

enum class RotaxWord : std::uint8_t { SensorStatusA, SensorStatusB, DeviceStatusA, DeviceStatusB, EngineStatus };

// One check box: its caption and the bits it ORs into its word when ticked.
struct RotaxStatusBox {
    const char* caption;
    std::uint32_t bits;
};

// A column of check boxes under its heading, top to bottom.
struct RotaxStatusGroup {
    const char* heading;
    RotaxWord word;
    std::span<const RotaxStatusBox> boxes;
};

constexpr std::size_t RotaxStatusGroupCount = 6;
extern const std::array<RotaxStatusGroup, RotaxStatusGroupCount> RotaxStatusGroups;

// What the tab shows: for each group, bit i set when its box i is ticked; and the positions of the
// "Warn Lamp" (0..2) and "Knock State Max" (0..3) sliders.
struct RotaxStatusSwitches {
    std::array<std::uint32_t, RotaxStatusGroupCount> ticked{};
    std::uint8_t warnLamp = 0;
    std::uint8_t knockStateMax = 0;
};

struct RotaxStatusWords {
    std::uint32_t sensorStatusA = 0;
    std::uint32_t sensorStatusB = 0;
    std::uint32_t deviceStatusA = 0;
    std::uint32_t deviceStatusB = 0;
    std::uint32_t engineStatus = 0;
};

// The word of `words` that a group's boxes set.
std::uint32_t& WordOf(RotaxStatusWords& words, RotaxWord word);

RotaxStatusWords BuildRotaxStatusWords(const RotaxStatusSwitches& switches);
