#pragma once
// The MIN/MAX popup over the run-time page: the lowest and highest values recorded since the last
// reset for every channel in use; RESET starts the records again from the present values.

void MinMaxPopup();
