/*
 * Builds an in-memory, comma-separated log text: three identification lines, a column header and a
 * units line, then kReferenceRows data rows one second apart. Each row carries a fixed date, an
 * hh:mm:ss time, two counters that rise by one every 360 seconds, and 43 numbers taken from slow
 * sine curves and printed with two decimals. The two helpers append straight into the growing
 * string, so no number goes through a stream or the locale. The 4 leading values plus the 43
 * numbers give 47 columns, as many as the header names.
 */
#include "bench/viewer/reference_log.h"

#include <array>
#include <charconv>
#include <cmath>

namespace vistrel::bench {
namespace {

// std::to_chars in fixed format with precision 2 always gives two decimals, so 500.0 becomes
// "500.00". The 32-character buffer is ample for the values built below, which stay under 800.
void AppendNumber(std::string& out, double value) {
    std::array<char, 32> text{};
    const auto [end, error] = std::to_chars(text.data(), text.data() + text.size(), value,
                                            std::chars_format::fixed, 2);
    out.append(text.data(), end);
}

// Two characters without a sign, so value must lie in 0 to 99; 7 gives "07".
void AppendTwoDigits(std::string& out, int value) {
    out += static_cast<char>('0' + value / 10);
    out += static_cast<char>('0' + value % 10);
}

}  // namespace

std::string ReferenceLogText() {
    std::string text = "Model,EMS-Q5X\r\nFirmware,2.19\r\nSerial,0001234\r\n";
    text += "Date,Time,Hobbs,Maint,Volts,RPM 1,RPM 1 %,RPM 2,RPM 2 %,Oil Temp,Oil Press,Fuel Flow,"
            "Aux 1,Aux 1 Raw,Aux 2,MAP,Current,CJC,EGT1,EGT2,EGT3,EGT4,EGT5,EGT6,CHT1,CHT2,CHT3,"
            "CHT4,CHT5,CHT6,Fuel Flow 1,Fuel Flow 2,Fuel Level 1,Fuel Level 2,Fuel Press,OAT,Lat,"
            "Lon,SOG,Track,Altitude,Altitude Corr,QNH,VSI,IAS,Heading,G\r\n";
    text += "Units,,h,h,V,rpm,%,rpm,%,C,psi,l/h,C,,C,mbar,A,C\r\n";
    // Room for about 320 bytes a row, so appending rarely reallocates.
    text.reserve(static_cast<std::size_t>(kReferenceRows) * 320);
    for (int second = 0; second < kReferenceRows; ++second) {
        const double t = second;
        text += "24/05/2024,";
        AppendTwoDigits(text, second / 3600);
        text += ':';
        AppendTwoDigits(text, second / 60 % 60);
        text += ':';
        AppendTwoDigits(text, second % 60);
        // Counters step once every 360 seconds, a tenth of an hour: at second 720 they read 12002
        // and 4002.
        text += ',' + std::to_string(12000 + second / 360) + ',' + std::to_string(4000 + second / 360);
        // Fields 4 to 46, 43 in all; field 4 gives 500 plus 40 times sin(t / 368).
        for (int field = 4; field < 47; ++field) {
            text += ',';
            // Smooth, distinct curves around plausible engine values.
            AppendNumber(text, 100.0 * (field % 7 + 1) + 40.0 * std::sin(t / (300.0 + 17.0 * field)));
        }
        text += "\r\n";
    }
    return text;
}

}  // namespace vistrel::bench
