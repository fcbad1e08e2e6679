/*
 * Gives helpers and steps one common way to end their work, apart from destruction.
 */
#pragma once

namespace quarnel {

class IDispose {
public:
    virtual ~IDispose() = default;
    virtual void dispose() = 0;
};

}  // namespace quarnel
