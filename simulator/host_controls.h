#pragma once
// What the unit's run loop needs from the host window: presentation, a few controls and the PC
// clock. The window implements it; tests drive the loop with a fake.
#include <cstdint>
#include <ctime>

#include "simulator/rotax_status.h"

enum class HostSlider : std::uint8_t {
    Rpm1,   // ScrollBar24, RPM 1 pulse period
    Oat,    // ScrollBar11, "OAT:"
    Volts,  // ScrollBar10, "Volts:"
};

// Check boxes that the run loop reads every frame.
enum class HostCheckBox : std::uint8_t {
    ZedaOnOff,           // CheckBox4, "ZEDA On/Off": the sensor unit's link
    SdCardMounted,       // CheckBox3, "SD Card Mounted"
    RotaxZeda,           // CheckBox72, "91XiS ZEDA": Rotax data present
    EcuComms,            // CheckBox11, "ECU Comms": the UL POWER link
    Ignition1,           // CheckBox2, "Ignition 1"
    Ignition2,           // CheckBox5, "Ignition 2"
    AirTempSensor,       // CheckBox6, "Air Temp Sensor" fault
    ThrottlePosSensor,   // CheckBox7, "Throttle Pos Sensor" fault
    MapSensor,           // CheckBox8, "MAP Sensor" fault
    OilTempSensor,       // CheckBox9, "Oil Temp Sensor" fault
    PosSyncSensorFault,  // CheckBox10, "Pos-/Sync Sensor Fault"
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
    virtual bool IsChecked(HostCheckBox box) const = 0;
    // The status check boxes and selector sliders of the "Rotax 91XiS" tab.
    virtual RotaxStatusSwitches RotaxSwitches() const = 0;
    // The PC's current time, seconds since 1970.
    virtual std::time_t CurrentTime() const = 0;
    // Sets the Screen Designer's sliders from SettingsRecord's layout fields, writing nothing back.
    virtual void SyncDesignerFromSettings() = 0;
};
