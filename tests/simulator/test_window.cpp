// The simulator window: layout, bezel keys, On/Off and presentation of the frame buffer.
#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include "display/draw.h"
#include "display/menus/main_menus.h"
#include "display/menus/menu_framework.h"
#include "display/menus/quick_menus.h"
#include "display/screens/runtime_screen.h"
#include "display/unit_state.h"
#include "simulator/Pcmain.h"
#include "simulator/frame_panel.h"
#include "tests/simulator/window_test_support.h"
#include "tests/support/unit_test_support.h"


namespace {

class WindowTest : public ::testing::Test {
protected:
    // Waits until the window is mapped and exposed, so later clicks and screen grabs reach a
    // visible window. The assertion ends the test if exposure takes longer than HangDeadline.
    void SetUp() override {
        window = std::make_unique<TfrmMain>();
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get(), testsupport::HangDeadline));
    }
    // Destroys the window after each test, so the next test builds and shows a new one.
    void TearDown() override { window.reset(); }

    std::unique_ptr<TfrmMain> window;
};

}  // namespace

TEST_F(WindowTest, LayoutMatchesTheBezelAndTheClientArea) {
    EXPECT_EQ(window->windowTitle(), "Vexlor EMS Q5 Simulator");
    // The client area is counted as the central widget plus the status bar, with the menu bar left
    // out.
    EXPECT_EQ(window->centralWidget()->height() + window->statusBar()->height(), 564);
    EXPECT_EQ(window->centralWidget()->width(), 1288);
    EXPECT_EQ(window->Image1->geometry(), QRect(0, 0, 550, 477));
    // The screen grab later adds the menu bar's height to these y values. The panel's position is
    // therefore taken from the top of the area below the menu bar.
    EXPECT_EQ(window->Panel1->geometry(), QRect(34, 65, 480, 273));
    EXPECT_EQ(window->Image2->geometry(), QRect(24, 416, 41, 41));
    EXPECT_EQ(window->Image7->geometry(), QRect(344, 416, 41, 41));
    EXPECT_EQ(window->Image8->geometry(), QRect(464, 400, 49, 49));
    EXPECT_EQ(window->Button3->geometry(), QRect(456, 448, 25, 25));
    EXPECT_EQ(window->Button4->geometry(), QRect(496, 448, 27, 25));
    EXPECT_EQ(window->Shape1->geometry(), QRect(16, 496, 33, 33));
    EXPECT_EQ(window->Button1->geometry(), QRect(256, 496, 115, 41));
    EXPECT_EQ(window->Button2->geometry(), QRect(392, 496, 113, 41));
    EXPECT_EQ(window->PageControl1->geometry(), QRect(552, 0, 736, 545));
    const QStringList tabs{"Screen Designer", "EMS", "UL Power", "Rotax 91XiS", "GPS (NMEA Protocol)"};
    // The assertion stops the test before the loop can read tab texts at indexes that do not
    // exist.
    ASSERT_EQ(window->PageControl1->count(), tabs.size());
    for (int i = 0; i < tabs.size(); ++i) EXPECT_EQ(window->PageControl1->tabText(i), tabs[i]);
    EXPECT_EQ(window->PageControl1->currentIndex(), 0);
    // A null pixmap means the picture did not load. The size check that follows shows it is shown
    // unscaled.
    EXPECT_FALSE(window->Image1->pixmap().isNull()) << "the bezel picture decodes";
    EXPECT_EQ(window->Image1->pixmap().size(), QSize(550, 477));
    EXPECT_EQ(window->Image6->pixmap().size(), QSize(433, 137));
}

TEST_F(WindowTest, StartsCentredWithAFixedBorderAndNeitherMinimiseNorMaximise) {
    const Qt::WindowFlags flags = window->windowFlags();
    EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowSystemMenuHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
    // Equal minimum and maximum sizes are what keep the border fixed: the window cannot be
    // resized.
    EXPECT_EQ(window->minimumSize(), window->maximumSize());

    const QPoint centre = window->screen()->availableGeometry().center();
    // A tolerance of 2 in summed x and y distance allows one pixel of rounding on each axis when
    // the sizes are odd.
    EXPECT_LE((window->geometry().center() - centre).manhattanLength(), 2)
        << window->geometry().x() << ", " << window->geometry().y();
}

// The eight controls store keys 1 to 8 in the order listed. KeyEvent is cleared before each click
// because a click is stored only while no key is pending.
TEST_F(WindowTest, BezelClicksStoreKeysOnlyWhileNoKeyIsPending) {
    struct Click {
        QWidget* control;
        std::uint8_t key;
    };
    const Click clicks[] = {{window->Image2, 1}, {window->Image3, 2}, {window->Image4, 3}, {window->Image5, 4},
                            {window->Image7, 5}, {window->Image8, 6}, {window->Button3, 7}, {window->Button4, 8}};
    for (const Click& click : clicks) {
        KeyEvent = 0;
        QTest::mouseClick(click.control, Qt::LeftButton);
        EXPECT_EQ(KeyEvent, click.key);
    }
    KeyEvent = 0;
    QTest::mouseClick(window->Image2, Qt::LeftButton);
    QTest::mouseClick(window->Image7, Qt::LeftButton);  // dropped: key 1 still pending
    EXPECT_EQ(KeyEvent, 1);
}

