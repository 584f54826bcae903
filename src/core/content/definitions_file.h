#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace qv::content {

struct MeaningEntry {
    std::string partOfSpeech;  // a short label such as "n." or "adj."
    std::string definition;
};

struct DefinitionEntry {
    std::string word;
    std::vector<MeaningEntry> meanings;   // the most common first; none for a purely inflected form
    std::vector<std::string> references;  // the words that this one is a form of
};

struct DefinitionsFile {
    std::vector<DefinitionEntry> entries;
};

// Reads a dictionary, or throws ContentError. Neighbouring lines of one word make one entry:
//
//     saw n. hand tool having a toothed blade for cutting
//     saw -> see
DefinitionsFile ReadDefinitions(std::string_view fileName, std::string_view text);

}  // namespace qv::content
