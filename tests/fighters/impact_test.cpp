// What a hit feels like in a match: a thud as loud as the hit is hard, dust where a fighter
// lands hard, and neither from a touch too soft to notice.
#include <gtest/gtest.h>

#include <algorithm>

#include "match/TwoPlayerMatchFixture.h"
#include "platform/audio/AudioEvent.h"
#include "platform/physics/Rigidbody2D.h"
#include "scene/DustPuffs.h"

namespace {

class ImpactTest : public TwoPlayerMatchFixture {
 protected:
  // What the physics step reports when a body part starts touching another body at a speed.
  void Hit(engine::Object& part, engine::Object& other, float speed) {
    scene().SendCollisionEnter(part, {&other, other.tag(), part.transform().position().xy(), speed});
    scene().SendCollisionEnter(other, {&part, part.tag(), part.transform().position().xy(), speed});
  }
  engine::Object& Foot(bool left) const { return fighter(left).foot->object(); }
  DustPuffs& Dust() { return *game.Find("Dust")->GetComponent<DustPuffs>(); }
  // The volumes of the thuds started since the last call.
  std::vector<float> NewThuds() {
    std::vector<float> thuds;
    const auto& events = recorder().events();
    for (size_t i = seen_; i < events.size(); ++i)
      if (events[i].kind == engine::AudioEvent::Kind::Play && events[i].clip == "thud") thuds.push_back(events[i].volume);
    seen_ = events.size();
    return thuds;
  }
  size_t seen_ = 0;
};

TEST_F(ImpactTest, EveryKickWhooshes) {
  TapReady();
  NewSounds();
  ASSERT_TRUE(game.Tap(two_player::kHud + "/leftBtn"));
  game.Frames(5);
  ASSERT_TRUE(game.Tap(two_player::kHud + "/rightBtn"));
  const std::vector<std::string> heard = NewSounds();
  EXPECT_EQ(std::count(heard.begin(), heard.end(), "kick"), 2);
}

TEST_F(ImpactTest, AHarderHitThudsLouderAndASoftTouchNotAtAll) {
  const float full = AudioManager::ins->GetClip(ClipType::thud).volume;
  const float gap = AudioManager::ins->GetClip(ClipType::thud).every;
  ASSERT_GT(gap, 0) << "thuds come at most a few a second";
  NewThuds();
  Hit(Foot(true), Floor(), 0.5f);
  EXPECT_TRUE(NewThuds().empty()) << "a foot set down";
  Hit(Foot(true), Floor(), 20);
  EXPECT_EQ(NewThuds(), std::vector<float>{full});
  Hit(Foot(false), Floor(), 20);
  EXPECT_TRUE(NewThuds().empty()) << "a second thud within the interval is dropped";
  game.WaitReal(gap + 0.05);
  Hit(Foot(false), Floor(), 3);
  const std::vector<float> soft = NewThuds();
  ASSERT_EQ(soft.size(), 1u);
  EXPECT_GT(soft[0], 0);
  EXPECT_LT(soft[0], full * 0.6f);
}

TEST_F(ImpactTest, FightersThudOnEachOtherNotOnThemselves) {
  NewThuds();
  Hit(Foot(true), *fighter(true).leg, 9);
  EXPECT_TRUE(NewThuds().empty()) << "a fighter's own parts";
  Hit(Foot(true), fighter(false).object(), 9);
  EXPECT_EQ(NewThuds().size(), 1u);
}

TEST_F(ImpactTest, AHardLandingRaisesDustThatClearsWhileTheMatchStandsFrozen) {
  ASSERT_EQ(timeScale(), 0) << "behind the ready prompt";
  Hit(Foot(true), Floor(), 1);
  EXPECT_EQ(Dust().flying(), 0);
  Hit(Foot(true), Floor(), 4);
  const int soft = Dust().flying();
  EXPECT_GE(soft, 2);
  Hit(Foot(false), Floor(), 30);
  EXPECT_GT(Dust().flying() - soft, soft) << "a harder landing raises more";
  game.WaitReal(Dust().seconds + 0.05);
  EXPECT_EQ(Dust().flying(), 0);
}

}  // namespace
