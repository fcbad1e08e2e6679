#pragma once

#include "quarnel/help/PressGesture.h"

namespace quarnel::help {

/// One stroke over the clips `mc_0`, `mc_1`, ... of a line clip, in their order.
class LineCutHelp final : public PressGesture {
public:
    /// A double line may be cut from either end.
    void setIsDoubleLine(bool isDouble) { m_isDouleLine = isDouble; }
    void setHandName(std::string name) { m_handsName = std::move(name); }
    /// Stops the line's parent and waits for a fresh press.
    void setData(engine::Clip& line, engine::Callback endFun = {});

private:
    static constexpr int none = -1;

    void moved(engine::Event& move) override;
    void released() override { m_current_index = m_next_index = none; }

    bool m_isDouleLine = false;
    std::vector<std::string> m_name_list;
    int m_current_index = none;
    int m_next_index = none;
    bool m_min_to_max_direct = true;
};

}  // namespace quarnel::help
