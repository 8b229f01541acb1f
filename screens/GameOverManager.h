#pragma once
// The results page of a normal run that set no new best, on Modules::containGameOver. Init opens
// it: the score and the coins count up from 0 as the opening clip reaches SetScore and SetCoin,
// and the player claims the coins once, or twice as many after a rewarded video; then Back (the
// menu), Replay (a new run, after the free hero try when one is due) or Upgrade (the shop's
// upgrade tab). A run without coins opens with nothing to claim.
//
// One claim per opening: the plain claim, and a double-claim video as soon as it has paid, close
// the claim area, and nothing claims again until the next Init. The double claim's coins are
// added when the reward pop-up closes, so the double claim pays twice the run's coins in all.
//
// `hasFadeIn` is set by the opening clip's closing event FadeInOver.

#include "screens/BaseView.h"
#include "screens/VideoButton.h"

#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {
class MessageTable;
}

namespace qv {

class GameOverManager final : public engine::ComponentOf<GameOverManager, BaseView> {
public:
    engine::Ref<engine::GameObject> redDot;  // on Upgrade: an upgrade is affordable
    engine::Ref<engine::Text> score;         // with an EffectUpScore
    engine::Ref<engine::Text> coin;          // with an EffectUpScore
    engine::Ref<engine::Text> btnCoinTxt;
    engine::Ref<engine::Text> btnCoinGetTxt;
    engine::Ref<engine::Text> btnDoubleCoinTxt;
    engine::Ref<engine::GameObject> bottom;  // Back, Replay, Upgrade; animator trigger "In"
    engine::Ref<engine::GameObject> get;     // the claim area
    engine::Ref<engine::GameObject> getDoubleCoinBtn;
    engine::Ref<engine::GameObject> videoLoading;
    engine::Ref<engine::GameObject> claimBtn;
    engine::Ref<VideoButton> videoButton;  // shows getDoubleCoinBtn or videoLoading; the video request
    engine::Ref<engine::Transform> disPos;      // where the flying coins go
    engine::Ref<engine::Transform> coinParent;  // parent of the flying coins
    engine::Ref<engine::GameObject> flyCoinPrefab;
    engine::Ref<engine::RectTransform> information;  // the results panel, placed for the ad banner
    engine::Ref<engine::GameObject> effect;          // restarted on each opening
    float hasBannerPosY = 700.79f;  // panel height with an ad banner
    float noBannerPosY = 700.79f;   // and without
    int calls = 0;  // openings since the page was made

    static constexpr int kFlyCoins = 15;

    void Init();
    // The opening clip's events, and the timed ShowBtn (the plain claim 1.5 s after ShowClaimBtn).
    void SetScore();
    void SetCoin();
    void ShowClaimBtn();
    void ShowBtn();
    // Buttons; the plain claim passes false.
    void OnClickClaimBtn(bool beDouble);
    void OnClickDoubleClaimBtn();
    void OnClickBackBtn();
    void OnClickReplayBtn();
    void OnClickUpgradeBtn();
    // End of a flying coin's move: the coin goes.
    void OnHideFly(engine::GameObject& flyCoin);

    // Whether the claim area still takes a claim in this opening.
    bool ClaimOpen() const { return claimOpen; }

    const engine::MessageTable* Messages() const override;
    void DeclareRefs(engine::RefVisitor& v) override {
        ENGINE_FIELDS(v, redDot, score, coin, btnCoinTxt, btnCoinGetTxt, btnDoubleCoinTxt, bottom, get,
                      getDoubleCoinBtn, videoLoading, claimBtn, videoButton, disPos, coinParent, flyCoinPrefab,
                      information, effect, hasBannerPosY, noBannerPosY);
    }

private:
    // The coins paid and the page moved on to Back, Replay and Upgrade.
    void Claim(bool beDouble);
    void AnswerDoubleVideo(bool rewarded);
    void ShowBottom();
    void UpdateRedDot();
    void FlyCoins(int count, const glm::vec3& from);
    void Replay();

    bool claimOpen = false;
};

}  // namespace qv
