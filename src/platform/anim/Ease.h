#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace engine::anim {

// The shape of a move between two values. The in / out / in-out family is cubic; back
// overshoots its end (out) or pulls back before it leaves (in); elastic wobbles into place,
// for pop-ins.
enum class Ease { Linear, InCubic, OutCubic, InOutCubic, InBack, OutBack, OutElastic };

// The eased progress at `t`: 0 at t = 0 and 1 at t = 1, with overshoot in between for back
// and elastic. A t outside [0, 1] is held at the nearer end; a NaN t reads as 0.
float Evaluate(Ease ease, float t);

// By the names content uses: "linear", "inCubic", "outCubic", "inOutCubic", "inBack",
// "outBack", "outElastic"; nullopt for any other.
std::optional<Ease> EaseFromName(std::string_view name);
// Those names, comma separated, for error messages.
std::string EaseNames();

}  // namespace engine::anim
