/*
 * Runs the GoogleTest suite and turns a fault reported by a player into a failure.
 */
#include <gtest/gtest.h>

#include "players/Player.h"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    players::Player::reportFault = [](const std::string& fault) {
        ADD_FAILURE() << "fault in the game: " << fault;
    };
    return RUN_ALL_TESTS();
}
