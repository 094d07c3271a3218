// The EMS, UL Power and Rotax 91XiS tabs: controls with their names, ranges and start states,
// sliders that write the raw inputs at once, and check boxes that the running unit reads each frame.
#include <functional>

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>

#include "display/derived_settings.h"
#include "display/inputs.h"
#include "display/screens/runtime_screen.h"
#include "display/settings.h"
#include "display/unit_state.h"
#include "simulator/Pcmain.h"
#include "tests/simulator/window_test_support.h"
#include "tests/support/unit_test_support.h"

namespace {

// Each test starts from factory defaults loaded before the window is made, so the window is built
// against the factory settings record and not whatever an earlier test left in the shared globals.
class InputTabsTest : public ::testing::Test {
protected:
    void SetUp() override {
        LoadFactoryDefaults();
        window = std::make_unique<TfrmMain>();
        window->show();
        // A fatal failure here skips the test body, so no test runs against a window that was
        // never exposed within testsupport::HangDeadline.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get(), testsupport::HangDeadline));
    }
    // Destroying the window here means the next test's SetUp builds a fresh one from factory
    // defaults.
    void TearDown() override { window.reset(); }

    // Looks the slider up by object name anywhere under the window. A missing name records a
    // non-fatal failure naming it and returns null, so a caller must assert on the result before
    // using it, as the loops below do.
    QScrollBar* Slider(const char* name) {
        auto* slider = window->findChild<QScrollBar*>(QString::fromLatin1(name));
        EXPECT_NE(slider, nullptr) << name;
        return slider;
    }

    void RunUnit() { testsupport::RunUnit(*window); }

    std::unique_ptr<TfrmMain> window;
};

}  // namespace

// Looks each slider up by name and checks its minimum, maximum, start value and horizontal
// orientation.
TEST_F(InputTabsTest, SlidersHaveTheirRangesAndStartPositions) {
    struct Case {
        const char* name;
        int min, max, start;
    };
    // The starts of 31000 for ScrollBar24, 1 for ScrollBar34 and 2240 for ScrollBar38 are slider
    // positions only; BuildingTheWindowRunsNoHandler checks that the fields behind them stay 0.
    const Case cases[] = {
        {"ScrollBar11", 0, 4096, 0},   {"ScrollBar33", 0, 4096, 0},   {"ScrollBar24", 1, 31000, 31000},
        {"ScrollBar34", 1, 99999, 1},  {"ScrollBar29", 0, 65535, 0},  {"ScrollBar30", 0, 4096, 0},
        {"ScrollBar31", 0, 65535, 0},  {"ScrollBar32", 0, 4096, 0},   {"ScrollBar2", 0, 4096, 0},
        {"ScrollBar25", 0, 4096, 0},   {"ScrollBar28", 0, 4096, 0},   {"ScrollBar10", 0, 4096, 0},
        {"ScrollBar1", 0, 4096, 0},    {"ScrollBar12", -200, 1200, 0}, {"ScrollBar23", -200, 1200, 0},
        {"ScrollBar38", 0, 4096, 2240}, {"ScrollBar3", 0, 1, 0},      {"ScrollBar4", 0, 1, 0},
        {"ScrollBar5", 0, 3, 0},       {"ScrollBar8", 0, 3, 0},       {"ScrollBar9", 0, 2, 0},
        {"ScrollBar35", 0, 2, 0},      {"ScrollBar36", 0, 1, 0},      {"ScrollBar37", 0, 999, 0},
        {"ScrollBar39", 0, 100, 0},    {"ScrollBar40", 0, 100, 0},    {"ScrollBar41", 0, 2000, 0},
        {"ScrollBar42", 0, 100, 0},    {"ScrollBar43", 0, 2000, 0},   {"ScrollBar44", 0, 100, 0},
        {"ScrollBar45", 0, 2000, 0},   {"ScrollBar46", 0, 500, 0},    {"ScrollBar47", 0, 1300, 0},
        {"ScrollBar110", 0, 100, 0},   {"ScrollBar109", 0, 2, 0},     {"ScrollBar111", 0, 3, 0},
    };
    for (const Case& c : cases) {
        QScrollBar* slider = Slider(c.name);
        // Stops at the first missing slider, since the checks after it would read through a null
        // pointer.
        ASSERT_NE(slider, nullptr);
        EXPECT_EQ(slider->minimum(), c.min) << c.name;
        EXPECT_EQ(slider->maximum(), c.max) << c.name;
        EXPECT_EQ(slider->value(), c.start) << c.name;
        EXPECT_EQ(slider->orientation(), Qt::Horizontal) << c.name;
    }
}

