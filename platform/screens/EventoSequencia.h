#pragma once
// The host's process-sequence event: called by the sequence wizard after
// every process and when its final page is shown. None by default.
#include <functional>
#include <vector>

class TnFrmWizard;

namespace pl {

class TnDMDovodOroza;

// `tagsPaginas`: per wizard page, the SEQ of its process, -1 on the reports
// page, -2 on pages of no process.
using TnEventoSequenciaProcesso =
    std::function<void(TnDMDovodOroza& tela, TnFrmWizard& wizard, const std::vector<int>& tagsPaginas)>;
TnEventoSequenciaProcesso& OnMoxSequenciaProcesso();

}  // namespace pl
