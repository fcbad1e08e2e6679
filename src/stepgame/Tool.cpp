/*
 * Stops a clip together with its direct children of one kind, and keeps the elastic hover effects
 * in a list that setEff and removeEff share. A new call of setEff replaces the whole list,
 * whichever holder the earlier effects belonged to.
 */
#include "stepgame/Tool.h"

#include <list>

#include "engine/Runtime.h"
#include "quarnel/gameHelp/ElasticBtnHelps.h"
#include "stepgame/HintClip.h"

namespace stepgame::Tool {
namespace {

using namespace engine;
using HoverEffects = std::list<quarnel::gameHelp::ElasticBtnHelps>;

// Children of another kind are passed over and go on playing, and so do grandchildren.
template <class Kind>
void stopWithChildren(Clip& clip) {
    clip.stop();
    for (const auto& child : clip.children()) {
        if (auto* found = dynamic_cast<Kind*>(child.get())) found->stop();
    }
}

}  // namespace

void stopAlls(Clip& clip) {
    stopWithChildren<Clip>(clip);
}

void stopTip(Clip& clip) {
    stopWithChildren<HintClip>(clip);
}

void setEff(Node& holder, const std::vector<std::string>& names) {
    auto& effects = instanceOf<HoverEffects>();
    removeArr(effects);
    for (const std::string& name : names) {
        Node* child = name.empty() ? nullptr : holder.find(name);
        // Empty and unknown names are skipped.
        if (!child) continue;
        child->childrenTakePointer = false;
        effects.emplace_back().setData(*child);
    }
}

void removeEff() {
    auto& effects = instanceOf<HoverEffects>();
    for (auto& effect : effects) effect.dispose();
    removeArr(effects);
}

}  // namespace stepgame::Tool