TEST_F(InputTabsTest, CheckBoxesHaveTheirCaptionsAndStartStates) {
    struct Case {
        QCheckBox* box;
        const char* caption;
        bool ticked;
    };
    const Case cases[] = {
        {window->CheckBox4, "ZEDA On/Off", true},       {window->CheckBox3, "SD Card Mounted", true},
        {window->CheckBox2, "Ignition 1", false},       {window->CheckBox5, "Ignition 2", false},
        {window->CheckBox6, "Air Temp Sensor", false},  {window->CheckBox7, "Throttle Pos Sensor", false},
        {window->CheckBox8, "MAP Sensor", false},       {window->CheckBox9, "Oil Temp Sensor", false},
        {window->CheckBox10, "Pos-/Sync Sensor Fault", false}, {window->CheckBox11, "ECU Comms", false},
        {window->CheckBox72, "91XiS ZEDA", false},
    };
    for (const Case& c : cases) {
        // A null box stops the test before its text or state is read.
        ASSERT_NE(c.box, nullptr) << c.caption;
        EXPECT_EQ(c.box->text(), QString::fromLatin1(c.caption));
        EXPECT_EQ(c.box->isChecked(), c.ticked) << c.caption;
    }
    // Each group's box list in the window must be as long as that group's table in
    // RotaxStatusGroups, because the inner loop indexes the table with the window's indices.
    for (std::size_t g = 0; g < RotaxStatusGroupCount; ++g) {
        ASSERT_EQ(static_cast<std::size_t>(window->RotaxStatusBoxes[g].size()), RotaxStatusGroups[g].boxes.size());
        for (qsizetype i = 0; i < window->RotaxStatusBoxes[g].size(); ++i) {
            EXPECT_EQ(window->RotaxStatusBoxes[g][i]->text(), QString::fromLatin1(RotaxStatusGroups[g].boxes[i].caption));
            EXPECT_FALSE(window->RotaxStatusBoxes[g][i]->isChecked());
        }
    }
}

TEST_F(InputTabsTest, BuildingTheWindowRunsNoHandler) {
    // The sliders show 2240, 31000 and 1, but their fields stay as the program started them.
    EXPECT_EQ(SensorUnitData.ColdJunctionRaw, 0);
    EXPECT_EQ(SensorUnitData.Rpm1Period, 0);
    EXPECT_EQ(Rpm2, 0);
    // Label48 still reads "0" although ScrollBar24 starts at 31000. After On it reads "31000", as
    // OnCopiesTheOatVoltsAndRpmSliders checks.
    EXPECT_EQ(window->Label48->text(), "0");
    // Confirms that the Label48 member is the widget of that name.
    EXPECT_EQ(window->Label48->objectName(), "Label48");
}

