#pragma once

#include "platform/imageList.h"

// The main window's image lists, drawn for this program when first asked for; they last as long
// as the program, so every window may show them, and are never taken apart: a picture the
// display has cached cannot be freed once the application has gone.
// ImageList5, the small pictures of the screens' lists: 0 a station or group, 1 an entry (station
// lists, CO attribute targets, legends), 13 a line or member, 19 a target station.
const ImageList& ImageList5();
// ImageListETC: 0 a CO line.
const ImageList& ImageListETC();
// ImageList4, the pictures of the screens' tool bars: 0 Update, 1 Refresh, 2 Close.
const ImageList& ImageList4();
// The menu tree's: 0 a group of screens, 1 a screen, 2 a chosen screen.
const ImageList& TreeImages();
