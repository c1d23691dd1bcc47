#include "platform/app/Application.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/ads/HouseAdService.h"
#include "platform/ads/ScriptedAdService.h"
#include "platform/app/Display.h"
#include "platform/app/EventPump.h"
#include "platform/app/PadMappings.h"
#include "platform/app/ScriptPads.h"
#include "platform/audio/AudioSystem.h"
#include "platform/app/Window.h"
#include "platform/core/Scene.h"
#include "platform/device/Device.h"
#include "platform/device/ProfileRandom.h"
#include "platform/device/Random.h"
#include "platform/input/Input.h"
#include "platform/io/Files.h"
#include "platform/io/PreferenceStore.h"
#include "platform/io/SaveBatch.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Renderer.h"
#include "platform/render/SpriteCache.h"
#include "platform/ui/FontLibrary.h"
#include "platform/ui/ScreenLibrary.h"
#include "platform/ui/UiInput.h"

namespace engine {

namespace {
// A frame that took longer (a breakpoint, a dragged window) counts as this long.
constexpr double kLongestFrame = 0.1;

// Runs after the frame's updates, routines and scene changes and before its drawing: whatever
// a frame shows, a result screen with its coins for instance, is on disk when it is shown.
class WriteSavesBeforeDrawing final : public FrameSystem {
 public:
  explicit WriteSavesBeforeDrawing(SaveBatch& saves) : saves_(saves) {}
  void EndFrame() override { saves_.Flush(); }

 private:
  SaveBatch& saves_;
};
}  // namespace

Application::Application(AppSettings settings) : settings_(std::move(settings)) {
  if (!settings_.dataDirectory.empty()) Files::SetDataDirectory(settings_.dataDirectory);
  device_ = std::make_unique<Device>(settings_.developmentPlatform ? Platform::DevelopmentDesktop : Platform::Player);
  if (settings_.offline) device_->SetNetworkReachableOverride([] { return false; });
  if (settings_.seed) {
    random_ = std::make_unique<Random>(*settings_.seed, "play");
    profileRandom_ = std::make_unique<ProfileRandom>(*settings_.seed, "profile");
  } else {
    random_ = std::make_unique<Random>();
    profileRandom_ = std::make_unique<ProfileRandom>();
  }
  saves_ = std::make_unique<SaveBatch>();
  preferences_ = std::make_unique<PreferenceStore>(PreferenceStore::DefaultFile(), *saves_);
  ads_ = std::make_unique<ScriptedAdService>();
  SpriteCacheSettings sprites;
  sprites.artRoot = settings_.artDirectory.string();
  const std::filesystem::path cache = Files::CacheDirectory();
  sprites.rasters = {settings_.rasterizedArtDirectory, cache.empty() ? cache : cache / "art"};
  spriteCache_ = std::make_unique<SpriteCache>(std::move(sprites));

  scene_ = std::make_unique<Scene>();
  auto input = std::make_unique<Input>();
  input_ = input.get();
  if (!settings_.headless) CreateWindowedBackend();
  if (!renderer_) {
    settings_.headless = true;
    CreateHeadlessBackend();
  }
  scene_->AddSystem(std::move(input));
  ui::UiInput::Of(*scene_);  // routes this frame's input to the widgets, right after Input
  scene_->AddSystem(std::make_unique<PhysicsWorld>(*scene_));
  AudioSettings audio{settings_.soundDirectory};
  scene_->AddSystem(settings_.headless ? AudioSystem::CreateRecorder(*scene_, audio)
                                       : AudioSystem::CreateMixer(*scene_, audio));
  device_->SetInput(input_);
  scene_->AddSystem(std::make_unique<WriteSavesBeforeDrawing>(*saves_));
  render_ = &scene_->AddSystem(std::make_unique<RenderSystem>(
      *scene_, *renderer_, settings_.headless ? RenderSystem::Mode::Headless : RenderSystem::Mode::Windowed));

  display_ = std::make_unique<Display>(window_.get());
  scene_->SetService<Display>(display_.get());
  scene_->SetService<Input>(input_);
  scene_->SetService<RenderSystem>(render_);
  scene_->SetService<SpriteCache>(spriteCache_.get());
  fonts_ = std::make_unique<ui::FontLibrary>();
  scene_->SetService<ui::FontLibrary>(fonts_.get());
  scene_->SetService<Device>(device_.get());
  scene_->SetService<Random>(random_.get());
  scene_->SetService<ProfileRandom>(profileRandom_.get());
  scene_->SetService<PreferenceStore>(preferences_.get());
  scene_->SetService<SaveBatch>(saves_.get());
  scene_->SetService<AdService>(ads_.get());
  screens_ = std::make_unique<ui::ScreenLibrary>(*scene_, settings_.screenDirectory);
  scene_->SetService<ui::ScreenLibrary>(screens_.get());
  // In a window the ads are our own cards on screen; headless runs answer at once.
  if (!settings_.headless) {
    HouseAdSettings houseAds;
    houseAds.texts = settings_.houseAdTexts;
    SetAdService(std::make_unique<HouseAdService>(*scene_, std::move(houseAds)));
  }
}

Application::~Application() {
  scene_.reset();
  scriptPads_.reset();
  renderer_.reset();
  window_.reset();
  SDL_Quit();
}

namespace {
// On a Linux desktop without an X or Wayland display there is nothing to probe: asking SDL to
// look anyway only prints its drivers' complaints. A driver asked for by name is always tried.
bool NoDisplayToTry() {
#if defined(__linux__)
  return !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY") && !std::getenv("SDL_VIDEODRIVER");
#else
  return false;
#endif
}
}  // namespace

void Application::CreateWindowedBackend() {
  if (NoDisplayToTry()) {
    noDisplay_ = true;
    return;
  }
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER | SDL_INIT_EVENTS) != 0) {
    std::fprintf(stderr, "no window: %s\n", SDL_GetError());
    noDisplay_ = true;
    return;
  }
  // Without a display SDL falls back to its offscreen driver: a window nobody sees, paced as if
  // shown. Only a driver asked for by name is taken as meant.
  const char* driver = SDL_GetCurrentVideoDriver();
  const bool invisible = driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0);
  if (invisible && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER);
    noDisplay_ = true;
    return;
  }
  // Machine settings: pads the player mapped, and where the window was left.
  const std::filesystem::path config = settings_.configDirectory;
  if (!config.empty()) AddPadMappings(config / "gamecontrollerdb.txt");
  window_ = Window::Create({.title = settings_.windowTitle, .placementFile = config.empty() ? config : config / "window.json"});
  if (window_) renderer_ = Renderer::ForWindow(window_->sdl());
  if (!renderer_) {
    window_.reset();
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER);
    noDisplay_ = true;
    return;
  }
  // The pump feeds Input, so it runs first in the frame.
  events_ = &scene_->AddSystem(std::make_unique<EventPump>(*input_, window_.get(), renderer_.get()));
}

