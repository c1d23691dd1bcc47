/*
 * Shows house ads on screen: a banner and a passing notice along the bottom edge, and two modal
 * cards, one closed by a button and one that counts down to a reward. Build creates them hidden,
 * and Dress queues the faces that PutOnFaces draws at the first showing. A request that can be
 * shown keeps its callback and puts a card up; the button or the end of the countdown hides the
 * cards first and settles the request after. Both cards share one parent, whose active flag tells
 * whether an ad is up.
 */
#include "platform/ads/HouseAdService.h"

#include <SDL.h>

#include <cmath>
#include <cstdio>
#include <utility>

#include "platform/ads/CardFace.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/FocusScope.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/Widgets.h"

namespace engine {

namespace {

// SDL returns 0 on success. A failure is only logged here; ShareApp turns the false into the
// notice the player sees.
bool CopyWithSdl(const std::string& text) {
  if (SDL_SetClipboardText(text.c_str()) == 0) return true;
  std::fprintf(stderr, "share: cannot copy to the clipboard: %s\n", SDL_GetError());
  return false;
}

const Vec2 kCardSize{720, 420};
constexpr float kCardCorner = 36, kButtonCorner = 30, kStripCorner = 30;
constexpr float kStripHeight = 84, kStripMargin = 8, kStripCap = 40;

// The image starts without a sprite, as a plain rectangle of this colour. PutOnFaces later reads
// the colour back as the fill of the drawn face.
Object& Panel(const char* name, Object& parent, Vec2 anchor, Vec2 size, Vec2 position, Color color) {
  Object& o = ui::widgets::Create(parent, name, anchor, size, position);
  ui::widgets::AddImage(o, nullptr, color);
  return o;
}

// Along the bottom edge of any window, its whole width but for a margin; its face (StripFaces)
// goes on its three children, the ends and the middle between them.
Object& BottomStrip(const char* name, Object& parent, Color color) {
  Object& o = Panel(name, parent, {0.5f, 0}, {1280, kStripHeight}, {0, kStripHeight / 2 + kStripMargin / 2}, color);
  auto& rect = *o.GetComponent<ui::RectTransform>();
  // Anchored to both sides, the strip takes its width from the parent, and the size delta is added
  // to that: -2 * 8 leaves it 16 narrower than the window. This replaces the 1280 given above.
  rect.SetAnchorMin({0, 0});
  rect.SetAnchorMax({1, 0});
  rect.SetSizeDelta({-2 * kStripMargin, kStripHeight});
  for (const char* part : {"Left", "Middle", "Right"}) {
    Object& piece = ui::widgets::CreateFilling(o, part);
    auto& place = *piece.GetComponent<ui::RectTransform>();
    const bool middle = part[0] == 'M', left = part[0] == 'L';
    // The left end is pinned to the left edge, the right end to the right edge, and the middle is
    // anchored to both and gives up 2 * 40 for the ends. Only the middle stretches with the
    // window, so the rounded corners keep their shape.
    place.SetAnchorMin({middle || left ? 0.0f : 1.0f, 0});
    place.SetAnchorMax({middle || !left ? 1.0f : 0.0f, 1});
    place.SetSizeDelta({middle ? -2 * kStripCap : kStripCap, 0});
    place.SetAnchoredPosition({middle ? 0 : left ? kStripCap / 2 : -kStripCap / 2, 0});
    // Clear until a face is put on, so the strip's own colour shows through. Taps are left to the
    // strip's image behind.
    ui::widgets::AddImage(piece, nullptr, {0, 0, 0, 0}).raycastTarget = false;
  }
  return o;
}

ui::Text& Label(const char* name, Object& parent, Vec2 position, Vec2 size, const std::string& text, float fontSize) {
  ui::TextStyle style;
  style.fontSize = fontSize;
  style.wrap = true;
  style.outlineWidth = 2;
  style.outlineColor = Color::Hex(0x1d2b53);
  return ui::widgets::AddText(ui::widgets::Create(parent, name, {0.5f, 0.5f}, size, position), text, style);
}

const Vec2 kButtonSize{240, 80};

ui::Button& CardButton(const char* name, Object& parent, Vec2 position, const std::string& caption) {
  Object& o = Panel(name, parent, {0.5f, 0.5f}, kButtonSize, position, Color::Hex(0xff7a3d));
  Label("Caption", o, {0, 3}, kButtonSize, caption, 32);
  return ui::widgets::AddButton(o);
}

// A card's one button is where keys and pads start, and Escape, pad B and pad Start press it.
void LeaveBy(Object& card, ui::Button& button) {
  auto& scope = card.AddComponent<ui::FocusScope>();
  scope.defaultFocus = &button;
  scope.backButton = &button;
  scope.backOnStart = true;
}

}  // namespace

HouseAdService::HouseAdService(Scene& scene, HouseAdSettings settings)
    : scene_(scene), settings_(std::move(settings)) {
  // Filled in before any call can come, so ShareApp calls it without a check. A caller's own
  // function, if set, is kept.
  if (!settings_.copyToClipboard) settings_.copyToClipboard = CopyWithSdl;
  Build();
}

HouseAdService::~HouseAdService() {
  // Button listeners point at this service, and destruction waits for the end of the frame:
  // deactivated now, the cards take no more input until they are gone.
  if (Object* root = root_.get()) {
    root->SetActive(false);
    scene_.Destroy(*root);
  }
}

void HouseAdService::Build() {
  Scene::BuildScope scope(scene_);
  Object& root = scene_.CreateObject("HouseAds");
  root.DontDestroyOnLoad();
  root_ = &root;

  ui::CanvasSettings overlay;
  overlay.order = settings_.canvasOrder;
  // The banner runs along the real bottom edge of any window, not the design rect's.
  overlay.fitMode = ui::CanvasFit::Mode::Expand;
  Object& strip = scene_.CreateObject("Overlay", &root);
  strip.AddComponent<ui::Canvas>(overlay);
  Object& banner = BottomStrip("Banner", strip, Color::Hex(0x29366f));
  // The empty size marks a strip for PutOnFaces, which then dresses the three children instead of
  // the image itself.
  Dress(banner, {}, kStripCorner);
  Label("Text", banner, {0, 3}, {1180, 74}, settings_.texts.banner, 30);
  banner.SetActive(false);
  banner_ = &banner;
  // A note takes the banner's place for a moment, on a strip of its own that reads on any
  // screen behind it, clear of the game's title and buttons.
  Object& notice = BottomStrip("Notice", strip, Color::Hex(0x3b5dc9));
  Dress(notice, {}, kStripCorner);
  noticeText_ = &Label("Text", notice, {0, 3}, {1180, 74}, "", 34);
  notice.GetComponent<ui::Image>()->raycastTarget = false;  // taps go through to the game
  notice.SetActive(false);
  notice_ = &notice;

  ui::CanvasSettings modal = overlay;
  // One above the banner and notice, so the dimming covers them too.
  modal.order = settings_.canvasOrder + 1;
  modal.modal = true;
  Object& cards = scene_.CreateObject("Cards", &root);
  cards.AddComponent<ui::Canvas>(modal);
  ui::widgets::AddImage(ui::widgets::CreateFilling(cards, "Dim"), nullptr, {0, 0, 0, 0.65f});
  // The shared parent is what hides the cards. The two below stay active in themselves until
  // ShowCard picks one.
  cards.SetActive(false);
  cards_ = &cards;

  Object& interstitial = scene_.CreateObject("Interstitial", &cards);
  Object& panel = Panel("Panel", interstitial, {0.5f, 0.5f}, kCardSize, {0, 0}, Color::Hex(0x3b5dc9));
  Dress(panel, kCardSize, kCardCorner);
  Label("Title", panel, {0, 130}, {660, 80}, settings_.texts.interstitialTitle, 52);
  Label("Body", panel, {0, 20}, {640, 120}, settings_.texts.interstitialBody, 32);
  ui::Button& close = CardButton("Close", panel, {0, -135}, settings_.texts.close);
  Dress(close.object(), kButtonSize, kButtonCorner);
  close.onClick.AddListener([this] { CloseInterstitial(); });
  LeaveBy(interstitial, close);
  interstitialCard_ = &interstitial;

  Object& rewarded = scene_.CreateObject("Rewarded", &cards);
  Object& videoPanel = Panel("Panel", rewarded, {0.5f, 0.5f}, kCardSize, {0, 0}, Color::Hex(0x38b764));
  Dress(videoPanel, kCardSize, kCardCorner);
  Label("Title", videoPanel, {0, 130}, {660, 80}, settings_.texts.rewardedTitle, 52);
  countdownText_ = &Label("Countdown", videoPanel, {0, 20}, {640, 120}, "", 44);
  ui::Button& skip = CardButton("Skip", videoPanel, {0, -135}, settings_.texts.skip);
  Dress(skip.object(), kButtonSize, kButtonCorner);
  skip.onClick.AddListener([this] { FinishRewarded(false); });
  LeaveBy(rewarded, skip);
  rewardedCard_ = &rewarded;
}

// Looks at the parent of both cards, so it answers for either. The handle is checked because the
// object may be gone already.
bool HouseAdService::cardShown() const {
  const Object* cards = cards_.get();
  return cards && cards->activeSelf();
}

bool HouseAdService::bannerShown() const {
  const Object* banner = banner_.get();
  return banner && banner->activeSelf();
}

std::string HouseAdService::notice() const {
  const ui::Text* text = noticeText_.get();
  const Object* notice = notice_.get();
  return text && notice && notice->activeSelf() ? text->text() : std::string();
}

// Only queues the work. The colour is not stored, so the image must keep its fill colour until
// PutOnFaces has run.
void HouseAdService::Dress(Object& widget, Vec2 size, float corner) {
  if (ui::Image* face = widget.GetComponent<ui::Image>()) faces_.push_back({face, size, corner});
}

void HouseAdService::PutOnFaces() {
  // At the first showing, not at start-up: the game starts without drawing any of it.
  for (const Face& face : std::exchange(faces_, {})) {
    ui::Image* image = face.image.get();
    if (!image) continue;
    if (face.size == Vec2()) {
      // A strip: the ends and the middle on its children; it keeps its own face clear.
      const StripFace parts = StripFaces(kStripHeight, kStripCap, image->color, face.corner);
      // Leaves before any change, so the strip's own colour stays visible when there is no art.
      if (!parts.middle) continue;
      const std::pair<const char*, SpriteRef> pieces[] = {{"Left", parts.left}, {"Middle", parts.middle}, {"Right", parts.right}};
      for (const auto& [name, art] : pieces)
        for (Object* child : image->object().children())
          if (child->name() == name)
            if (ui::Image* piece = child->GetComponent<ui::Image>()) {
              piece->SetSprite(art);
              // The fill is already in the art, and white leaves it untinted. The image's old
              // colour has been used as the fill by now, so it can be replaced.
              piece->SetColor(Color::White());
            }
      image->SetColor({0, 0, 0, 0});
    } else if (SpriteRef art = CardFace(face.size, image->color, face.corner)) {
      image->SetSprite(std::move(art));
      image->SetColor(Color::White());
    }
  }
}

void HouseAdService::ShowCard(Object& card) {
  PutOnFaces();
  // Both flags are set on each showing, so the card of the last request does not stay up beside
  // the new one. The parent comes last, when the choice is made.
  interstitialCard_->SetActive(&card == interstitialCard_.get());
  rewardedCard_->SetActive(&card == rewardedCard_.get());
  cards_->SetActive(true);
}

void HouseAdService::HideCards() {
  if (Object* cards = cards_.get()) cards->SetActive(false);
}

void HouseAdService::ShowInterstitial(std::function<void()> onClosed) {
  // Refused requests count too. With interstitialEvery at 3, requests 3, 6 and 9 may show a card;
  // if another card is up at the third, that turn is lost and the next is the sixth. The max turns
  // 0 or less into 1, which also keeps the modulo from dividing by zero.
  ++interstitialRequests_;
  const int every = std::max(1, settings_.interstitialEvery);
  if (cardShown() || !interstitialCard_ || interstitialRequests_ % every != 0) {
    if (onClosed) onClosed();
    return;
  }
  pendingInterstitial_ = std::move(onClosed);
  ShowCard(*interstitialCard_);
}

void HouseAdService::CloseInterstitial() {
  HideCards();
  // The callback is taken out and the cards are hidden before it runs, so it may ask for another
  // ad at once: cardShown() is false and a newly stored callback is not overwritten.
  auto callback = std::exchange(pendingInterstitial_, nullptr);
  if (callback) callback();
}

void HouseAdService::ShowRewardedVideo(std::function<void(bool)> onFinished) {
  // Another card up: no second video behind it.
  const bool canShow = !cardShown() && rewardedCard_ && settings_.rewardedAvailable;
  // The callback is handed over whether or not a card can show. On false there is no card to put
  // up and nothing more to do here.
  if (!videos_.Request(std::move(onFinished), canShow)) return;
  ShowCard(*rewardedCard_);
  // Started on a text inside the card, so the routine goes when the card is hidden. After a skip
  // the countdown therefore does not reach its own FinishRewarded(true).
  countdownText_->StartRoutine(Countdown());
}

Routine HouseAdService::Countdown() {
  double left = settings_.rewardedSeconds;
  // With 2.5 seconds the text reads 3, 2, 1 with waits of 1, 1 and 0.5, so the last wait is cut to
  // what is left. A setting of 0 or less skips the loop and finishes as watched.
  while (left > 0) {
    countdownText_->SetText(settings_.texts.rewardCountdown + " " + std::to_string(static_cast<int>(std::ceil(left))));
    const double step = std::min(1.0, left);
    co_await WaitRealtime(step);
    left -= step;
  }
  FinishRewarded(true);
}

void HouseAdService::FinishRewarded(bool success) {
  // Hiding the card ends the countdown routine as well.
  HideCards();
  // Told last, so cardShown() is already false for whatever the result sets off.
  videos_.Finish(success);
}

void HouseAdService::ShowBanner() {
  PutOnFaces();
  if (Object* banner = banner_.get()) banner->SetActive(true);
}

void HouseAdService::HideBanner() {
  if (Object* banner = banner_.get()) banner->SetActive(false);
}

void HouseAdService::OpenRatingPage() { ShowNotice(settings_.texts.ratingNotice); }

void HouseAdService::ShareApp() {
  const bool copied = settings_.copyToClipboard(settings_.texts.shareLine);
  ShowNotice(copied ? settings_.texts.sharedNotice : settings_.texts.shareFailedNotice);
}

void HouseAdService::ShowNotice(const std::string& text) {
  ui::Text* noticeText = noticeText_.get();
  Object* notice = notice_.get();
  if (!noticeText || !notice) return;
  PutOnFaces();
  // Drops the timer of an earlier notice. With noticeSeconds at 3 and a second notice after 2
  // seconds, the old timer would hide the new text after only 1.
  noticeText->StopAllRoutines();
  noticeText->SetText(text);
  notice->SetActive(true);
  noticeText->StartRoutine(HideNoticeLater());
}

Routine HouseAdService::HideNoticeLater() {
  // Real time, so a paused game clock does not hold the notice on screen. The object is looked up
  // again afterwards because it may have gone during the wait.
  co_await WaitRealtime(settings_.noticeSeconds);
  if (Object* notice = notice_.get()) notice->SetActive(false);
}

}  // namespace engine
