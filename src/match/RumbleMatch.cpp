/*
 * Stages a last-team-standing fight and moves the player's place on a ladder of maps by its
 * result. StartRumble reads the ladder step, builds the computer pairs and then the player's, and
 * hands them all to the separation. Each head landing then lowers the team count, and the count or
 * the fallen team's index decides the map. The ladder is changed at the moment of decision, before
 * the pause that leads to the result screen.
 */
#include "match/RumbleMatch.h"

#include <cassert>
#include <cstdio>

#include "fighters/AI.h"
#include "fighters/Ground.h"
#include "fighters/PlayObject.h"
#include "fighters/Player.h"
#include "match/GameController.h"
#include "match/HeadLanding.h"
#include "match/MatchEnd.h"
#include "match/PairSeparation.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/device/Random.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/time/Clock.h"
#include "platform/ui/Widgets.h"
#include "profile/GameManager.h"
#include "profile/MissionId.h"

namespace {
// Both fighters of a team wear its colour, in a ring just behind the head.
void PaintTeam(PlayObject& pair, const engine::SpriteRef& ring, engine::Color colour) {
  for (Player* fighter : {pair.left.get(), pair.right.get()}) {
    engine::Object& head = fighter->object();
    auto& renderer = head.scene().CreateObject("TeamRing", &head).AddComponent<engine::SpriteRenderer>();
    renderer.sprite = ring;
    renderer.color = colour;
    // One below the fighter's first sprite, so the ring shows around the head and does not cover
    // it.
    renderer.sortingOrder = fighter->sprites.front()->sortingOrder - 1;
  }
}

// The computers' rhythm: every fighter of the pair kicks after waits drawn from [least, most].
void SetKickWaits(const PlayObject& pair, float least, float most) {
  for (const Player* fighter : {pair.left.get(), pair.right.get()}) {
    if (!fighter) continue;
    fighter->ai->minTimeShoot = least;
    fighter->ai->maxTimeShot = most;
  }
}

// A rumble starts calmer than a rally, so the teams meet before they fall; one still going after
// heatUpSeconds of play heats up to a busier rhythm, so it ends. Started on the player's pair,
// it ends with the rumble whichever way that ends.
engine::Routine HeatUp(const GameController& match, RumbleSettings settings) {
  // Waits in play time, so a frozen match does not bring the heat closer. The settings are the
  // routine's own copy, while the match is a reference and is read only after the wait.
  co_await engine::WaitSeconds(settings.heatUpSeconds);
  // Goes through the pairs as they stand now; a handle whose pair has gone is skipped.
  for (const engine::Handle<engine::Object>& live : match.p)
    if (live) SetKickWaits(*live->GetComponent<PlayObject>(), settings.minHeatedKickWait, settings.maxHeatedKickWait);
}
}  // namespace

void RumbleMatch::StartRumble() {
  if (!MatchScreens::Ready(match_.screens.rumble.get(), "rumble")) return;
  const GameManager& profile = *GameManager::ins;
  const int step = profile.RumbleMap();
  // Checked before anything is touched, so a refused start leaves the arena and its pairs as they
  // were. With seven steps, 0 to 6 pass and 7 is refused.
  if (step < 0 || step >= static_cast<int>(profile.rumbleData.rumbleData.size())) {
    // The ladder's screen turns a finished ladder (7) back to its first map before a fight.
    std::fprintf(stderr, "kickpals: rumble map %d is not a step of the ladder; the rumble does not start\n", step);
    return;
  }
  // The same step indexes the reward list, which therefore needs an entry for each step of the
  // ladder.
  match_.ChangeMap(profile.rumbleRewardData.rumbleRewardData[step].mapId, 0);
  // Clears the pairs listed from the last match, so it has to come before the new ones are added
  // to the list.
  match_.ClearPlayer();
  const int teams = profile.rumbleData.rumbleData[step].characterNumber;
  match_.rumbleTeams = teams;
  match_.SetCamera(1, GameController::kMatchCameraSize);

  const RumbleSettings& settings = match_.rumbleSettings;
  const engine::SpriteRef ring = engine::ui::widgets::Art(match_.scene(), settings.teamRing);
  engine::Random& random = match_.scene().RequireService<engine::Random>();
  const int characters = static_cast<int>(profile.characterData.characterData.size());
  std::vector<float> places = settings.StartPlaces(teams);
  const float ownPlace = places[RumbleSettings::PlayerPlace(teams)];
  // Taken out before the computers draw, so none of them can land on the player's place. With 6
  // teams, 5 places remain for teams 1 to 5.
  places.erase(places.begin() + RumbleSettings::PlayerPlace(teams));
  std::vector<engine::Object*> pairs;
  for (int k = 1; k < teams; ++k) {
    // Each computer team takes one of the places left, drawn.
    const int place = random.RangeInt(0, static_cast<int>(places.size()));
    engine::Object& pair = match_.CreatePair(places[place]);
    // A place drawn is gone, so no two teams share one and the next draw runs over a shorter list.
    places.erase(places.begin() + place);
    PlayObject& play = *pair.GetComponent<PlayObject>();
    if (engine::Object* cd = play.cd.get()) cd->SetActive(false);
    match_.ChangePlayer(*play.left, random.RangeInt(0, characters));
    match_.ChangePlayer(*play.right, random.RangeInt(0, characters));
    match_.DrivePair(pair, false, false);
    SetKickWaits(play, settings.minKickWait, settings.maxKickWait);
    PaintTeam(play, ring, settings.teamColours.at(k));
    match_.p.emplace_back(pair);
    // The team number that HeadDown passes on when a head of this pair lands; 0 is kept for the
    // player's team.
    play.index = k;
    pairs.push_back(&pair);
  }
  // Built last, so the player's pair stands at the end of both lists although its team index is 0.
  // A position in match_.p is therefore not a team number: with 6 teams the player's pair is at
  // position 5.
  engine::Object& own = match_.CreatePair(ownPlace);
  PlayObject& play = *own.GetComponent<PlayObject>();
  if (engine::Object* cd = play.cd.get()) cd->SetActive(true);
  match_.p.emplace_back(own);
  match_.ChangePlayer(*play.left, random.RangeInt(0, characters));
  match_.ChangePlayer(*play.right, profile.UsedCharacter());
  match_.DrivePair(own, false, true);
  SetKickWaits(play, settings.minKickWait, settings.maxKickWait);
  PaintTeam(play, ring, settings.teamColours.at(0));
  play.index = 0;
  pairs.push_back(&own);
  // Needs the complete list, since each call starts the separation afresh and sets every pair
  // against every other.
  separation().Separate(pairs);
  play.StartRoutine(HeatUp(match_, settings));
  match_.right = play.right;
  match_.Follow(own);
  // Lifts the decision of the previous rumble; until then HeadDown ignores every landing.
  decided_ = false;
  screens().ShowHud();
}

