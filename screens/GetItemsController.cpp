#include "screens/GetItemsController.h"

#include "screens/GetItem.h"

#include "state/Extend.h"
#include "state/GameDatabase.h"
#include "state/Modules.h"
#include "state/Util.h"

#include "engine/core/Log.h"
#include "engine/core/MessageTable.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"

#include <string>
#include <utility>

namespace qv {
namespace {

engine::Sprite IconOf(int iconId) {
    const GameDatabase* database = GameDatabase::Instance();
    if (!database) return engine::Sprite();
    if (!database->FindIcon(iconId)) {
        engine::log::Warn("reward pop-up: icon {} has no row; the placeholder is shown", iconId);
    }
    return engine::Sprite::Named(database->FindIconOrPlaceholder(iconId).icon);
}

std::string CountText(int count) {
    const std::string digits = Util::ValueFormatComma(std::to_string(count < 0 ? -static_cast<long long>(count) : count));
    return count < 0 ? "-" + digits : digits;
}

template <class T>
T* PartOf(engine::GameObject& tile, std::string_view name) {
    engine::Transform* part = Extend::FindInAllChild(tile.transform(), name);
    return part ? part->gameObject().GetComponent<T>() : nullptr;
}

}  // namespace

const engine::MessageTable* GetItemsController::Messages() const {
    static const auto table = engine::MessageTable::Of<GetItemsController>({
        {"OnClickGetItem", &GetItemsController::OnClickGetItem},
        {"AutoClickGetBtn", &GetItemsController::AutoClickGetBtn},
        {"Close", &GetItemsController::Close},
    });
    return &table;
}

void GetItemsController::OnEnable() {
    const GameDatabase* database = GameDatabase::Instance();
    if (engine::Text* label = collectTxt.Get(); label && database) label->text = database->FindLanguageById("m_collect");
}

void GetItemsController::ShowItems(const std::vector<Award>& awards, std::function<void()> callback, bool automatic) {
    EndShownList();
    // Its tweens wait while it is hidden, so a caller that forgot to show it still sees it close.
    gameObject().SetActive(true);
    showing = true;
    beAuto = automatic;
    beGet = false;
    overCall = std::move(callback);
    if (engine::HorizontalLayoutGroup* row = itemPanel.Get()) row->SetEnabled(true);
    ClearTiles();
    if (awards.empty()) {
        engine::log::Info("reward pop-up: nothing to show; it closes at once");
        Close();
        return;
    }
    for (std::size_t i = 0; i < awards.size(); ++i) AddTile(awards[i], static_cast<int>(i));
    if (engine::GameObject* button = getItemBtn.Get()) button->SetActive(!beAuto);
    if (beAuto) Invoke(&GetItemsController::AutoClickGetBtn, static_cast<float>(awards.size() - 1) * kPopInterval + 1.0f);
}

// A list still on show gives way: nothing of it may reach the next one, and its caller is told
// it closed.
void GetItemsController::EndShownList() {
    CancelInvoke(&GetItemsController::AutoClickGetBtn);
    CancelInvoke(&GetItemsController::Close);
    if (!showing) return;
    showing = false;
    if (std::function<void()> call = std::exchange(overCall, nullptr)) call();
}

void GetItemsController::ClearTiles() {
    engine::HorizontalLayoutGroup* row = itemPanel.Get();
    if (!row) return;
    engine::Tweens& tweens = engine::Tweens::Of(world());
    engine::Transform& parent = row->transform();
    while (parent.childCount() > 0) {
        engine::GameObject& tile = parent.GetChild(0)->gameObject();
        tweens.KillAll(tile);
        if (GetItem* pop = tile.GetComponentInChildren<GetItem>(true)) tweens.KillAll(pop->gameObject());
        tile.transform().SetParent(nullptr, false);  // out of the row at once; gone at the end of the frame
        world().Destroy(tile);
    }
}

void GetItemsController::AddTile(const Award& award, const int index) {
    engine::HorizontalLayoutGroup* row = itemPanel.Get();
    const engine::GameObject* prefab = itemPrefab.Get();
    if (!row || !prefab) {
        engine::log::Warn("reward pop-up: no row or tile template; award {} is not shown", award.iconId);
        return;
    }
    engine::GameObject& tile = world().Instantiate(*prefab, &row->transform());
    tile.SetActive(true);
    if (auto* icon = PartOf<engine::Image>(tile, "icon")) icon->sprite = IconOf(award.iconId);
    if (auto* count = PartOf<engine::Text>(tile, "count")) count->text = CountText(award.count);
    engine::Transform* pop = Extend::FindInAllChild(tile.transform(), "AllGameObject");
    if (!pop) return;
    engine::Tweens::Of(world()).ScaleFrom(pop->gameObject(), glm::vec3(0.0f),
                                          {.time = 1.0f,
                                           .speed = 10.0f,
                                           .delay = kFirstPopDelay + kPopInterval * static_cast<float>(index),
                                           .ease = engine::Ease::Linear,
                                           .onStartMessage = engine::TweenMessage{"OnTweenStart"},
                                           .onCompleteMessage = engine::TweenMessage{"OnTweenCompleteSet"}});
}

void GetItemsController::AutoClickGetBtn() { OnClickGetItem(false); }

void GetItemsController::OnClickGetItem(const bool playAudio) {
    if (playAudio) Modules::PlayAudioClipFree(Modules::audioButton, false);
    engine::HorizontalLayoutGroup* row = itemPanel.Get();
    if (row) row->SetEnabled(false);  // the tiles move freely now
    if (beGet) return;
    beGet = true;
    if (row) {
        const std::vector<glm::vec3> path = PathPoints();
        engine::Tweens& tweens = engine::Tweens::Of(world());
        const int count = TileCount();
        for (int i = 0; i < count; ++i) {
            engine::GameObject& tile = row->transform().GetChild(i)->gameObject();
            const FlyItem fi{&tile, i};
            if (path.empty()) {
                OnFlyComplete(fi);
                continue;
            }
            tweens.MoveAlongPath(tile, path,
                                 {.time = kFlightSeconds,
                                  .delay = kPopInterval * static_cast<float>(i),
                                  .ease = engine::Ease::InOutQuad,
                                  .onComplete = [this, fi] { OnFlyComplete(fi); },
                                  .owner = this},
                                 engine::PathStart::CurrentPosition);
        }
    }
    Modules::PlayAudioClipFree(Modules::claimSound, false);
}

void GetItemsController::OnFlyComplete(FlyItem fi) {
    if (engine::GameObject* tile = fi.obj.Get()) tile->SetActive(false);
    if (fi.index + 1 == TileCount()) Invoke(&GetItemsController::Close, kCloseDelay);
}

void GetItemsController::Close() {
    CancelInvoke(&GetItemsController::AutoClickGetBtn);
    showing = false;
    gameObject().SetActive(false);
    if (std::function<void()> call = std::exchange(overCall, nullptr)) call();
}

std::vector<glm::vec3> GetItemsController::PathPoints() const {
    std::vector<glm::vec3> points;
    for (const auto& point : destination) {
        if (const engine::GameObject* object = point.Get()) points.push_back(object->transform().position());
    }
    if (points.empty()) engine::log::Warn("reward pop-up: no path points; the tiles vanish where they stand");
    return points;
}

int GetItemsController::TileCount() const {
    const engine::HorizontalLayoutGroup* row = itemPanel.Get();
    return row ? row->transform().childCount() : 0;
}

}  // namespace qv
