#pragma once

#include <iosfwd>

namespace bench {

/// Plays all three modes so many times over, and writes the input down as commands for kitchen-drive.
/// An empty line ends each round.
void writeScript(std::ostream& out, int rounds);

}  // namespace bench
