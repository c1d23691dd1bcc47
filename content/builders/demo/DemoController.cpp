/*
 * Connects the demo's widgets to the arena. Bind collects the handles, texts and limits and
 * refuses numbers out of range; Awake then attaches the listeners and sets the starting state. The
 * drop button, a picked pal and a watched video all end in DropBall, so they share its random
 * place, its count and the ball limit kept by SpawnBall. The title is shared as well: it shows
 * whichever message was written last. The arena, windmill and click sound are checked before use,
 * and the screen runs without them.
 */
#include "builders/demo/DemoController.h"

#include <cmath>

#include "platform/ads/AdService.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/device/Random.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/HingeJoint2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/NodeBinder.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "builders/demo/DemoAboutPopup.h"
#include "builders/demo/DemoPalsPanel.h"

namespace {

constexpr float kBallRadius = 0.5f;
constexpr float kBallBounciness = 0.45f;
constexpr int kBallSortingOrder = 5;
// Where dropped balls appear: above the windmill, between the walls.
constexpr float kDropHeight = 3.2f;
constexpr float kDropHalfWidth = 3.5f;
constexpr float kWindmillTorque = 5000;

// The pattern with its first "{}" replaced by the value.
std::string Filled(const std::string& pattern, const std::string& value) {
  // Only the first "{}" is filled: "{} balls" with "3" gives "3 balls". A pattern without one
  // comes back unchanged, so a text may leave its value out.
  const size_t at = pattern.find("{}");
  return at == std::string::npos ? pattern : pattern.substr(0, at) + value + pattern.substr(at + 2);
}

}  // namespace

void DemoController::Bind(engine::ui::NodeBinder& b) {
  b.Bind(titleTxt, "titleTxt");
  b.Bind(ballView, "ballView");
  b.Bind(ballTxt, "ballTxt");
  b.Bind(dropBtn, "dropBtn");
  b.Bind(nameField, "nameField");
  b.Bind(videoBtn, "videoBtn");
  b.Bind(speedSldr, "speedSldr");
  b.Bind(speedTxt, "speedTxt");
  b.Bind(palsBtn, "palsBtn");
  b.Bind(aboutBtn, "aboutBtn");
  b.Bind(palsPanel, "palsPanel");
  b.Bind(aboutPopup, "aboutPopup");
  b.Bind(balls, "balls", 1);
  // `balls` must be bound before this line, since its size sets how many names are asked for.
  b.Value(ballNames, "ballNames", balls.size());
  if (ballNames.size() != balls.size()) b.Fail("ballNames", "must name each of the " + std::to_string(balls.size()) + " balls");
  b.Value(droppedText, "droppedText");
  b.Value(greetText, "greetText");
  b.Value(watchedText, "watchedText");
  b.Value(skippedText, "skippedText");
  b.Value(noVideoText, "noVideoText");
  b.Value(ballText, "ballText");
  b.Value(speedText, "speedText");
  b.Value(rewardBalls, "rewardBalls");
  b.Value(maxBalls, "maxBalls");
  if (rewardBalls < 1 || rewardBalls > 10) b.Fail("rewardBalls", "must be from 1 to 10");
  if (maxBalls < 1 || maxBalls > 200) b.Fail("maxBalls", "must be from 1 to 200");
}

void DemoController::Awake() {
  // Taken before anything writes to the title, because Greet puts this text back when the name is
  // empty.
  welcomeText_ = titleTxt->text();
  dropBtn->onClick.AddListener(*this, [this] { DropBall(selectedBall_); });
  nameField->onEndEdit.AddListener(*this, [this](const std::string& name) { Greet(name); });
  videoBtn->onClick.AddListener(*this, [this] { WatchVideo(); });
  speedSldr->onValueChanged.AddListener(*this, [this](float speed) { SetWindmillSpeed(speed); });
  palsBtn->onClick.AddListener(*this, [this] {
    Click();
    palsPanel->Open();
  });
  aboutBtn->onClick.AddListener(*this, [this] {
    Click();
    aboutPopup->Open();
  });
  // The panel and the popup close themselves through listeners of their own; these two only add
  // the sound.
  palsPanel->closeBtn->onClick.AddListener(*this, [this] { Click(); });
  aboutPopup->closeBtn->onClick.AddListener(*this, [this] { Click(); });
  // The panel makes its rows in Bind, not in Awake, so they can take faces before the panel is
  // first opened.
  palsPanel->SetFaces(balls);
  palsPanel->onPalPicked.AddListener(*this, [this](int pal) { DropBall(pal); });
  ballView->onItemSelected.AddListener(*this, [this](int ball) { SelectBall(ball); });
  ballView->SetTotalCount(static_cast<int>(balls.size()));
  SelectBall(0);
  // Brings the label and the motor in line with the slider before anyone moves it.
  SetWindmillSpeed(speedSldr->value());
}

