/*
 * Converts radians to degrees with 180 / pi rounded to five decimals.
 */
#pragma once

namespace quarnel::MathUtils {

constexpr double deg(double radians) {
    return radians * 57.29578;
}

}  // namespace quarnel::MathUtils
