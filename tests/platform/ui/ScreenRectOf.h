#pragma once
// Where a widget is drawn, in output pixels (top-left origin), before any clipping.
#include <optional>

#include "platform/core/Object.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/WidgetFrame.h"

namespace engine::ui::testing {

// Nothing for an object under no canvas.
inline std::optional<Rect> ScreenRectOf(const Object& object) {
  const auto frame = WidgetFrame::Of(object);
  if (!frame || !frame->canvas) return std::nullopt;
  return frame->canvas->fit().ScreenRect(frame->CanvasBounds());
}

}  // namespace engine::ui::testing
