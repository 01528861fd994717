#pragma once

namespace lindavo {

// The Windows user's default locale (LOCALE_USER_DEFAULT): the system, not
// the program, decides which order that is, so there is nothing to choose.
struct PlatformCollator {};

} // namespace lindavo
