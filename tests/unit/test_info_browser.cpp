// The info page's file lists over a card folder of the test's own: which names are listed and in
// what order, the scrolling window, loading a picture or a checklist, the messages without files or
// card, the checklist reader, and the remembered file at start-up.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "display/draw.h"
#include "display/menus/info_browser.h"
#include "display/menus/menu_framework.h"
#include "display/records.h"
#include "display/screens/runtime_screen.h"
#include "display/settings.h"
#include "display/text.h"
#include "display/unit_state.h"
#include "simulator/host_controls.h"
#include "tests/support/card_folder.h"
#include "tests/support/file_probes.h"
#include "tests/support/unit_driver.h"

using namespace testsupport;

namespace {

// A picture 4 x 2: a run of four white pixels, then 5, 6 and a run of two 7s.
const Bytes SmallPicture = {4, 0, 2, 0, 0x84, 0x0F, 0x02, 0x05, 0x06, 0x82, 0x07};

std::string Checklist(int lines, const std::string& lineEnd = "\n") {
    std::string text;
    for (int i = 1; i <= lines; ++i) text += "ITEM " + std::to_string(i) + lineEnd;
    return text;
}

// A popup of the test's own in the quick menu's place, to see that messages leave it installed.
int quickMenuFrames = 0;
void SomeQuickMenu() {
    ++quickMenuFrames;
    KeyEvent = KeyNone;
}

class InfoBrowserTest : public ::testing::Test {
protected:
    void SetUp() override {
        RunTimePage = PageInfo;
        unit.Frame();
    }

    // The list of a folder opened the way the info page's quick menu opens it, one frame drawn.
    void OpenList(std::uint8_t folder) {
        PopupMenuHandler = SomeQuickMenu;
        PopupMenuSeconds = 6;
        InfoFolderMode = folder;
        OpenInfoFileList();
        unit.Frame();
    }

    static std::vector<std::string> Slots() {
        std::vector<std::string> names;
        for (const auto& slot : InfoFileNames) names.emplace_back(slot);
        return names;
    }

    // The names drawn in the list, top to bottom, and the one drawn in red.
    std::vector<std::string> DrawnNames(std::string* red = nullptr) const {
        std::vector<std::string> names;
        for (const DrawnText& t : unit.Texts()) {
            if (t.x != 150 || t.y < 50 || t.y > 230) continue;
            EXPECT_EQ((t.y - 50) % 18, 0) << t.text;
            names.push_back(t.text);
            if (red != nullptr && t.colour == ColourRed) *red = t.text;
        }
        return names;
    }

    static std::vector<std::string> Range(const std::vector<std::string>& all, std::size_t first, std::size_t count) {
        const auto begin = all.begin() + static_cast<std::ptrdiff_t>(first);
        return {begin, begin + static_cast<std::ptrdiff_t>(count)};
    }

