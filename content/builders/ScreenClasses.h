#pragma once

namespace engine::ui {
class ScreenLibrary;
}

// Tells the screen library every game class a screen file may name ("component": "UIHome").
void RegisterScreenClasses(engine::ui::ScreenLibrary& library);
