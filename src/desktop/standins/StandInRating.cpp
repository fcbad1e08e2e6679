/*
 * Decides when to ask for a rating and shows the dialog for it. setUp and the two report methods
 * keep a first day and two counters in the store, and conditionsMet compares them with the limits
 * given to setUp. showDialog offers three answers, and chose saves the one taken, which from then
 * on decides conditionsMet instead of the counters.
 */
#include "desktop/standins/StandInRating.h"

#include <QString>

#include "desktop/standins/StandInScreen.h"
#include "engine/Runtime.h"
#include "props/Buttons.h"

namespace desktop {

using namespace engine;

namespace {

constexpr std::string_view store = "standin_rating";
constexpr double hoursInADay = 24;

// A missing or unreadable number counts as 0, which setUp takes to mean that there is no first day
// yet.
double stored(std::string_view key) {
    return QString::fromStdString(outside().stores.get(store, key).value_or("")).toDouble();
}

void keep(std::string_view key, double number) {
    // Twelve digits keep a day such as 20000.4583333 exact to well below an hour.
    outside().stores.set(store, key, QString::number(number, 'g', 12).toStdString());
}

double today() {
    using namespace std::chrono;
    // Days with a fraction, in steps of an hour: 36 hours and 20 minutes after the epoch become 36
    // / 24 = 1.5.
    return static_cast<double>(floor<hours>(outside().system.today()).time_since_epoch().count()) /
           hoursInADay;
}

Symbol answer(const std::string& label, Color color) {
    return props::button(group({art("props/ui/button_wide", color), standInText(label, 30, 0xFFFFFF)}));
}

Timeline dialog(const platform::RatingTexts& texts) {
    Timeline t("StandInRating");
    t.add(sheet(stageRect, 0x3A2550, 0.6));
    t.add(standInCard(texts.title, props::palette::pink)).at(stageRect.centre());
    // The stars form an arc: the outer ones stand at x 360 and 920, both at y 322 and turned by 16
    // either way, and the middle one upright at 640, 294.
    for (int star = -2; star <= 2; ++star)
        t.add(props::fitted(art("props/ui/star", props::palette::yellow), 120, 120))
            .at(640 + star * 140, 294 + 7 * star * star)
            .rotate(8 * star);
    t.add(standInText(texts.message, 32)).at(640, 436);
    // The names of the three answers recur in showDialog's choices; change them together.
    t.add("standin_rate", answer(texts.rate, props::palette::green)).at(346, 546).scale(0.88);
    t.add("standin_later", answer(texts.later, props::palette::blue)).at(640, 546).scale(0.88);
    t.add("standin_never", answer(texts.never, props::palette::pink)).at(934, 546).scale(0.88);
    t.add(standInText("This is a stand-in. Your choice stays on this device.", 22)).at(640, 650);
    return t;
}

}  // namespace

void StandInRating::setUp(Setup setup) {
    setup_ = std::move(setup);
    if (stored("firstDay") == 0) keep("firstDay", today());
}

void StandInRating::reportLaunch() {
    keep("launches", stored("launches") + 1);
}

void StandInRating::reportSignificantEvent() {
    keep("events", stored("events") + 1);
}

bool StandInRating::conditionsMet() {
    const std::string choice = outside().stores.get(store, "choice").value_or("");
    const platform::RatingConditions& needed = setup_.conditions;
    // An answer is final except "later", which counts again after the delay alone: chosen at day
    // 10.5 with a delay of 2, the conditions are met from 12.5.
    if (!choice.empty())
        return choice == "later" && today() - stored("choiceDay") >= needed.daysBeforeReminding;
    return stored("launches") >= needed.launches && stored("events") >= needed.significantEvents &&
           today() - stored("firstDay") >= needed.days;
}

void StandInRating::showDialog() {
    if (dialog_) return;
    dialog_ = &stage().emplace<StandInScreen>(
        dialog(setup_.texts),
        std::vector<StandInScreen::Choice>{{"standin_later", [this] { chose(Notice::Later); }},
                                           {"standin_rate", [this] { chose(Notice::Rate); }},
                                           {"standin_never", [this] { chose(Notice::Decline); }}});
    setup_.listener(Notice::Shown);
}

void StandInRating::chose(Notice choice) {
    // Saved before the listener is told, so conditionsMet already goes by the new answer if it is
    // asked from there.
    outside().stores.set(store, "choice",
                         choice == Notice::Rate    ? "rate"
                         : choice == Notice::Later ? "later"
                                                   : "never");
    keep("choiceDay", today());
    setup_.listener(choice);
}

}  // namespace desktop