    CardFolder card;  // first: the unit's working folder
    UnitDriver unit;
};

TEST_F(InfoBrowserTest, TwentyFiveNamesScrollWithTheRedRowStoppingOnTheLastSlot) {
    std::vector<std::string> names;
    for (int i = 1; i <= 25; ++i) names.push_back("PAGE" + std::string(i < 10 ? "0" : "") + std::to_string(i) + ".RLP");
    std::vector<std::string> shuffled = names;
    std::shuffle(shuffled.begin(), shuffled.end(), std::mt19937(7));
    for (const std::string& name : shuffled) card.Write("INFOPAGE/" + name, SmallPicture);

    OpenList(InfoFolderPictures);
    ASSERT_EQ(PopupMenuHandler, InfoFileListPopup);
    EXPECT_EQ(InfoFileCount, 25);
    std::string red;
    EXPECT_EQ(DrawnNames(&red), Range(names, 0, 11)) << "in name order, whatever the folder's order";
    EXPECT_EQ(red, "PAGE01.RLP");
    EXPECT_TRUE(unit.Drew("INFO PAGES"));
    EXPECT_EQ(PopupMenuSeconds, 10) << "the list does not time out";
    SaveScreen("info_pages_list");

    for (int i = 0; i < 11; ++i) unit.Press(keys::Plus);  // to the 12th name
    EXPECT_EQ(std::make_tuple(InfoListPosition, MenuCursor), std::make_tuple(11, 10));
    unit.Frame();
    EXPECT_EQ(DrawnNames(&red), Range(names, 1, 11));
    EXPECT_EQ(red, "PAGE12.RLP");
    SaveScreen("info_pages_list_scrolled");

    unit.Press(keys::Minus);  // the 11th: still on the last slot
    EXPECT_EQ(std::make_tuple(InfoListPosition, MenuCursor), std::make_tuple(10, 10));
    unit.Press(keys::Minus);  // the 10th: the red row moves up
    EXPECT_EQ(std::make_tuple(InfoListPosition, MenuCursor), std::make_tuple(9, 9));
    unit.Frame();
    EXPECT_EQ(DrawnNames(&red), Range(names, 0, 11));
    EXPECT_EQ(red, "PAGE10.RLP");

    for (int i = 0; i < 40; ++i) unit.Press(keys::Plus);
    EXPECT_EQ(std::make_tuple(InfoListPosition, MenuCursor), std::make_tuple(24, 10))
        << "key 7 on the last name does nothing";
    EXPECT_EQ(Slots(), Range(names, 14, 11));
    for (int i = 0; i < 40; ++i) unit.Press(keys::Minus);
    EXPECT_EQ(std::make_tuple(InfoListPosition, MenuCursor), std::make_tuple(0, 0))
        << "key 8 on the first does nothing";
    EXPECT_EQ(Slots(), Range(names, 0, 11));

    unit.Press(keys::Exit);
    EXPECT_EQ(PopupMenuSeconds, 0);
    EXPECT_EQ(CurrentScreen, RunTimeScreen);
    EXPECT_EQ(RunTimePage, PageInfo) << "the key went to the list, not the page";
    EXPECT_EQ(InfoViewerMode, 0) << "EXIT loads nothing";
}

TEST_F(InfoBrowserTest, OnlyRegularFilesWhoseWholeNameFitsAndEndsRightAreListed) {
    for (const char* name : {"c.Rlp", "A.RLP", "b.rlp", "readme.txt", "x.rl", "RLP", "PAGE.RLP.txt", "a\\..\\b.RLP",
                             "NINETEEN_CHARS1.RLP", "TWENTY_CHARACTER.RLP", "TWENTY_FIVE_CHARACTERS.RLP"})
        card.Write(std::string("INFOPAGE/") + name, SmallPicture);
    std::filesystem::create_directories(card.Card("INFOPAGE/SUBFOLDER"));
    std::filesystem::create_directories(card.Card("INFOPAGE/FOLDER.RLP"));
    card.Write("CHECKLST/LIST.ECL", Checklist(2));  // another folder's file

    OpenList(InfoFolderPictures);
    EXPECT_EQ(Slots(), (std::vector<std::string>{"A.RLP", "b.rlp", "c.Rlp", "NINETEEN_CHARS1.RLP", "RLP", "", "", "",
                                                 "", "", ""}));
    EXPECT_EQ(InfoFileCount, 5);
    EXPECT_EQ(InfoDirEntryCount, 13) << "every entry counts, listed or not";
    unit.Press(keys::Plus);
    EXPECT_EQ(InfoListPosition, 1);
}

TEST_F(InfoBrowserTest, AWindowPastTheEndOfTheListLoadsNothing) {
    for (const char* name : {"ONE.ECL", "TWO.ECL"}) card.Write(std::string("CHECKLST/") + name, Checklist(1));
    OpenList(InfoFolderChecklists);
    EXPECT_TRUE(unit.Drew("CHECKLISTS"));
    const auto before = Slots();
    card.Write("CHECKLST/THREE.ECL", Checklist(1));
    LoadInfoFileWindow(2);
    EXPECT_EQ(Slots(), before);
    LoadInfoFileWindow(1);
    EXPECT_EQ(Slots()[0], "ONE.ECL") << "a valid position reads the folder again";
}

TEST_F(InfoBrowserTest, APushLoadsThePictureRemembersItAndThePageShowsIt) {
    card.Write("INFOPAGE/first.rlp", SmallPicture);
    card.Write("INFOPAGE/SECOND.RLP", Bytes{1, 0, 1, 0, 0x81, 0xF9});
    std::memset(BackgroundBuffer, 33, FrameBufferSize);  // what an earlier picture left
    OpenList(InfoFolderPictures);
    DeviceHookRecorder hooks;
    unit.Press(keys::Push);
    EXPECT_EQ(PopupMenuSeconds, 0) << "the list closes";
    EXPECT_EQ(InfoViewerMode, 1);
    EXPECT_EQ(SettingsRecord.MiscSettings.InfoViewerLastMode, 1);
    EXPECT_STREQ(FieldText(SettingsRecord.MiscSettings.InfoLastPath).data(), "SDCARD\\INFOPAGE\\first.rlp");
    EXPECT_EQ(hooks.Calls(), std::vector<DeviceHook>{DeviceHook::SaveSettings});
    EXPECT_EQ(BackgroundBuffer[0], ColourWhite);
    EXPECT_EQ(BackgroundBuffer[3 + 480], 7);
    EXPECT_EQ(BackgroundBuffer[4], 0) << "the picture replaced the earlier one whole";

    unit.Frame();
    EXPECT_EQ(PixelAt(0, 0), ColourWhite);
    EXPECT_EQ(PixelAt(1, 1), 6);
    EXPECT_EQ(CountPixels(0), FrameBufferSize - 8);

    OpenList(InfoFolderPictures);
    unit.Press({keys::Plus, keys::Push});
    EXPECT_STREQ(FieldText(SettingsRecord.MiscSettings.InfoLastPath).data(), "SDCARD\\INFOPAGE\\SECOND.RLP");
    unit.Frame();
    EXPECT_EQ(PixelAt(0, 0), ColourYellow);
    EXPECT_EQ(PixelAt(1, 0), ColourBlack);
}

TEST_F(InfoBrowserTest, APushLoadsTheChecklistFromTheTopAndThePageShowsIt) {
    std::string text;
    for (int i = 1; i <= 35; ++i) {
        if (i == 2)
            text += std::string(70, 'L') + "\n";
        else if (i == 3)
            text += "ABC\r\n";
        else
            text += "STEP " + std::to_string(i) + "\n";
    }
    card.Write("CHECKLST/LONG.ECL", text);
    ChecklistSelectedLine = 20;
    OpenList(InfoFolderChecklists);
    unit.Press(keys::Push);
    EXPECT_EQ(InfoViewerMode, 2);
    EXPECT_EQ(SettingsRecord.MiscSettings.InfoViewerLastMode, 2);
    EXPECT_STREQ(FieldText(SettingsRecord.MiscSettings.InfoLastPath).data(), "SDCARD\\CHECKLST\\LONG.ECL");
    EXPECT_EQ(ChecklistLineCount, 30);
    EXPECT_EQ(ChecklistSelectedLine, 0);
    EXPECT_EQ(std::string(ChecklistLines[1]), std::string(60, 'L'));
    EXPECT_STREQ(ChecklistLines[2], "ABC");
    EXPECT_STREQ(ChecklistLines[29], "STEP 30");

    unit.Frame();
    const std::vector<std::string> firstLine = unit.TextsIn({0, 0, 479, 0});
    EXPECT_EQ(std::string(firstLine.begin()->c_str()), "S") << "drawn character by character";
    unit.Press(keys::Plus);
    EXPECT_EQ(ChecklistSelectedLine, 1);
}

// A listed file that is gone by the push, or has a FIFO or a link to a file off the card in its
// place: the push does not wait and takes nothing from it.
TEST_F(InfoBrowserTest, AFileGoneOrReplacedBeforeThePushLoadsNothing) {
    namespace fs = std::filesystem;
    card.Write("../OUTSIDE.ECL", Checklist(4));  // the working folder, beside the card
    card.Write("../OUTSIDE.RLP", SmallPicture);
    // Takes the listed file at `path` away, then pushes; false when the push waited.
    using Replace = std::function<bool(const fs::path& path, const std::function<void()>& push)>;
    const struct {
        const char* what;
        Replace replace;
    } cases[] = {
        {"removed",
         [](const fs::path& path, const std::function<void()>& push) {
             fs::remove(path);
             push();
             return true;
         }},
        {"a FIFO", ReturnsBesideAFifo},
        {"a link off the card",
         [](const fs::path& path, const std::function<void()>& push) {
             fs::remove(path);
             fs::create_symlink(fs::current_path() / ("OUTSIDE" + path.extension().string()), path);
             push();
             return true;
         }},
    };
    const auto push = [this] { unit.Press(keys::Push); };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        for (const char* left : {"CHECKLST/B.ECL", "INFOPAGE/GONE.RLP"}) fs::remove(card.Card(left));
        card.Write("CHECKLST/A.ECL", Checklist(3));
        card.Write("CHECKLST/B.ECL", Checklist(5));
        OpenList(InfoFolderChecklists);
        unit.Press(keys::Push);
        ASSERT_EQ(ChecklistLineCount, 3);

        OpenList(InfoFolderChecklists);
        unit.Press(keys::Plus);
        EXPECT_TRUE(c.replace(card.Card("CHECKLST/B.ECL"), push));
        EXPECT_EQ(ChecklistLineCount, 3) << "a checklist that cannot be read keeps the one before";
        EXPECT_EQ(InfoViewerMode, 2);

        card.Write("INFOPAGE/GONE.RLP", SmallPicture);
        OpenList(InfoFolderPictures);
        std::memset(BackgroundBuffer, 33, FrameBufferSize);
        EXPECT_TRUE(c.replace(card.Card("INFOPAGE/GONE.RLP"), push));
        EXPECT_EQ(InfoViewerMode, 1);
        EXPECT_EQ(std::count(BackgroundBuffer, BackgroundBuffer + FrameBufferSize, 0),
                  std::ptrdiff_t{FrameBufferSize})
            << "a picture that cannot be read leaves the background black";
    }
}

