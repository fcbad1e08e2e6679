#pragma once

#include <functional>
#include <optional>
#include <stdexcept>

#include "engine/TextField.h"

namespace support {

/// Around the letters of a field's words, on the stage.
inline engine::Rect lettersOf(const engine::TextField& field) {
    const std::string text = field.text();
    engine::Rect box;
    for (std::size_t offset = 0; offset < text.size(); ++offset) {
        const bool startsACharacter = (static_cast<unsigned char>(text[offset]) & 0xC0) != 0x80;
        if (startsACharacter) box = box.united(field.stageMatrix().map(field.characterBox(offset)));
    }
    return box;
}

/// Calls `visit` for each shown text field with words in the object and its children.
inline void forEachWords(const engine::Node& node,
                         const std::function<void(const engine::TextField&)>& visit) {
    if (!node.visible) return;
    const auto* field = dynamic_cast<const engine::TextField*>(&node);
    if (field && !field->text().empty()) visit(*field);
    for (const auto& child : node.children()) forEachWords(*child, visit);
}

/// The middle of the first words that the object shows.
inline engine::Point middleOfWords(const engine::Node& node) {
    std::optional<engine::Point> middle;
    forEachWords(
        node, [&](const engine::TextField& field) { middle = middle.value_or(lettersOf(field).centre()); });
    if (!middle) throw std::runtime_error(node.path() + " shows no words");
    return *middle;
}

}  // namespace support
