// The settings record's factory image, byte by byte at the file offsets, and the readers that keep
// a loaded record's arbitrary values defined. (The field offsets themselves are asserted at compile
// time beside the record; the image below checks them again through the raw bytes.)
#include <array>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "display/derived_settings.h"
#include "display/settings.h"
#include "tests/support/unit_test_support.h"

namespace {

using Image = std::array<std::uint8_t, SettingsRecordSize>;

// Builds the factory image from the offsets and values of the format description, independently of
// the record's declaration.
class ImageBuilder {
public:
    // Zero-initialized, so every byte that no helper writes is expected to be 0. The helpers write
    // only nonzero values and rely on this.
    Image image{};

    // Writes the low `width` bytes of value little-endian, lowest byte at offset. For example,
    // Put(o, 2, -50) stores 0xCE at o and 0xFF at o+1. image.at throws std::out_of_range for an
    // offset past the record, so a wrong offset fails the test instead of writing outside the
    // array.
    void Put(std::size_t offset, int width, std::int32_t value) {
        // Shifting an unsigned copy keeps the right shifts of negative values well defined and
        // yields their two's complement bytes.
        const auto bits = static_cast<std::uint32_t>(value);
        for (int i = 0; i < width; ++i) image.at(offset + i) = static_cast<std::uint8_t>(bits >> (8 * i));
    }
    // Copies the characters without their terminator. The byte after the text stays as the
    // zero-initialized image left it unless another write covers it.
    void Text(std::size_t offset, const char* text) {
        for (std::size_t i = 0; text[i] != '\0'; ++i) image.at(offset + i) = static_cast<std::uint8_t>(text[i]);
    }
    // Factory pressure / temperature table: value 10k at reading 100k, k = 1..16; generic: 0:0, 100:4095.
    void StepTable(std::size_t offset) {
        // Sixteen points follow the count, each a 2-byte value then a 2-byte reading, so the table
        // takes 2 + 64 bytes. For k = 16 the value 160 lands at offset+62 and the reading 1600 at
        // offset+64.
        Put(offset, 2, 16);
        for (int k = 1; k <= 16; ++k) {
            Put(offset + 2 + 4 * (k - 1), 2, 10 * k);
            Put(offset + 4 + 4 * (k - 1), 2, 100 * k);
        }
    }
    // Same layout with a count of 2. The first point, 0:0, stays as zero bytes at offset+2 to
    // offset+5; the second stores value 100 at offset+6 and reading 4095 at offset+8.
    void GenericTable(std::size_t offset) {
        Put(offset, 2, 2);
        Put(offset + 6, 2, 100);
        Put(offset + 8, 2, 4095);
    }
    // b is the channel's base offset, and the loop in ExpectedFactoryImage places these channels
    // 128 bytes apart. Fields not written here keep the image's zero.
    void Pressure(std::size_t b, int senderType, int tableSource, int unit, const char* label, int x, int y,
                  int style, int width) {
        Put(b + 0, 1, senderType);
        Put(b + 1, 1, tableSource);
        Put(b + 2, 1, unit);
        Put(b + 6, 2, 100);  // HighEndValue
        Text(b + 8, label);
        Put(b + 14, 2, 100);
        Put(b + 18, 2, 15);
        Put(b + 20, 1, 1);
        Put(b + 22, 2, 80);
        Put(b + 24, 2, 25);
        Put(b + 26, 2, 70);
        Put(b + 28, 1, 1);
        Put(b + 30, 1, 2);  // ResistiveRange
        // The table runs from b+32 through b+97, ending before the position fields at b+118.
        StepTable(b + 32);
        Put(b + 118, 2, x);
        Put(b + 120, 2, y);
        Put(b + 122, 1, style);
        Put(b + 124, 2, width);
        Put(b + 126, 2, 8);
    }
    // Temperature channels lie 120 bytes apart. The label starts at b+0, and the step table at
    // b+24 ends at b+89.
    void Temperature(std::size_t b, const char* label, int x, int y) {
        Text(b, label);
        Put(b + 6, 2, 150);
        Put(b + 8, 2, 50);
        Put(b + 10, 2, 70);
        Put(b + 12, 1, 1);
        Put(b + 14, 2, 135);
        Put(b + 16, 2, 90);
        Put(b + 18, 2, 120);
        Put(b + 20, 1, 1);
        Put(b + 21, 1, 1);  // SensorType "VDO 150°C"
        StepTable(b + 24);
        Put(b + 110, 2, x);
        Put(b + 112, 2, y);
        Put(b + 116, 2, 130);
        Put(b + 118, 2, 8);
    }
    // The loop spaces current channels 28 bytes apart. Negative limits such as -50 at b+2 are
    // stored as two's complement.
    void Current(std::size_t b, int x, int y) {
        Put(b + 0, 2, 50);
        Put(b + 2, 2, -50);
        Put(b + 4, 2, -40);
        Put(b + 6, 1, 1);
        Put(b + 8, 2, 40);
        Put(b + 10, 2, -30);
        Put(b + 12, 2, 30);
        Put(b + 14, 1, 1);
        Put(b + 16, 2, 315);
        Put(b + 18, 2, x);
        Put(b + 20, 2, y);
        Put(b + 24, 2, 130);
        Put(b + 26, 2, 8);
    }
    // Generic channels lie 122 bytes apart. Both texts, at b and b+5, keep their trailing blanks,
    // and the unit text's written bytes end at b+7.
    void Generic(std::size_t b) {
        Text(b, "GEN ");
        Text(b + 5, "%  ");
        Put(b + 10, 2, 100);
        Put(b + 14, 2, 10);
        Put(b + 16, 1, 1);
        Put(b + 18, 2, 90);
        Put(b + 20, 2, 20);
        Put(b + 22, 2, 80);
        Put(b + 24, 1, 1);
        GenericTable(b + 26);
        Put(b + 112, 2, 320);
        Put(b + 114, 2, 132);
        Put(b + 118, 2, 130);
        Put(b + 120, 2, 8);
    }
    // The tanks at 210 and 242 are 32 bytes apart. The six calibration readings fill b+8 through
    // b+19, two bytes each.
    void Tank(std::size_t b) {
        Put(b + 0, 2, 45);
        Put(b + 2, 1, 1);
        Put(b + 4, 2, 10);
        Put(b + 6, 2, 20);
        const int calibration[] = {809, 680, 520, 427, 356, 251};
        for (int i = 0; i < 6; ++i) Put(b + 8 + 2 * i, 2, calibration[i]);
        Put(b + 20, 1, 3);
    }
};

// One factory scalar of the record: its byte offset, its width in bytes (1, 2 or 4 in the table
// below), and the value Put writes little-endian.
struct Scalar {
    std::uint16_t offset;
    int width;
    std::int32_t value;
};

// Every scalar of the record whose factory value is not 0, outside the channel records and tanks.
const Scalar FactoryScalars[] = {
    {0, 2, 219},
    // Flight log
    {4, 4, 1000}, {8, 4, 1000}, {12, 2, 30},
    // RPM 1
    {16, 4, 6000}, {20, 4, 6000}, {28, 4, 500}, {36, 4, 5800}, {40, 1, 1}, {44, 4, 1000}, {48, 4, 5500},
    {52, 4, 3500}, {56, 4, 3000}, {64, 4, 600}, {76, 2, 80}, {78, 2, 100}, {82, 2, 7},
    // RPM 2
    {86, 1, 2}, {88, 4, 1000}, {92, 4, 1500}, {100, 4, 100}, {104, 1, 1}, {108, 4, 1200}, {112, 1, 1},
    {116, 4, 600}, {120, 4, 1100}, {124, 4, 900}, {128, 4, 800}, {136, 4, 100},
    // EGT
    {150, 1, 2}, {151, 1, 1}, {152, 2, 850}, {154, 2, 400}, {156, 2, 800}, {158, 2, 700}, {160, 1, 1},
    {166, 2, 230}, {168, 2, 7},
    // CHT
    {172, 1, 2}, {173, 1, 1}, {174, 2, 150}, {178, 2, 130}, {180, 2, 100}, {182, 1, 1}, {186, 2, 45},
    {188, 2, 35}, {190, 2, 7},
    // Fuel
    {196, 2, 50}, {199, 1, 1}, {200, 2, 7000}, {204, 2, 7000}, {208, 1, 2}, {275, 1, 1}, {276, 1, 1},
    {278, 2, 280}, {280, 2, 147}, {284, 2, 95}, {286, 2, 14},
    {288, 1, 1},
    // MAP
    {420, 2, 443}, {422, 2, 266}, {424, 2, 278}, {426, 1, 1}, {428, 2, 413}, {430, 2, 292}, {432, 2, 354},
    {434, 1, 1}, {435, 1, 1}, {436, 1, 1}, {438, 2, 195}, {440, 2, 100}, {444, 2, 7},
    // Analog input types
    {448, 1, 2}, {449, 1, 1}, {450, 1, 1}, {451, 1, 4},
    // Volts
    {2044, 2, 200}, {2046, 2, 80}, {2048, 2, 100}, {2050, 2, 150}, {2052, 1, 1}, {2053, 1, 1}, {2054, 2, 110},
    {2056, 2, 130}, {2064, 2, 160}, {2066, 2, 55}, {2070, 2, 130}, {2072, 2, 8},
    {2074, 1, 1},
    // OAT
    {2104, 1, 1}, {2106, 2, 100}, {2108, 2, -50}, {2112, 2, 60}, {2114, 1, 1}, {2115, 1, 1}, {2118, 2, 258},
    {2120, 2, 94}, {2122, 1, 2}, {2124, 2, 97}, {2126, 2, 8},
    // GPS, timers, misc
    {2132, 1, 1}, {2133, 1, 2}, {2140, 1, 3}, {2141, 1, 1}, {2144, 4, 1000}, {2153, 1, 1}, {2164, 1, 31},
};

// Starts from the scalar table, then adds the texts and the per-channel blocks. Each block's
// stride follows from its loop: pressure 452 + 128n, temperature 964 + 120n, current 1444 + 28n,
// generic 1556 + 122n, for n = 0..3.
Image ExpectedFactoryImage() {
    ImageBuilder b;
    for (const Scalar& s : FactoryScalars) b.Put(s.offset, s.width, s.value);
    b.Text(69, "ENGINE");
    b.Text(141, "ROTOR ");
    b.Text(2058, "BAT ");
    b.Text(2154, "REG NO  ");
    b.Tank(210);
    b.Tank(242);
    // The fuel pressure channel uses the pressure layout at 290 but has its own sender, table
    // source, unit, style and width.
    b.Pressure(290, 1, 2, 2, "FP  ", 320, 258, 2, 80);
    const char* pressureLabels[] = {"AUX ", "OILP", "AUX ", "AUX "};
    const int pressureY[] = {132, 55, 94, 132};
    for (int n = 0; n < 4; ++n) {
        b.Pressure(452 + 128 * n, 0, 1, 0, pressureLabels[n], 320, pressureY[n], 0, 130);
        // Only the first temperature channel differs: its label is OILT and x = 160. The other
        // three are AUX at x = 320.
        b.Temperature(964 + 120 * n, n == 0 ? "OILT" : "AUX ", n == 0 ? 160 : 320, 132);
        b.Current(1444 + 28 * n, 320, 132);
        b.Generic(1556 + 122 * n);
    }
    // A fifth current block sits at 2076, outside the 1444 + 28n run, with its own position of
    // 160, 94.
    b.Current(2076, 160, 94);
    return b.image;
}

// Copies SettingsRecordSize bytes from the live record, so any padding bytes are compared too and
// must hold the factory value.
Image RecordBytes() {
    Image bytes;
    std::memcpy(bytes.data(), &SettingsRecord, bytes.size());
    return bytes;
}

// Each differing byte is a non-fatal failure, so the comparison goes on past it. Reporting stops
// after 20 to keep the output short when a whole region is off. Bytes are printed through int{}
// because a uint8_t would stream as a character.
void ExpectImage(const Image& expected) {
    const Image actual = RecordBytes();
    int mismatches = 0;
    for (std::size_t i = 0; i < expected.size() && mismatches < 20; ++i)
        if (actual[i] != expected[i]) {
            ADD_FAILURE() << "byte " << i << " is " << int{actual[i]} << ", expected " << int{expected[i]};
            ++mismatches;
        }
}

// Every byte of the record is compared, so a stray nonzero byte anywhere fails as surely as a
// wrong field.
TEST(FactoryDefaults, RecordBytesMatchTheFormatEverywhere) {
    LoadFactoryDefaults();
    ExpectImage(ExpectedFactoryImage());
}

// Filling with 0xA5 first shows that LoadFactoryDefaults writes every byte, including those whose
// factory value is 0. A loader that set only the nonzero fields would leave 0xA5 behind and fail
// here.
TEST(FactoryDefaults, ReplaceEveryByteOfAPreviousRecord) {
    std::memset(&SettingsRecord, 0xA5, sizeof SettingsRecord);
    LoadFactoryDefaults();
    ExpectImage(ExpectedFactoryImage());
}

// The exact vector comparison requires one SaveSettings request and no other hook during the load.
TEST(FactoryDefaults, AskTheDeviceToStoreTheRecordOnce) {
    testsupport::DeviceHookRecorder hooks;
    LoadFactoryDefaults();
    EXPECT_EQ(hooks.Calls(), std::vector<DeviceHook>{DeviceHook::SaveSettings});
}

// Each expected string ends in blanks, so FieldText must return the stored bytes up to the
// terminator without trimming them.
TEST(FactoryDefaults, TextsKeepTheirTrailingBlanks) {
    LoadFactoryDefaults();
    EXPECT_STREQ(FieldText(SettingsRecord.Rpm2Settings.Label).data(), "ROTOR ");
    EXPECT_STREQ(FieldText(SettingsRecord.MiscSettings.Registration).data(), "REG NO  ");
    EXPECT_STREQ(FieldText(SettingsRecord.FuelPressureChannel.Label).data(), "FP  ");
    EXPECT_STREQ(FieldText(SettingsRecord.AnalogGeneric[3].UnitText).data(), "%  ");
}

// name labels failures through SCOPED_TRACE, texts holds the expected strings by value index, and
// lookup reads the list under test.
struct OptionList {
    const char* name;
    std::vector<std::string> texts;
    std::function<const char*(std::uint8_t)> lookup;
};

// #list turns the list's identifier into the name string. The lambda captures nothing because it
// names the global list directly.
#define OPTION_LIST(list, ...) \
    OptionList { #list, {__VA_ARGS__}, [](std::uint8_t v) { return OptionText(list, v); } }

const OptionList OptionLists[] = {
    OPTION_LIST(OffOnTexts, "OFF", "ON"),
    OPTION_LIST(NoYesTexts, "NO", "YES"),
    OPTION_LIST(FlightDetectTexts, "MANUAL", "AUTOMATIC"),
    OPTION_LIST(RpmModeTexts, "RPM", "PERCENT", "OFF"),
    OPTION_LIST(RpmIncrementTexts, "1 RPM", "5 RPM", "10 RPM", "50 RPM", "100 RPM"),
    OPTION_LIST(RpmPositionTexts, "RIGHT", "LEFT"),
    OPTION_LIST(RpmStyleTexts, "CLASSIC", "ARCS"),
    OPTION_LIST(ProbeModeTexts, "HIGHEST", "SCANNING"),
    OPTION_LIST(EgtProbeTypeTexts, "K-TYPE", "J-TYPE", "E-TYPE"),
    OPTION_LIST(ChtProbeTypeTexts, "K-TYPE", "J-TYPE", "E-TYPE", "NTC (AUX 1/2)"),
    OPTION_LIST(DegreeUnitTexts, "\xB0" "C", "\xB0" "F"),
    OPTION_LIST(FlowSenderTexts, "TURBINE", "INJECTOR"),
    OPTION_LIST(FuelUnitTexts, "LITRE/SM", "GAL/SM", "LITRE/NM", "GAL/NM", "LITRE/KM", "GAL/KM"),
    OPTION_LIST(FlowModeTexts, "DUAL", "DIFFERENTIAL", "SUMMATION"),
    OPTION_LIST(TankModeTexts, "SENDER", "CALCULATED", "OFF"),
    OPTION_LIST(InjectorPolarityTexts, "LOW", "HIGH"),
    OPTION_LIST(TankFilterTexts, "NONE", "LOW", "MEDIUM", "HIGH"),
    OPTION_LIST(LitreResolutionTexts, "1L", "0.1L"),
    OPTION_LIST(MapFilterTexts, "NONE", "FAST", "SLOW"),
    OPTION_LIST(MapUnitTexts, "mb", "\"Hg"),
    OPTION_LIST(MapStyleTexts, "ARC", "TEXT"),
    OPTION_LIST(AnalogInputTypeTexts, "OFF", "PRESSURE", "TEMPERATURE", "CURRENT", "GENERIC"),
    OPTION_LIST(SenderTypeTexts, "RESISTIVE", "VOLTAGE", "CURRENT"),
    OPTION_LIST(ResistiveTableSourceTexts, "USER", "VDO"),
    OPTION_LIST(VoltageTableSourceTexts, "USER", "UMA", "0.5-4.5V"),
    OPTION_LIST(CurrentTableSourceTexts, "USER", "4-20mA"),
    OPTION_LIST(PressureUnitTexts, "bar", "psi", "psi"),
    OPTION_LIST(PressureUnitSetupTexts, "bar", "psi", "psi(0.1)"),
    OPTION_LIST(VoltageModelTexts, "N1EU07", "N1EU35", "N1EU100", "T1EU07", "T1EU35", "T1EU100", "T1EU70",
                "T1EU70A", "T1EU150", "N1EU70", "N1EU70A", "N1EU150"),
    OPTION_LIST(ResistiveRangeTexts, "2 bar", "5 bar", "10 bar"),
    OPTION_LIST(BarStyleTexts, "HORIZONTAL", "VERTICAL"),
    OPTION_LIST(FuelPressureStyleTexts, "HORIZONTAL 1", "VERTICAL", "HORIZONTAL 2"),
    OPTION_LIST(OatStyleTexts, "HORIZONTAL", "VERTICAL", "TEXT"),
    OPTION_LIST(TemperatureSensorTexts, "VDO 120\xB0" "C", "VDO 150\xB0" "C", "ZRP NTC", "WESTACH", "LM335",
                "USER"),
    OPTION_LIST(DecimalsTexts, "XXX", "XX.X", "X.XX"),
    OPTION_LIST(EcuTypeTexts, "NONE", "ROTAX 91XiS", "UL POWER"),
    OPTION_LIST(EcuConnectionTexts, "ZEDA", "DIRECT"),
    OPTION_LIST(EcuLaneTexts, "LANE A", "LANE B"),
    OPTION_LIST(GpsOnTexts, "OFF", "EXTERNAL"),
    OPTION_LIST(PositionFormatTexts, "d\xB0" "m.mmm", "d\xB0" "m's.s", "d.dddd\xB0"),
    OPTION_LIST(AltitudeUnitTexts, "ft", "m"),
    OPTION_LIST(SpeedUnitTexts, "mph", "km/h", "knots"),
    OPTION_LIST(ShortSpeedUnitTexts, "mph", "km/h", "kts"),
    OPTION_LIST(CourseReferenceTexts, "MAGNETIC", "TRUE"),
    OPTION_LIST(VariationModeTexts, "AUTO", "MANUAL"),
    OPTION_LIST(GpsBaudTexts, "1200", "2400", "4800", "9600", "14400", "19200", "28800", "38400", "57600",
                "115200"),
    OPTION_LIST(TimerStartSourceTexts, "POWER", "RPM 1", "RPM 2"),
    OPTION_LIST(HobbsHourFormatTexts, "DECIMAL", "MINUTES"),
};

// v is a size_t so the loop can reach 256; a uint8_t counter would wrap to 0 and never end. Every
// byte value is checked: indexes below the text count give their text, and all others give the
// placeholder. ASSERT_EQ ends the whole test at the first mismatch, with the list and value in its
// trace.
TEST(OptionTexts, EachListHoldsItsTextsInValueOrderAndAPlaceholderBeyond) {
    for (const OptionList& list : OptionLists) {
        SCOPED_TRACE(list.name);
        for (std::size_t v = 0; v < 256; ++v) {
            const std::string expected = v < list.texts.size() ? list.texts[v] : OptionPlaceholder;
            // Comparing a const char* with a std::string compares contents, not pointers.
            ASSERT_EQ(list.lookup(static_cast<std::uint8_t>(v)), expected) << "value " << v;
        }
    }
}

// 108 bytes means the entries are fixed nine-byte character arrays stored inline, not twelve
// pointers.
TEST(OptionTexts, VoltageModelsAreTwelveNineByteEntries) {
    EXPECT_EQ(sizeof VoltageModelTexts, 12u * 9u);
}

// Indexes 0 to 6 read the table directly. Both 7 and 255 clamp to its last entry, 60.
TEST(ScanDwell, IndexBeyondTheTableTakesItsLastEntry) {
    const std::pair<std::uint8_t, std::uint8_t> cases[] = {{0, 1},  {1, 3},  {2, 5},  {3, 10},  {4, 15},
                                                           {5, 30}, {6, 60}, {7, 60}, {255, 60}};
    for (const auto& [index, ticks] : cases) EXPECT_EQ(ScanDwellTicks(index), ticks) << int{index};
}

// EGT is capped at 12 first, and CHT gets whatever is left of the 12. Traced: 5/10 gives 5 and 7;
// 12/5 gives 12 and 0; 200/200 caps EGT at 12 and leaves CHT at 0; 0/255 gives 0 and 12.
TEST(TemperatureChannels, EgtAndChtCountsStayWithinTwelveTogether) {
    struct Case {
        std::uint8_t egt, cht, expectedEgt, expectedCht;
    };
    const Case cases[] = {{2, 2, 2, 2},   {6, 6, 6, 6},   {12, 0, 12, 0},  {12, 5, 12, 0},
                          {5, 10, 5, 7},  {0, 255, 0, 12}, {200, 200, 12, 0}, {13, 1, 12, 0}};
    for (const Case& c : cases) {
        SettingsRecord.EgtSettings.Count = c.egt;
        SettingsRecord.ChtSettings.Count = c.cht;
        EXPECT_EQ(EgtChannelCount(), c.expectedEgt) << int{c.egt} << "/" << int{c.cht};
        EXPECT_EQ(ChtChannelCount(), c.expectedCht) << int{c.egt} << "/" << int{c.cht};
    }
}

TEST(FieldText, StopsAtTheFieldsLastByteWhenTheTerminatorIsMissing) {
    struct Case {
        std::array<char, 7> field;
        std::string expected;
    };
    // Seven letters give six, because the last byte is taken as the terminator's place. Bytes
    // after an early terminator are ignored, and a leading terminator gives an empty string.
    const Case cases[] = {
        {{'E', 'N', 'G', 'I', 'N', 'E', '\0'}, "ENGINE"},
        {{'A', 'B', 'C', 'D', 'E', 'F', 'G'}, "ABCDEF"},  // no terminator: the 7th byte is the terminator's place
        {{'A', 'B', '\0', 'X', 'Y', 'Z', 'W'}, "AB"},
        {{'\0', 'X', 'X', 'X', 'X', 'X', 'X'}, ""},
    };
    // The copy gives FieldText a plain seven-byte char array, the same kind of argument as a
    // record field.
    for (const Case& c : cases) {
        char field[7];
        std::memcpy(field, c.field.data(), sizeof field);
        EXPECT_EQ(std::string(FieldText(field).data()), c.expected);
    }
}

// NonZeroDivisor maps only 0 to 1, for signed and uint16 input alike, and keeps a negative value's
// sign. ScaleSpan returns the difference of its two ends, or 1 when they are equal, never 0. Its
// result is wider than int32: INT32_MAX minus INT32_MIN is 4294967295, which the last check
// compares as an int64.
TEST(Divisors, ZeroDividesAsOneAndEqualScaleEndsSpanOne) {
    EXPECT_EQ(NonZeroDivisor(0), 1);
    EXPECT_EQ(NonZeroDivisor(-7), -7);
    EXPECT_EQ(NonZeroDivisor(std::uint16_t{0}), 1);
    EXPECT_EQ(NonZeroDivisor(std::uint16_t{7000}), 7000);
    EXPECT_EQ(ScaleSpan(6000, 0), 6000);
    EXPECT_EQ(ScaleSpan(100, 100), 1);
    EXPECT_EQ(ScaleSpan(-50, 100), -150);
    EXPECT_EQ(ScaleSpan(INT32_MAX, INT32_MIN), std::int64_t{INT32_MAX} - INT32_MIN);
}

}  // namespace
