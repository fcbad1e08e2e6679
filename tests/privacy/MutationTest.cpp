/*
 * Opens randomly damaged consent descriptions, taps about in them and checks that the runtime
 * records no faults. A Mutator takes the sample text, makes it jump to one of its own popups and
 * then breaks it in up to forty places. The same generator goes on to choose the taps, so a seed
 * fixes the whole round. All rounds share one game, which is put back in order at the end of each.
 */
#include <random>

#include "ConsentFixture.h"
#include "server/Samples.h"

namespace privacy {
namespace {

// clang-format off
const std::vector<std::string> splinters = {
    "{", "}", "'", "[", "]", "(", ")", ";", ":", ",", "=", ".", " ", "\n", "if", "<a", ">", "</a>", "\xFF", "é",
    std::string(1, '\0'), "popup_group", "onPress=[", "textSize=", "cmd_", "str_", "this.", "null",
    " goto=game; ", " goto=privacy; ", " goto=popup_age; ", " goto=popup_route; ", " goto=; ", " save=1; ",
    " int_agree=1; ", " btnMainConsent=1e99; ", " this.width=.001; ", " btn_next.onStart=btn_next.onEf; ",
    " onStart:'goto=popup_ads;' ", " onEf:'goto=popup_gate;' ", " txt.text:'<a onPress=[goto=game;]>x</a>' ",
};
const std::vector<std::string> numbers = {"NaN", "1e308", "-1e308", "Infinity", "1e-300", "0", "-1", "2147483647",
                                          "-2147483648", "49", "9999", ""};
const std::vector<std::string> paths = {"x", "y", "width", "height", "scale", "scaleX", "scaleY", "alpha", "color",
    "textSize", "adt", "ageAdult", "errorK", "errorMax", "version", "result", "yearUser", "defPic", "font", "text",
    "mc.frameS", "mc.frameP", "mc.width", "mc.b1.txt.text", "bg.width", "bmp.scaleX", "tf.wordWrap", "tf.width",
    "btn.height", "txt.textSize", "curPopUp.scaleY", "aspectStageWH"};
// clang-format on

class Mutator {
public:
    explicit Mutator(unsigned seed) : dice_(seed) {}

    // Gives a number from 0 to limit - 1. The limit must not be 0, since the remainder would be
    // undefined.
    std::size_t below(std::size_t limit) { return dice_() % limit; }

    /// The sample description, made to open one of its popups first and then damaged.
    std::string description() {
        std::string text = server::sample("consent/description.txt");
        const auto popups = parseObj(parseObj(text).front().body);
        // The new popup goes right behind the first opening brace and so comes before the sample's
        // own. Its onStart jumps to one of those, so that different seeds begin in different
        // popups.
        const std::string opener =
            " go:{ ctrl_go:{ onStart:'goto=" + std::string(popups[below(popups.size())].name);
        text.insert(text.find('{') + 1, opener + ";' } },");
        for (std::size_t changes = 1 + below(40); changes > 0; --changes) damage(text);
        return text;
    }

private:
    const std::string& anyOf(const std::vector<std::string>& texts) { return texts[below(texts.size())]; }

    void damage(std::string& text) {
        const std::size_t place = below(text.size());
        // The place right behind the comma of the next parameter, where an insertion doesn't cut
        // into a value. If none follows, find gives npos and the minimum makes it the end of the
        // text.
        const std::size_t afterParameter = std::min(text.find("', ", place), text.size() - 2) + 2;
        // Five kinds of damage get one chance in eight. The other three go to default, so
        // well-formed parameters with extreme numbers are the most frequent.
        switch (below(8)) {
            case 0:
                text.erase(place, below(12));
                break;
            case 1:
                // substr makes a copy, so the text can be inserted into itself.
                text.insert(place, text.substr(below(text.size()), below(200)));
                break;
            case 2:
                text[place] = static_cast<char>(below(256));
                break;
            case 3:
                text.insert(place, anyOf(splinters));
                break;
            case 4:
                text.insert(afterParameter, anyOf(splinters));
                break;
            default:
                text.insert(afterParameter, " " + anyOf(paths) + ":'" + anyOf(numbers) + "',");
        }
    }

    std::mt19937 dice_;
};

/// KITCHEN_MUTATIONS=N makes it a longer run.
TEST_F(DescriptionTest, DamagedDescriptionsNeitherCrashNorHang) {
    const char* wanted = std::getenv("KITCHEN_MUTATIONS");
    const int runs = wanted ? std::atoi(wanted) : 120;
    int opened = 0;
    for (int seed = 0; seed < runs; ++seed) {
        Mutator mutator(seed);
        parse(mutator.description());
        opened += game.popupOpen();
        for (int taps = 0; taps < 12; ++taps) {
            // Taps fall between 220 and 1059 across and 80 and 689 down. Painting happens at taps
            // 0 and 6, so twice in a round.
            game.tap(engine::Point{220.0 + mutator.below(840), 80.0 + mutator.below(610)});
            game.tick();
            if (taps % 6 == 0) game.paint();
        }
        ASSERT_THAT(game.runtime().faults(), testing::IsEmpty()) << "seed " << seed;

        // Undoes what commands may have done to values and to the popup's pose, and leaves for the
        // game last. Hiding the policy, setting the controller's pose and clearing the log follow,
        // so that one round's damage doesn't carry over into the next.
        command(
            "int_agree=null; this.x=0; this.y=0; this.scaleY=1; this.alpha=1; this.visible=true; goto=game;");
        run([] { PrivacyPolicy::INS().hide(); });
        CtrlEU::INS().setPose({.x = 640, .y = 384});
        game.happenings().clear();
    }
    // Of 120 rounds more than 30 must have a popup open right after parsing.
    EXPECT_GT(opened, runs / 4) << "too much damage tests only the readers";
    RecordProperty("opened", opened);
}

}  // namespace
}  // namespace privacy
