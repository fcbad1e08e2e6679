#pragma once

#include <string>

namespace privacy {

class IPopupElement {
public:
    virtual ~IPopupElement() = default;

    /// Ends its listening. It may be the very element whose command is running, so its parts live on with it.
    virtual void dispose() = 0;
};

class IPopupEnterFramable : public IPopupElement {
public:
    /// The commands to run on every frame.
    virtual const std::string& onEf() const = 0;
};

}  // namespace privacy
