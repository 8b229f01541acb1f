#pragma once
// The top menu bar of the menu pages (on "ContainTopMenuCamera" of Modules::containTopMenu): the
// player's name and four counters (best score, keys, coins, hoverboards), a drop-down menu, the
// shortcuts into the shop, and the settings, rate, share and invite dialogs. The savers of Modules
// refresh the counters while the bar is shown; each showing of the bar refreshes them all, the
// best score counting up from 0 and the coins from the value the bar showed last.
//
// The settings dialog also opens over a run (OpenSetting): the bar is shown without its title and
// lower row while the dialog is open, and hides again once the dialog has closed.

#include "engine/animation/Animator.h"
#include "engine/core/World.h"
#include "engine/ui/Text.h"

namespace engine {
class MessageTable;
}

namespace qv {

class TopMenuPannel final : public engine::ComponentOf<TopMenuPannel> {
public:
    engine::Ref<engine::Animator> anim;  // the drop-down menu: triggers "open" and "close"
    engine::Ref<engine::Text> name;
    engine::Ref<engine::Text> max;
    engine::Ref<engine::Text> key;
    engine::Ref<engine::Text> coin;
    engine::Ref<engine::Text> skis;
    engine::Ref<engine::GameObject> inviteFBBox;
    engine::Ref<engine::GameObject> shareFBBox;
    engine::Ref<engine::GameObject> rateBox;
    engine::Ref<engine::GameObject> mesSetting;
    engine::Ref<engine::GameObject> title;  // the bar's title block
    engine::Ref<engine::GameObject> down;   // its lower row
    bool openInGame = false;  // the settings dialog was opened over a run
    bool beOpen = false;      // the drop-down menu is open
    float currentCoin = 0.0f; // the coin value the coin counter showed last

    void OnEnable() override;
    void Update() override;

    // The counters (the first four are called by the savers while the bar is shown).
    void SetMax();
    void SetKey();
    void SetCoin();
    void SetSkis();
    void OnRefresh();
    // Drop-down closed, every counter, the name.
    void Init();

    // The bar's buttons.
    void OnClickMenuBtn();
    void OnClickBack();
    void OnClickAddSkis();
    void OnClickAddCoinAndKey();
    void OnClickSettingBtn();
    void OnClickRateBtn();
    void OnClickShareFacebookBtn();
    void OnClickInviteFacebookBtn();

    // The settings dialog over a run, and its close (called by the dialog).
    void OpenSetting();
    void ResetSetting();

    // The quit box of the menu's back key: its texts filled, shown, "TriOpen".
    void OnShowQuitGamePanel();
    engine::Ref<engine::GameObject> quitGamePanel;

    const engine::MessageTable* Messages() const override;
    void DeclareRefs(engine::RefVisitor& v) override {
        ENGINE_FIELDS(v, anim, name, max, key, coin, skis, inviteFBBox, shareFBBox, rateBox, mesSetting, title, down,
                      quitGamePanel);
    }

private:
    void OpenShop(int scrollPoint);
    void ShowBarRows(bool shown);
    void OpenSettingDialog();
};

}  // namespace qv
