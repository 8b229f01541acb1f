/*
 * Gathers a segment's contents once and puts them back for each new lay-out. GetStart fills the
 * lists of displays and insteads and, beside them, their local positions, matched by index.
 * Restart then goes through the insteads first and the displays second, either in one call or a
 * few steps per frame through Update, with runReset and typeReset holding the place between
 * frames. Both ways share ResetInstead and ResetDisplay, and a display is armed as well, down to
 * its pickups and coins. Separate static helpers order objects by movement and distance.
 */
#include "run/TerrainInformation.h"

#include "run/BarrierController.h"
#include "run/ItemInformation.h"
#include "state/Modules.h"

#include <string_view>
#include <utility>

namespace qv {

namespace {

// Tells a real display from a mere holder: GetStart lists the former itself and looks among the
// children of the latter.
bool IsContent(const engine::GameObject& go) {
    return go.GetComponent<BarrierController>() != nullptr || go.GetComponent<ItemInformation>() != nullptr;
}

void AppendChildren(const engine::GameObject& parent, std::vector<engine::Ref<engine::GameObject>>& out) {
    const engine::Transform& t = parent.transform();
    for (int i = 0; i < t.childCount(); ++i) out.emplace_back(t.GetChild(i)->gameObject());
}

// Coin containers are two levels deep, lines and then coins, so each coin is listed and gets a
// recorded position of its own.
void AppendGrandChildren(const engine::GameObject& parent, std::vector<engine::Ref<engine::GameObject>>& out) {
    const engine::Transform& t = parent.transform();
    for (int i = 0; i < t.childCount(); ++i) AppendChildren(t.GetChild(i)->gameObject(), out);
}

// The first pickup at or below `go`, depth first, through objects switched on only.
ItemInformation* FirstShownPickup(const engine::GameObject& go) {
    // An object switched off hides its whole branch from the search, even a pickup below it that
    // is itself on.
    if (!go.activeSelf()) return nullptr;
    if (auto* item = go.GetComponent<ItemInformation>()) return item;
    const engine::Transform& t = go.transform();
    for (int i = 0; i < t.childCount(); ++i) {
        if (auto* found = FirstShownPickup(t.GetChild(i)->gameObject())) return found;
    }
    return nullptr;
}

void ArmCoinLine(const engine::GameObject& line) {
    const engine::Transform& t = line.transform();
    for (int i = 0; i < t.childCount(); ++i) {
        auto* coin = t.GetChild(i)->gameObject().GetComponent<ItemInformation>();
        if (!coin) return;  // a coin line ends at its first child without a pickup
        coin->CallStart();
    }
}

}  // namespace

// Call it before the first Restart and only once: the lists are appended to, so a second call
// would enter every object again.
void TerrainInformation::GetStart() {
    if (containDisplays) AppendChildren(*containDisplays, listDisplays);
    if (containInsteads) AppendChildren(*containInsteads, listInsteads);
    if (coinDisplays) AppendGrandChildren(*coinDisplays, listDisplays);
    if (coinInsteads) AppendGrandChildren(*coinInsteads, listInsteads);
    for (const auto& extra : listObjectChilds) {
        if (!extra) continue;
        if (IsContent(*extra)) {
            listDisplays.push_back(extra);
            continue;
        }
        // An extra that is only a holder is searched one level deep, and children that are neither
        // barrier nor pickup are left out.
        const engine::Transform& t = extra->transform();
        for (int i = 0; i < t.childCount(); ++i) {
            engine::GameObject& child = t.GetChild(i)->gameObject();
            if (IsContent(child)) listDisplays.emplace_back(child);
        }
    }
    // Positions are recorded after all gathering is done, so entry i of a position list belongs to
    // entry i of its object list.
    for (const auto& d : listDisplays) listOriginPointDisplays.push_back(d->transform().localPosition());
    for (const auto& i : listInsteads) listOriginPointInsteads.push_back(i->transform().localPosition());
}

void TerrainInformation::Restart(bool handleSafe) {
    if (allTiegui) allTiegui->SetActive(false);
    if (partTiegui) partTiegui->SetActive(true);
    if (objectTwoSide) objectTwoSide->SetActive(ShowTwoSide());
    if (handleSafe) {
        // Setting the place back to the first instead means that a Restart during an unfinished
        // spread begins again from the start.
        runReset = 0;
        typeReset = 0;
        startReset = true;
        return;
    }
    RestartAtOnce();
}

void TerrainInformation::Update() {
    if (!startReset) return;
    // Moving on from insteads to displays costs a step, and so does noticing the end. With 4
    // insteads, 12 displays and 10 steps per frame, the first frame does 4 insteads, the switch
    // and 5 displays; the second does the other 7 displays and ends.
    for (int stepIndex = 0; stepIndex < handelPerTime; ++stepIndex) {
        if (!SpreadStep()) return;
    }
}

bool TerrainInformation::SpreadStep() {
    if (typeReset == 0) {
        if (runReset < static_cast<int>(listInsteads.size())) {
            ResetInstead(static_cast<std::size_t>(runReset));
            ++runReset;
        } else {
            typeReset = 1;
            runReset = 0;
        }
        return true;
    }
    // The end is found on the call after the last display, and also at once when there are no
    // displays. The place is cleared for the next spread.
    if (runReset >= static_cast<int>(listDisplays.size())) {
        startReset = false;
        runReset = 0;
        typeReset = 0;
        return false;
    }
    ResetDisplay(static_cast<std::size_t>(runReset));
    ++runReset;
    return true;
}

bool TerrainInformation::ShowTwoSide() const { return Modules::reducedEffect != 2; }

void TerrainInformation::RestartAtOnce() {
    for (std::size_t i = 0; i < listInsteads.size(); ++i) ResetInstead(i);
    for (std::size_t i = 0; i < listDisplays.size(); ++i) ResetDisplay(i);
}

void TerrainInformation::ResetInstead(std::size_t index) {
    engine::GameObject* instead = listInsteads[index].Get();
    // An object that no longer exists keeps its slot and is passed over, so the indexes of the
    // others still match their positions.
    if (!instead) return;
    instead->transform().SetLocalPosition(listOriginPointInsteads[index]);
    instead->SetActive(false);
}

void TerrainInformation::ResetDisplay(std::size_t index) {
    engine::GameObject* display = listDisplays[index].Get();
    if (!display) return;
    display->transform().SetLocalPosition(listOriginPointDisplays[index]);
    // Must come before arming, because the pickup search ignores objects that are switched off.
    display->SetActive(true);
    ArmDisplay(*display);
}

// An obstacle takes the first branch and looks only at its direct children; any other display has
// at most one pickup armed.
void TerrainInformation::ArmDisplay(engine::GameObject& display) {
    if (auto* barrier = display.GetComponent<BarrierController>()) {
        barrier->CallStart();
        const engine::Transform& t = display.transform();
        for (int i = 0; i < t.childCount(); ++i) {
            engine::GameObject& child = t.GetChild(i)->gameObject();
            if (auto* item = child.GetComponent<ItemInformation>()) item->CallStart();
            // Matches the text anywhere in the name, so numbered copies of a coin line are found
            // too.
            if (child.name().find("CoinLine") != std::string::npos) ArmCoinLine(child);
        }
        return;
    }
    // A display that is its own pickup is armed once; otherwise its first shown pickup below.
    if (auto* item = FirstShownPickup(display)) item->CallStart();
}

bool TerrainInformation::CheckMoveObject(const engine::GameObject& go) {
    const auto* barrier = go.GetComponent<BarrierController>();
    return barrier && barrier->speedMove < 0.0f;
}

float TerrainInformation::GetPointObject(const engine::GameObject& go) {
    const float z = go.transform().position().z;
    const auto* barrier = go.GetComponent<BarrierController>();
    // The position is the obstacle's centre: at z 20 with length 4 the result is 18.
    return barrier ? z - barrier->lengthBarrier / 2.0f : z;
}

void TerrainInformation::SortListDisplays() { SortObjects(listDisplays); }
void TerrainInformation::SortListInsteads() { SortObjects(listInsteads); }

// Exchange sort in place; empty entries stay where they are. A still object at 12, a moving one at
// 30 and a still one at 5 become moving 30, still 5, still 12, since movement is compared before
// distance.
void TerrainInformation::SortObjects(std::vector<engine::Ref<engine::GameObject>>& list) {
    if (list.size() < 2) return;
    for (std::size_t i = 0; i + 1 < list.size(); ++i) {
        for (std::size_t j = i; j < list.size(); ++j) {
            if (!list[i] || !list[j]) continue;
            const bool movingI = CheckMoveObject(*list[i]);
            const bool movingJ = CheckMoveObject(*list[j]);
            if (movingI && !movingJ) continue;
            if (movingJ && !movingI) {
                std::swap(list[i], list[j]);
                continue;
            }
            if (GetPointObject(*list[j]) < GetPointObject(*list[i])) std::swap(list[i], list[j]);
        }
    }
}

}  // namespace qv
