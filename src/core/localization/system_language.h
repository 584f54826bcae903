#pragma once

namespace qv {

// Device languages. The numbers are stored in the player's records; the game itself only ever runs in
// English or Russian.
enum class SystemLanguage { Belarusian = 3, English = 10, Russian = 30, Ukrainian = 38 };

}  // namespace qv
