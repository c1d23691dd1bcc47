#pragma once
#include "platform/core/Component.h"
#include "platform/core/Handle.h"

class AudioManager;
class GameController;
class GameManager;
class UI;

// The scene's start-up object. When it is created it starts the long-lived services in their
// fixed order, each to completion before the next: the profile first, so nothing can read it
// before it is loaded, then the match controller, the sound switches, and last the screens,
// which choose the first screen from all of them.
class Init : public engine::Component {
 public:
  engine::Handle<GameManager> gameManager;
  engine::Handle<GameController> gameController;
  engine::Handle<UI> ui;
  engine::Handle<AudioManager> audioManager;

 protected:
  // Components of a scene wake once the whole scene is built, so every field is set by then.
  void Awake() override;
};
