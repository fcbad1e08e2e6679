#pragma once

#include <string>

#include "headless/HeadlessGame.h"

namespace drive {

/// Carries out one command and gives one line of JSON.
std::string answer(headless::HeadlessGame& game, const std::string& line);

/// The commands, for people.
std::string commandHelp();

}  // namespace drive
