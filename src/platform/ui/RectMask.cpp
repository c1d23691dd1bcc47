/*
 * Tests an object for an enabled mask, and gets or adds one; a disabled mask is returned as it is,
 * still disabled.
 */
#include "platform/ui/RectMask.h"

#include "platform/core/Object.h"

namespace engine::ui {

bool RectMask::Clips(const Object& object) {
  const RectMask* mask = object.GetComponent<RectMask>();
  return mask && mask->enabled();
}

RectMask& RectMask::On(Object& object) {
  if (RectMask* mask = object.GetComponent<RectMask>()) return *mask;
  return object.AddComponent<RectMask>();
}

}  // namespace engine::ui
