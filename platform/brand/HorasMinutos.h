#pragma once
// Minutes shown as hours text.
#include <string>
#include <string_view>

namespace pl {

// The minutes as the pattern lays them out: "%h…" the hours with at least as
// many digits as there are h's, "%m…" the minutes with as many digits as m's
// (two at least); every other character as it stands. With `centesimal` the
// minutes part is hundredths of an hour (30 minutes → 50). Negative counts
// keep their sign before the text. ConverteMinutoEmHoraStr(528, "%hhh:%mm")
// = "008:48".
std::string ConverteMinutoEmHoraStr(long long minutos, std::string_view formato, bool centesimal = false);

}  // namespace pl
