/*
 * Waits for clips to reach a label, looking on each frame event, and runs each waiting action
 * once. One shared `FrameHooks` keeps the list and begins to listen when it is made.
 */
#include "quarnel/FrameUtils.h"

#include <list>

#include "engine/Runtime.h"

namespace quarnel {
namespace {

using namespace engine;

class FrameHooks final : public Tracked {
public:
    FrameHooks() { stage().on(events::frame, *this, &FrameHooks::runDue); }

    void add(Clip& clip, std::string label, HandlerAction action) {
        hooks_.remove_if([&](const Hook& hook) { return hook.clip.get() == &clip && hook.label == label; });
        hooks_.push_back({&clip, std::move(label), std::move(action)});
    }

private:
    struct Hook {
        Weak<Clip> clip;
        std::string label;
        HandlerAction action;
    };

    void runDue() {
        // Due actions run only once the list has been gone through, because an action may add a
        // hook and so change the list. Such a hook waits for a later tick.
        std::vector<HandlerAction> due;
        hooks_.remove_if([&](const Hook& hook) {
            // A clip that is gone takes its hook with it.
            if (!hook.clip) return true;
            if (hook.clip->currentLabel() != hook.label) return false;
            due.push_back(hook.action);
            return true;
        });
        for (const HandlerAction& action : due) action();
    }

    std::list<Hook> hooks_;
};

}  // namespace

void FrameUtils::frameHandler(Clip& clip, std::string label, HandlerAction action) {
    instanceOf<FrameHooks>().add(clip, std::move(label), std::move(action));
}

}  // namespace quarnel
