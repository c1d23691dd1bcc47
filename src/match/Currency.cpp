// The controller's currency operations: every balance change of the game goes through here.
#include <algorithm>
#include <limits>

#include "audio/AudioManager.h"
#include "match/GameController.h"
#include "platform/core/Object.h"
#include "profile/GameManager.h"
#include "ui/menus/UI.h"
#include "ui/menus/UIGeneral.h"
#include "ui/menus/UIMainMenu.h"

// One rule for both balances. Sums are taken in 64 bits: a spend of INT_MIN or a gain past
// INT_MAX must not wrap around and hand out (or take away) a fortune.
struct GameController::Balance {
  int (GameManager::*get)() const;
  void (GameManager::*set)(int);
  ClipType sound;
  void (UIGeneral::*countUp)(int, int);
};

void GameController::ChangeBalance(const Balance& balance, int value, const std::function<void(bool)>& callback) {
  GameManager& profile = *GameManager::ins;
  const int old = (profile.*balance.get)();
  const int64_t wanted = int64_t(old) + value;
  if (wanted < 0) return;
  const int now = static_cast<int>(std::min<int64_t>(wanted, std::numeric_limits<int>::max()));
  AudioManager::ins->PlayAudioClip(balance.sound, false);
  if (callback) callback(true);
  (profile.*balance.set)(now);
  UIGeneral* bar = UI::ins ? UI::ins->mainMenu->general.get() : nullptr;
  if (bar && bar->object().activeInHierarchy()) (bar->*balance.countUp)(old, now);
}

void GameController::UpdateCoin(int value, const std::function<void(bool)>& callback) {
  ChangeBalance({&GameManager::Coin, &GameManager::SetCoin, ClipType::coin, &UIGeneral::UpdateCoin}, value, callback);
}

void GameController::UpdateDiamond(int value, const std::function<void(bool)>& callback) {
  ChangeBalance({&GameManager::Diamond, &GameManager::SetDiamond, ClipType::diamond, &UIGeneral::UpdateDiamond}, value,
                callback);
}
