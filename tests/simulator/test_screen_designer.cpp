// The "Screen Designer" tab: sliders that move and shape the main page's gauges on the running unit,
// the sliders following the factory layout at On, and the buttons that save the settings to a file
// and load them back.
#include <sys/resource.h>

#include <csignal>
#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <vector>

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include "display/card.h"
#include "display/derived_settings.h"
#include "display/draw.h"
#include "display/fuel.h"
#include "display/inputs.h"
#include "display/menus/main_menus.h"
#include "display/menus/menu_framework.h"
#include "display/menus/misc_setup.h"
#include "display/screens/runtime_screen.h"
#include "display/settings.h"
#include "display/settings_file.h"
#include "display/unit_state.h"
#include "simulator/Pcmain.h"
#include "simulator/file_dialogs.h"
#include "tests/simulator/window_test_support.h"
#include "tests/support/card_folder.h"
#include "tests/support/unit_test_support.h"

using namespace testsupport;

namespace {

// Answers every dialog at once with `answer`: a path is the file picked, an empty one is Cancel.
class FakeFileDialogs : public FileDialogs {
public:
    void Choose(const FileDialogRequest& request, FileChosen chosen) override {
        requests.push_back(request);
        chosen(answer);
    }
    QString answer;
    std::vector<FileDialogRequest> requests;
};

using FileBytes = std::vector<char>;

FileBytes ReadFile(const QString& path) {
    std::ifstream in(QFile::encodeName(path).constData(), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void WriteFile(const QString& path, const FileBytes& bytes) {
    std::ofstream(QFile::encodeName(path).constData(), std::ios::binary)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// A sub-screen on show when a button is clicked.
void SomeSubScreen() { KeyEvent = 0; }
void SomeParentScreen() { KeyEvent = 0; }

bool SameRecord(const TSettingsRecord& a, const TSettingsRecord& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

TSettingsRecord FactoryRecord() {
    const TSettingsRecord kept = SettingsRecord;
    LoadFactoryDefaults();
    const TSettingsRecord factory = SettingsRecord;
    SettingsRecord = kept;
    return factory;
}

class ScreenDesignerTest : public ::testing::Test {
protected:
    void SetUp() override {
        CurrentScreen = RunTimeScreen;
        LoadFactoryDefaults();
        window = std::make_unique<TfrmMain>();
        auto fake = std::make_unique<FakeFileDialogs>();
        dialogs = fake.get();
        window->SetFileDialogs(std::move(fake));
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get(), testsupport::HangDeadline));
        ASSERT_TRUE(folder.isValid());
    }
    void TearDown() override {
        if (window->RunLoop().State() != RunState::Off) StopUnit(*window);
        window.reset();
    }

    QScrollBar* Slider(int number) {
        auto* slider = window->findChild<QScrollBar*>("ScrollBar" + QString::number(number));
        EXPECT_NE(slider, nullptr) << "ScrollBar" << number;
        return slider;
    }

    // Where the running unit draws `text` in a frame that starts after this call.
    const DrawnText* NextFrameDraws(const std::string& text) {
        recorder.Clear();
        if (!testsupport::WaitFor([&] { return recorder.Find(text) != nullptr; })) return nullptr;
        return recorder.Find(text);
    }

    QString FileIn(const char* name) const { return folder.filePath(QString::fromLatin1(name)); }

    // Handles the window's events until `done` holds, but for no more than `ticks` ticks of the
    // window's 100 ms system tick; whether `done` holds. Counting ticks rather than time keeps a busy
    // machine from failing a test: what is waited for comes from timers of the tick's own thread with
    // periods no longer than the tick's (the designer's follow timer, a held slider's repeated steps),
    // and however late the timers run, such a timer's turn comes as often as the tick's.
    template <typename Condition>
    bool WaitWithinTicks(int ticks, Condition done) {
        const QSignalSpy tick(window->Timer1, &QTimer::timeout);
        WaitFor([&] { return done() || tick.count() >= ticks; });
        return done();
    }
    // The designer's follow timer runs as often as the tick: in ten ticks it has caught up several times.
    static constexpr int FollowTicks = 10;

    // How a slider looks to its style now: where its handle stands.
    static QStyleOptionSlider LookOf(const QScrollBar* slider) {
        QStyleOptionSlider option;
        option.initFrom(slider);
        option.orientation = slider->orientation();
        option.state |= QStyle::State_Horizontal;
        option.minimum = slider->minimum();
        option.maximum = slider->maximum();
        option.sliderPosition = slider->sliderPosition();
        option.sliderValue = slider->value();
        option.singleStep = slider->singleStep();
        option.pageStep = slider->pageStep();
        return option;
    }
    // Where a part of a slider stands (an arrow, or the groove on one side of the handle), and the part
    // that a press at a point of the slider hits.
    static QRect PartOf(const QScrollBar* slider, QStyle::SubControl part) {
        const QStyleOptionSlider option = LookOf(slider);
        return slider->style()->subControlRect(QStyle::CC_ScrollBar, &option, part, slider);
    }
    static QStyle::SubControl PartAt(const QScrollBar* slider, QPoint point) {
        const QStyleOptionSlider option = LookOf(slider);
        return slider->style()->hitTestComplexControl(QStyle::CC_ScrollBar, &option, point, slider);
    }

    // A click on one of a slider's arrows, as a user gives it: one single step, right (add) or left.
    void ClickArrow(int number, QStyle::SubControl arrow) {
        QScrollBar* slider = Slider(number);
        ASSERT_NE(slider, nullptr);
        const QPoint centre = PartOf(slider, arrow).center();
        ASSERT_EQ(PartAt(slider, centre), arrow);
        QTest::mouseClick(slider, Qt::LeftButton, Qt::NoModifier, centre);
    }
    void ClickRight(int number) { ClickArrow(number, QStyle::SC_ScrollBarAddLine); }
    void ClickLeft(int number) { ClickArrow(number, QStyle::SC_ScrollBarSubLine); }

    // Stops the designer's follow timer, so that nothing but what a test does brings the sliders up to
    // the record: running, it would now and then catch up between a change of the record and the next
    // step of a held slider, and hide where that step started from.
    void StopFollowing() {
        auto* follow = window->findChild<QTimer*>(QStringLiteral("DesignerFollowTimer"));
        ASSERT_NE(follow, nullptr);
        follow->stop();
    }

    // Holds the left button down at `point` of a slider, which steps on by itself while held, until
    // `done` holds or 20 ticks have passed (the first repeated step comes half a second after the
    // press, the next ones 50 ms apart); then lets go. Whether `done` held.
    template <typename Condition>
    bool HoldUntil(QScrollBar* slider, QPoint point, Condition done) {
        QTest::mousePress(slider, Qt::LeftButton, Qt::NoModifier, point);
        const bool held = WaitWithinTicks(20, done);
        QTest::mouseRelease(slider, Qt::LeftButton, Qt::NoModifier, point);
        return held;
    }

    // A bezel key clicked, and the frame that takes it.
    void PressKey(QWidget* key) {
        QTest::mouseClick(key, Qt::LeftButton);
        ASSERT_TRUE(WaitFor([] { return KeyEvent == 0; }));
    }
    // The running unit's EMS SETUP tile opened by the knob's push, the cursor turned down to `row`,
    // and the row edited: a push, `turns` turns of "+", a push.
    void EditEmsSetupRow(std::uint8_t tile, int row, int turns) {
        CurrentScreen = EmsSetupScreen;
        MenuCursor = tile;
        PressKey(window->Image8);
        for (int i = 0; i < row; ++i) PressKey(window->Button3);
        ASSERT_EQ(MenuCursor, row);
        PressKey(window->Image8);
        for (int i = 0; i < turns; ++i) PressKey(window->Button3);
        PressKey(window->Image8);
    }

    void Save(const QString& file) {
        dialogs->answer = file;
        QTest::mouseClick(window->Button6, Qt::LeftButton);
    }
    void Load(const QString& file) {
        dialogs->answer = file;
        QTest::mouseClick(window->Button7, Qt::LeftButton);
    }

    std::unique_ptr<TfrmMain> window;
    FakeFileDialogs* dialogs = nullptr;
    QTemporaryDir folder;
    DrawStringRecorder recorder;
};

}  // namespace

TEST_F(ScreenDesignerTest, EverySliderWritesItsLayoutFieldUnscaledOverItsWholeRange) {
    struct Case {
        int slider;
        int max;
        std::function<long()> field;
    };
    TSettingsRecord& s = SettingsRecord;
    const Case cases[] = {
        {74, 479, [&] { return long{s.VoltsSettings.X}; }},
        {75, 271, [&] { return long{s.VoltsSettings.Y}; }},
        {76, 1, [&] { return long{s.VoltsSettings.Style}; }},
        {77, 150, [&] { return long{s.VoltsSettings.Width}; }},
        {78, 150, [&] { return long{s.VoltsSettings.Height}; }},
        {48, 479, [&] { return long{s.CurrentChannel.X}; }},
        {49, 271, [&] { return long{s.CurrentChannel.Y}; }},
        {50, 1, [&] { return long{s.CurrentChannel.Style}; }},
        {51, 150, [&] { return long{s.CurrentChannel.Width}; }},
        {52, 150, [&] { return long{s.CurrentChannel.Height}; }},
        {53, 479, [&] { return long{s.MapSettings.X}; }},
        {54, 271, [&] { return long{s.MapSettings.Y}; }},
        {55, 1, [&] { return long{s.MapSettings.Style}; }},
        {56, 150, [&] { return long{s.MapSettings.ArcWidth}; }},
        {58, 479, [&] { return long{s.Rpm1Settings.X}; }},
        {59, 271, [&] { return long{s.Rpm1Settings.Y}; }},
        {61, 150, [&] { return long{s.Rpm1Settings.ArcWidth}; }},
        {63, 479, [&] { return long{s.OatSettings.X}; }},
        {64, 271, [&] { return long{s.OatSettings.Y}; }},
        {65, 2, [&] { return long{s.OatSettings.Style}; }},
        {66, 150, [&] { return long{s.OatSettings.Width}; }},
        {67, 150, [&] { return long{s.OatSettings.Height}; }},
        // Factory types: input 1 TEMPERATURE, 2 and 3 PRESSURE, 4 GENERIC.
        {70, 479, [&] { return long{s.AnalogTemperature[0].X}; }},
        {71, 271, [&] { return long{s.AnalogTemperature[0].Y}; }},
        {72, 1, [&] { return long{s.AnalogTemperature[0].Style}; }},
        {73, 150, [&] { return long{s.AnalogTemperature[0].Width}; }},
        {79, 150, [&] { return long{s.AnalogTemperature[0].Height}; }},
        {80, 479, [&] { return long{s.AnalogPressure[1].X}; }},
        {84, 150, [&] { return long{s.AnalogPressure[1].Height}; }},
        {87, 1, [&] { return long{s.AnalogPressure[2].Style}; }},
        {91, 271, [&] { return long{s.AnalogGeneric[3].Y}; }},
        {93, 150, [&] { return long{s.AnalogGeneric[3].Width}; }},
        {57, 479, [&] { return long{s.FuelPressureChannel.X}; }},
        {60, 271, [&] { return long{s.FuelPressureChannel.Y}; }},
        {62, 2, [&] { return long{s.FuelPressureChannel.Style}; }},
        {68, 150, [&] { return long{s.FuelPressureChannel.Width}; }},
        {69, 150, [&] { return long{s.FuelPressureChannel.Height}; }},
        {95, 479, [&] { return long{s.FuelSettings.FuelPanelX}; }},
        {96, 271, [&] { return long{s.FuelSettings.FuelPanelY}; }},
        {100, 479, [&] { return long{s.EgtSettings.X}; }},
        {101, 271, [&] { return long{s.EgtSettings.Y}; }},
    };
    for (const Case& c : cases) {
        QScrollBar* slider = Slider(c.slider);
        ASSERT_NE(slider, nullptr);
        EXPECT_EQ(slider->minimum(), 0) << c.slider;
        EXPECT_EQ(slider->maximum(), c.max) << c.slider;
        slider->setValue(c.max);
        EXPECT_EQ(c.field(), c.max) << c.slider;
        slider->setValue(c.max / 2 + 1);
        EXPECT_EQ(c.field(), c.max / 2 + 1) << c.slider;
    }
    // Five sliders a row, but MAP without Height, RPM with X, Y and Width only, Fuel and TC with X and Y.
    EXPECT_EQ(window->TabScreenDesigner->findChildren<QScrollBar*>().size(), 51);
}

TEST_F(ScreenDesignerTest, TheTabShowsItsRowsColumnsButtonsAndWhereTheFileGoes) {
    EXPECT_EQ(window->PageControl1->widget(0), window->TabScreenDesigner);
    QStringList texts;
    for (const QLabel* label : window->TabScreenDesigner->findChildren<QLabel*>()) texts << label->text();
    for (const char* text : {"Display X", "Display Y", "Style", "Width", "Height", "Volts:", "Current:", "MAP:",
                             "RPM:", "OAT:", "Analog 1:", "Analog 2:", "Analog 3:", "Analog 4:", "Fuel Pressure:",
                             "Fuel:", "TC:"})
        EXPECT_TRUE(texts.contains(QString::fromLatin1(text))) << text;
    EXPECT_EQ(window->Button6->text(), "Save Config To File");
    EXPECT_EQ(window->Button7->text(), "Load Config From File");
    EXPECT_EQ(window->ConfigFolderLabel->text(), "The VEXLOR2.EMS File will be saved in the SDCARD folder");

    // Every control fits on the tab.
    QWidget* page = window->TabScreenDesigner;
    for (QWidget* control : page->findChildren<QWidget*>()) {
        const QRect place(control->mapTo(page, QPoint(0, 0)), control->size());
        EXPECT_TRUE(page->rect().contains(place)) << control->objectName().toStdString();
    }
}

TEST_F(ScreenDesignerTest, MovingVoltsDisplayXDrawsTheGaugeThereInTheNextFrame) {
    RunUnit(*window);
    const DrawnText* before = NextFrameDraws("BAT ");
    ASSERT_NE(before, nullptr);
    const std::uint16_t labelX = before->x;
    EXPECT_NE(PixelAt(165, 59), ColourBlack) << "the bar starts at x 160";

    Slider(74)->setValue(200);
    EXPECT_EQ(SettingsRecord.VoltsSettings.X, 200);
    const DrawnText* after = NextFrameDraws("BAT ");
    ASSERT_NE(after, nullptr);
    EXPECT_EQ(after->x, labelX + 40);
    StopUnit(*window);
    EXPECT_NE(PixelAt(205, 59), ColourBlack) << "the bar starts at x 200";
    EXPECT_EQ(PixelAt(165, 59), ColourBlack) << "nothing is left at the old place";
    EXPECT_EQ(PixelAt(195, 59), ColourBlack);
}

TEST_F(ScreenDesignerTest, AnAnalogRowEditsOnlyTheRecordOfItsInputsType) {
    RunUnit(*window);
    window->ScrollBar6->setValue(2);  // "Analog 2:" TEMPERATURE
    TSettingsRecord expected = SettingsRecord;
    expected.AnalogTemperature[1].Y = 200;
    Slider(81)->setValue(200);  // "Analog 2:" Display Y
    EXPECT_TRUE(SameRecord(SettingsRecord, expected)) << "only AnalogTemperature[1].Y moved";

    // Back to PRESSURE: the gauge stands where the pressure record keeps it, labelled by that record.
    window->ScrollBar6->setValue(1);
    const DrawnText* label = NextFrameDraws("OILP");
    ASSERT_NE(label, nullptr);
    const std::uint16_t pressureLabelY = label->y;
    EXPECT_EQ(SettingsRecord.AnalogPressure[1].Y, 55);
    Slider(81)->setValue(100);
    EXPECT_EQ(SettingsRecord.AnalogPressure[1].Y, 100);
    EXPECT_EQ(SettingsRecord.AnalogTemperature[1].Y, 200);
    label = NextFrameDraws("OILP");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->y, pressureLabelY + 45);
}

TEST_F(ScreenDesignerTest, TheRowOfAnInputThatIsOffWritesNothing) {
    window->ScrollBar7->setValue(1);
    window->ScrollBar7->setValue(0);  // "Analog 3:" OFF
    const TSettingsRecord before = SettingsRecord;
    for (int slider : {85, 86, 87, 88, 89}) Slider(slider)->setValue(1);
    EXPECT_TRUE(SameRecord(SettingsRecord, before));
}

TEST_F(ScreenDesignerTest, OnSetsEverySliderFromTheFactoryLayoutAndWritesNothingBack) {
    // Sliders away from the factory layout, and the record away from the factory settings.
    for (QScrollBar* slider : window->TabScreenDesigner->findChildren<QScrollBar*>()) slider->setValue(1);
    SettingsRecord.VoltsSettings.X = 3;

    RunUnit(*window);
    StopUnit(*window);
    EXPECT_TRUE(SameRecord(SettingsRecord, FactoryRecord())) << "syncing moved no gauge";
    const int volts[] = {160, 55, 0, 130, 8};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(Slider(74 + i)->value(), volts[i]);
    struct Case {
        int slider;
        long field;
    };
    const TSettingsRecord& s = SettingsRecord;
    const Case cases[] = {
        {48, s.CurrentChannel.X},          {52, s.CurrentChannel.Height},    {53, s.MapSettings.X},
        {56, s.MapSettings.ArcWidth},       {58, s.Rpm1Settings.X},           {61, s.Rpm1Settings.ArcWidth},
        {63, s.OatSettings.X},              {67, s.OatSettings.Height},       {70, s.AnalogTemperature[0].X},
        {71, s.AnalogTemperature[0].Y},     {80, s.AnalogPressure[1].X},      {81, s.AnalogPressure[1].Y},
        {86, s.AnalogPressure[2].Y},        {90, s.AnalogGeneric[3].X},       {57, s.FuelPressureChannel.X},
        {69, s.FuelPressureChannel.Height}, {95, s.FuelSettings.FuelPanelX},  {96, s.FuelSettings.FuelPanelY},
        {100, s.EgtSettings.X},             {101, s.EgtSettings.Y},
    };
    for (const Case& c : cases) EXPECT_EQ(Slider(c.slider)->value(), c.field) << c.slider;
    EXPECT_EQ(Slider(70)->value(), 160) << "analog 1 shows its temperature gauge's place";
    EXPECT_EQ(Slider(71)->value(), 132);
}

// A place beyond a slider's range, which only a loaded file holds, stays as it is until the slider is
// moved: the slider stands at its end, and a click moves on from there. Showing it writes nothing back.
TEST_F(ScreenDesignerTest, AValueBeyondASlidersRangeStaysUntilTheSliderMoves) {
    SettingsRecord.VoltsSettings.X = 600;
    SettingsRecord.AnalogInputTypes[2] = InputOff;
    const QString file = FileIn("VEXLOR2.EMS");
    ASSERT_TRUE(SaveSettingsFile(QFile::encodeName(file).constData()));
    LoadFactoryDefaults();
    Slider(86)->setValue(33);
    Load(file);
    const TSettingsRecord loaded = SettingsRecord;
    ASSERT_EQ(loaded.VoltsSettings.X, 600);

    window->SyncDesignerFromSettings();
    EXPECT_EQ(Slider(74)->value(), 479);
    EXPECT_EQ(Slider(86)->value(), 33) << "the row of an input that is OFF is left as it is";
    EXPECT_FALSE(Slider(86)->isEnabled());
    EXPECT_TRUE(SameRecord(SettingsRecord, loaded));

    ClickRight(74);
    EXPECT_TRUE(SameRecord(SettingsRecord, loaded)) << "the slider cannot go beyond its end";
    ClickLeft(74);
    TSettingsRecord movedOn = loaded;
    movedOn.VoltsSettings.X = 478;
    EXPECT_TRUE(SameRecord(SettingsRecord, movedOn)) << "Volts X " << SettingsRecord.VoltsSettings.X;
}

TEST_F(ScreenDesignerTest, GaugesOfNoWidthOrHeightShrinkToTheirPlace) {
    RunUnit(*window);
    for (QScrollBar* slider : {window->ScrollBar5, window->ScrollBar6, window->ScrollBar7, window->ScrollBar8})
        slider->setValue(3);  // every analog input on, as CURRENT
    for (int slider : {77, 78, 51, 52, 56, 61, 66, 67, 73, 79, 83, 84, 88, 89, 93, 94, 68, 69})
        Slider(slider)->setValue(0);  // every Width and Height
    ASSERT_NE(NextFrameDraws("BAT "), nullptr);
    QTest::qWait(100);
    SaveScreen("designer_zero_sizes");
    StopUnit(*window);
    EXPECT_EQ(SettingsRecord.VoltsSettings.Width, 0);
    // The volts bar is a line at x 160 under its pointer: nothing of the old 130-pixel bar is left.
    EXPECT_EQ(CountPixels(ColourGreen, {166, 55, 289, 63}), 0);
}

TEST_F(ScreenDesignerTest, SaveThenLoadGivesDoneAndTheSameRecord) {
    RunUnit(*window);
    Slider(74)->setValue(210);
    const QString file = FileIn("layout.ems");  // a name of the user's own choosing
    Save(file);
    EXPECT_EQ(CurrentScreen, MessageDoneScreen);
    EXPECT_EQ(ReturnScreen, RunTimeScreen);
    ASSERT_NE(NextFrameDraws("DONE"), nullptr);
    EXPECT_EQ(ReadFile(file).size(), SettingsFileSize);
    QTest::mouseClick(window->Image3, Qt::LeftButton);
    ASSERT_TRUE(testsupport::WaitFor([] { return CurrentScreen == RunTimeScreen; }));

    const TSettingsRecord saved = SettingsRecord;
    Load(file);
    EXPECT_EQ(CurrentScreen, MessageDoneScreen);
    EXPECT_TRUE(SameRecord(SettingsRecord, saved));
}

TEST_F(ScreenDesignerTest, ALoadedFileTakesEffectAtOnceWithTheProgramsVersion) {
    // A file from another unit: other layout, another version and a fuel system of two tanks.
    SettingsRecord.Version = 123;
    SettingsRecord.VoltsSettings.X = 250;
    SettingsRecord.FuelSettings.Tank2Mode = TankSender;
    const QString file = FileIn("VEXLOR2.EMS");
    ASSERT_TRUE(SaveSettingsFile(QFile::encodeName(file).constData()));
    ClassifyFuelSystem();
    const std::uint8_t loadedFuelSystem = FuelSystemCode;

    RunUnit(*window);
    const std::uint16_t factoryLabelX = NextFrameDraws("BAT ")->x;
    ASSERT_NE(FuelSystemCode, loadedFuelSystem);
    Load(file);
    EXPECT_EQ(SettingsRecord.Version, FirmwareVersion);
    EXPECT_EQ(SettingsRecord.VoltsSettings.X, 250);
    EXPECT_EQ(FuelSystemCode, loadedFuelSystem);
    QTest::mouseClick(window->Image2, Qt::LeftButton);  // the message goes
    ASSERT_TRUE(testsupport::WaitFor([] { return CurrentScreen == RunTimeScreen; }));
    const DrawnText* label = NextFrameDraws("BAT ");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->x, factoryLabelX + 90);
    EXPECT_TRUE(WaitWithinTicks(FollowTicks, [&] { return Slider(74)->value() == 250; }))
        << "the sliders show the loaded layout";
}

