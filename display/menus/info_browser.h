#pragma once
// The info page's file lists: the quick menu of the info page opens the picture list (INFO PAGES)
// or the checklist list (CHECKLISTS) of the card over the page.
#include <cstdint>

// 0 the picture folder, 1 the checklist folder; set by the quick menu before OpenInfoFileList.
extern std::uint8_t InfoFolderMode;

// Opens the list of the folder of InfoFolderMode as a popup over the run-time page.
void OpenInfoFileList();
// The list popup, drawn through PopupMenuHandler.
void InfoFileListPopup();
