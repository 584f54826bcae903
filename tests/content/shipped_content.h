#pragma once

#include <string>

#include "lexicon/text_files.h"

namespace qv::content {

inline std::filesystem::path ProgramFolder() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

// Loads a file of the baked content folder with one of the readers.
template <class Reader>
auto LoadShipped(Reader read, const std::string& name) {
    return read(name, lexicon::ReadText(ProgramFolder() / "assets/content" / (name + ".txt")));
}

}  // namespace qv::content