TEST_F(WindowTest, OnShowsTheStartScreensAndAClickEndsOneEarly) {
    // The state is checked at once, without waiting, so the click itself moves the unit into the
    // first start screen.
    QTest::mouseClick(window->Button1, Qt::LeftButton);
    EXPECT_EQ(window->RunLoop().State(), RunState::StartScreen1);
    QTest::qWait(50);
    QTest::mouseClick(window->Image2, Qt::LeftButton);
    ASSERT_TRUE(testsupport::WaitFor([&] { return window->RunLoop().State() == RunState::StartScreen2; }));
    QTest::mouseClick(window->Button2, Qt::LeftButton);  // Off does not shorten the start screens
    EXPECT_EQ(window->RunLoop().State(), RunState::StartScreen2);

    // What the X server shows, the panel's own native OpenGL window included: the red maintenance
    // box (kept on the panel should the screen's frames run out meanwhile), and black where colour 0
    // is not drawn, never the bezel behind the panel.
    const QPoint boxPixel(34 + 240, window->menuBar()->height() + 65 + 160);
    // The box is sampled at the panel's left edge plus half its 480-pixel width. The black pixel
    // sits 5 pixels inside the panel's top-left corner.
    const QPoint blackPixel(34 + 5, window->menuBar()->height() + 65 + 5);
    QImage shot;
    // Grabs again on each try until both pixels match, and keeps the last grab for saving and for
    // the failure message.
    const bool shown = testsupport::WaitFor([&] {
        shot = window->screen()->grabWindow(window->winId()).toImage();
        const QColor box = shot.pixelColor(boxPixel);
        // The red box is accepted within a range, which allows for colour rounding on the way to
        // the screen, while the background must be exactly black.
        return box.red() > 200 && box.green() < 60 && shot.pixelColor(blackPixel) == QColor(Qt::black);
    });
    // Saved whether or not the pixels matched, so a failing run still leaves the picture to look
    // at.
    shot.save(QString::fromStdString(testsupport::ScreensDir() + "/simulator_window.png"));
    EXPECT_TRUE(shown) << "box " << shot.pixelColor(boxPixel).name().toStdString() << ", background "
                       << shot.pixelColor(blackPixel).name().toStdString();

    // Ending the second start screen with a key lets the Off pressed earlier take effect, so the
    // unit reaches Off.
    QTest::mouseClick(window->Image3, Qt::LeftButton);
    ASSERT_TRUE(testsupport::WaitFor([&] { return window->RunLoop().State() == RunState::Off; }));
}

TEST_F(WindowTest, TheKnobPushOnTheRunningUnitOpensTheQuickMenuAndItsMenuReachesTheMainMenu) {
    QTest::mouseClick(window->Button1, Qt::LeftButton);
    for (const RunState screen : {RunState::StartScreen1, RunState::StartScreen2}) {
        ASSERT_TRUE(testsupport::WaitFor([&] { return window->RunLoop().State() == screen; }));
        QTest::mouseClick(window->Image2, Qt::LeftButton);
    }
    // Waiting for KeyEvent to clear as well makes sure the last click was taken. Otherwise the
    // knob push that follows would be dropped as pending.
    ASSERT_TRUE(testsupport::WaitFor([&] { return window->RunLoop().State() == RunState::Running && KeyEvent == 0; }));
    ASSERT_EQ(CurrentScreen, RunTimeScreen);

    QTest::mouseClick(window->Image8, Qt::LeftButton);
    ASSERT_TRUE(testsupport::WaitFor([] { return PopupMenuHandler == QuickMenuPopup && PopupMenuSeconds > 0; }));
    // The quick menu opens with the cursor on its last item.
    EXPECT_EQ(MenuCursor, QuickMenuItemCount - 1) << "on EXIT, the top row";

    QTest::mouseClick(window->Button4, Qt::LeftButton);  // "-" from EXIT wraps to MENU
    // The cleared key is waited for again so the next knob push is stored rather than dropped.
    ASSERT_TRUE(testsupport::WaitFor([] { return MenuCursor == 0 && KeyEvent == 0; }));
    QTest::mouseClick(window->Image8, Qt::LeftButton);
    ASSERT_TRUE(testsupport::WaitFor([] { return CurrentScreen == MainMenuScreen; }));

    // Off from the main menu has to bring the unit to Off, which leaves the next test a stopped
    // unit.
    QTest::mouseClick(window->Button2, Qt::LeftButton);
    ASSERT_TRUE(testsupport::WaitFor([&] { return window->RunLoop().State() == RunState::Off; }));
}
