/*
 * Shows a reward amount beside its picture; 0 counts as present and reads "0", while an empty
 * optional hides both and leaves the old string.
 */
#include "ui/modes/RewardAmounts.h"

#include <string>

#include "platform/core/Object.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

void ShowAmount(engine::ui::Text& text, engine::ui::Image& picture, std::optional<int> amount) {
  text.object().SetActive(amount.has_value());
  picture.object().SetActive(amount.has_value());
  if (amount) text.SetText(std::to_string(*amount));
}
