/*
 * Reads and writes whole files, throwing on failure, and cuts text into words. ReadWordList builds
 * on ReadText and copies each word into its set, so the result outlives the text. Split returns
 * views instead, so its input must outlive the pieces.
 */
#include "lexicon/text_files.h"

#include <algorithm>
#include <fstream>

#include "core/content/content_lines.h"

namespace qv::lexicon {

std::string ReadText(const std::filesystem::path& path) {
    std::string text(std::filesystem::file_size(path), '\0');
    // Binary mode keeps the bytes as they are on disk, which WordNet needs because it finds
    // synsets by byte offset.
    std::ifstream file(path, std::ios::binary);
    if (!file.read(text.data(), std::ssize(text))) throw std::runtime_error("cannot read " + path.string());
    return text;
}

void WriteText(const std::filesystem::path& path, std::string_view text) {
    std::ofstream file(path, std::ios::binary);
    // Flushing here brings a late write error to light while it can still be thrown.
    if (!(file << text << std::flush)) throw std::runtime_error("cannot write " + path.string());
}

WordSet ReadWordList(const std::filesystem::path& path) {
    const std::string text = ReadText(path);
    content::ContentLines lines(path.native(), text);
    WordSet words;
    while (lines.Next()) {
        while (lines.HasField()) words.emplace(lines.Word("a word"));
    }
    return words;
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (size_t start = 0; start < text.size();) {
        // Without a further separator, find gives npos and min turns it into the end of the text.
        const size_t end = std::min(text.find(separator, start), text.size());
        if (end > start) pieces.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return pieces;
}

}  // namespace qv::lexicon
