#pragma once
// What the unit's run loop needs from the host window: presentation, a few controls and the PC
// clock. The window implements it; tests drive the loop with a fake.
#include <cstdint>
#include <ctime>

enum class HostSlider : std::uint8_t {
    Rpm1,   // ScrollBar24, RPM 1 pulse period
    Oat,    // ScrollBar11, "OAT:"
    Volts,  // ScrollBar10, "Volts:"
};

class HostControls {
public:
    virtual ~HostControls() = default;

    // Shows FrameBuffer as the next whole frame on the drawing panel.
    virtual void PresentFrame() = 0;
    // Fills the alarm lamp red while the alarm output is on, maroon otherwise.
    virtual void SetAlarmLamp(bool on) = 0;
    virtual std::uint16_t SliderPosition(HostSlider slider) const = 0;
    // The RPM slider's value label.
    virtual void SetRpmLabel(const char* text) = 0;
    // The PC's current time, seconds since 1970.
    virtual std::time_t CurrentTime() const = 0;
};