TEST_F(InfoBrowserTest, APushOnASlotEmptiedSinceTheListWasReadDoesNothing) {
    for (const char* name : {"A.ECL", "B.ECL", "C.ECL"}) card.Write(std::string("CHECKLST/") + name, Checklist(1));
    OpenList(InfoFolderChecklists);
    std::filesystem::remove(card.Card("CHECKLST/B.ECL"));
    std::filesystem::remove(card.Card("CHECKLST/C.ECL"));
    unit.Press(keys::Plus);  // reads the folder again: one name left
    ASSERT_EQ(MenuCursor, 1);
    ASSERT_EQ(Slots()[1], "");
    unit.Press(keys::Push);
    EXPECT_EQ(PopupMenuSeconds, 10) << "the list stays open";
    EXPECT_EQ(InfoViewerMode, 0);
    EXPECT_EQ(SettingsRecord.MiscSettings.InfoViewerLastMode, 0);
}

// Without a name to list, or without the card, a message; the quick menu below stays installed with
// the time it had left, so it shows again once the message is dismissed.
TEST_F(InfoBrowserTest, EmptyOrMissingFoldersShowNoFilesAndNoCardTheCardPrompt) {
    std::filesystem::create_directories(card.Card("INFOPAGE"));
    card.Write("CHECKLST/notes.txt", "not a checklist\n");
    const struct {
        const char* what;
        std::uint8_t folder;
        bool cardIn;
        ScreenHandler message;
        const char* text;
    } cases[] = {
        {"empty folder", InfoFolderPictures, true, NoFilesScreen, "NO FILES"},
        {"no matching name", InfoFolderChecklists, true, NoFilesScreen, "ON SD CARD"},
        {"no card", InfoFolderChecklists, false, InsertSdCardScreen, "INSERT"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.cardIn)
            unit.host.ticked.insert(HostCheckBox::SdCardMounted);
        else
            unit.host.ticked.erase(HostCheckBox::SdCardMounted);
        unit.Frame();
        OpenList(c.folder);
        EXPECT_EQ(CurrentScreen, c.message);
        EXPECT_TRUE(unit.Drew(c.text));
        EXPECT_EQ(PopupMenuHandler, SomeQuickMenu);
        EXPECT_EQ(PopupMenuSeconds, 6);
        quickMenuFrames = 0;
        unit.Press(keys::Push);
        EXPECT_EQ(CurrentScreen, RunTimeScreen);
        unit.Frame();
        EXPECT_EQ(quickMenuFrames, 1) << "the quick menu shows again";
    }
    unit.host.ticked.insert(HostCheckBox::SdCardMounted);
    unit.Frame();
    OpenList(InfoFolderPictures);
    EXPECT_EQ(PixelAt(140, 96), ColourWhite);
    EXPECT_EQ(PixelAt(141, 97), ColourRed);
    EXPECT_EQ(PixelAt(139, 96), ColourBlack);
    SaveScreen("no_files");
    unit.Press(keys::Push);

    std::filesystem::remove_all(card.Card());
    OpenList(InfoFolderChecklists);
    EXPECT_EQ(CurrentScreen, NoFilesScreen) << "the card folder itself missing";
}

