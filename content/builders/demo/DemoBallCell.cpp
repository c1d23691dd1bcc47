/*
 * Dresses and poses one carousel cell: a data index picks its sprite from the controller's
 * `balls`, and a position picks its pose from the scroll animation.
 */
#include "builders/demo/DemoBallCell.h"

#include "platform/core/Object.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/NodeBinder.h"
#include "platform/ui/ScrollView.h"
#include "builders/demo/DemoController.h"

void DemoBallCell::Bind(engine::ui::NodeBinder& b) {
  b.BindOwn(animator);
  b.BindOwn(button);
  b.BindOwn(faceImg);
  if (!animator->HasState(kScrollState)) b.Fail(".", std::string("the animator needs a state \"") + kScrollState + "\"");
}

void DemoBallCell::Awake() {
  button->onClick.AddListener(*this, [this] {
    if (engine::ui::ScrollView* carousel = view()) carousel->ScrollTo(dataIndex(), kScrollSeconds);
  });
}

void DemoBallCell::UpdateContent(int dataIndex) {
  // The carousel is a field of the demo's screen, whose controller holds the heads.
  const engine::Object* screen = view() ? view()->object().parent() : nullptr;
  const DemoController* demo = screen ? screen->GetComponent<DemoController>() : nullptr;
  // Outside a demo screen, or with an index outside `balls`, the face stays as it was.
  if (demo && dataIndex >= 0 && dataIndex < static_cast<int>(demo->balls.size())) faceImg->SetSprite(demo->balls[dataIndex]);
}

void DemoBallCell::UpdatePosition(float position) {
  // Play jumps to the pose for this position; speed 0 then holds it, so the cell moves only when a
  // new position comes.
  animator->Play(kScrollState, 0, position);
  animator->SetSpeed(0);
}