// Whatever changed the record a slider edits (the unit's setup menus, an input's type, a recall from
// the card, a load with the unit on or off), one click of the slider's arrow moves that field one step
// on from the record's value, and nothing else changes. A row whose input is OFF does not move at all,
// so that it cannot run ahead of the record it edits once the input is on again.
TEST_F(ScreenDesignerTest, AClickMovesAGaugeOnFromWhereItStandsWhateverMovedIt) {
    CardFolder card;
    const QString file = FileIn("design.ems");
    SettingsRecord.VoltsSettings.X = 190;  // a saved design
    ASSERT_TRUE(SaveSettingsFile(QFile::encodeName(file).constData()));
    const auto analogRowStaysPut = [this](int number, long field) {
        const int shown = Slider(number)->value();
        const TSettingsRecord before = SettingsRecord;
        for (int i = 0; i < 3; ++i) ClickRight(number);
        EXPECT_EQ(Slider(number)->value(), shown) << "the row of an input that is OFF stays put";
        EXPECT_TRUE(SameRecord(SettingsRecord, before));
        EXPECT_EQ(field, shown);
    };
    const struct {
        const char* what;
        std::function<void()> change;  // with the unit running after On
        int slider;
        bool right;  // the arrow clicked: right, or left
        std::function<void(TSettingsRecord&)> movedOn;
    } cases[] = {
        {"VOLTS SETUP, DISPLAY POSITION X moved on 5",
         [&] {
             EditEmsSetupRow(EmsTileVolts, 10, 5);
             ASSERT_EQ(SettingsRecord.VoltsSettings.X, 165);
         },
         74, true, [](TSettingsRecord& r) { r.VoltsSettings.X = 166; }},
        {"VOLTS SETUP, DISPLAY STYLE made VERTICAL",
         [&] {
             EditEmsSetupRow(EmsTileVolts, 9, 1);
             ASSERT_EQ(SettingsRecord.VoltsSettings.Style, 1);
         },
         76, false, [](TSettingsRecord& r) { r.VoltsSettings.Style = 0; }},
        {"analog input 2 moved as PRESSURE, then switched to TEMPERATURE",
         [&] {
             Slider(80)->setValue(300);
             window->ScrollBar6->setValue(InputTemperature);
             ASSERT_NE(SettingsRecord.AnalogTemperature[1].X, 300);
         },
         80, true, [](TSettingsRecord& r) { ++r.AnalogTemperature[1].X; }},
        {"OIL TEMPERATURE DISPLAY OFF, the row clicked, then ON",
         [&] {
             EditEmsSetupRow(EmsTileOilTemp, 0, 1);
             ASSERT_EQ(SettingsRecord.AnalogInputTypes[0], InputOff);
             analogRowStaysPut(70, SettingsRecord.AnalogTemperature[0].X);
             EditEmsSetupRow(EmsTileOilTemp, 0, 1);
             ASSERT_EQ(SettingsRecord.AnalogInputTypes[0], InputTemperature);
             ASSERT_EQ(SettingsRecord.AnalogTemperature[0].X, 160);
         },
         70, true, [](TSettingsRecord& r) { r.AnalogTemperature[0].X = 161; }},
        {"RECALL SETTINGS FROM SD CARD",
         [&] {
             ASSERT_TRUE(QFile::copy(file, QString::fromLocal8Bit(MakeCardPath(SettingsCardName).text)));
             CurrentScreen = MiscSetupScreen;
             MenuCursor = MiscRowRecall;
             PressKey(window->Image8);
             ASSERT_EQ(CurrentScreen, MessageDoneScreen);
             QFile::remove(QString::fromLocal8Bit(MakeCardPath(SettingsCardName).text));
         },
         74, true, [](TSettingsRecord& r) { r.VoltsSettings.X = 191; }},
        {"Load Config From File", [&] { Load(file); }, 74, true,
         [](TSettingsRecord& r) { r.VoltsSettings.X = 191; }},
        {"Load Config From File while the unit is off",
         [&] {
             StopUnit(*window);
             Load(file);
         },
         74, true, [](TSettingsRecord& r) { r.VoltsSettings.X = 191; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (window->RunLoop().State() != RunState::Off) StopUnit(*window);
        RunUnit(*window);
        c.change();
        TSettingsRecord expected = SettingsRecord;
        c.movedOn(expected);
        if (c.right)
            ClickRight(c.slider);
        else
            ClickLeft(c.slider);
        EXPECT_TRUE(SameRecord(SettingsRecord, expected)) << "only the clicked field moved, one step from the record";
    }
}

// A held arrow or groove steps the slider on by itself, with no event of the user's before each
// repeated step. Whatever changes the record meanwhile (the unit's menus, say), the next step moves
// on from the record, not from where the slider stood.
TEST_F(ScreenDesignerTest, AHeldArrowOrGrooveStepsOnFromTheRecordAfterItChanged) {
    StopFollowing();
    QScrollBar* slider = Slider(74);  // Volts, Display X
    ASSERT_NE(slider, nullptr);
    const struct {
        const char* what;
        QStyle::SubControl held;
        int step;
    } cases[] = {
        {"the right arrow", QStyle::SC_ScrollBarAddLine, 1},
        {"the groove right of the handle", QStyle::SC_ScrollBarAddPage, slider->pageStep()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SettingsRecord.VoltsSettings.X = 100;
        window->SyncDesignerFromSettings();
        // Near the part's right end: the handle, which a held groove moves towards it, stays short of it.
        const QRect part = PartOf(slider, c.held);
        const QPoint point(part.right() - 2, part.center().y());
        ASSERT_EQ(PartAt(slider, point), c.held);

        // Right after the first repeated step, the record's place changes as a menu edit changes it.
        std::vector<int> written;
        TSettingsRecord expected{};
        TSettingsRecord afterNextStep{};
        const QMetaObject::Connection watch = QObject::connect(slider, &QScrollBar::valueChanged, [&] {
            written.push_back(SettingsRecord.VoltsSettings.X);
            if (written.size() == 2) {
                SettingsRecord.VoltsSettings.X = 300;
                expected = SettingsRecord;
                expected.VoltsSettings.X = static_cast<std::int16_t>(300 + c.step);
            } else if (written.size() == 3) {
                afterNextStep = SettingsRecord;
            }
        });
        const bool stepped = HoldUntil(slider, point, [&] { return written.size() >= 3; });
        QObject::disconnect(watch);
        ASSERT_TRUE(stepped) << written.size() << " steps while held";
        EXPECT_EQ(written[0], 100 + c.step) << "the press";
        EXPECT_EQ(written[1], 100 + 2 * c.step) << "the first repeated step";
        EXPECT_TRUE(SameRecord(afterNextStep, expected)) << "the next step wrote Volts X " << written[2];
    }
}

// An input turned OFF while an arrow of its row is held: the next step finds the row disabled and
// moves neither the slider nor the record.
TEST_F(ScreenDesignerTest, AHeldArrowStopsWhereItStandsWhenItsInputIsTurnedOff) {
    StopFollowing();
    QScrollBar* slider = Slider(70);  // Analog 1, Display X
    ASSERT_NE(slider, nullptr);
    window->SyncDesignerFromSettings();
    const QPoint arrow = PartOf(slider, QStyle::SC_ScrollBarAddLine).center();

    int steps = 0;
    int stoodAt = 0;
    TSettingsRecord turnedOff{};
    const QMetaObject::Connection watch = QObject::connect(slider, &QScrollBar::valueChanged, [&] {
        if (++steps != 2) return;
        SettingsRecord.AnalogInputTypes[0] = InputOff;
        turnedOff = SettingsRecord;
        stoodAt = slider->value();
    });
    const bool disabled = HoldUntil(slider, arrow, [&] { return !slider->isEnabled(); });
    QObject::disconnect(watch);
    ASSERT_TRUE(disabled) << steps << " steps while held";
    EXPECT_EQ(slider->value(), stoodAt);
    EXPECT_TRUE(SameRecord(SettingsRecord, turnedOff));
}

// A held arrow whose release never reaches it: a modal dialog that opens while the arrow is held (a
// Space on the focused "Load Config From File") blocks the window and takes the release, or the button
// comes up over another widget. The slider must stop stepping on by itself, behind the dialog already,
// and not start again at a later press elsewhere; the record stays as it was.
TEST_F(ScreenDesignerTest, AHeldArrowStopsWhenTheReleaseNeverReachesIt) {
    window->SetFileDialogs(std::make_unique<SystemFileDialogs>(window.get()));
    RunUnit(*window);
    QScrollBar* slider = Slider(74);  // Volts, Display X
    ASSERT_NE(slider, nullptr);
    // The mouse as the window system hands it over: a release to a blocked window is dropped.
    QWindow* screen = window->windowHandle();
    const QPoint arrow = slider->mapTo(window.get(), PartOf(slider, QStyle::SC_ScrollBarAddLine).center());
    const QPoint elsewhere = window->ConfigFolderLabel->mapTo(window.get(), window->ConfigFolderLabel->rect().center());
    // A slider still stepping takes twenty steps of 50 ms in ten ticks.
    const auto staysPut = [&](const char* when) {
        const TSettingsRecord before = SettingsRecord;
        const int stoodAt = slider->value();
        WaitWithinTicks(FollowTicks, [] { return false; });
        EXPECT_EQ(slider->value(), stoodAt) << when;
        EXPECT_TRUE(SameRecord(SettingsRecord, before))
            << when << ": Volts X went on to " << SettingsRecord.VoltsSettings.X;
    };

    const struct {
        const char* what;
        std::function<void()> releaseElsewhere;
    } cases[] = {
        {"a dialog opened while it is held, which takes the release",
         [&] {
             QTest::keyClick(window->Button7, Qt::Key_Space);
             QFileDialog* dialog = nullptr;
             ASSERT_TRUE(WaitFor([&] { return (dialog = window->findChild<QFileDialog*>()) != nullptr; }));
             ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog, HangDeadline));
             staysPut("the button still down behind the dialog");
             QTest::mouseRelease(screen, Qt::LeftButton, Qt::NoModifier, arrow);
             QTest::keyClick(dialog, Qt::Key_Escape);
             ASSERT_TRUE(WaitFor([&] { return window->findChild<QFileDialog*>() == nullptr; }));
         }},
        {"the release given to another widget",
         [&] { QTest::mouseRelease(window->Button7, Qt::LeftButton); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SettingsRecord.VoltsSettings.X = 100;
        window->SyncDesignerFromSettings();
        int steps = 0;
        const QMetaObject::Connection count = QObject::connect(slider, &QScrollBar::valueChanged, [&] { ++steps; });
        QTest::mousePress(screen, Qt::LeftButton, Qt::NoModifier, arrow);
        const bool repeating = WaitWithinTicks(20, [&] { return steps >= 3; });
        QObject::disconnect(count);
        ASSERT_TRUE(repeating) << steps << " steps while held";

        c.releaseElsewhere();
        if (HasFatalFailure()) return;
        staysPut("after the release");
        // Let go for good: a later press that is not on it does not start it again.
        QTest::mousePress(screen, Qt::LeftButton, Qt::NoModifier, elsewhere);
        staysPut("with the button held down elsewhere");
        QTest::mouseRelease(screen, Qt::LeftButton, Qt::NoModifier, elsewhere);
    }
}

// Untouched, the sliders come to show the record they edit whatever changed it, and the row of an
// input that is OFF is disabled until the input is on again.
TEST_F(ScreenDesignerTest, TheSlidersComeToShowTheRecordUntouched) {
    const QString file = FileIn("design.ems");
    SettingsRecord.VoltsSettings.Y = 200;
    ASSERT_TRUE(SaveSettingsFile(QFile::encodeName(file).constData()));
    LoadFactoryDefaults();
    const auto shows = [this](int number, int value) {
        return WaitWithinTicks(FollowTicks,
                               [&] { return Slider(number)->value() == value && Slider(number)->isEnabled(); });
    };

    Load(file);  // the unit off
    EXPECT_TRUE(shows(75, 200));
    RunUnit(*window);
    EXPECT_TRUE(shows(75, 55)) << "On: the factory layout";
    EditEmsSetupRow(EmsTileVolts, 11, 3);
    EXPECT_TRUE(shows(75, 58)) << "a menu edit";

    window->ScrollBar6->setValue(InputTemperature);  // "Analog 2:"
    Slider(81)->setValue(200);
    window->ScrollBar6->setValue(InputPressure);
    EXPECT_TRUE(shows(81, SettingsRecord.AnalogPressure[1].Y)) << "the pressure record's own place";
    EXPECT_EQ(SettingsRecord.AnalogTemperature[1].Y, 200);

    window->ScrollBar6->setValue(InputOff);
    EXPECT_TRUE(WaitWithinTicks(FollowTicks, [&] { return !Slider(81)->isEnabled(); })) << "an input that is OFF";
    window->ScrollBar6->setValue(InputTemperature);
    EXPECT_TRUE(shows(81, 200));
}

// On sets the sliders from the factory layout as soon as it loads it, whatever they showed before:
// a click during the start screens moves the gauge on from its factory place, and an Off during them
// leaves sliders that show the record.
TEST_F(ScreenDesignerTest, DuringTheStartScreensAClickMovesOnFromTheFactoryLayout) {
    const QString file = FileIn("design.ems");
    SettingsRecord.VoltsSettings.X = 163;
    ASSERT_TRUE(SaveSettingsFile(QFile::encodeName(file).constData()));
    LoadFactoryDefaults();
    const struct {
        const char* what;
        std::function<void()> whileOff;
        RunState touchedIn;
    } cases[] = {
        {"a layout loaded while off, the start picture", [&] { Load(file); }, RunState::StartScreen1},
        {"a slider moved while off, the maintenance notice", [&] { Slider(74)->setValue(163); },
         RunState::StartScreen2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.whileOff();
        ASSERT_EQ(SettingsRecord.VoltsSettings.X, 163);
        QTest::mouseClick(window->Button1, Qt::LeftButton);
        ASSERT_TRUE(WaitFor([&] { return window->RunLoop().State() == RunState::StartScreen1; }));
        if (c.touchedIn == RunState::StartScreen2) {
            QTest::mouseClick(window->Image2, Qt::LeftButton);
            ASSERT_TRUE(WaitFor([&] { return window->RunLoop().State() == RunState::StartScreen2; }));
        }
        ClickRight(74);
        ASSERT_EQ(window->RunLoop().State(), c.touchedIn) << "the click came after the start screens";
        TSettingsRecord movedOn = FactoryRecord();
        movedOn.VoltsSettings.X = 161;
        EXPECT_TRUE(SameRecord(SettingsRecord, movedOn)) << "Volts X " << SettingsRecord.VoltsSettings.X;

        // Off during a start screen, which a key ends.
        QTest::mouseClick(window->Button2, Qt::LeftButton);
        ASSERT_TRUE(WaitFor([&] {
            if (window->RunLoop().State() == RunState::Off) return true;
            QTest::mouseClick(window->Image2, Qt::LeftButton);
            return false;
        }));
        EXPECT_TRUE(
            WaitWithinTicks(FollowTicks, [&] { return Slider(74)->value() == SettingsRecord.VoltsSettings.X; }));
    }
}

TEST_F(ScreenDesignerTest, ADamagedOrShortFileIsRefusedAndChangesNothing) {
    const QString good = FileIn("good.ems");
    SettingsRecord.VoltsSettings.X = 222;
    ASSERT_TRUE(SaveSettingsFile(QFile::encodeName(good).constData()));
    const FileBytes image = ReadFile(good);
    ASSERT_EQ(image.size(), SettingsFileSize);
    LoadFactoryDefaults();

    struct Case {
        const char* name;
        std::function<void(FileBytes&)> damage;
        bool accepted;
    };
    const Case cases[] = {
        {"a changed byte", [](FileBytes& b) { b[1000] ^= 0x10; }, false},
        {"a changed check byte", [](FileBytes& b) { b[SettingsFileSize - 1] ^= 0x01; }, false},
        {"2217 bytes", [](FileBytes& b) { b.pop_back(); }, false},
        {"empty", [](FileBytes& b) { b.clear(); }, false},
        {"2300 bytes, the first 2218 valid", [](FileBytes& b) { b.resize(2300, '\x5A'); }, true},
    };
    for (const Case& c : cases) {
        LoadFactoryDefaults();
        const TSettingsRecord before = SettingsRecord;
        FileBytes bytes = image;
        c.damage(bytes);
        const QString file = FileIn("case.ems");
        WriteFile(file, bytes);
        CurrentScreen = RunTimeScreen;
        Load(file);
        if (c.accepted) {
            EXPECT_EQ(CurrentScreen, MessageDoneScreen) << c.name;
            EXPECT_EQ(SettingsRecord.VoltsSettings.X, 222) << c.name;
        } else {
            EXPECT_EQ(CurrentScreen, InvalidSettingsFileScreen) << c.name;
            EXPECT_TRUE(SameRecord(SettingsRecord, before)) << c.name;
        }
        EXPECT_EQ(ReturnScreen, RunTimeScreen) << c.name;
    }
    Load(FileIn("missing.ems"));
    EXPECT_EQ(CurrentScreen, InvalidSettingsFileScreen);
}

TEST_F(ScreenDesignerTest, AFailedSaveKeepsTheOldFileAndShowsTheFailure) {
    const QString file = FileIn("VEXLOR2.EMS");
    ASSERT_TRUE(SaveSettingsFile(QFile::encodeName(file).constData()));
    const FileBytes old = ReadFile(file);
    SettingsRecord.VoltsSettings.X = 300;

    // A full disk: no file may grow beyond 1000 bytes while the save runs.
    rlimit limit{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &limit), 0);
    const rlimit small{1000, limit.rlim_max};
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    Save(file);
    setrlimit(RLIMIT_FSIZE, &limit);
    std::signal(SIGXFSZ, previousHandler);
    EXPECT_EQ(CurrentScreen, InvalidSettingsFileScreen);
    EXPECT_EQ(ReadFile(file), old) << "the old file is whole";
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{"VEXLOR2.EMS"}) << "nothing else is left";

    CurrentScreen = RunTimeScreen;
    Save(FileIn("no such folder/VEXLOR2.EMS"));  // cannot be created
    EXPECT_EQ(CurrentScreen, InvalidSettingsFileScreen);
    EXPECT_EQ(ReturnScreen, RunTimeScreen);
}

TEST_F(ScreenDesignerTest, ACancelledDialogOnlyResetsTheReturnScreen) {
    for (QPushButton* button : {window->Button6, window->Button7}) {
        CurrentScreen = SomeSubScreen;
        ReturnScreen = SomeParentScreen;
        SettingsRecord.VoltsSettings.X = 77;
        const TSettingsRecord before = SettingsRecord;
        dialogs->answer.clear();
        QTest::mouseClick(button, Qt::LeftButton);
        EXPECT_EQ(CurrentScreen, SomeSubScreen) << button->text().toStdString();
        EXPECT_EQ(ReturnScreen, RunTimeScreen);
        EXPECT_TRUE(SameRecord(SettingsRecord, before));
    }
    EXPECT_TRUE(QDir(folder.path()).isEmpty());
}

TEST_F(ScreenDesignerTest, ALoadWhileOffGivesWayToTheFactorySettingsAtOn) {
    SettingsRecord.VoltsSettings.X = 250;
    const QString file = FileIn("VEXLOR2.EMS");
    ASSERT_TRUE(SaveSettingsFile(QFile::encodeName(file).constData()));
    LoadFactoryDefaults();

    Load(file);
    EXPECT_EQ(SettingsRecord.VoltsSettings.X, 250);
    EXPECT_EQ(CurrentScreen, MessageDoneScreen) << "installed, not drawn while off";
    RunUnit(*window);
    EXPECT_EQ(CurrentScreen, RunTimeScreen);
    EXPECT_TRUE(SameRecord(SettingsRecord, FactoryRecord()));
}

TEST_F(ScreenDesignerTest, BothDialogsStartInTheCardFolderWithTheCardsFileName) {
    dialogs->answer.clear();
    QTest::mouseClick(window->Button6, Qt::LeftButton);
    QTest::mouseClick(window->Button7, Qt::LeftButton);
    ASSERT_EQ(dialogs->requests.size(), 2u);
    const QString cardFile = QDir::current().absoluteFilePath(QStringLiteral("SDCARD/VEXLOR2.EMS"));
    const char* titles[] = {"Save Config To File", "Load Config From File"};
    for (int i = 0; i < 2; ++i) {
        const FileDialogRequest& request = dialogs->requests[static_cast<std::size_t>(i)];
        EXPECT_EQ(request.kind, i == 0 ? FileDialogRequest::Kind::Save : FileDialogRequest::Kind::Open);
        EXPECT_EQ(request.title, titles[i]);
        EXPECT_EQ(request.startFile, cardFile);
        EXPECT_EQ(request.filter, "Vexlor Settings File (VEXLOR2.EMS)");
        EXPECT_EQ(request.defaultSuffix, "EMS");
    }
}

TEST_F(ScreenDesignerTest, TheSystemDialogsAreSetUpAsAsked) {
    for (const auto kind : {FileDialogRequest::Kind::Save, FileDialogRequest::Kind::Open}) {
        QFileDialog dialog;
        ConfigureFileDialog(dialog,
                            {kind, "Title", FileIn("VEXLOR2.EMS"), "Vexlor Settings File (VEXLOR2.EMS)", "EMS"});
        const bool save = kind == FileDialogRequest::Kind::Save;
        EXPECT_EQ(dialog.windowTitle(), "Title");
        EXPECT_EQ(dialog.acceptMode(), save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
        EXPECT_EQ(dialog.fileMode(), save ? QFileDialog::AnyFile : QFileDialog::ExistingFiles);
        EXPECT_EQ(dialog.testOption(QFileDialog::DontConfirmOverwrite), save);
        EXPECT_EQ(QDir(dialog.directory()), QDir(folder.path()));
        EXPECT_EQ(dialog.nameFilters(), QStringList{"Vexlor Settings File (VEXLOR2.EMS)"});
        EXPECT_EQ(dialog.selectedNameFilter(), "Vexlor Settings File (VEXLOR2.EMS)");
        EXPECT_EQ(dialog.defaultSuffix(), "EMS");
        EXPECT_EQ(dialog.selectedFiles(), QStringList{FileIn("VEXLOR2.EMS")});
    }
}

TEST_F(ScreenDesignerTest, TheSystemSaveDialogWritesTheChosenFileAndCancelWritesNothing) {
    window->SetFileDialogs(std::make_unique<SystemFileDialogs>(window.get()));
    const auto openDialog = [&] {
        QTest::mouseClick(window->Button6, Qt::LeftButton);
        QFileDialog* dialog = nullptr;
        EXPECT_TRUE(testsupport::WaitFor([&] { return (dialog = window->findChild<QFileDialog*>()) != nullptr; }));
        return dialog;
    };
    QFileDialog* dialog = openDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->windowTitle(), "Save Config To File");
    EXPECT_TRUE(dialog->isModal());
    ReturnScreen = nullptr;
    dialog->reject();
    ASSERT_TRUE(testsupport::WaitFor([&] { return window->findChild<QFileDialog*>() == nullptr; }));
    EXPECT_EQ(ReturnScreen, RunTimeScreen);
    EXPECT_EQ(CurrentScreen, RunTimeScreen);

    dialog = openDialog();
    ASSERT_NE(dialog, nullptr);
    dialog->setDirectory(folder.path());
    dialog->selectFile(QStringLiteral("mine"));  // the default suffix makes it "mine.EMS"
    static_cast<QDialog*>(dialog)->accept();  // as the dialog's own Save button does
    EXPECT_EQ(CurrentScreen, MessageDoneScreen);
    EXPECT_EQ(ReadFile(FileIn("mine.EMS")).size(), SettingsFileSize);
}

TEST_F(ScreenDesignerTest, PictureOfTheTab) {
    RunUnit(*window);
    Slider(74)->setValue(200);  // Volts moved right
    ASSERT_NE(NextFrameDraws("BAT "), nullptr);
    QTest::qWait(100);
    const QImage shot = window->screen()->grabWindow(window->winId()).toImage();
    EXPECT_TRUE(shot.save(QString::fromStdString(ScreensDir() + "/simulator_screen_designer.png")));
}
