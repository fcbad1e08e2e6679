/*
 * Checks that one press is drawn over a line's numbered segments in sequence. setData collects
 * their names, and each move over the segment that is due advances the stroke by one. A release
 * starts it afresh, and the final segment ends the gesture.
 */
#include "quarnel/help/LineCutHelp.h"

#include <algorithm>

#include "quarnel/MusicController.h"

namespace quarnel::help {

using namespace engine;

namespace {

constexpr std::string_view segmentPrefix = "mc_";

int segmentNumber(const std::string& name) {
    return std::stoi(name.substr(segmentPrefix.size()));
}

}  // namespace

void LineCutHelp::setData(Clip& line, Callback endFun) {
    m_name_list.clear();
    for (const auto& child : line.children()) {
        if (child->name.starts_with(segmentPrefix) && dynamic_cast<Clip*>(child.get())) {
            m_name_list.push_back(child->name);
        }
    }
    // By number, because as text mc_10 would come before mc_2.
    std::ranges::sort(m_name_list, {}, segmentNumber);
    if (auto* parent = dynamic_cast<Clip*>(line.parent())) parent->stop();
    released();
    arm(line, std::move(endFun));
}

void LineCutHelp::moved(Event& move) {
    if (std::ranges::count(m_name_list, move.target->name) == 0) return;
    const int met = segmentNumber(move.target->name);
    const int first = segmentNumber(m_name_list.front());
    const int last = segmentNumber(m_name_list.back());
    if (m_next_index == none) {
        // With segments 0 to 4, a double line first met at 2 expects 4 next and counts down; only
        // meeting 0 first makes it count up.
        m_min_to_max_direct = !m_isDouleLine || met == first;
        m_next_index = m_min_to_max_direct ? first : last;
    }
    // A segment out of turn is ignored and does not undo the stroke.
    if (met != m_next_index) return;

    m_current_index = met;
    m_next_index = m_min_to_max_direct ? met + 1 : met - 1;
    if (m_current_index != (m_min_to_max_direct ? last : first)) return;
    music().restart("QIE");
    finishHandler();
}

}  // namespace quarnel::help
