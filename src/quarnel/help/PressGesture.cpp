/*
 * Turns stage-wide press, move and release events into the moved and released calls of a derived
 * gesture. arm waits until the clip is on the stage, listen then waits for a press, and that press
 * switches the other two listeners on. finishHandler takes the listeners down before it reports
 * the end.
 */
#include "quarnel/help/PressGesture.h"

#include "engine/Runtime.h"

namespace quarnel::help {

using namespace engine;

namespace {

// Climbs through the parents, since a press may hit a part deep inside a dialog.
bool belongsToDialog(const Node* node) {
    return node && (node->tier() >= Tier::Dialog || belongsToDialog(node->parent()));
}

}  // namespace

void PressGesture::arm(Clip& clip, Callback endFun) {
    m_mc = &clip;
    m_endFun = std::move(endFun);
    ignoreMoves();
    if (clip.onStage()) {
        listen();
    } else {
        clip.on(events::addedToStage, *this, &PressGesture::listen);
    }
}

void PressGesture::listen() {
    m_mc->off(events::addedToStage, *this);
    m_handsMC = m_handsName.empty() ? nullptr : m_mc->parent()->find(m_handsName);
    if (m_handsMC) {
        m_handsMC->ignorePointer();
        stage().startDrag(*m_handsMC);
    }
    stage().on(events::press, *this, &PressGesture::onPress);
}

void PressGesture::onPress(Event& press) {
    if (belongsToDialog(press.target)) return;
    stage().on(events::move, *this, [this](Event& move) {
        // The listener belongs to the stage and can outlive the clip.
        if (m_mc) moved(move);
    });
    stage().on(events::release, *this, &PressGesture::onRelease);
}

void PressGesture::onRelease() {
    ignoreMoves();
    released();
}

void PressGesture::ignoreMoves() {
    stage().off(events::move, *this);
    stage().off(events::release, *this);
}

void PressGesture::finishHandler() {
    ignoreMoves();
    stage().off(events::press, *this);
    if (m_handsMC) stage().stopDrag();
    // Called through a copy, because the callback may arm this gesture again and so replace
    // m_endFun.
    if (const Callback endFun = m_endFun; endFun.alive()) {
        endFun();
    } else if (auto* parent = dynamic_cast<Clip*>(m_mc->parent())) {
        parent->play();
    }
}

}  // namespace quarnel::help
