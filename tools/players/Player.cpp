/*
 * Drives a headless game as a finger would, addressing objects by path. Presses by path wait until
 * the object is pressable, search its box for a point that a press really reaches, and press
 * there; glideTo spreads moves over frames. Waiting goes through waitUntil, which ticks the game
 * and throws when its frames run out, so a stuck game ends in a named failure instead of a hang.
 * Faults collected by the runtime are reported at destruction.
 */
#include "players/Player.h"

#include <algorithm>
#include <cmath>
#include <iostream>

namespace players {
namespace {

using engine::Node;
using engine::Point;

/// Searches the part of the box that is on the stage, from its middle outwards.
std::optional<Point> findPoint(const Node& node, const std::function<bool(Point)>& wanted) {
    const engine::Rect box = node.stageBox().intersected(engine::stageRect);
    if (box.empty()) return std::nullopt;
    constexpr int rings = 12;
    // Tries square rings of a 23 by 23 grid, 529 points at most. For a box 240 wide the columns
    // are 10 apart and ring 11 ends 110 from the middle, short of the edge.
    for (int ring = 0; ring < rings; ++ring) {
        for (int row = -ring; row <= ring; ++row) {
            // The top and bottom rows of a ring are walked in full, the rows between only at both
            // ends: ring 2 has 5 + 2 + 2 + 2 + 5 = 16 points. Ring 0 takes the first case, or its
            // step would be 0.
            for (int column = -ring; column <= ring; column += std::abs(row) == ring ? 1 : 2 * ring) {
                const Point point =
                    box.centre() + Point{column * box.width, row * box.height} * (0.5 / rings);
                if (wanted(point)) return point;
            }
        }
    }
    return std::nullopt;
}

std::optional<Point> reachablePoint(const Node& node) {
    return findPoint(node, [&](Point point) {
        if (!node.shapeContains(point)) return false;
        // The press may land on a descendant; climbing up to node shows that it still belongs to
        // it, while an unrelated object on top leads to null.
        const Node* target = &engine::stage().targetAt(point);
        while (target && target != &node) target = target->parent();
        return target != nullptr;
    });
}

}  // namespace

void (*Player::reportFault)(const std::string&) = [](const std::string& fault) {
    std::cerr << "fault in the game: " << fault << '\n';
};

Player::~Player() {
    // The base is still alive here. No exception may leave reportFault, as that would end the
    // process.
    for (const std::string& fault : runtime().faults()) reportFault(fault);
}

bool Player::shown(std::string_view path) {
    const Node* found = stage().find(path);
    return found && found->shown();
}

bool Player::pressable(std::string_view path) {
    if (!shown(path)) return false;
    const Node& found = node(path);
    return (found.listens(engine::events::press) || found.listens(engine::events::click)) &&
           reachablePoint(found);
}

void Player::waitUntil(std::string_view what, const std::function<bool()>& condition, int maxFrames) {
    // The condition is tested before the first tick, so one that already holds costs no frame.
    for (int frame = 0; !condition(); ++frame) {
        if (frame == maxFrames) throw std::runtime_error("waited in vain for " + std::string(what));
        tick();
    }
}

void Player::waitForNetwork(std::string_view what, const std::function<bool()>& condition, int maxFrames) {
    // The pauses grow, so a quick server costs little and a busy machine does not run into the game's
    // time-outs.
    waitUntil(
        what,
        [&, pause = 0]() mutable {
            if (condition()) return true;
            // Pauses run 2, 2, 3, 3, 4 and so on up to 40 milliseconds, reached at the 77th.
            waitRealTime(std::min(2 + pause++ / 2, 40));
            return false;
        },
        maxFrames);
}

void Player::waitUntilPressable(std::string_view path) {
    waitUntil(std::string(path) + " to be pressable", [&] { return pressable(path); });
}

void Player::startAtMenu() {
    start();
    pressPlay();
}

void Player::pressPlay() {
    waitForLabel("play_page");
    tap("root.title_mc.btnPlay");
    waitForLabel("level_select");
}

void Player::waitForLabel(std::string_view rootLabel) {
    waitUntil(rootLabel, [&] { return clip("root").currentLabel() == rootLabel; });
}

Point Player::pointOn(std::string_view path) {
    if (const auto point = reachablePoint(node(path))) return *point;
    throw std::runtime_error("no press reaches " + std::string(path));
}

Point Player::pointIn(std::string_view path) {
    const Node& found = node(path);
    if (const auto point = findPoint(found, [&](Point p) { return found.shapeContains(p); })) return *point;
    throw std::runtime_error(std::string(path) + " has no shape on the stage");
}

void Player::glideTo(Point point, int steps) {
    const Point from = stage().pointer();
    for (int step = 1; step <= steps; ++step) {
        // The last step uses point itself, so rounding cannot leave the pointer beside it.
        stage().move(step == steps ? point : from + (point - from) * (static_cast<double>(step) / steps));
        tick();
    }
}

void Player::tap(Point point) {
    press(point);
    release();
}

void Player::press(std::string_view path) {
    waitUntilPressable(path);
    press(pointOn(path));
}

void Player::tap(std::string_view path) {
    press(path);
    release();
}

void Player::drag(std::string_view path, Point to) {
    press(path);
    glideTo(to);
    release();
}

void Player::drag(std::string_view path, std::string_view targetPath) {
    press(path);
    glideTo(pointIn(targetPath));
    release();
}

int Player::count(std::string_view kind, std::string_view what) {
    return static_cast<int>(std::ranges::count_if(
        happenings(), [&](const headless::Happening& h) { return h.kind == kind && h.what == what; }));
}

}  // namespace players