// From the main page by keys alone: soft key 1 to the info page, its quick menu, INFO PAGES, a name.
TEST_F(InfoBrowserTest, ReachedByKeysFromTheMainPageAPictureIsChosenAndShown) {
    card.Write("INFOPAGE/PAGE.RLP", SmallPicture);
    RunTimePage = PageMain;
    unit.Press(keys::Exit);  // soft key 1: the page before the main page
    ASSERT_EQ(RunTimePage, PageInfo);
    unit.Press({keys::Push, keys::Plus, keys::Push});  // the quick menu, INFO PAGES
    ASSERT_EQ(PopupMenuHandler, InfoFileListPopup);
    unit.Press(keys::Push);
    EXPECT_EQ(InfoViewerMode, 1);
    unit.Frame();
    EXPECT_EQ(PixelAt(0, 0), ColourWhite);
    EXPECT_EQ(PixelAt(3, 1), 7);
}

// The samples on the project's card, browsed and shown as a new user sees them.
TEST_F(InfoBrowserTest, TheCardsSamplePictureAndChecklistShowOnTheInfoPage) {
    const std::filesystem::path samples = VEXLOR_SOURCE_DIR "/SDCARD";
    std::filesystem::copy(samples / "INFOPAGE", card.Card("INFOPAGE"));
    std::filesystem::copy(samples / "CHECKLST", card.Card("CHECKLST"));

    OpenList(InfoFolderPictures);
    EXPECT_EQ(DrawnNames(), std::vector<std::string>{"VSPEEDS.RLP"});
    unit.Press(keys::Push);
    unit.Frame();
    EXPECT_GT(CountPixels(ColourGreen), 500) << "the green arc";
    EXPECT_GT(CountPixels(ColourWhite), 2000);
    SaveScreen("info_page_sample_picture");

    OpenList(InfoFolderChecklists);
    EXPECT_EQ(DrawnNames(), std::vector<std::string>{"TAKEOFF.ECL"});
    SaveScreen("checklists_list");
    unit.Press(keys::Push);
    const Bytes text = card.Read("CHECKLST/TAKEOFF.ECL");
    ASSERT_FALSE(text.empty());
    EXPECT_EQ(text.back(), '\n') << "the last line is whole";
    EXPECT_EQ(ChecklistLineCount, std::count(text.begin(), text.end(), '\n'));
    EXPECT_LE(ChecklistLineCount, ChecklistMaxLines);
    EXPECT_STREQ(ChecklistLines[0], "BEFORE TAKE-OFF");
    unit.Press({keys::Plus, keys::Plus});
    unit.Frame();
    std::size_t characters = 0;
    for (int line = 0; line < ChecklistLineCount; ++line) characters += std::strlen(ChecklistLines[line]);
    EXPECT_EQ(unit.Texts().size(), characters) << "every line shows whole on the page";
    SaveScreen("info_page_sample_checklist");
}

