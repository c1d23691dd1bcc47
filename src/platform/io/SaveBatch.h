#pragma once
#include <filesystem>
#include <string>
#include <vector>

namespace engine {

// The saves of one frame, written together when the frame is over (the application writes them
// after the frame's updates, routines and scene changes, before it is drawn) rather than one
// by one where they happen: in a physics contact, ten times in one frame. Each file gets its
// last content, with one folder flush for the whole batch (Files::WriteAtomicAll). No threads:
// the writing runs on the game thread, at that one point of the frame.
//
// Whoever saves keeps the value itself: the batch is only about when the bytes reach the disk.
// A file already holding exactly what was put is not written. A file that cannot be written is
// reported on stderr in one line and dropped (the change lasts for this run, and the next change
// of that value tries again); the other files of the batch are written all the same.
class SaveBatch {
 public:
  SaveBatch() = default;
  SaveBatch(const SaveBatch&) = delete;
  SaveBatch& operator=(const SaveBatch&) = delete;
  // Writes what is still queued: quitting loses nothing.
  ~SaveBatch();

  // `bytes` become the whole content of `file` at the next Flush; a later Put for the same file
  // before then replaces them.
  void Put(const std::filesystem::path& file, std::string bytes);
  bool empty() const { return queued_.empty(); }
  // Writes every queued file whose content on disk differs; the batch is empty afterwards.
  void Flush();

 private:
  struct Queued {
    std::filesystem::path file;
    std::string bytes;
  };
  std::vector<Queued> queued_;  // in the order first put
};

}  // namespace engine
