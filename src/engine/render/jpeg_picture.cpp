#include "engine/render/jpeg_picture.h"

// jpeglib.h needs FILE declared first.
#include <csetjmp>
#include <cstdio>
#include <stdexcept>

#include <jpeglib.h>

namespace qv {

namespace {

// The decoder reports an error by calling back, and may not be returned to: it jumps out instead.
struct Decoder {
    jpeg_error_mgr errors{};  // first, so that the decoder can be found from it
    jpeg_decompress_struct info{};
    std::jmp_buf escape{};
    char message[JMSG_LENGTH_MAX] = {};
};

[[noreturn]] void Escape(j_common_ptr info) {
    Decoder& decoder = *reinterpret_cast<Decoder*>(info->err);
    (*info->err->format_message)(info, decoder.message);
    std::longjmp(decoder.escape, 1);
}

// A file that ends early is only warned about, and what could be read is shown.
void KeepQuiet(j_common_ptr /*info*/, int /*level*/) {}

// Nothing in here has a destructor, so that a jump out of the decoder leaves nothing behind. Returns what
// went wrong, or null.
const char* Fill(Decoder& decoder, std::string_view bytes, PixelSize size, bool isHalf,
                 std::uint8_t* pixels) {
    jpeg_decompress_struct& info = decoder.info;
    info.err = jpeg_std_error(&decoder.errors);
    decoder.errors.error_exit = Escape;
    decoder.errors.emit_message = KeepQuiet;
    if (setjmp(decoder.escape) != 0) {
        jpeg_destroy_decompress(&info);
        return decoder.message;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(bytes.data()),
                 static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(&info, TRUE);
    info.out_color_space = JCS_EXT_RGBA;
    info.scale_num = 1;
    info.scale_denom = isHalf ? 2 : 1;
    jpeg_start_decompress(&info);
    if (static_cast<int>(info.output_width) != size.width ||
        static_cast<int>(info.output_height) != size.height) {
        jpeg_destroy_decompress(&info);
        return "the picture's header is wrong";
    }
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = pixels + std::size_t{4} * size.width * info.output_scanline;
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return nullptr;
}

}  // namespace

Bitmap DecodeJpeg(std::string_view bytes, PixelSize size, bool isHalf) {
    Bitmap bitmap{size, std::vector<std::uint8_t>(std::size_t{4} * size.width * size.height)};
    Decoder decoder;
    if (const char* error = Fill(decoder, bytes, size, isHalf, bitmap.rgba.data()))
        throw std::runtime_error(error);
    return bitmap;
}

}  // namespace qv
