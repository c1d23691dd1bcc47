/*
 * Switches one chest and its two buttons between closed, opening and claimed for the screens that
 * embed it. A screen calls ShowClosed first, then Open and Claimed from its own button handlers,
 * with the same design number for the first two.
 */
#include "ui/modes/ChestClaim.h"

#include "audio/AudioManager.h"
#include "platform/core/Object.h"
#include "platform/ui/Button.h"
#include "platform/ui/FocusScope.h"
#include "platform/ui/NodeBinder.h"
#include "ui/modes/AuraAnim.h"
#include "ui/modes/ChestAnim.h"

void ChestClaim::Bind(const engine::ui::NodeBinder& b) {
  b.Bind(openBtn, "openBtn");
  b.Bind(claimBtn, "claimBtn");
  b.Bind(chest, "chest");
  b.Bind(aura, "chest/aura");
  b.BindOwn(scope);
}

void ChestClaim::ShowClosed(int design) {
  // Activation comes before the pose because the chest's first activation subscribes the handler
  // that later reveals the reward.
  chest->object().SetActive(true);
  chest->PlayClosed(design);
  aura->object().SetActive(false);
  openBtn->object().SetActive(true);
  claimBtn->object().SetActive(false);
  scope->defaultFocus = openBtn.get();
}

void ChestClaim::Open(int design) {
  AudioManager::ins->PlayButtonClick();
  aura->object().SetActive(true);
  aura->Play();
  chest->PlayOpening(design);
  scope->defaultFocus = claimBtn.get();
  claimBtn->object().SetActive(true);
  openBtn->object().SetActive(false);
}

void ChestClaim::Claimed() {
  aura->object().SetActive(false);
  AudioManager::ins->PlayButtonClick();
}