void DemoController::Click() {
  if (auto* source = clickSound.get()) source->Play();
}

void DemoController::ShowTitle(const std::string& text) { titleTxt->SetText(text); }

engine::Object* DemoController::SpawnBall(int ball, engine::Vec2 at) {
  engine::Object* parent = arena.get();
  if (!parent) return nullptr;
  // Room is made before the new ball joins: with maxBalls 3 and three balls out, the oldest goes
  // and the count returns to 3. That order also keeps the new ball from being the one removed.
  while (!spawned_.empty() && static_cast<int>(spawned_.size()) >= maxBalls) {
    engine::Destroy(spawned_.front().get());
    spawned_.pop_front();
  }
  engine::Object& made = scene().CreateObject("Ball", parent);
  made.transform().SetLocalPosition(at);
  auto& look = made.AddComponent<engine::SpriteRenderer>();
  // The index wraps because there may be more pals than heads: with 4 heads, pal 6 drops a ball
  // with head 2, the same face SetFaces gives that pal's row.
  look.sprite = balls[static_cast<size_t>(ball) % balls.size()];
  look.sortingOrder = kBallSortingOrder;
  made.AddComponent<engine::Rigidbody2D>();
  auto& circle = made.AddComponent<engine::CircleCollider2D>();
  circle.radius = kBallRadius;
  circle.material.bounciness = kBallBounciness;
  spawned_.emplace_back(made);
  return &made;
}

void DemoController::DropBall(int ball) {
  Click();
  auto* random = scene().GetService<engine::Random>();
  const float x = random ? random->RangeFloat(-kDropHalfWidth, kDropHalfWidth) : 0.f;
  // A ball that could not be made is not counted, and the title stays as it was.
  if (!SpawnBall(ball, {x, kDropHeight})) return;
  ++dropped_;
  ShowTitle(Filled(droppedText, std::to_string(dropped_)));
}

void DemoController::SelectBall(int ball) {
  selectedBall_ = ball;
  ballTxt->SetText(Filled(ballText, ballNames[static_cast<size_t>(ball) % ballNames.size()]));
}

void DemoController::SetWindmillSpeed(float degreesPerSecond) {
  // Only the label is rounded: at 89.6 it reads 90 while the motor still gets 89.6. The label also
  // changes when there is no windmill.
  speedTxt->SetText(Filled(speedText, std::to_string(static_cast<int>(std::lround(degreesPerSecond)))));
  if (auto* hinge = windmill.get()) hinge->SetMotor({degreesPerSecond, kWindmillTorque});
}

void DemoController::Greet(const std::string& name) {
  ShowTitle(name.empty() ? welcomeText_ : Filled(greetText, name));
}

void DemoController::WatchVideo() {
  Click();
  auto& ads = scene().RequireService<engine::AdService>();
  if (!ads.IsRewardedVideoAvailable()) return ShowTitle(noVideoText);
  // The answer may come after this screen is gone (a window's video card closes later).
  ads.ShowRewardedVideo([self = engine::Handle<DemoController>(this)](bool watched) {
    DemoController* demo = self.get();
    if (!demo) return;
    if (!watched) return demo->ShowTitle(demo->skippedText);
    // The head is the one selected when the video ends, not when it was asked for. Every ball goes
    // through DropBall, so each adds to the count and may push out the oldest.
    for (int i = 0; i < demo->rewardBalls; ++i) demo->DropBall(demo->selectedBall_);
    // Must follow the loop, as each DropBall writes its own count into the title.
    demo->ShowTitle(Filled(demo->watchedText, std::to_string(demo->rewardBalls)));
  });
}
