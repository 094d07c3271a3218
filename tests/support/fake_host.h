#pragma once
// A host window for driving the run loop headlessly: sliders, check boxes and the clock are plain
// members that a test sets; presented frames are counted.
#include <cstdint>
#include <ctime>
#include <set>
#include <string>

#include "simulator/host_controls.h"

namespace testsupport {

class FakeHost : public HostControls {
public:
    void PresentFrame() override { ++presented; }
    void SetAlarmLamp(bool on) override { lamp = on; }
    std::uint16_t SliderPosition(HostSlider slider) const override {
        switch (slider) {
            case HostSlider::Rpm1: return rpmSlider;
            case HostSlider::Oat: return oatSlider;
            case HostSlider::Volts: return voltsSlider;
        }
        return 0;
    }
    void SetRpmLabel(const char* text) override { rpmLabel = text; }
    bool IsChecked(HostCheckBox box) const override { return ticked.count(box) != 0; }
    RotaxStatusSwitches RotaxSwitches() const override { return rotax; }
    std::time_t CurrentTime() const override { return now; }
    void SyncDesignerFromSettings() override {}  // no Screen Designer

    int presented = 0;
    bool lamp = false;
    std::uint16_t rpmSlider = 4321, oatSlider = 2980, voltsSlider = 2000;
    std::string rpmLabel;
    // As the window starts: the sensor unit's link and the card ticked.
    std::set<HostCheckBox> ticked{HostCheckBox::ZedaOnOff, HostCheckBox::SdCardMounted};
    RotaxStatusSwitches rotax;
    std::time_t now = 1700000000;
};

}  // namespace testsupport
