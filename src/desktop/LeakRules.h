#pragma once

// The leak checker's rules for a program on Qt. Include this from exactly one file of each program.
//
// The font library holds its patterns by offsets, and the message bus library keeps its connections until the
// process ends; the checker can follow neither, so it would report them as lost.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig\nleak:libdbus";
}
