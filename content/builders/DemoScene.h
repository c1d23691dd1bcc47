#pragma once

namespace engine {
class Scene;
}
namespace engine::ui {
class ScreenLibrary;
}

// The engine's show-case: an arena with falling balls and a motorised windmill, built here,
// under the widgets of content/screens/demo.json (lists, a carousel, a sliding panel, a modal
// popup, a text field, a slider, a video button), built through the scene's ScreenLibrary.
// A broken screen file throws engine::ContentError.
void BuildDemoScene(engine::Scene& scene);

// Tells the screen library the demo's classes a screen file may name ("DemoController").
void RegisterDemoScreenClasses(engine::ui::ScreenLibrary& library);