void Application::CreateHeadlessBackend() {
  renderer_ = Renderer::Offscreen(1280, 720);
  // Headless, the only pads are the script's virtual ones, and only once it plugs them in.
  events_ = &scene_->AddSystem(std::make_unique<EventPump>(*input_, nullptr, nullptr, EventPump::Pads::VirtualOnly));
}

ScriptPads& Application::scriptPads() {
  if (!scriptPads_) scriptPads_ = std::make_unique<ScriptPads>(*input_);
  return *scriptPads_;
}

void Application::SetAdService(std::unique_ptr<AdService> ads) {
  ads_ = std::move(ads);
  scene_->SetService<AdService>(ads_.get());
}

bool Application::ResizeOutput(int width, int height) {
  return window_ ? window_->SetSize(width, height) : renderer_->ResizeOffscreen(width, height);
}

Vec2 Application::outputSize() const { return window_ ? window_->size() : renderer_->outputSize(); }

double Application::NextFrameSeconds() {
  if (settings_.headless || settings_.fixedFrameTime) return settings_.fixedFrameSeconds;
  const uint64_t now = SDL_GetPerformanceCounter();
  const double seconds = lastCounter_ == 0 ? 1.0 / 60 : double(now - lastCounter_) / double(SDL_GetPerformanceFrequency());
  lastCounter_ = now;
  return std::clamp(seconds, 0.0, kLongestFrame);
}

bool Application::RunFrame() {
  scene_->RunFrame(NextFrameSeconds());
  if (events_) {
    if (!settings_.headless)
      if (const int buzz = device_->TakeVibrationRequests()) events_->Rumble(120 * std::min(buzz, 3));
    if (events_->quitRequested()) quit_ = true;
  }
  return !quit_;
}

int64_t Application::framesRun() const { return scene_->clock().frameCount(); }

int Application::Run() {
  while (settings_.maxFrames < 0 || framesRun() < settings_.maxFrames) {
    if (!settings_.finalScreenshot.empty() && framesRun() + 1 == settings_.maxFrames)
      render_->RequestScreenshot(settings_.finalScreenshot);
    if (!RunFrame()) break;
  }
  if (!settings_.finalScreenshot.empty()) {
    if (!render_->lastScreenshot()) {
      // The window closed early or no frame ran: draw the scene as it stands. A shot that was
      // taken and failed has said why already; a second try would only say it again.
      render_->RequestScreenshot(settings_.finalScreenshot);
      render_->EndFrame();
    }
    if (!render_->lastScreenshot() || !render_->lastScreenshot()->ok) return 1;
  }
  return 0;
}

}  // namespace engine
