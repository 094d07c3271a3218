#pragma once
// The two pages of a ROTAX 91XiS engine-control unit: page 1 "ROTAX ECU STATUS" decodes the engine
// status word and shows the engine and ECU hours and the ambient pressure; page 2 "ROTAX ECU FAULTS"
// names every set bit of the four fault words, 15 to a page. The data are the sensor unit's relayed
// words, or with the DIRECT connection those of the lane the settings choose. A red cross covers
// either page while RotaxDataOk is 0.
#include <cstdint>

constexpr std::uint8_t RotaxFaultNameCount = 96;
constexpr std::uint8_t RotaxFaultNameSize = 40;
constexpr std::uint8_t FaultsPerPage = 15;

// Names of the fault bits: entries 0..31 word 0, 32..63 word 1, 64..95 words 2 and 3 alike.
extern const char RotaxFaultNames[RotaxFaultNameCount][RotaxFaultNameSize];

void DrawRotaxEcuStatusPage();
void DrawRotaxEcuFaultsPage();

// 1 when the set fault bit with running number n (from 0) falls on EcuFaultPage; only the pages
// 0 to 9 show faults.
std::uint8_t IsFaultOnPage(std::uint16_t n);
