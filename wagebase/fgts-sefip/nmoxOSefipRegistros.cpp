// TmoxOSefip: the header, company and closing records of SEFIP.RE.
#include <string>

#include "wagebase/fgts-sefip/nmoxOSefip.h"

void TmoxOSefip::RegistroTipo90() {
  // "90", 51 nines, 306 blanks and the end mark; the last line has no line end.
  ALinha = "90" + std::string(51, '9') + std::string(306, ' ') + "*";
  GravarLinha("90", "", true);
}
