#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct SDL_Surface;
struct SDL_Texture;

namespace engine {

class Renderer;

// Pixels of one loaded picture kept in CPU memory (so headless runs know sizes), with a GPU
// copy made lazily for each renderer that draws it. Not copyable: sprites share it.
class Image {
 public:
  // Takes ownership of the surface and converts it to RGBA32 if needed.
  Image(SDL_Surface* surface, std::string name);
  Image(const Image&) = delete;
  Image& operator=(const Image&) = delete;
  ~Image();

  int width() const;
  int height() const;
  const std::string& name() const { return name_; }
  // RGBA32 pixels; call Invalidate after writing to them.
  SDL_Surface* surface() const { return surface_; }
  // Drops the GPU copies so the next draw uploads the pixels again.
  void Invalidate();

  // The GPU copy for this renderer, uploaded on first use; nullptr if the upload failed.
  SDL_Texture* TextureFor(Renderer& renderer);

 private:
  struct Upload {
    uint64_t rendererSerial;
    SDL_Texture* texture;
  };
  SDL_Surface* surface_;
  std::string name_;
  std::vector<Upload> uploads_;
};

}  // namespace engine