void RumbleMatch::HeadDown(const HeadLanding& landing) {
  if (decided_ || !landing.fighter || !landing.pair) return;
  Player& fighter = *landing.fighter;
  // The fighter's own flag makes it count once: a head that touches the floor again, or a second
  // floor piece, stops here.
  if (fighter.isTrigger) return;
  fighter.isTrigger = true;
  landing.floor.RemoveFallen(fighter);
  match_.DecreaseTeamsRumble(landing.pair->index);
}

void RumbleMatch::DecreaseTeamsRumble(int index) {
  match_.rumbleTeams -= 1;
  screens().DecreaseTeam();
  // The player's team is tested before the count. With two teams left, the player's fall also
  // brings the count to 1, and it must be a loss, not a win.
  if (index == 0) {
    engine::Time::SetTimeScale(0);
    match_.StartLoseRumble();
  } else if (match_.rumbleTeams == 1) {
    // Reached only by a computer's fall. From 4 teams, the third fall counted takes the count from
    // 2 to 1 and wins.
    match_.StartWinRumble();
  }
}

void RumbleMatch::StartWinRumble() {
  decided_ = true;
  GameManager& profile = *GameManager::ins;
  // Raised first, because the mission test and the claim below read the new value. Winning step 6
  // of a seven-step ladder stores 7, which equals the size and advances the ladder mission.
  profile.SetRumbleMap(profile.RumbleMap() + 1);
  screens().ShowConfetti();
  screens().Win();
  if (profile.RumbleMap() == static_cast<int>(profile.rumbleData.rumbleData.size()))
    profile.AdvanceMission(MissionId::WinRumbleLadder);
  engine::Time::SetTimeScale(0);
  // The number is handed over now, so the claim after the pause shows the map count as this win
  // left it.
  match_.StartRoutine(WinRumble(profile.RumbleMap()));
}

void RumbleMatch::StartLoseRumble() {
  decided_ = true;
  // A loss on any map sends the player back to the first one, already before the lose screen
  // shows.
  GameManager::ins->SetRumbleMap(0);
  engine::Time::SetTimeScale(0);
  match_.StartRoutine(LoseRumble());
}

PairSeparation& RumbleMatch::separation() {
  // Added once to the controller's object and used again by later rumbles; Separate resets its
  // lists each time.
  if (!separation_) separation_ = &match_.object().AddComponent<PairSeparation>();
  return *separation_;
}

RumbleScreens& RumbleMatch::screens() {
  assert(match_.screens.rumble && "a rumble runs only once its screens are registered");
  return *match_.screens.rumble;
}

engine::Routine RumbleMatch::WinRumble(int mapsWon) {
  // Runs after the pause. The menu is switched in first, and the claim then opens for the number
  // of maps won.
  return EndMatch(match_, {kWinPause, ClipType::win, true, [this, mapsWon] {
                             screens().ShowModeMenu();
                             screens().ShowClaim(mapsWon);
                           }});
}

engine::Routine RumbleMatch::LoseRumble() {
  return EndMatch(match_, {kLosePause, ClipType::lose, true, [this] {
                             screens().ShowModeMenu();
                             screens().ShowLose();
                           }});
}
