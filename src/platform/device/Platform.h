#pragma once

namespace engine {

// Where the game runs. The keyboard drivers and other developer aids run only on the
// development desktop, which the app selects with --dev.
enum class Platform { Player, DevelopmentDesktop };

}  // namespace engine
