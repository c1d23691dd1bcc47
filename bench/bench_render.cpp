// Offscreen drawing of a busy match frame against clearing and presenting an empty one.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "BenchFigures.h"
#include "platform/core/Scene.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Renderer.h"
#include "platform/render/ScreenLayer.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"

namespace {

using namespace engine;

constexpr int kSprites = 60;
constexpr int kWidgets = 40;

// A soft-edged disc, the size a one-unit SVG is rasterized at, so blending does real work.
SpriteRef MakeDisc(Uint8 r, Uint8 g, Uint8 b) {
  // The surface and the 200 passed to Sprite::FromSurface are the same size, so change both
  // together.
  constexpr int kSize = 200;
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, kSize, kSize, 32, SDL_PIXELFORMAT_RGBA32);
  auto* px = static_cast<Uint32*>(s->pixels);
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x) {
      const float dx = x - kSize / 2.0f, dy = y - kSize / 2.0f;
      // Distance inward from the rim in pixels: 100 at the centre, 0 on the circle, negative in
      // the corners. Alpha then ramps over the outer four pixels, so 1.5 inside gives 96 and 4 or
      // more gives 255; the cap keeps edge * 64 within a Uint8.
      const float edge = kSize / 2.0f - std::sqrt(dx * dx + dy * dy);
      const Uint8 a = edge <= 0 ? 0 : edge >= 4 ? 255 : Uint8(edge * 64);
      // The pitch counts bytes and px steps in four-byte pixels, hence the division; a row may be
      // padded beyond kSize pixels.
      px[y * (s->pitch / 4) + x] = SDL_MapRGBA(s->format, r, g, b, a);
    }
  return Sprite::FromSurface(s, "disc", 200);
}

// Buttons and panels: a textured face plus a translucent backing, like the widget canvas draws.
class WidgetQuads : public ScreenLayer {
 public:
  explicit WidgetQuads(SpriteRef face) : face_(std::move(face)) {}
  void DrawScreen(Renderer& r) override {
    for (int i = 0; i < kWidgets; ++i) {
      // Eight columns by five rows: the last widget, i = 39, sits in column 7, row 4, at x 1105, y
      // 540.
      const Rect rect{float(20 + (i % 8) * 155), float(20 + (i / 8) * 130), 140, 60};
      if (i % 2 == 0) r.FillRect(rect, {0, 0, 0, 0.35f});
      else r.DrawSprite(*face_, rect, {.tint = {1, 1, 1, 0.9f}});
    }
  }

 private:
  SpriteRef face_;
};

// Member order matters: the system is built from the scene and the renderer, so both must be
// declared before it.
struct Frame {
  std::unique_ptr<Renderer> renderer = Renderer::Offscreen();
  Scene scene;
  RenderSystem& system =
      scene.AddSystem(std::make_unique<RenderSystem>(scene, *renderer, RenderSystem::Mode::Headless));
  WidgetQuads widgets{MakeDisc(240, 200, 60)};

  Frame() {
    Object& cam = scene.CreateObject("Main Camera");
    cam.transform().SetLocalPosition({0, 0, -10});
    cam.AddComponent<Camera>().orthographicSize = 3.6f;
    const SpriteRef discs[] = {MakeDisc(230, 80, 60), MakeDisc(60, 140, 230), MakeDisc(90, 200, 90)};
    for (int i = 0; i < kSprites; ++i) {
      Object& o = scene.CreateObject("sprite");
      o.transform().SetLocalPosition({-6 + (i % 12) * 1.1f, -3 + (i / 12) * 1.4f, 0});
      // Turned and unevenly scaled, so the quads are not plain axis-aligned copies. Texture
      // repeats every 3 sprites and sorting order every 5, so neighbours in creation order differ
      // in both.
      o.transform().SetLocalRotation(float(i * 17));
      o.transform().SetLocalScale({0.6f + (i % 3) * 0.3f, 0.8f, 1});
      SpriteRenderer& sr = o.AddComponent<SpriteRenderer>();
      sr.sprite = discs[i % 3];
      sr.sortingOrder = i % 5;
    }
    system.AddScreenLayer(&widgets);
  }
  // The system was given a pointer to widgets, which is destroyed before the scene, so the layer
  // is taken out first.
  ~Frame() { system.RemoveScreenLayer(&widgets); }
};

void BM_ClearAndPresent(benchmark::State& state) {
  // The same full Frame as the drawing benchmark, built outside the timed loop, so the two differ
  // only in what each iteration does.
  Frame frame;
  for (auto _ : state) {
    frame.renderer->Clear(Color::Hex(0x31456b));
    frame.renderer->Present();
  }
}
BENCHMARK(BM_ClearAndPresent);

void BM_OffscreenDraw(benchmark::State& state) {
  Frame frame;
  for (auto _ : state) {
    frame.system.DrawFrame();
    frame.renderer->Present();
  }
}
BENCHMARK(BM_OffscreenDraw);

}  // namespace

int main(int argc, char** argv) {
  const BenchFigures t(argc, argv);
  const double clear = t.seconds("BM_ClearAndPresent");
  const double draw = t.seconds("BM_OffscreenDraw");
  // Also keeps the division below from dividing by zero.
  if (clear <= 0 || draw <= 0) {
    std::fprintf(stderr, "bench_render: a benchmark did not run\n");
    return 1;
  }
  std::printf("ratio offscreen_draw_vs_clear: %.2f\n", draw / clear);
  return 0;
}
