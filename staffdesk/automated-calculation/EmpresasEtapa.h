#pragma once
// The companies of a processing group and a selection that may take a step
// of the automated run (those whose earlier steps let them go on).
#include <string>
#include <vector>

#include "platform/core/Enums.h"

namespace pl {
class TnDMDovodOroza;
}

namespace staffdesk {

std::vector<int> EmpresasDaEtapa(int grupo, const std::string& selecao, pl::TnEtapaCalcAuto etapa);

// How a company's "concluído" is recorded: with the notice's text, without a
// text, or only when no inner screen of the step left a warning or an error.
enum class TConclusaoEtapa { ComTexto, SemTexto, SemRebaixar };

// Records a company's outcome of a debit step: the error; the warning `aviso`
// when no debit was recorded; else "concluído" and `texto`. Each is also a
// notice of the screen's tree, after "Empresa N: ".
void RegistrarDesfechoEtapa(pl::TnDMDovodOroza& tela, pl::TnEtapaCalcAuto etapa, int empresa, const std::string& erro,
                            int debitos, const std::string& aviso, const std::string& texto,
                            TConclusaoEtapa conclusao);

}  // namespace staffdesk