// The start-up shows the file the settings remember. Every On loads the factory settings, which
// remember nothing; the settings here are changed while the start screens show, as a configuration
// loaded then changes them.
class RememberedFileTest : public InfoBrowserTest {
protected:
    void OnRemembering(std::uint8_t mode, const char* path) {
        unit.Loop().Start();
        ASSERT_EQ(unit.Loop().State(), RunState::StartScreen1);
        SettingsRecord.MiscSettings.InfoViewerLastMode = mode;
        std::snprintf(SettingsRecord.MiscSettings.InfoLastPath, sizeof SettingsRecord.MiscSettings.InfoLastPath, "%s",
                      path);
        while (unit.Loop().State() != RunState::Running) {
            KeyEvent = KeyNone;
            PressKey(KeySoft1);
            unit.Loop().Step();
        }
        RunTimePage = PageInfo;
        unit.Frame();
    }
    bool ShowsDefault() const { return unit.Drew("INFORMATION") && unit.Drew("DISPLAY"); }
};

TEST_F(RememberedFileTest, ARememberedChecklistOrPictureShowsAgainAfterOn) {
    card.Write("CHECKLST/PREFLT.ECL", Checklist(4));
    OnRemembering(2, "SDCARD\\CHECKLST\\PREFLT.ECL");
    EXPECT_EQ(InfoViewerMode, 2);
    EXPECT_EQ(ChecklistLineCount, 4);
    EXPECT_TRUE(unit.Drew("I")) << "the checklist's first letter";
    EXPECT_FALSE(ShowsDefault());

    card.Write("INFOPAGE/ENGINE.rlp", SmallPicture);
    OnRemembering(1, "SDCARD\\INFOPAGE\\ENGINE.rlp");
    EXPECT_EQ(InfoViewerMode, 1);
    EXPECT_EQ(PixelAt(0, 0), ColourWhite);
    EXPECT_EQ(PixelAt(2, 1), 7);
}

