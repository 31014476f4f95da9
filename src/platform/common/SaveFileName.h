#pragma once
#include <string>

namespace engine {
class DateTime;
}

namespace platform {

// The name of an exported save, from the local time it was made:
// deskwork-save-YYYYMMDD-HHMMSS.json. The desktop writes it to the
// documents folder and the browser downloads it under it, so that a player
// finds the same kind of file on both.
std::string SaveFileName(const engine::DateTime& localTime);

}  // namespace platform