TEST_F(InputTabsTest, MovingASliderWritesItsRawFieldAndLabelAtOnce) {
    struct Case {
        const char* name;
        int position;
        // Widens each field to long, so signed fields (a thermocouple set to -150) and unsigned
        // ones both compare directly with the int position.
        std::function<long()> field;
    };
    const Case cases[] = {
        {"ScrollBar11", 2980, [] { return long{OatRaw}; }},
        {"ScrollBar33", 1234, [] { return long{SensorUnitData.MapRaw}; }},
        {"ScrollBar24", 500, [] { return long{SensorUnitData.Rpm1Period}; }},
        {"ScrollBar29", 65535, [] { return long{SensorUnitData.FlowPulses1}; }},
        {"ScrollBar30", 700, [] { return long{SensorUnitData.FuelLevelRaw1}; }},
        {"ScrollBar31", 40000, [] { return long{SensorUnitData.FlowPulses2}; }},
        {"ScrollBar32", 701, [] { return long{SensorUnitData.FuelLevelRaw2}; }},
        {"ScrollBar2", 2000, [] { return long{SensorUnitData.FuelPressureRaw}; }},
        {"ScrollBar25", 11, [] { return long{SensorUnitData.AnalogRaw1}; }},
        {"ScrollBar26", 12, [] { return long{SensorUnitData.AnalogRaw2}; }},
        {"ScrollBar27", 13, [] { return long{SensorUnitData.AnalogRaw3}; }},
        {"ScrollBar28", 14, [] { return long{SensorUnitData.AnalogRaw4}; }},
        {"ScrollBar10", 3000, [] { return long{SensorUnitData.VoltsRaw}; }},
        {"ScrollBar1", 2100, [] { return long{SensorUnitData.CurrentRaw}; }},
        {"ScrollBar12", -150, [] { return long{SensorUnitData.Thermocouple[0]}; }},
        {"ScrollBar18", 650, [] { return long{SensorUnitData.Thermocouple[6]}; }},
        {"ScrollBar23", 1200, [] { return long{SensorUnitData.Thermocouple[11]}; }},
        {"ScrollBar38", 2300, [] { return long{SensorUnitData.ColdJunctionRaw}; }},
        {"ScrollBar37", 456, [] { return long{UlPowerData.UlFuelFlow}; }},
        {"ScrollBar39", 55, [] { return long{UlPowerData.UlRpm}; }},
        {"ScrollBar40", 66, [] { return long{UlPowerData.UlThrottle}; }},
        {"ScrollBar41", 1999, [] { return long{UlPowerData.UlAirTemp}; }},
        {"ScrollBar42", 44, [] { return long{UlPowerData.UlOilPressure}; }},
        {"ScrollBar43", 900, [] { return long{UlPowerData.UlOilTemp}; }},
        {"ScrollBar44", 33, [] { return long{UlPowerData.UlFuelPressure}; }},
        {"ScrollBar45", 350, [] { return long{UlPowerData.UlEcuTemp}; }},
        {"ScrollBar46", 140, [] { return long{UlPowerData.UlBatteryVolts}; }},
        {"ScrollBar47", 1013, [] { return long{UlPowerData.UlStaticPressure}; }},
        {"ScrollBar110", 77, [] { return long{SensorUnitData.RotaxThrottle}; }},
    };
    for (const Case& c : cases) {
        QScrollBar* slider = Slider(c.name);
        ASSERT_NE(slider, nullptr);
        // Every position in the table differs from that slider's start, so setValue changes the
        // value and the slider's handler runs.
        slider->setValue(c.position);
        // Checked straight after setValue with no event processing, which requires the handler to
        // write the field before setValue returns.
        EXPECT_EQ(c.field(), c.position) << c.name;
        const QLabel* label = nullptr;
        // Pairs the slider with a label by layout. The label must lie right of the slider, and its
        // top and bottom must enclose the slider's. If several match, the last one in findChildren
        // order is kept.
        for (QLabel* candidate : slider->parentWidget()->findChildren<QLabel*>())
            if (candidate->geometry().left() > slider->geometry().right() &&
                candidate->geometry().top() <= slider->geometry().top() &&
                candidate->geometry().bottom() >= slider->geometry().bottom())
                label = candidate;
        ASSERT_NE(label, nullptr) << c.name;
        // The label shows the position in decimal, so ScrollBar12 at -150 gives "-150".
        EXPECT_EQ(label->text(), QString::number(c.position)) << c.name;
    }
}

// Reads the converted globals straight after each setValue, so each conversion must finish inside
// the slider's handler even with the unit off.
TEST_F(InputTabsTest, UlPowerSlidersConvertTheirValueAtOnceWhileTheUnitIsOff) {
    // Factory settings: no ECU, unit off; the converters run anyway.
    AlarmHoldoff = 5;
    Slider("ScrollBar45")->setValue(350);
    // The expected values are the raw positions divided by ten, with 1999 giving 199. RPM (55) and
    // fuel flow (456) pass through unchanged.
    EXPECT_EQ(EcuTemperature, 35);
    Slider("ScrollBar41")->setValue(1999);
    EXPECT_EQ(AirTemperature, 199);
    Slider("ScrollBar39")->setValue(55);
    EXPECT_EQ(Rpm1, 55);
    Slider("ScrollBar37")->setValue(456);
    EXPECT_EQ(FuelFlow1, 456);
    Slider("ScrollBar43")->setValue(900);
    EXPECT_EQ(AuxTemperature[0], 90);
    Slider("ScrollBar42")->setValue(44);  // 0.1 bar, and the oil-pressure input shows 0.1 bar
    EXPECT_EQ(AuxPressure[1], 44);
    Slider("ScrollBar44")->setValue(33);
    // Only the move made after FuelPressureChannel.Unit is set to 0 is checked. The 33 written
    // before it just makes 34 a real change.
    SettingsRecord.FuelPressureChannel.Unit = 0;
    Slider("ScrollBar44")->setValue(34);
    EXPECT_EQ(FuelPressure, 34);
    // Sets AlarmHoldoff back to 0 once the conversions are checked.
    AlarmHoldoff = 0;
}

