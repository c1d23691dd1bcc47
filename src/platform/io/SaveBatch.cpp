/*
 * Collects file contents in memory, one entry per path, until Flush or the destructor writes them
 * as one group.
 */
#include "platform/io/SaveBatch.h"

#include <algorithm>
#include <iostream>

#include "platform/io/Files.h"

namespace engine {

SaveBatch::~SaveBatch() { Flush(); }

void SaveBatch::Put(const std::filesystem::path& file, std::string bytes) {
  // Paths are compared as written, so two spellings of one file would be two entries.
  auto queued = std::find_if(queued_.begin(), queued_.end(), [&](const Queued& q) { return q.file == file; });
  if (queued != queued_.end())
    queued->bytes = std::move(bytes);
  else
    queued_.push_back({file, std::move(bytes)});
}

void SaveBatch::Flush() {
  if (queued_.empty()) return;
  std::vector<Files::Replacement> changed;
  for (const Queued& q : queued_)
    if (!Files::Holds(q.file, q.bytes)) changed.push_back({q.file, q.bytes});
  for (const FileError& e : Files::WriteAtomicAll(changed))
    std::cerr << "saves: cannot save \"" << e.path().filename().string() << "\" (" << e.what()
              << "); the change lasts for this run only\n";
  // Failed files are cleared too; only another Put brings them back.
  queued_.clear();
}

}  // namespace engine
