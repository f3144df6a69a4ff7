#pragma once

// The system's font configuration, read ahead of the first frame where
// reading it takes long: fontconfig's files and caches on Linux. Windows
// asks its font service when Qt needs a font, and has nothing to read ahead.
namespace SchriftSystem {

// May run on any thread, before the application object exists.
void einlesen();

} // namespace SchriftSystem
