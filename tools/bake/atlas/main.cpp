/*
 * Bakes named sprites into two atlases, one at half scale and one at full scale. For each name it
 * pairs a PNG with the SVG text of the same name. An exception from any step reaches main, which
 * prints it and returns 1.
 */
#include <fstream>
#include <future>
#include <iostream>
#include <sstream>

#include "bake/atlas/atlas.h"

namespace {

using namespace qv::bake;
using std::filesystem::path;

std::string ReadText(const path& file) {
    std::ostringstream text;
    // Inserting a stream buffer that yields no characters sets failbit, so an empty file is
    // refused just like one that cannot be opened.
    if (!(text << std::ifstream(file).rdbuf())) throw std::runtime_error("cannot read " + file.string());
    return text.str();
}

void Bake(const path& svgs, const path& pngs, const path& out, const std::vector<std::string>& names) {
    std::vector<Sprite> sprites;
    sprites.reserve(names.size());
    for (const std::string& name : names) {
        sprites.push_back(
            MakeSprite(name, Image::Load(pngs / (name + ".png")), ReadText(svgs / (name + ".svg"))));
    }
    // The renderer has no mipmaps, so a small window gets pages of its own.
    auto half = std::async(std::launch::async, [&] { Atlas(sprites, 0.5).Save(out / "half"); });
    Atlas(sprites, 1.0).Save(out / "1x");
    // Waits for the other thread and rethrows what it raised, so that a failed half-scale atlas
    // fails the run too.
    half.get();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::cerr << "usage: quillvane-atlas SVG_FOLDER PNG_FOLDER OUT_FOLDER [GROUP/NAME...]\n";
        return 2;
    }
    try {
        Bake(argv[1], argv[2], argv[3], {argv + 4, argv + argc});
    } catch (const std::exception& error) {
        std::cerr << "quillvane-atlas: " << error.what() << '\n';
        return 1;
    }
}
