/*
 * Takes the player's name and age on the first run and leads on to the main menu. The age lives
 * only as text in its field, so editing, stepping and confirming each parse it anew through
 * ParseAge. Confirm hands the age to the ad service and the name to the profile before it switches
 * screens.
 */
#include "ui/menus/UIName.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <string>

#include "platform/ads/AdService.h"
#include "platform/core/Scene.h"
#include "platform/io/PreferenceStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/NodeBinder.h"
#include "profile/GameManager.h"
#include "ui/menus/UI.h"

namespace {
// The whole text as a 32-bit whole number, or nothing.
std::optional<int> ParseAge(const std::string& text) {
  int value = 0;
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  // from_chars stops at the first character it cannot use, so "12a" is caught by ptr falling short
  // of end; a number too large for int sets ec.
  if (ec != std::errc() || ptr != end || text.empty()) return std::nullopt;
  return value;
}
}  // namespace

void UIName::Bind(engine::ui::NodeBinder& b) {
  b.Bind(confirmBtn, "confirmBtn");
  b.Bind(nameField, "nameField");
  b.Bind(ageField, "ageField");
  b.Bind(ageDownBtn, "ageDownBtn");
  b.Bind(ageUpBtn, "ageUpBtn");
}

void UIName::Awake() {
  confirmBtn->onClick.AddListener(*this, [this] { Confirm(); });
  ageField->onEndEdit.AddListener(*this, [this](const std::string&) { OnAgeEdited(); });
  ageDownBtn->onClick.AddListener(*this, [this] { StepAge(-1); });
  ageUpBtn->onClick.AddListener(*this, [this] { StepAge(1); });
}

void UIName::OnAgeEdited() {
  const std::optional<int> age = ParseAge(ageField->text());
  if (age && *age < 0) ageField->SetText(std::to_string(kOldestAge));
}

void UIName::Confirm() {
  const std::optional<int> age = ParseAge(ageField->text());
  // Returns before anything is stored, so a missing, zero or unreadable age leaves the player on
  // this screen.
  if (!age || *age < 1) return;
  scene().RequireService<engine::AdService>().SetAge(*age);
  GameManager::ins->SetName(nameField->text());
  scene().RequireService<engine::PreferenceStore>().SetInt(UI::ins->key, 0);
  UI::ins->ChangeField(UIField::MainMenu);
}

void UIName::StepAge(int by) {
  // From "abc" or "-4" the count starts at 0, and both arrows give 1, as 0 - 1 is clamped up. From
  // "130" up stays 130; from "200" down gives 130.
  const int age = std::max(ParseAge(ageField->text()).value_or(0), 0);
  ageField->SetText(std::to_string(std::clamp(age + by, 1, kOldestAge)));
}
