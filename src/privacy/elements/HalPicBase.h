#pragma once

#include <optional>
#include <string_view>

#include "engine/Art.h"

/// The only artwork that a description can name.
namespace privacy::HalPicBase {

std::optional<engine::Art> getPic(std::string_view name);
std::optional<engine::Art> getVec(std::string_view name);

}  // namespace privacy::HalPicBase
