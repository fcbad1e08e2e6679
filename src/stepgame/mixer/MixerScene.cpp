/*
 * Assembles the mixer scene on one timeline from the parts of its story and ends it with the win
 * on the last frame.
 */
#include "stepgame/mixer/MixerScene.h"

#include "props/Kitchens.h"
#include "stepgame/Arming.h"
#include "stepgame/mixer/MixerStory.h"

namespace stepgame {

using namespace engine;

namespace {

Timeline timeline() {
    Timeline t("MixerScene", mixer::lastFrame);
    t.add(props::kitchenCounter(props::Kitchen::Pancake));
    // Added before the other steps, so that the tower lies behind the things used on it.
    mixer::addTower(t);
    mixer::addWhipping(t);
    mixer::addCoating(t);
    mixer::addGarnishing(t);
    winOn(t, mixer::lastFrame);
    return t;
}

}  // namespace

MixerScene::MixerScene()
    : StepScene(timeline(), {.dragRestarts = {"tip", "tip2"}, .tapRestarts = {"tip"}, .sounds = {"Yeti"}}) {}

}  // namespace stepgame
