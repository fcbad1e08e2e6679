#include "shell/Cook.h"

#include "engine/Timeline.h"

namespace shell {

using namespace engine;

namespace {

constexpr Point neck{0, -132};

Art part(const std::string& name) {
    return art("shell/cook/" + name);
}

Symbol blinkingHead() {
    Timeline t("CookHead", 100);
    t.add(part("head"));
    t.add(part("smile"));
    t.add(part("eyes_open")).until(96);
    t.add(part("eyes_shut")).from(97);
    return t;
}

}  // namespace

Symbol wavingCook() {
    Timeline t("WavingCook", 90);
    Placement& paw = t.add(part("waving_paw")).at(78, -70).rotate(44);
    for (int frame = 8; frame < 40; frame += 14) paw.key(frame).rotate(68).key(frame + 7).rotate(44);
    t.add(part("body"));
    t.add(blinkingHead()).at(neck).key(14).rotate(-5).key(40).key(56).rotate(0);
    t.add(part("resting_paw")).at(-84, 0);
    return t;
}

Symbol sleepingCook() {
    Timeline t("SleepingCook", 90);
    t.add(part("body")).scale(1.1, 0.7);
    t.add(group({part("head"), part("eyes_shut"), part("snore")}))
        .at(0, -14)
        .rotate(-8)
        .key(45)
        .by(0, -8)
        .rotate(-5)
        .key(90)
        .by(0, 8)
        .rotate(-8);
    for (double x : {-84, 84}) t.add(part("resting_paw")).at(x, 0);
    for (int first : {1, 16, 31}) {
        t.add(part("dream"))
            .frames(first, first + 59)
            .at(140, -130)
            .scale(0.3)
            .key(first + 44, Ease::Linear)
            .by(56, -130)
            .scale(1)
            .key(first + 59, Ease::Linear)
            .by(18, -44)
            .alpha(0);
    }
    return t;
}

}  // namespace shell
