/*
 * Reads a dictionary line by line, where the field after the word decides whether the line adds a
 * reference or a meaning to that word's entry.
 */
#include "core/content/definitions_file.h"

#include "core/content/content_lines.h"

namespace qv::content {

DefinitionsFile ReadDefinitions(std::string_view fileName, std::string_view text) {
    DefinitionsFile file;
    ContentLines lines(fileName, text);
    while (lines.Next()) {
        const std::string_view word = lines.Word("a word");
        // Only the last entry is compared, so a word that returns after another one starts a
        // second entry.
        if (file.entries.empty() || file.entries.back().word != word) {
            file.entries.push_back({std::string(word)});
        }
        // Taken after the push_back above, which may move the entries.
        DefinitionEntry& entry = file.entries.back();
        if (lines.Accept("->")) {
            entry.references.emplace_back(lines.Word("the word referred to"));
            continue;
        }
        const std::string_view label = lines.Field("a part of speech");
        if (!label.ends_with('.')) lines.Fail("expected a part of speech such as 'n.', or '->'");
        entry.meanings.push_back({std::string(label), std::string(lines.Rest("a definition"))});
    }
    return file;
}

}  // namespace qv::content
