#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct SDL_Surface;
struct SDL_Texture;

namespace engine {

class Renderer;

// Pixels of one loaded picture: its size is known at once (headless layout needs it), the CPU
// pixels of vector art are rasterized when first needed, and a GPU copy is made lazily for each
// renderer that draws it. Not copyable: sprites share it.
class Texture {
 public:
  // Takes ownership of the surface and converts it to RGBA32 if needed.
  Texture(SDL_Surface* surface, std::string name);
  // SVG source, rasterized to width x height pixels on first use of the pixels.
  Texture(std::string svgSource, int width, int height, std::string name);
  // Magenta and black checker under a white frame: unmistakably missing art.
  static std::shared_ptr<Texture> Placeholder(int width, int height, std::string name);
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;
  ~Texture();

  int width() const { return width_; }
  int height() const { return height_; }
  const std::string& name() const { return name_; }
  // RGBA32 pixels, rasterized now if they were not yet; call Invalidate after writing to them.
  SDL_Surface* surface() const;
  bool rasterized() const { return surface_ != nullptr; }
  // Drops the GPU copies so the next draw uploads the pixels again.
  void Invalidate();

  // The GPU copy for this renderer, uploaded on first use; nullptr if the upload failed.
  SDL_Texture* UploadFor(Renderer& renderer);

 private:
  struct Upload {
    uint64_t rendererSerial;
    SDL_Texture* texture;
  };
  void Rasterize() const;

  mutable SDL_Surface* surface_ = nullptr;
  mutable std::string svgSource_;  // emptied once rasterized
  int width_ = 0, height_ = 0;
  std::string name_;
  std::vector<Upload> uploads_;
};

}  // namespace engine