// With FullScaleRpm 1000, a rotor position of 1500 gives Rpm2 1500 and Rpm2Percent 1500 × 100 /
// 1000 = 150.
TEST_F(InputTabsTest, TheRotorSliderGivesRpm2AndItsPercentage) {
    SettingsRecord.Rpm2Settings.FullScaleRpm = 1000;
    Slider("ScrollBar34")->setValue(1500);
    EXPECT_EQ(Rpm2, 1500);
    EXPECT_EQ(Rpm2Percent, 150);
    SettingsRecord.Rpm2Settings.FullScaleRpm = 0;  // only a loaded file holds this: no division by zero
    Slider("ScrollBar34")->setValue(7);
    EXPECT_EQ(Rpm2, 7);
    // The expected 700 is 7 × 100, the result a full scale of 1 would give.
    EXPECT_EQ(Rpm2Percent, 700);
}

TEST_F(InputTabsTest, SelectionSlidersSwitchSettingsDirectly) {
    struct Case {
        const char* name;
        int position;
        std::function<int()> setting;
    };
    const Case cases[] = {
        {"ScrollBar3", 0, [] { return int{SettingsRecord.OatSettings.On}; }},
        {"ScrollBar4", 0, [] { return int{SettingsRecord.CurrentOn}; }},
        {"ScrollBar5", 3, [] { return int{SettingsRecord.AnalogInputTypes[0]}; }},
        {"ScrollBar6", 0, [] { return int{SettingsRecord.AnalogInputTypes[1]}; }},
        {"ScrollBar7", 2, [] { return int{SettingsRecord.AnalogInputTypes[2]}; }},
        {"ScrollBar8", 1, [] { return int{SettingsRecord.AnalogInputTypes[3]}; }},
        {"ScrollBar9", 2, [] { return int{SettingsRecord.Rpm1Settings.Mode}; }},
        {"ScrollBar35", 1, [] { return int{SettingsRecord.Rpm2Settings.Mode}; }},
        {"ScrollBar36", 1, [] { return int{SettingsRecord.MapSettings.On}; }},
    };
    for (const Case& c : cases) {
        QScrollBar* slider = Slider(c.name);
        ASSERT_NE(slider, nullptr);
        slider->setValue(c.position == 0 ? 1 : 0);  // a real move, whatever the factory value
        // setValue emits valueChanged only when the value changes, so the move on the line above
        // makes sure this call reaches the handler.
        slider->setValue(c.position);
        EXPECT_EQ(c.setting(), c.position) << c.name;
    }
}

TEST_F(InputTabsTest, OnCopiesTheOatVoltsAndRpmSliders) {
    window->ScrollBar11->setValue(2980);
    window->ScrollBar10->setValue(3100);
    // The setValue calls above already wrote these fields, so they are zeroed to show that On
    // copies the sliders again.
    OatRaw = 0;
    SensorUnitData.VoltsRaw = 0;
    RunUnit();
    EXPECT_EQ(OatRaw, 2980);
    EXPECT_EQ(SensorUnitData.VoltsRaw, 3100);
    // 31000 is ScrollBar24's untouched start, which building the window left out of Rpm1Period.
    EXPECT_EQ(SensorUnitData.Rpm1Period, 31000);
    EXPECT_EQ(window->Label48->text(), "31000");
    // RunUnit leaves the run-time screen current.
    EXPECT_EQ(CurrentScreen, RunTimeScreen);
}

