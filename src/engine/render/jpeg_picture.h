#pragma once

#include <string_view>

#include "engine/render/bitmap.h"

namespace qv {

// Decodes a JPEG file's bytes straight into four-byte pixels, at half size by the decoder's own scaling,
// so that no full-size copy is made for a picture that is shown small. `size` is what the header
// promised at the size asked for; a picture of any other size raises an error, as does a damaged one.
Bitmap DecodeJpeg(std::string_view bytes, PixelSize size, bool isHalf);

}  // namespace qv