TEST_F(RememberedFileTest, WithoutItsFileTheInfoPageShowsItsDefaultNeverWhatWasLeft) {
    card.Write("INFOPAGE/A.RLP", SmallPicture);
    OpenList(InfoFolderPictures);
    unit.Press(keys::Push);
    ASSERT_EQ(InfoViewerMode, 1);

    unit.On();  // factory settings: nothing remembered
    RunTimePage = PageInfo;
    unit.Frame();
    EXPECT_EQ(InfoViewerMode, 0);
    EXPECT_TRUE(ShowsDefault());

    card.Write("CHECKLST/X.RLP", SmallPicture);
    card.Write("CHECKLST/A.ECL", Checklist(3));
    const struct {
        const char* what;
        std::uint8_t mode;
        const char* path;
    } cases[] = {
        {"a file gone from the card", 1, "SDCARD\\INFOPAGE\\GONE.RLP"},
        {"a path out of the folder", 1, "SDCARD\\INFOPAGE\\..\\CHECKLST\\X.RLP"},
        {"a path out of the folder by the host's separator", 1, "SDCARD\\INFOPAGE\\../CHECKLST/X.RLP"},
        {"the other folder", 1, "SDCARD\\CHECKLST\\X.RLP"},
        {"the other mode's ending", 2, "SDCARD\\CHECKLST\\X.RLP"},
        {"an unknown mode", 3, "SDCARD\\INFOPAGE\\A.RLP"},
        {"a name longer than the list shows", 1, "SDCARD\\INFOPAGE\\TWENTY_CHARACTER.RLP"},
    };
    card.Write("INFOPAGE/TWENTY_CHARACTER.RLP", SmallPicture);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        InfoViewerMode = 1;  // what the earlier run showed
        OnRemembering(c.mode, c.path);
        EXPECT_EQ(InfoViewerMode, 0);
        EXPECT_TRUE(ShowsDefault());
    }
}

// A symbolic link on the card to a file outside it is an entry of its folder but not a file of the
// card: it is not listed, and the start-up does not load it from the settings. (A push on a list read
// before the link came: AFileGoneOrReplacedBeforeThePushLoadsNothing.)
TEST_F(RememberedFileTest, ALinkToAFileOutsideTheCardIsNeitherListedNorLoadedAgain) {
    const std::string checklist = Checklist(4);
    const struct {
        const char* folder;
        std::uint8_t folderMode;
        std::uint8_t viewerMode;
        const char* ending;
        Bytes content;
    } cases[] = {
        {"CHECKLST", InfoFolderChecklists, 2, ".ECL", Bytes(checklist.begin(), checklist.end())},
        {"INFOPAGE", InfoFolderPictures, 1, ".RLP", SmallPicture},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.folder);
        const std::string outside = std::string("OUTSIDE") + c.ending;
        card.Write("../" + outside, c.content);  // the working folder, beside the card
        card.Write(std::string(c.folder) + "/Z" + c.ending, c.content);
        std::filesystem::create_symlink(std::filesystem::current_path() / outside,
                                        card.Card(std::string(c.folder) + "/OUT" + c.ending));

        OpenList(c.folderMode);
        EXPECT_EQ(Slots()[0], "Z" + std::string(c.ending));
        EXPECT_EQ(Slots()[1], "");
        EXPECT_EQ(InfoFileCount, 1);
        EXPECT_EQ(InfoDirEntryCount, 2) << "the link is an entry as any other";
        unit.Press(keys::Exit);

        const std::string remembered = std::string("SDCARD\\") + c.folder + "\\OUT" + c.ending;
        OnRemembering(c.viewerMode, remembered.c_str());
        EXPECT_EQ(InfoViewerMode, 0);
        EXPECT_TRUE(ShowsDefault());
    }
}

// A folder of the card made a link to a folder off the card is not the card's: its list shows "NO
// FILES", and neither a push on a name listed before the folder became the link nor the start-up
// loads a file through it.
TEST_F(RememberedFileTest, AFolderLinkedOffTheCardIsNeitherListedNorLoaded) {
    namespace fs = std::filesystem;
    const std::string checklist = Checklist(4);
    const struct {
        const char* folder;
        std::uint8_t folderMode;
        std::uint8_t viewerMode;
        const char* name;
        Bytes content;
    } cases[] = {
        {"CHECKLST", InfoFolderChecklists, 2, "A.ECL", Bytes(checklist.begin(), checklist.end())},
        {"INFOPAGE", InfoFolderPictures, 1, "A.RLP", SmallPicture},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.folder);
        const std::string onCard = std::string(c.folder) + "/" + c.name;
        card.Write(onCard, c.content);
        card.Write(std::string("../ELSEWHERE/") + c.name, c.content);  // the working folder, beside the card
        OpenList(c.folderMode);
        ASSERT_EQ(Slots()[0], c.name);

        fs::remove_all(card.Card(c.folder));
        fs::create_symlink(fs::current_path() / "ELSEWHERE", card.Card(c.folder));
        const std::string kept = "KEPT\n";
        StoreChecklistText(reinterpret_cast<const std::uint8_t*>(kept.data()), kept.size());
        std::memset(BackgroundBuffer, 33, FrameBufferSize);
        unit.Press(keys::Push);
        EXPECT_EQ(InfoViewerMode, c.viewerMode);
        EXPECT_EQ(ChecklistLineCount, 1) << "the checklist before stays";
        EXPECT_EQ(std::count(BackgroundBuffer, BackgroundBuffer + FrameBufferSize, 0),
                  std::ptrdiff_t{FrameBufferSize})
            << "the background is cleared, nothing drawn into it";

        OpenList(c.folderMode);
        EXPECT_EQ(CurrentScreen, NoFilesScreen);
        EXPECT_EQ(InfoFileCount, 0);
        unit.Press(keys::Push);

        const std::string remembered = std::string("SDCARD\\") + c.folder + "\\" + c.name;
        OnRemembering(c.viewerMode, remembered.c_str());
        EXPECT_EQ(InfoViewerMode, 0);
        EXPECT_TRUE(ShowsDefault());
    }
}

