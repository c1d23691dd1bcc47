#pragma once
#include <deque>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Math.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Bindable.h"

namespace engine {
class AudioSource;
class HingeJoint2D;
class Object;
}  // namespace engine
namespace engine::ui {
class Button;
class InputField;
class ScrollView;
class Slider;
class Text;
}  // namespace engine::ui
class DemoAboutPopup;
class DemoPalsPanel;

// The engine demo's screen (content/screens/demo.json) and what its widgets act on: balls
// dropped into the arena, the windmill's motor, a rewarded video, and the pals panel and the
// about popup that buttons in the corners open.
class DemoController : public engine::Component, public engine::ui::Bindable {
 public:
  // From the screen file.
  engine::Handle<engine::ui::Text> titleTxt;
  engine::Handle<engine::ui::ScrollView> ballView;  // picks the head the next ball wears
  engine::Handle<engine::ui::Text> ballTxt;
  engine::Handle<engine::ui::Button> dropBtn;
  engine::Handle<engine::ui::InputField> nameField;
  engine::Handle<engine::ui::Button> videoBtn;
  engine::Handle<engine::ui::Slider> speedSldr;
  engine::Handle<engine::ui::Text> speedTxt;
  engine::Handle<engine::ui::Button> palsBtn;
  engine::Handle<engine::ui::Button> aboutBtn;
  engine::Handle<DemoPalsPanel> palsPanel;
  engine::Handle<DemoAboutPopup> aboutPopup;
  std::vector<engine::SpriteRef> balls;
  std::vector<std::string> ballNames;  // one a ball
  // Texts; "{}" stands for the count, the name or the speed.
  std::string droppedText, greetText, watchedText, skippedText, noVideoText, ballText, speedText;
  int rewardBalls = 1;
  // The oldest ball goes when one more would be too many: a held Space key fills no arena.
  int maxBalls = 1;

  // From the scene builder: the world the widgets act on.
  engine::Handle<engine::Object> arena;
  engine::Handle<engine::HingeJoint2D> windmill;
  engine::Handle<engine::AudioSource> clickSound;

  int dropped() const { return dropped_; }
  // The carousel's choice: a position in `balls`.
  int selectedBall() const { return selectedBall_; }
  void SelectBall(int ball);

  // A ball wearing the head balls[ball % count] at `at` in the arena; nullptr without an arena.
  engine::Object* SpawnBall(int ball, engine::Vec2 at);
  // From above the arena at a random place, counted in the title.
  void DropBall(int ball);
  void SetWindmillSpeed(float degreesPerSecond);
  // The title greets the name, or says what the demo is when the name is empty.
  void Greet(const std::string& name);
  // Asks the ad service for a rewarded video: watched to its end, it rains balls.
  void WatchVideo();

  void Bind(engine::ui::NodeBinder& binder) override;

 protected:
  // Hooks up the widgets and sets the windmill to the slider.
  void Awake() override;

 private:
  void Click();
  void ShowTitle(const std::string& text);

  std::string welcomeText_;  // the title as the file has it
  std::deque<engine::Handle<engine::Object>> spawned_;  // oldest first
  int dropped_ = 0;
  int selectedBall_ = 0;
};
