#pragma once
#include <memory>

#include "platform/app/AppSettings.h"
#include "platform/core/Math.h"

namespace engine {

class AdService;
class Device;
class Display;
class EventPump;
class Input;
class PreferenceStore;
class ProfileRandom;
class Random;
class RenderSystem;
class Renderer;
class SaveBatch;
class Scene;
class ScriptPads;
class SpriteCache;
class Window;
namespace ui {
class FontLibrary;
class ScreenLibrary;
}  // namespace ui

// Owns the scene with its systems and the engine services, picks the backends and runs frames.
// Windowed: an SDL window, real sound and input, vsync. Headless: an offscreen renderer that
// draws only for screenshots, recorded sound, scripted input and a fixed frame time.
// Every service is also registered on the scene, so components find them with GetService<T>().
class Application {
 public:
  explicit Application(AppSettings settings);
  ~Application();
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;

  const AppSettings& settings() const { return settings_; }
  bool headless() const { return settings_.headless; }
  // A window was wanted but there is no display to show it: the app runs headless instead.
  bool noDisplay() const { return noDisplay_; }
  Scene& scene() { return *scene_; }
  Input& input() { return *input_; }
  RenderSystem& render() { return *render_; }
  Device& device() { return *device_; }
  // The play stream and the profile's stream (see Random).
  Random& random() { return *random_; }
  ProfileRandom& profileRandom() { return *profileRandom_; }
  PreferenceStore& preferences() { return *preferences_; }
  AdService& ads() { return *ads_; }
  SpriteCache& sprites() { return *spriteCache_; }
  // The screen files of settings().screenDirectory; it outlives the scenes built from it.
  ui::ScreenLibrary& screens() { return *screens_; }
  Display& display() { return *display_; }
  // Replaces the ad service (tests use a scripted one they can hold and release).
  void SetAdService(std::unique_ptr<AdService> ads);
  // The pads a player script presses, made on first use.
  ScriptPads& scriptPads();

  // Headless: the offscreen output becomes width x height pixels. Windowed: the window becomes
  // that size in window coordinates. Either way the canvases, cameras and backgrounds follow
  // in the next frame. False, with a message on stderr, when the size cannot be had.
  bool ResizeOutput(int width, int height);
  // What ResizeOutput sets: the window's size in window coordinates, or the headless frame's.
  Vec2 outputSize() const;

  // Runs exactly one frame: a browser calls this; Run calls it in a loop. False once the
  // player closed the window.
  bool RunFrame();
  // Frames until the window closes or maxFrames have run; then the final screenshot. Exit code.
  int Run();
  int64_t framesRun() const;

 private:
  void CreateWindowedBackend();
  void CreateHeadlessBackend();
  double NextFrameSeconds();

  AppSettings settings_;
  std::unique_ptr<Window> window_;
  std::unique_ptr<Renderer> renderer_;
  std::unique_ptr<Display> display_;
  std::unique_ptr<Device> device_;
  std::unique_ptr<Random> random_;
  std::unique_ptr<ProfileRandom> profileRandom_;
  std::unique_ptr<SaveBatch> saves_;  // outlives the scene and the preferences: the quit writes what they left
  std::unique_ptr<PreferenceStore> preferences_;
  std::unique_ptr<AdService> ads_;
  std::unique_ptr<SpriteCache> spriteCache_;
  std::unique_ptr<ui::FontLibrary> fonts_;
  std::unique_ptr<ui::ScreenLibrary> screens_;
  std::unique_ptr<Scene> scene_;  // destroyed first: its objects use the services above
  std::unique_ptr<ScriptPads> scriptPads_;  // unplugged after the scene's event pump closed them
  Input* input_ = nullptr;
  EventPump* events_ = nullptr;
  RenderSystem* render_ = nullptr;
  uint64_t lastCounter_ = 0;
  bool quit_ = false;
  bool noDisplay_ = false;
};

}  // namespace engine
