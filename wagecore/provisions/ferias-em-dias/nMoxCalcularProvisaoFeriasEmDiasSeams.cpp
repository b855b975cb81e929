// Each step not here yet raises its own name.
#include "wagecore/provisions/ferias-em-dias/nMoxCalcularProvisaoFeriasEmDiasSeams.h"

#include "wagebase/payroll-records/NaoDisponivel.h"

namespace provisao_ferias_em_dias_pendente {

int ProcessarAvosFerias(TCalculoContainer&, pl::TDateTime, int, int, bool) {
  NaoDisponivel("TnMoxCalcularAvosProvisaoFeriasEmDiasUtil.Processar");
}
int PegarAvosCompetAnterior(TCalculoContainer&) {
  NaoDisponivel("TnMoxPegarAvosCompetAnteriorProvisaoFeriasEmDiasUtil.Processar");
}
double GetDiasDireito(TCalculoContainer&, const TnMoxDadosProvisaoFeriasEmDias&) {
  NaoDisponivel("TnMoxCalcularDiasDireitoFeriasProvisaoFeriasEmDiasUtil.GetDiasDireito");
}
double GetAvosDiasFerias(TCalculoContainer&, const TnMoxDadosProvisaoFeriasEmDias&) {
  NaoDisponivel("TnMoxCalcularDiasDireitoFeriasProvisaoFeriasEmDiasUtil.GetAvosDiasFerias");
}
int GetDiasFaltasAcumuladas(TCalculoContainer&) {
  NaoDisponivel("TnMoxCalcularDiasFaltasAcumuladasProvisaoFeriasEmDiasUtil.GetDiasFaltasAcumuladas");
}
void CalcularRateio() {
  NaoDisponivel("TnMoxCalcularProvisaoFeriasEmDiasRateio.CalcularRateio");
}
void CalcularRateioRescisaoComplementar() {
  NaoDisponivel("TnMoxCalcularProvisaoFeriasEmDiasRateio.CalcularRateioRescisaoComplementar");
}

}  // namespace provisao_ferias_em_dias_pendente
