#pragma once

// The office edition's default buttons of a port that becomes the first console type (16): with
// the nation code 0x39FF station keys of ports 1..28 on buttons 1..28, else twelve feature
// buttons and station keys of ports 1..28 on buttons 13..40. Other buttons stay as they are
// (the Station ID screen has cleared them).
void ApplyOfficeDefaultKeysType16(int port);

// Binds it as the office edition's layout of console type 16; the office entry calls it.
void bindOfficeConsoleKeys();
