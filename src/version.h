#pragma once
// The game's version, as shown by --version.
const char* rookrunVersion();
