#include "wagebase/payroll-records/NaoDisponivel.h"
#include "wagecore/run-and-flow/nmoxOCalculo.h"

// Not built yet.
void TmoxOCalculo::CarregarSQLGeral2() { NaoDisponivel("TmoxOCalculo.CarregarSQLGeral2"); }
void TmoxOCalculo::CarregarSQLGeral3() { NaoDisponivel("TmoxOCalculo.CarregarSQLGeral3"); }
void TmoxOCalculo::CarregarCursorReciboUmTercoPago() { NaoDisponivel("TmoxOCalculo.CarregarCursorReciboUmTercoPago"); }
void TmoxOCalculo::CarregarConvocacaoIntermitente() { NaoDisponivel("TmoxOCalculo.CarregarConvocacaoIntermitente"); }
void TmoxOCalculo::CarregarCursorFuncAvPrevAPT() { NaoDisponivel("TmoxOCalculo.CarregarCursorFuncAvPrevAPT"); }
void TmoxOCalculo::CarregarCursorNotEvento() { NaoDisponivel("TmoxOCalculo.CarregarCursorNotEvento"); }
void TmoxOCalculo::CarregarCursorRescisoesDissidio() { NaoDisponivel("TmoxOCalculo.CarregarCursorRescisoesDissidio"); }
void TmoxOCalculo::CarregarCursorCalculoEventoDissidio() { NaoDisponivel("TmoxOCalculo.CarregarCursorCalculoEventoDissidio"); }
void TmoxOCalculo::CarregarCursorCalculoEventoDissidioProf() { NaoDisponivel("TmoxOCalculo.CarregarCursorCalculoEventoDissidioProf"); }
void TmoxOCalculo::CarregarCursorOrganSelecao() { NaoDisponivel("TmoxOCalculo.CarregarCursorOrganSelecao"); }
void TmoxOCalculo::CarregarCursorGps() { NaoDisponivel("TmoxOCalculo.CarregarCursorGps"); }
void TmoxOCalculo::CarregarCursorOrganograma() { NaoDisponivel("TmoxOCalculo.CarregarCursorOrganograma"); }
void TmoxOCalculo::CarregarCursorOutraEmpEmp() { NaoDisponivel("TmoxOCalculo.CarregarCursorOutraEmpEmp"); }
void TmoxOCalculo::CarregarCursorFuncAnuidade() { NaoDisponivel("TmoxOCalculo.CarregarCursorFuncAnuidade"); }
void TmoxOCalculo::CarregarCursorSindicatoAnuidade() { NaoDisponivel("TmoxOCalculo.CarregarCursorSindicatoAnuidade"); }
void TmoxOCalculo::CarregarCursorSindExcecaoMedia() { NaoDisponivel("TmoxOCalculo.CarregarCursorSindExcecaoMedia"); }
void TmoxOCalculo::ClonarCursorSindExcecaoMedia() { NaoDisponivel("TmoxOCalculo.ClonarCursorSindExcecaoMedia"); }
void TmoxOCalculo::CarregarCursorSindExcecaoMediaDet() { NaoDisponivel("TmoxOCalculo.CarregarCursorSindExcecaoMediaDet"); }
void TmoxOCalculo::CarregarCursorSindExcecaoMediaEvento() { NaoDisponivel("TmoxOCalculo.CarregarCursorSindExcecaoMediaEvento"); }
void TmoxOCalculo::CarregarCursorEventoProced23_24() { NaoDisponivel("TmoxOCalculo.CarregarCursorEventoProced23_24"); }
void TmoxOCalculo::CarregarCursorFuncCom13NaCompetRescicao() { NaoDisponivel("TmoxOCalculo.CarregarCursorFuncCom13NaCompetRescicao"); }
void TmoxOCalculo::CarregarCursorFaixaValoresAdicionais() { NaoDisponivel("TmoxOCalculo.CarregarCursorFaixaValoresAdicionais"); }