// The card folder may itself be a link (or a mount) anywhere, and a folder of the card may be a link
// to another folder on the card: what lies on the card once the links are resolved is listed and
// loaded.
TEST_F(RememberedFileTest, LinksThatStayOnTheCardAreFollowed) {
    namespace fs = std::filesystem;
    const fs::path cardFolder = fs::current_path() / "SDCARD";
    const fs::path elsewhere = fs::current_path() / "ELSEWHERE";
    const struct {
        const char* what;
        std::function<void()> link;
    } cases[] = {
        {"the card folder a link to a folder elsewhere",
         [&] {
             fs::rename(cardFolder, elsewhere);
             fs::create_symlink("ELSEWHERE", cardFolder);
         }},
        {"its folders links to others on the card",
         [&] {
             fs::rename(card.Card("CHECKLST"), card.Card("LISTS"));
             fs::create_symlink("LISTS", card.Card("CHECKLST"));
             fs::rename(card.Card("INFOPAGE"), card.Card("PICTURES"));
             fs::create_symlink(cardFolder / "PICTURES", card.Card("INFOPAGE"));
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(cardFolder);
        fs::remove_all(elsewhere);
        card.Write("CHECKLST/A.ECL", Checklist(3));
        card.Write("INFOPAGE/A.RLP", SmallPicture);
        c.link();

        OpenList(InfoFolderChecklists);
        ASSERT_EQ(Slots()[0], "A.ECL");
        unit.Press(keys::Push);
        EXPECT_EQ(ChecklistLineCount, 3);
        OpenList(InfoFolderPictures);
        ASSERT_EQ(Slots()[0], "A.RLP");
        unit.Press(keys::Push);
        EXPECT_EQ(BackgroundBuffer[0], ColourWhite);

        OnRemembering(2, "SDCARD\\CHECKLST\\A.ECL");
        EXPECT_EQ(InfoViewerMode, 2);
        OnRemembering(1, "SDCARD\\INFOPAGE\\A.RLP");
        EXPECT_EQ(InfoViewerMode, 1);
        EXPECT_EQ(PixelAt(0, 0), ColourWhite);
    }
}

TEST(ChecklistReader, KeepsThirtyLinesOfSixtyCharacters) {
    std::vector<std::string> items;
    for (int i = 1; i <= 30; ++i) items.push_back("ITEM " + std::to_string(i));
    const struct {
        const char* what;
        std::string text;
        std::vector<std::string> lines;
    } cases[] = {
        {"line feeds", "ONE\nTWO\n", {"ONE", "TWO"}},
        {"carriage returns and line feeds", "ONE\r\nTWO\r\n", {"ONE", "TWO"}},
        {"carriage returns alone", "ONE\rTWO\rTHREE\r", {"ONE", "TWO", "THREE"}},
        {"every kind of line end", "A\nB\r\nC\rD", {"A", "B", "C", "D"}},
        {"two carriage returns before a line feed", "A\r\r\nB\n", {"A", "", "B"}},
        {"empty lines ended by carriage returns", "\r\rX\r", {"", "", "X"}},
        {"no final line feed", "ONE\nTWO\nTHREE", {"ONE", "TWO", "THREE"}},
        {"no final carriage return and line feed", "FIRST ITEM ..... CHECK\r\nLAST ITEM ..... ON",
         {"FIRST ITEM ..... CHECK", "LAST ITEM ..... ON"}},
        {"a single line without its line feed", "X", {"X"}},
        {"a carriage return alone after the last line end", "ONE\r\n\r", {"ONE", ""}},
        {"empty lines count", "\n\nX\n", {"", "", "X"}},
        {"a long line cut", std::string(70, 'A') + "\nB\n", {std::string(60, 'A'), "B"}},
        {"a long last line cut without its line feed", "B\n" + std::string(70, 'A'), {"B", std::string(60, 'A')}},
        {"nothing", "", {}},
        {"exactly sixty", std::string(60, 'Z') + "\n", {std::string(60, 'Z')}},
        {"thirty-five lines", Checklist(35), items},
        {"thirty-five lines ended by carriage returns", Checklist(35, "\r"), items},
        {"thirty-five lines ended by carriage returns and line feeds", Checklist(35, "\r\n"), items},
        {"a thirty-first line without its line feed", Checklist(30) + "ITEM 31", items},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::memset(ChecklistLines, '#', sizeof ChecklistLines);  // what an earlier checklist left
        StoreChecklistText(reinterpret_cast<const std::uint8_t*>(c.text.data()), c.text.size());
        ASSERT_EQ(ChecklistLineCount, c.lines.size());
        for (std::size_t i = 0; i < c.lines.size(); ++i) EXPECT_EQ(std::string(ChecklistLines[i]), c.lines[i]) << i;
        if (c.lines.size() < ChecklistMaxLines) {
            EXPECT_STREQ(ChecklistLines[c.lines.size()], "") << "nothing of an earlier checklist is left";
        }
    }
}

// A file is read in pieces as far as its 30 lines need, up to its size bound: long lines are read
// whole, a larger file stops after its 30th line, a carriage return and line feed split between two
// pieces end one line, and a line end beyond the bound is never seen: the line the bound cuts ends
// there, as a last line without its line end does.
TEST(ChecklistReader, AFileIsReadAsFarAsItsLinesNeedUpToItsSizeBoundAndAMissingOneChangesNothing) {
    CardFolder card;
    std::string longLines, longLinesByReturns;
    std::vector<std::string> longLinesKept;
    for (int i = 1; i <= 30; ++i) {
        // Its number first: a line that lost its column in the middle would start with dashes.
        std::string line = "LINE " + std::to_string(i) + " ";
        line.resize(2000, '-');
        longLines += line + "\n";
        longLinesByReturns += line + "\r";
        longLinesKept.push_back(line.substr(0, ChecklistLineLength));
    }
    std::vector<std::string> items;
    for (int i = 1; i <= 30; ++i) items.push_back("ITEM " + std::to_string(i));
    const struct {
        const char* what;
        std::string text;
        std::vector<std::string> lines;
    } cases[] = {
        {"thirty lines of 2,000 characters", longLines, longLinesKept},
        {"thirty lines at the start of a file past the bound", Checklist(30) + std::string(ChecklistMaxFileBytes, 'x'),
         items},
        {"a line feed on the bound's last byte", std::string(ChecklistMaxFileBytes - 1, 'y') + "\nAFTER\n",
         {std::string(ChecklistLineLength, 'y')}},
        {"the first line feed past the bound", std::string(ChecklistMaxFileBytes, 'x') + "\nSECOND\n",
         {std::string(ChecklistLineLength, 'x')}},
        {"a carriage return on the bound's last byte, its line feed past it",
         std::string(ChecklistMaxFileBytes - 1, 'y') + "\r\nAFTER\r\n", {std::string(ChecklistLineLength, 'y')}},
        // The file is read in pieces of 4096 bytes.
        {"a carriage return and its line feed in two pieces", std::string(4095, 'z') + "\r\nNEXT\r\n",
         {std::string(ChecklistLineLength, 'z'), "NEXT"}},
        {"thirty lines of 2,000 characters ended by carriage returns", longLinesByReturns, longLinesKept},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        card.Write("CHECKLST/BIG.ECL", c.text);
        ASSERT_TRUE(LoadChecklistText("SDCARD/CHECKLST/BIG.ECL"));
        ASSERT_EQ(ChecklistLineCount, c.lines.size());
        for (std::size_t i = 0; i < c.lines.size(); ++i) EXPECT_EQ(std::string(ChecklistLines[i]), c.lines[i]) << i;
    }

    card.Write("CHECKLST/OK.ECL", "FUEL ON\r\nMAGS BOTH");
    ASSERT_TRUE(LoadChecklistText("SDCARD/CHECKLST/OK.ECL"));
    EXPECT_FALSE(LoadChecklistText("SDCARD/CHECKLST/MISSING.ECL"));
    EXPECT_EQ(ChecklistLineCount, 2);
    EXPECT_STREQ(ChecklistLines[1], "MAGS BOTH");
}

TEST(InfoBrowser, ToUpperAsciiChangesOnlyLowerCaseLetters) {
    const std::pair<char, char> cases[] = {{'a', 'A'}, {'z', 'Z'}, {'A', 'A'}, {'`', '`'},
                                           {'{', '{'}, {'1', '1'}, {'\xE9', '\xE9'}, {'\0', '\0'}};
    for (const auto& [in, out] : cases) EXPECT_EQ(ToUpperAscii(in), out) << int{in};
}

}  // namespace
