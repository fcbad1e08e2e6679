#pragma once

#include <regex>

#include <gmock/gmock.h>

#include "players/Player.h"
#include "privacy/CtrlEU.h"
#include "privacy/PrivacyPolicy.h"

namespace privacy {

/// A game with a way to look at the consent system and to answer its popups with the pointer.
class Parent : public players::Player {
public:
    using Player::Player;

    static std::string element(std::string_view path) { return "root.ctrlEU.curPopUp." + std::string(path); }

    void tapElement(std::string_view path) {
        tap(element(path));
        tick();
    }

    std::string textOf(std::string_view path) { return stage().child<engine::TextField>(path).text(); }
    std::string value(const std::string& key) { return PrivacyPolicy::INS().getGlobalValue(key).text(); }
    bool popupOpen() { return shown("root.ctrlEU.shadow"); }

    int logged(std::string_view beginning) {
        return std::ranges::count_if(happenings(), [&](const headless::Happening& happening) {
            return happening.kind == "log" && happening.what.starts_with(beginning);
        });
    }

    /// Does the sum on the blackboard and presses a right or a wrong key.
    void answerGate(bool rightly) {
        const std::string task = textOf(element("prtask_gate.mc.txt_task"));
        std::smatch parts;
        ASSERT_TRUE(std::regex_match(task, parts, std::regex(R"((\d+) (x|- X =) (\d+)( = )?)"))) << task;
        const int a = std::stoi(parts[1]), b = std::stoi(parts[3]);
        const std::string right = std::to_string(parts[2] == "x" ? a * b : a - b);
        for (int i = 0; i < 6; ++i) {
            const std::string key = "prtask_gate.mc.b" + std::to_string(i);
            if ((textOf(element(key + ".txt")) == right) == rightly) return tapElement(key);
        }
        FAIL() << "no such key for " << task;
    }
};

/// The controller alone on an empty stage, reading the test's own descriptions.
class DescriptionTest : public testing::Test {
protected:
    DescriptionTest() {
        run([&] {
            engine::Node& root = game.stage().emplace<engine::Node>();
            root.name = "root";
            PrivacyPolicy::INS().allFormsClosedFun = [this] { ++handOvers; };
            PrivacyPolicy::INS().init(root, 1280, 768);
        });
        // Without a server the defaults hand over; the test starts from there, with no values.
        game.tick();
        for (auto key : {"int_callback", "int_iba"}) CtrlEU::INS().setVal(key, {});
        handOvers = 0;
        game.happenings().clear();
    }

    void run(const std::function<void()>& code) { game.runtime().run(code); }

    void parse(const std::string& description) {
        run([&] { CtrlEU::INS().parse(description); });
    }

    void open(const std::string& elements) { parse("popup_group:{ first:{ " + elements + " } }"); }

    void command(const std::string& commands) {
        run([&] { CtrlEU::INS().parseCmdList(commands); });
    }

    /// What a token means to a command.
    std::string read(const std::string& token) {
        command("str_read=" + token + ";");
        return game.value("str_read");
    }

    engine::Node& element(std::string_view path) { return game.node(Parent::element(path)); }

    Parent game;
    int handOvers = 0;
};

}  // namespace privacy
