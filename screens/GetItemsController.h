#pragma once
// The reward pop-up on Modules::containGetItem: a row of tiles pops in one after the other, and
// on the collect button (or by itself after a moment) the tiles fly along the `destination`
// points, the pop-up hides and its close action runs. It shows awards and grants nothing: the
// caller grants them, before or in the close action.
//
// Showing a new list while one shows first ends the old one: its pending collect and close calls
// are cancelled and its close action runs once, so no caller's grant is lost and no old timer
// reaches the new tiles. An empty list closes at once.

#include "state/Award.h"
#include "state/FlyItem.h"

#include "engine/core/World.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Text.h"

#include <functional>
#include <vector>

namespace engine {
class MessageTable;
}

namespace qv {

class GetItemsController final : public engine::ComponentOf<GetItemsController> {
public:
    // The path the tiles fly along, in order.
    std::vector<engine::Ref<engine::GameObject>> destination;
    engine::Ref<engine::HorizontalLayoutGroup> itemPanel;
    engine::Ref<engine::GameObject> itemPrefab;
    engine::Ref<engine::Text> collectTxt;
    engine::Ref<engine::GameObject> getItemBtn;
    std::function<void()> overCall;
    bool beGet = false;
    bool beAuto = false;

    void OnEnable() override;

    void ShowItems(const std::vector<Award>& awards, std::function<void()> callback, bool automatic);
    // The collect button passes true (its click sound); the automatic collect false.
    void OnClickGetItem(bool playAudio);
    void AutoClickGetBtn();
    void OnFlyComplete(FlyItem fi);
    void Close();

    // Whether a list is on show whose close action has not run yet.
    bool Showing() const { return showing; }

    const engine::MessageTable* Messages() const override;
    void DeclareRefs(engine::RefVisitor& v) override {
        ENGINE_FIELDS(v, destination, itemPanel, itemPrefab, collectTxt, getItemBtn);
    }

    static constexpr float kFirstPopDelay = 0.4f;
    static constexpr float kPopInterval = 0.2f;
    static constexpr float kFlightSeconds = 0.6f;
    static constexpr float kCloseDelay = 0.2f;

private:
    void EndShownList();
    void ClearTiles();
    void AddTile(const Award& award, int index);
    std::vector<glm::vec3> PathPoints() const;
    int TileCount() const;

    bool showing = false;
};

}  // namespace qv
