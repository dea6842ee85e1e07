#pragma once
#include <string>

#include "runtime/services.h"

namespace desktop {

// The local store as one small file per store name in a folder. Each write goes to a temporary
// file of its own that is synced and renamed over the old one, so neither a crash nor another
// window writing at the same time leaves half a file, and writers take turns on the folder.
// A file that cannot be read (anything but a regular file, or one larger than the bound), or
// holds anything but a flat object of strings, counts as nothing stored, and is left as it is
// until a new value is written; that write replaces it whole. A write that fails leaves no
// temporary file, and a writer in its turn removes those that writers killed mid-write left.
constexpr size_t kStoreFileLimit = size_t{1} << 20;
class FileStore : public rt::StoreService {
 public:
  explicit FileStore(std::string dir) : dir_(std::move(dir)) {}
  rt::StoreRead read(std::string_view store, std::string_view key) override;
  rt::Status write(std::string_view store, std::string_view key, std::string_view value) override;
  // The file that holds a store, or "" for a store name that is not a plain word.
  std::string file_of(std::string_view store) const;

 private:
  std::string dir_;
};

}  // namespace desktop
