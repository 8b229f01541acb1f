#include "screens/PageMainGame.h"

#include "screens/MessagePauseGame.h"

#include "screens/TopMenuPannel.h"
#include "state/Modules.h"
#include "state/PageLookup.h"

#include "engine/core/Log.h"
#include "engine/core/MessageTable.h"
#include "engine/input/Input.h"

#include <glm/geometric.hpp>

#include <array>
#include <cmath>
#include <initializer_list>
#include <utility>

namespace qv {

namespace {

// Radius of a double tap, in reference pixels; scaled with the screen width like the swipes.
constexpr float kDoubleTapRadius = 20.0f;
// How long a press is remembered for a double tap, in scaled seconds.
constexpr float kDoubleTapSeconds = 0.3f;

HeroController* Hero() {
    engine::GameObject* hero = Modules::mainCharacter.Get();
    return hero ? hero->GetComponent<HeroController>() : nullptr;
}

bool IsOpen(const engine::Ref<engine::GameObject>& dialog) {
    const engine::GameObject* object = dialog.Get();
    return object && object->activeInHierarchy();
}

void Open(engine::GameObject& dialog) {
    dialog.SetActive(true);
    if (auto* animator = dialog.GetComponent<engine::Animator>()) animator->SetTrigger("TriOpen");
}

}  // namespace

float PageMainGame::SwipeThresholdX() const {
    return minSwipeDistX * static_cast<float>(world().screen().width) / Modules::KTCScenes.x;
}

float PageMainGame::SwipeThresholdY() const {
    return minSwipeDistY * static_cast<float>(world().screen().height) / Modules::KTCScenes.y;
}

void PageMainGame::InputButtonDown() {
    const engine::Input* input = world().GetService<engine::Input>();
    if (!input) return;
    const glm::vec2 p = input->pointer().position;
    const float tapRadius = static_cast<float>(world().screen().width) / Modules::KTCScenes.x * kDoubleTapRadius;
    if (glm::distance(oldTap, p) <= tapRadius) {
        if (HeroController* hero = Hero()) hero->UseSkis();
        AddSkis();
        oldTap = kNoTap;
    } else {
        // Pending forgets are not cancelled: the first of several quick presses ends the memory.
        oldTap = p;
        Invoke(&PageMainGame::ResetDoubleTap, kDoubleTapSeconds);
    }
    // The press of a double tap may start a swipe too.
    startPos = p;
    firstSwipe = true;
}

void PageMainGame::InputButtonStay() {
    if (!firstSwipe) return;
    const engine::Input* input = world().GetService<engine::Input>();
    if (!input) return;
    const glm::vec2 p = input->pointer().position;
    const float dx = std::abs(p.x - startPos.x);
    const float dy = std::abs(p.y - startPos.y);
    if (dx > dy) {
        if (dx <= SwipeThresholdX()) return;
        // A sideways swipe tightens the follow camera so it keeps up with the lane change.
        if (CameraController* camera = Modules::cameraController.Get()) camera->timeFollow = 0.1f;
        SteerHero(p.x > startPos.x ? Steer::right : Steer::left);
    } else {
        // Equal travel on both axes counts as vertical.
        if (dy <= SwipeThresholdY()) return;
        SteerHero(p.y > startPos.y ? Steer::up : Steer::down);
    }
    firstSwipe = false;
}

void PageMainGame::InputButtonUp() {
    firstSwipe = false;
    oldSwipe.clear();
}

void PageMainGame::SteerHero(const Steer steer) {
    const bool checkMoreMove = oldSwipe.empty();
    HeroController* hero = Hero();
    switch (steer) {
    case Steer::left:
        oldSwipe = "left";
        if (hero) hero->MoveLeft(checkMoreMove);
        break;
    case Steer::right:
        oldSwipe = "right";
        if (hero) hero->MoveRight(checkMoreMove);
        break;
    case Steer::up:
        oldSwipe = "up";
        if (hero) hero->MoveUp(checkMoreMove);
        break;
    case Steer::down:
        oldSwipe = "down";
        if (hero) hero->MoveDown(checkMoreMove);
        break;
    }
}

bool PageMainGame::ReadFrameInput() {
    // A paused run keeps no swipe state and reads no key.
    if (world().time().timeScale == 0.0f) {
        firstSwipe = false;
        oldSwipe.clear();
        return false;
    }
    bool skipRest = false;
    ReadBackKey(skipRest);
    if (skipRest) return false;
    ReadSteeringKeys();
    return true;
}

void PageMainGame::ReadBackKey(bool& skipRest) {
    const engine::Input* input = world().GetService<engine::Input>();
    if (!input || !input->GetKeyDown(engine::KeyCode::Back)) return;
    if (!CheckNoMessageShow()) {
        skipRest = true;
        return;
    }
    if (Modules::statusGame == StatusGame::play) {
        // A ranked run has no pause: its pause button is hidden, and the back key keeps to that.
        if (Modules::gameType != GameType::Rank) ButtonPauseGameClick();
    } else if (Modules::statusGame == StatusGame::menu) {
        ButtonSettingClick();
    }
}

void PageMainGame::ReadSteeringKeys() {
    const engine::Input* input = world().GetService<engine::Input>();
    if (!input) return;
    // The arrows, and W A S D beside them for a desktop keyboard, each on release.
    static constexpr std::array<std::pair<engine::KeyCode, engine::KeyCode>, 4> kKeys = {{
            {engine::KeyCode::LeftArrow, engine::KeyCode::A},
            {engine::KeyCode::RightArrow, engine::KeyCode::D},
            {engine::KeyCode::UpArrow, engine::KeyCode::W},
            {engine::KeyCode::DownArrow, engine::KeyCode::S},
    }};
    static constexpr std::array<Steer, 4> kSteers = {Steer::left, Steer::right, Steer::up, Steer::down};
    for (std::size_t i = 0; i < kKeys.size(); ++i) {
        if (!input->GetKeyUp(kKeys[i].first) && !input->GetKeyUp(kKeys[i].second)) continue;
        // Every key press is a touch of its own: a fresh press may queue behind a running move,
        // as quick swipes do, since no key release clears the direction memory otherwise.
        oldSwipe.clear();
        SteerHero(kSteers[i]);
        firstSwipe = false;
    }
}

bool PageMainGame::CheckNoMessageShow() const {
    using Dialog = const engine::Ref<engine::GameObject>*;
    for (const Dialog dialog : std::initializer_list<Dialog>{&mesPauseGame, &mesSaveMeBox, &mesNotEnoughKey, &getSkisBox, &getKeysBox, &missionsBox, &challengeBox,
          &mesCountTime, &rateBox, &shareFBBox, &inviteFBBox, &networkBox, &roomBox, &findOpponentsBox, &bonusFirstBox,
          &resultOnlineBox, &Modules::containHeroActive}) {
        if (IsOpen(*dialog)) return false;
    }
    return true;
}

void PageMainGame::ButtonPauseGameClick() {
    if (Modules::startViewOnline) return;
    Modules::PlayAudioClipFree(Modules::audioButton, false);
    if (engine::GameObject* box = mesPauseGame.Get()) {
        Open(*box);
        if (auto* pause = box->GetComponent<MessagePauseGame>()) pause->ShowMessageBox();
    } else {
        engine::log::Warn("main page: no pause box in the scene; the run plays on");
    }
}

void PageMainGame::ButtonSettingClick() {
    if (TopMenuPannel* bar = PageLookup::Find<TopMenuPannel>(Modules::containTopMenu, PageLookup::kTopMenuCamera)) {
        bar->OnShowQuitGamePanel();
    } else {
        engine::log::Warn("main page: no top bar in the scene to ask whether to quit");
    }
}

}  // namespace qv
