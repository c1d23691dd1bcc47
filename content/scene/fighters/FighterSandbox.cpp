/*
 * Runs an endless series of rallies between two fighters. The controller builds an arena, whose
 * floor objects each get a SandboxFloor, and puts a pair of fighters in it. When a head touches
 * such a floor, SandboxFloor passes it to HeadLanded, which settles the rally and sets a deadline.
 * Update replaces the pair once that deadline has passed, or earlier when a key asks for it.
 */
#include "scene/fighters/FighterSandbox.h"

#include <cstdio>
#include <filesystem>
#include <memory>
#include <vector>

#include "fighters/AI.h"
#include "fighters/GetInput.h"
#include "fighters/PlayObject.h"
#include "fighters/Player.h"
#include "match/Tags.h"
#include "platform/core/Scene.h"
#include "platform/input/Input.h"
#include "platform/io/ContentReader.h"
#include "platform/render/Camera.h"
#include "scene/Catalogs.h"
#include "scene/arenas/ArenaBuilder.h"
#include "scene/fighters/PairTemplate.h"

using namespace engine;

namespace {

constexpr KeyCode kNextMap = 'm', kNextVariant = 'v', kNextSkins = 'c', kReset = 'r';
constexpr double kResetDelay = 1.5;  // real seconds between a fall and the fresh pair
constexpr float kCameraSize = 4.2f;
constexpr float kCameraHeight = 3.2f;

// The character slugs in catalog order, taken from the head sprites of characters.json.
std::vector<std::string> CharacterSlugs(const std::string& dataDirectory) {
  std::vector<std::string> slugs;
  try {
    GameCatalogs catalogs;
    ReadCatalogFile(ContentReader(std::filesystem::path(dataDirectory) / "characters.json"), catalogs);
    // The folder that holds a character's first sprite is its slug: a path ending in pip/head.svg
    // gives "pip".
    for (const CharacterInformation& row : catalogs.characterData.characterData)
      slugs.push_back(std::filesystem::path(row.sprites.front()).parent_path().filename());
  } catch (const ContentError& e) {
    std::fprintf(stderr, "sandbox: no character list, every fighter is Pip (%s)\n", e.what());
  }
  // Covers an unreadable file and an empty list alike. The skin arithmetic divides by the size of
  // this list, so it must hold at least one slug.
  if (slugs.empty()) slugs.push_back("pip");
  return slugs;
}

class SandboxController;

// Tells the sandbox about the first head that lands on a floor.
class SandboxFloor : public Component {
 public:
  Handle<SandboxController> controller;

 protected:
  void OnCollisionEnter2D(const Collision2D& c) override;
};

class SandboxController : public Component {
 public:
  explicit SandboxController(const SandboxOptions& options)
      : options_(options),
        tuning_(FighterTuning::Load(options.dataDirectory)),
        arenas_(ArenaCatalog::Load(options.dataDirectory)),
        slugs_(CharacterSlugs(options.dataDirectory)) {}

  void HeadLanded(Object& head) {
    // Only the first landing counts: the other head, or the same one bouncing, is ignored until
    // ResetPair clears decided_.
    if (decided_ || !pair_) return;
    decided_ = true;
    const bool leftFell = head.tag() == Tags::player_head;
    // The rally is measured in game time, while the wait for the next pair below runs on real
    // time, so the two clock readings must not be mixed.
    const double seconds = scene().clock().time() - rallyStart_;
    if (auto* p = head.GetComponent<Player>(); p && p->effect) p->effect->SetActive(true);
    if (options_.onRallyDecided)
      options_.onRallyDecided(leftFell, seconds);
    else
      std::printf("sandbox: the %s fighter fell first after %.2f s\n", leftFell ? "left" : "right", seconds);
    resetAt_ = scene().clock().realtime() + kResetDelay;
  }

 protected:
  void Start() override {
    BuildArenaNow();
    ResetPair();
  }

  void Update() override {
    // Without an Input service the keys do nothing, but the timed reset below still works.
    if (const Input* input = scene().GetService<Input>()) {
      if (input->GetKeyDown(kNextMap)) {
        map_ = (map_ + 1) % static_cast<int>(arenas_.arenas.size());
        // The next map may have fewer variants than the current one, so the old index could lie
        // past its end.
        variant_ = 0;
        BuildArenaNow();
        ResetPair();
      } else if (input->GetKeyDown(kNextVariant)) {
        variant_ = (variant_ + 1) % static_cast<int>(arenas_.arenas[map_].variants.size());
        BuildArenaNow();
        ResetPair();
      } else if (input->GetKeyDown(kNextSkins)) {
        skin_ = (skin_ + 1) % static_cast<int>(slugs_.size());
        ResetPair();
      } else if (input->GetKeyDown(kReset)) {
        ResetPair();
      }
    }
    // ResetPair clears decided_, so a pair already replaced by a key press is not replaced again
    // when the old deadline passes.
    if (decided_ && scene().clock().realtime() >= resetAt_) ResetPair();
  }

 private:
  void BuildArenaNow() {
    if (arena_) scene().Destroy(arena_.get());
    ArenaOptions options;
    // Each new arena has new floor objects, so the hook must be passed on every build for landings
    // to be reported.
    options.onFloor = [this](Object& floor) { floor.AddComponent<SandboxFloor>().controller = this; };
    arena_ = &BuildArena(scene(), arenas_, map_, variant_, options);
  }

  void ResetPair() {
    if (pair_) scene().Destroy(pair_.get());
    // The right fighter takes the slug after the left one's, wrapping at the end: with three slugs
    // and skin_ at 2, the left gets slug 2 and the right slug 0. With a single slug both look the
    // same.
    const PairSkins skins{slugs_[skin_], slugs_[(skin_ + 1) % slugs_.size()]};
    const Template pairTemplate = MakePairTemplate(tuning_, skins);
    Object& root = scene().Instantiate(pairTemplate);
    PlayObject* pair = root.GetComponent<PlayObject>();
    for (Player* p : {pair->left.get(), pair->right.get()}) {
      // Exactly one of the two drivers is enabled on each fighter, so the computer and the keys
      // never both steer it.
      p->ai->SetEnabled(!options_.keysDrive);
      p->getInput->SetEnabled(options_.keysDrive);
    }
    pair_ = &root;
    decided_ = false;
    rallyStart_ = scene().clock().time();
  }

  SandboxOptions options_;
  FighterTuning tuning_;
  ArenaCatalog arenas_;
  std::vector<std::string> slugs_;
  Handle<Object> arena_;
  Handle<Object> pair_;
  int map_ = 0, variant_ = 0, skin_ = 0;
  bool decided_ = false;
  double rallyStart_ = 0, resetAt_ = 0;
};

// Defined after SandboxController because it calls HeadLanded, which needs the complete class.
// Contacts with anything but the two head tags are ignored.
void SandboxFloor::OnCollisionEnter2D(const Collision2D& c) {
  if (c.other && (c.otherTag == Tags::player_head || c.otherTag == Tags::player_head_2))
    if (SandboxController* s = controller.get()) s->HeadLanded(*c.other);
}

}  // namespace

void BuildFighterSandbox(Scene& scene, const SandboxOptions& options) {
  // Holds back the waking of the new objects until the scope closes, when the camera and the
  // controller are both in place.
  Scene::BuildScope scope(scene);
  Object& camera = scene.CreateObject("Main Camera");
  camera.SetTag("MainCamera");
  camera.transform().SetPosition({0, kCameraHeight});
  camera.AddComponent<Camera>().orthographicSize = kCameraSize;
  scene.CreateObject("Sandbox").AddComponent<SandboxController>(options);
}
