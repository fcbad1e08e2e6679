/*
 * Lets another program steer a headless game by lines of text, with one JSON reply to each.
 * `answer` reads the command's name, looks it up in a table and hands the remaining words to its
 * function, which acts on the game or the global stage and may add to the reply. Functions report
 * trouble by throwing, and `answer` turns that into a reply with "ok" set to false. The same table
 * yields the help text, so a new command needs just one entry.
 */
#include "drive/Driver.h"

#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/Clip.h"

namespace drive {
namespace {

using engine::Node;
using headless::HeadlessGame;
using Json = nlohmann::ordered_json;
namespace events = engine::events;

/// What follows the command's name. Whatever does not fit throws.
class Arguments {
public:
    // Keeps a reference, so the stream must outlive this object, and copies go on reading from the
    // same place.
    explicit Arguments(std::istream& words) : words_(words) {}

    engine::Point point() {
        // Braces fix the order of evaluation, so X is read before Y; a call with parentheses would
        // not promise that.
        const engine::Point point{read<double>("X"), read<double>("Y")};
        return complete(point);
    }

    int count() {
        // For "1.5" this reads 1 and leaves ".5", which `complete` then refuses.
        const int count = read<int>("a whole number");
        if (count < 0) throw std::invalid_argument("expected a number that is not negative");
        return complete(count);
    }

    template <class T>
    T oneOf(const std::map<std::string, T>& choices) {
        const auto choice = choices.find(read<std::string>("a name"));
        if (choice == choices.end()) throw std::invalid_argument("unknown name");
        return complete(choice->second);
    }

    // Skips leading blanks but keeps those inside, so a file name may contain spaces. Gives an
    // empty string when nothing is left.
    std::string rest() {
        std::string text;
        std::getline(words_ >> std::ws, text);
        return text;
    }

private:
    template <class T>
    T read(const std::string& what) {
        T value;
        if (!(words_ >> value)) throw std::invalid_argument("expected " + what);
        return value;
    }

    template <class T>
    T complete(T value) {
        // Comes after the value is read and before it is used, so a line with surplus words has no
        // effect on the game.
        if (!rest().empty()) throw std::invalid_argument("too many arguments");
        return value;
    }

    std::istream& words_;
};

// Describes the node and, by recursion, everything below it. Clips and text fields get further
// entries, and the JSON type keeps keys in the order they are added.
Json describe(const Node& node) {
    const engine::Rect box = node.stageBox();
    Json json{{"name", node.name},
              {"type", node.type()},
              {"x", node.x()},
              {"y", node.y()},
              {"alpha", node.alpha()},
              {"visible", node.visible},
              {"box", {box.x, box.y, box.width, box.height}},
              {"listens", Json::array()}};
    for (const auto type : {events::press, events::release, events::click, events::move, events::over}) {
        if (node.listens(type)) json["listens"].push_back(type);
    }
    if (const auto* clip = dynamic_cast<const engine::Clip*>(&node)) {
        json.update(
            {{"frame", clip->currentFrame()}, {"label", clip->currentLabel()}, {"playing", clip->playing()}});
    }
    if (const auto* field = dynamic_cast<const engine::TextField*>(&node)) json["text"] = field->text();
    json["children"] = Json::array();
    for (const auto& child : node.children()) json["children"].push_back(describe(*child));
    return json;
}

void tree(HeadlessGame&, Arguments, Json& reply) {
    const Node* carried = engine::stage().carried();
    reply["stage"] = describe(engine::stage());
    // Null in the reply when nothing is carried.
    reply["carried"] = carried ? Json(carried->path()) : Json();
}

void happenings(HeadlessGame& game, Arguments, Json& reply) {
    reply["events"] = Json::array();
    // Swaps in an empty list, so each happening is reported once and the record does not grow
    // between calls.
    for (const auto& [frame, kind, what] : std::exchange(game.happenings(), {})) {
        reply["events"].push_back({{"frame", frame}, {"kind", kind}, {"what", what}});
    }
}

void key(HeadlessGame& game, Arguments arguments, Json&) {
    using enum engine::Key;
    game.runtime().key(
        arguments.oneOf<engine::Key>({{"back", Back}, {"menu", Menu}, {"search", Search}, {"other", Other}}));
}

void app(HeadlessGame& game, Arguments arguments, Json&) {
    game.runtime().notify(arguments.oneOf<std::string_view>({{"deactivate", events::deactivate},
                                                             {"activate", events::activate},
                                                             {"network", events::networkChange}}));
}

void shot(HeadlessGame& game, Arguments arguments, Json&) {
    const std::string file = arguments.rest();
    if (!game.shot(file)) throw std::runtime_error("cannot write \"" + file + "\"");
}

// The stage method is a template argument, not a captured value, so each instance is a plain
// function that fits `Command::run`.
template <void (engine::Stage::*input)(engine::Point)>
void pointer(HeadlessGame&, Arguments arguments, Json&) {
    (engine::stage().*input)(arguments.point());
}

struct Command {
    std::string_view name;
    std::string_view help;
    void (*run)(HeadlessGame&, Arguments, Json& reply);
};

// The lambdas capture nothing, which lets them turn into the function pointers that the table
// holds.
constexpr Command commands[] = {
    {"tick", "N: N frames, without painting",
     [](HeadlessGame& game, Arguments a, Json&) { game.tick(a.count()); }},
    {"wait", "MS: real time passes and game time does not",
     [](HeadlessGame& game, Arguments a, Json&) { game.waitRealTime(a.count()); }},
    {"move", "X Y: the pointer, in stage units", pointer<&engine::Stage::move>},
    {"press", "X Y", pointer<&engine::Stage::press>},
    {"release", "X Y", pointer<&engine::Stage::release>},
    {"key", "back|menu|search|other: a hardware key", key},
    {"app", "deactivate|activate|network: a notice from the system", app},
    {"tree", "- the display tree and what is carried", tree},
    {"at", "X Y: where a press would go",
     [](HeadlessGame&, Arguments a, Json& reply) {
         reply["path"] = engine::stage().targetAt(a.point()).path();
     }},
    {"events", "- sounds, addresses, saves and log lines since the last call", happenings},
    {"shot", "FILE: the screen as a PNG", shot},
};

}  // namespace

std::string answer(HeadlessGame& game, const std::string& line) {
    std::istringstream words(line);
    std::string name;
    words >> name;
    Json reply{{"ok", true}};
    try {
        const auto command = std::ranges::find(commands, name, &Command::name);
        // An empty line ends up here as well, with an empty name.
        if (command == std::end(commands)) throw std::invalid_argument("unknown command \"" + name + "\"");
        command->run(game, Arguments(words), reply);
    } catch (const std::exception& error) {
        // Replaces the whole reply, so nothing that was filled in before the failure gets out.
        reply = {{"ok", false}, {"error", error.what()}};
    }
    // -1 keeps the reply on one line. Invalid UTF-8, perhaps from the command itself, is replaced;
    // by default it would throw, and this line is outside the try block.
    return reply.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::string commandHelp() {
    std::string help;
    for (const Command& command : commands)
        help.append("\n  ").append(command.name).append(" ").append(command.help);
    return help;
}

}  // namespace drive