// The running unit reads the boxes in its frames and not at once, so each change is waited for
// with WaitFor instead of being read straight after the click.
TEST_F(InputTabsTest, CheckBoxesChangeTheUnitsFlagsInTheNextFrame) {
    RunUnit();
    // CheckBox4 starts ticked, so the unit's first frames raise SensorLinkOk. Unticking it must
    // bring the flag back to 0.
    ASSERT_TRUE(testsupport::WaitFor([&] { return SensorLinkOk == 1; }));
    window->CheckBox4->setChecked(false);
    ASSERT_TRUE(testsupport::WaitFor([&] { return SensorLinkOk == 0; }));
    window->CheckBox3->setChecked(false);
    ASSERT_TRUE(testsupport::WaitFor([&] { return SdCardMounted == 0; }));
    EXPECT_EQ(SdCardPresent, 0);
    window->CheckBox72->setChecked(true);
    ASSERT_TRUE(testsupport::WaitFor([&] { return RotaxDataOk == 1; }));
    window->RotaxStatusBoxes[0][2]->setChecked(true);  // "Throttle Pos"
    window->ScrollBar111->setValue(3);
    // The box at index 2 of group 0 is expected to set bit 8 of RotaxSensorStatusA (256).
    // ScrollBar111 at 3 is expected to put 3 into the byte above bit 8 of RotaxEngineStatus (768).
    ASSERT_TRUE(testsupport::WaitFor([&] { return SensorUnitData.RotaxSensorStatusA == 1u << 8; }));
    ASSERT_TRUE(testsupport::WaitFor([&] { return SensorUnitData.RotaxEngineStatus == 3u << 8; }));

    // EcuType is set to 2 before Ignition 1 and ECU Comms are ticked. With it, the unit is
    // expected to report UlPowerStatus 4 and EcuLinkOk 1.
    SettingsRecord.EcuSettings.EcuType = 2;
    window->CheckBox2->setChecked(true);
    window->CheckBox11->setChecked(true);
    ASSERT_TRUE(testsupport::WaitFor([&] { return UlPowerData.UlPowerStatus == 4; }));
    ASSERT_TRUE(testsupport::WaitFor([&] { return EcuLinkOk == 1; }));
    // Button2 turns the unit off before the window is destroyed.
    window->Button2->click();
}

TEST_F(InputTabsTest, ABezelClickPagesTheRunTimeScreen) {
    RunUnit();
    // RunUnit starts the run-time screen on its main page.
    EXPECT_EQ(RunTimePage, PageMain);
    QTest::mouseClick(window->Image7, Qt::LeftButton);  // soft key 5: the GPS page at factory settings
    ASSERT_TRUE(testsupport::WaitFor([&] { return RunTimePage == PageGps; }));
    QTest::mouseClick(window->Image2, Qt::LeftButton);  // soft key 1: back
    ASSERT_TRUE(testsupport::WaitFor([&] { return RunTimePage == PageMain; }));
    window->Button2->click();
}

TEST_F(InputTabsTest, EveryControlFitsOnItsTab) {
    // Tab 0 is the Screen Designer, which its own test file checks, so only tabs 1 to 3 are walked
    // here.
    for (int tab = 1; tab <= 3; ++tab) {
        window->PageControl1->setCurrentIndex(tab);
        QWidget* page = window->PageControl1->widget(tab);
        // A short wait lets the newly shown tab lay out its controls before their geometry is
        // read.
        QTest::qWait(20);
        for (QWidget* control : page->findChildren<QWidget*>()) {
            // Maps each control into page coordinates, so a nested control is checked against the
            // page and not against its parent.
            const QRect place(control->mapTo(page, QPoint(0, 0)), control->size());
            EXPECT_TRUE(page->rect().contains(place)) << window->PageControl1->tabText(tab).toStdString() << " "
                                                      << control->metaObject()->className() << " "
                                                      << control->objectName().toStdString() << " at "
                                                      << place.x() << "," << place.y();
        }
        // One picture per tab: simulator_tab_1.png to simulator_tab_3.png in
        // testsupport::ScreensDir().
        const QString name = "simulator_tab_" + QString::number(tab) + ".png";
        window->grab().save(QString::fromStdString(testsupport::ScreensDir()) + "/" + name);
    }
}
