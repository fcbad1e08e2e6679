#pragma once

namespace desktop {

/// Sets the C library's heap up for a game that paints on every core. Call it first of all: it may start the
/// program afresh, with the same arguments, since one of its settings is read only when a program starts.
void shapeTheHeap(char** argv);

}  // namespace desktop
