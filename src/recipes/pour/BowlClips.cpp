/*
 * Holds the frame timing of the bowl clips as a table and turns a row into a timeline or into the
 * movement of one ingredient. A segment covers one drop: the stage sets the clip playing, the
 * sounds run, and on the segment's last frame the callback tells PourStage what becomes of the
 * ingredient. The clip then halts at the segment's stop until the next drop. Sounds and pictures
 * are derived from the same cues, so a changed frame number shifts both.
 */
#include "recipes/pour/BowlClips.h"

#include <algorithm>
#include <stdexcept>

#include "props/Sparkles.h"
#include "recipes/Cues.h"

namespace recipes {

using namespace engine;

namespace {

constexpr auto usedUp = &PourStage::incfun;
constexpr auto comesBack = &PourStage::tweenFun;

/// What lands with a thud is tipped out this long before.
constexpr int tippingFrames = 12;

// Needs a child named "hit", which timeline() does not add; whoever draws the bowl has to supply
// it.
void sparkle(Clip& bowl) {
    props::burstSparkles(root(), bowl.child("hit").stageBox().centre() - Point{0, 50}, 190);
}

// clang-format off
const std::vector<BowlClip> bowlClips{
    {"PutInBowl",           {{{{"objectPut", 2}}, 5, usedUp}}},
    {"PutInBowl2",          {{{{"objectPut", 2}}, 6, usedUp}}},
    {"StirringBowl",        {{{{"mix", 7, 57}}, 63}}},
    {"PutPourBowl",         {{{{"objectPut", 24}}, 34},
                             {{{"pour", 43, 62}}, 70}}},
    {"PutPourBowl2",        {{{{"objectPut", 15}}, 23},
                             {{{"pour", 30, 43}}, 49}}},
    {"BlenderBowl",         {{{{"blenderon", 8, 66}}, 73}}},
    {"BlenderBowl2",        {{{{"blenderon", 9, 67}}, 73}}},
    {"BlenderBowl3",        {{{{"blenderon", 9, 61}}, 67}}},
    {"OilDropsEggsBowl",    {{{{"oilPouring", 7, 27}}, 34},
                             {{{"drop", 48}, {"drop", 51}, {"drop", 55}}, 66},
                             {{{"egg hit", 74}, {"egg hit", 86}, {"egg", 100}}, 111, usedUp},
                             {{{"egg hit", 119}, {"egg hit", 131}, {"egg", 145}}, 156, usedUp},
                             {{{"egg hit", 164}, {"egg hit", 176}, {"egg", 189}}, 202, usedUp}}},
    {"PourPourSaltBowl",    {{{{"pour", 9, 22}}, 29},
                             {{{"pour", 36, 49}}, 57},
                             {{{"salt", 73, 80}, {"salt", 81, 88}}, 94}}},
    {"PourDropsPourBowl",   {{{{"pour", 18, 35}}, 44},
                             {{{"drop", 58}, {"drop", 63}}, 76},
                             {{{"pour", 85, 104}}, 112}}},
    {"PourPourPutBowl",     {{{{"pour", 9, 23}}, 30},
                             {{{"pour", 38, 62}}, 69},
                             {{{"objectPut", 84}}, 90}}},
    {"PourPourSaltOilBowl", {{{{"pour", 8, 25}}, 32},
                             {{{"pour", 40, 64}}, 72},
                             {{{"salt", 80, 84}, {"salt", 85, 89}, {"salt", 94, 100}}, 107},
                             {{{"oilPouring", 115, 146}}, 153}}},
    {"PutReturnBowl",       {{{{"objectPut", 21}}, 30}}},
    {"OilBowl",             {{{{"oilPouring", 11, 24}}, 31}}},
    {"DropsBowl",           {{{{"drop", 11}, {"drop", 15}, {"drop", 20}}, 28}}},
    {"DropsBowlLate",       {{{{"drop", 11}, {"drop", 15}, {"drop", 20}}, 25, comesBack, 39}}},
    {"HandOverBowl",        {{{{"objectPut", 2}}, 2, &PourStage::handOver},
                             {{{"pour", 8, 34}}, 49}}},
};
// clang-format on

}  // namespace

Timeline BowlClip::timeline() const {
    Timeline t(name, segments.back().stop());
    // The clip rests on frame 1 until the first drop, which is why the first segment starts at
    // frame 2.
    t.stop(1);
    for (const Segment& segment : segments) {
        for (const auto& [sound, frame, until] : segment.cues) {
            // An `until` of 0 means a sound that plays once.
            until ? loopOn(t, frame, until, sound) : soundOn(t, frame, sound);
        }
        // The stop can come later than the callback: "DropsBowlLate" calls tweenFun on frame 25
        // but plays on to 39.
        t.stop(segment.stop());
        t.script(segment.last, sparkle);
        callOn(t, segment.last, segment.callback);
    }
    return t;
}

props::Move BowlClip::move(std::size_t segment) const {
    // The kind of movement is read off the first cue, so a segment needs at least one cue and must
    // not mix looping sounds with single ones. at() throws for a segment the clip does not have.
    const std::vector<Cue>& cues = segments.at(segment).cues;
    props::Move move{segment ? segments[segment - 1].stop() + 1 : 2, segments[segment].last};
    if (cues.front().until) {
        move.start = cues.front().frame;
        move.end = cues.back().until;
    } else if (cues.size() == 1) {
        // A single thud marks the end of the tipping. The third segment of "PourPourPutBowl" spans
        // frames 70 to 90 with its thud on 84, so it tips from 72 to 84.
        move.start = cues.front().frame - tippingFrames;
        move.end = cues.front().frame;
    } else {
        // Several single sounds become beats, one for each drop or knock, such as 11, 15 and 20 in
        // "DropsBowl".
        for (const Cue& cue : cues) move.beats.push_back(cue.frame);
    }
    return move;
}

const BowlClip& bowlClip(std::string_view name) {
    const auto found = std::ranges::find(bowlClips, name, &BowlClip::name);
    if (found == bowlClips.end()) throw std::out_of_range("No bowl clip " + std::string(name));
    return *found;
}

}  // namespace recipes
