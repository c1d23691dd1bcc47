#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

struct SDL_Surface;
struct SDL_Texture;

namespace engine {

class Renderer;

// Pixels of one loaded picture: its size is known at once (headless layout needs it), and a
// GPU copy is made lazily for each renderer that draws it. Art that can be made again (vector
// art, through its raster cache) gets its CPU pixels only while an upload needs them: they
// are dropped once uploaded and made again for the next renderer. Not copyable: sprites share it.
class Texture {
 public:
  // Makes width x height RGBA32 pixels, or nullptr when it cannot (it says why).
  using PixelSource = std::function<SDL_Surface*()>;

  // Takes ownership of the surface and converts it to RGBA32 if needed; keeps it, since
  // nothing could make it again (text, generated art).
  Texture(SDL_Surface* surface, std::string name);
  // Pixels made by `source` when first needed; a source that fails gives the placeholder.
  Texture(int width, int height, PixelSource source, std::string name);
  // Magenta and black checker under a white frame: unmistakably missing art.
  static std::shared_ptr<Texture> Placeholder(int width, int height, std::string name);
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;
  ~Texture();

  int width() const { return width_; }
  int height() const { return height_; }
  const std::string& name() const { return name_; }
  // The RGBA32 pixels, made now if they are not held. Read only.
  const SDL_Surface* surface() const;
  // Whether CPU pixels are held now.
  bool hasPixels() const { return surface_ != nullptr; }

  // The GPU copy for this renderer, uploaded on first use; nullptr if the upload failed.
  SDL_Texture* UploadFor(Renderer& renderer);

 private:
  struct Upload {
    uint64_t rendererSerial;
    SDL_Texture* texture;
  };
  void MakePixels() const;

  mutable SDL_Surface* surface_ = nullptr;
  mutable PixelSource source_;  // empty once it failed: the placeholder is kept
  int width_ = 0, height_ = 0;
  std::string name_;
  std::vector<Upload> uploads_;
};

}  // namespace engine
