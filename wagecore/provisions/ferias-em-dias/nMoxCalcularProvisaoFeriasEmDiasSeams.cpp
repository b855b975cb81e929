// Each step not here yet raises its own name.
#include "wagecore/provisions/ferias-em-dias/nMoxCalcularProvisaoFeriasEmDiasSeams.h"

#include "wagebase/payroll-records/NaoDisponivel.h"

namespace provisao_ferias_em_dias_pendente {

// The steps here take no arguments and return nothing, so none of them can read or change the
// record being computed; the whole effect is the call with a label made of class and member. Being
// free functions in a namespace of their own, they can share names with members of
// TnMoxCalcularProvisaoFeriasEmDias. Inside that class an unqualified call finds the member, so
// reaching one of these takes the namespace name.
void PercorrerCursorProvisaoFeriasPagas() {
  NaoDisponivel("TnMoxCalcularProvisaoFeriasEmDias.PercorrerCursorProvisaoFeriasPagas");
}
// The label is a literal and is not derived from the function's name: renaming the step means
// changing the text as well, or the message would name a member that does not exist.
void CalcularEvento() {
  NaoDisponivel("TnMoxCalcularProvisaoFeriasEmDias.CalcularEvento");
}
void CalcularDadosGPSEmpresa() {
  NaoDisponivel("TnMoxCalcularProvisaoFeriasEmDias.CalcularDadosGPSEmpresa");
}
void CalcularProvisaoRemuneracao() {
  NaoDisponivel("TnMoxCalcularProvisaoFeriasEmDias.CalcularProvisaoRemuneracao");
}
void CalcularBaseInssEmpresa() {
  NaoDisponivel("TnMoxCalcularProvisaoFeriasEmDias.CalcularBaseInssEmpresa");
}
void CalcularBaseInssEntidadeFinanceira() {
  NaoDisponivel("TnMoxCalcularProvisaoFeriasEmDias.CalcularBaseInssEntidadeFinanceira");
}
void CalcularBaseInssRateFap() {
  NaoDisponivel("TnMoxCalcularProvisaoFeriasEmDias.CalcularBaseInssRateFap");
}
void CalcularBaseInssAposentadoriaEspecial() {
  NaoDisponivel("TnMoxCalcularProvisaoFeriasEmDias.CalcularBaseInssAposentadoriaEspecial");
}
void CalcularBaseInssTerceiros() {
  NaoDisponivel("TnMoxCalcularProvisaoFeriasEmDias.CalcularBaseInssTerceiros");
}
void CalcularBaseFGTS() {
  NaoDisponivel("TnMoxCalcularProvisaoFeriasEmDias.CalcularBaseFGTS");
}
void CalcularBasePIS() {
  NaoDisponivel("TnMoxCalcularProvisaoFeriasEmDias.CalcularBasePIS");
}
void CalcularPercentualTerceiros() {
  NaoDisponivel("TnMoxCalcularProvisaoFeriasEmDias.CalcularPercentualTerceiros");
}
void CalcularPercentualRateFap() {
  NaoDisponivel("TnMoxCalcularProvisaoFeriasEmDias.CalcularPercentualRateFap");
}
void CalcularPercentualAposentadoriaEspecial() {
  NaoDisponivel("TnMoxCalcularProvisaoFeriasEmDias.CalcularPercentualAposentadoriaEspecial");
}
void CalcularBaseTercoRemuneracao() {
  NaoDisponivel("TnMoxCalcularProvisaoFeriasEmDias.CalcularBaseTercoRemuneracao");
}
void CalcularBaseTercoEmpresa() {
  NaoDisponivel("TnMoxCalcularProvisaoFeriasEmDias.CalcularBaseTercoEmpresa");
}
void CalcularBaseTercoEntidadeFinanceira() {
  NaoDisponivel("TnMoxCalcularProvisaoFeriasEmDias.CalcularBaseTercoEntidadeFinanceira");
}
void CalcularBaseTercoInssRateFap() {
  NaoDisponivel("TnMoxCalcularProvisaoFeriasEmDias.CalcularBaseTercoInssRateFap");
}
void CalcularBaseTercoAposentadoriaEspecial() {
  NaoDisponivel("TnMoxCalcularProvisaoFeriasEmDias.CalcularBaseTercoAposentadoriaEspecial");
}
void CalcularBaseTercoTerceiros() {
  NaoDisponivel("TnMoxCalcularProvisaoFeriasEmDias.CalcularBaseTercoTerceiros");
}
void CalcularBaseTercoFGTS() {
  NaoDisponivel("TnMoxCalcularProvisaoFeriasEmDias.CalcularBaseTercoFGTS");
}
void CalcularBaseTercoPIS() {
  NaoDisponivel("TnMoxCalcularProvisaoFeriasEmDias.CalcularBaseTercoPIS");
}
// The driver's member of this name leaves early in a branch-transfer month. There is no such
// condition here: the step is reported at each call, whatever the month.
void CalcularSaldoAnterior() {
  NaoDisponivel("TnMoxCalcularProvisaoFeriasEmDias.CalcularSaldoAnterior");
}
void CalcularMesRemuneracao() {
  NaoDisponivel("TnMoxCalcularProvisaoFeriasEmDias.CalcularMesRemuneracao");
}
void CalcularMesTercoFerias() {
  NaoDisponivel("TnMoxCalcularProvisaoFeriasEmDias.CalcularMesTercoFerias");
}
void CalcularMesFGTS() {
  NaoDisponivel("TnMoxCalcularProvisaoFeriasEmDias.CalcularMesFGTS");
}
void CalcularMesINSS() {
  NaoDisponivel("TnMoxCalcularProvisaoFeriasEmDias.CalcularMesINSS");
}
void CalcularMesPIS() {
  NaoDisponivel("TnMoxCalcularProvisaoFeriasEmDias.CalcularMesPIS");
}
void CalcularPagoRemuneracao() {
  NaoDisponivel("TnMoxCalcularProvisaoFeriasEmDias.CalcularPagoRemuneracao");
}
void CalcularPagoFGTS() {
  NaoDisponivel("TnMoxCalcularProvisaoFeriasEmDias.CalcularPagoFGTS");
}
void CalcularPagoTercoFerias() {
  NaoDisponivel("TnMoxCalcularProvisaoFeriasEmDias.CalcularPagoTercoFerias");
}
void CalcularPagoINSS() {
  NaoDisponivel("TnMoxCalcularProvisaoFeriasEmDias.CalcularPagoINSS");
}
// Spelled Pis where the other PIS steps write PIS. The label follows the function, so a
// case-sensitive search for the message needs this spelling.
void CalcularPagoPis() {
  NaoDisponivel("TnMoxCalcularProvisaoFeriasEmDias.CalcularPagoPis");
}
void CalcularSaldoFinalRemuneracao() {
  NaoDisponivel("TnMoxCalcularProvisaoFeriasEmDias.CalcularSaldoFinalRemuneracao");
}
void CalcularSaldoFinalTercoFerias() {
  NaoDisponivel("TnMoxCalcularProvisaoFeriasEmDias.CalcularSaldoFinalTercoFerias");
}
void CalcularSaldoFinalFGTS() {
  NaoDisponivel("TnMoxCalcularProvisaoFeriasEmDias.CalcularSaldoFinalFGTS");
}
void CalcularSaldoFinalINSS() {
  NaoDisponivel("TnMoxCalcularProvisaoFeriasEmDias.CalcularSaldoFinalINSS");
}
void CalcularSaldoFinalPIS() {
  NaoDisponivel("TnMoxCalcularProvisaoFeriasEmDias.CalcularSaldoFinalPIS");
}
// For each of the five amounts the adjustment and the payment difference are separate steps. The
// driver's members choose between them by whether the provision is open; these functions do not
// look at that, so reaching either one raises the message.
void CalcularAjusteRemuneracao() {
  NaoDisponivel("TnMoxCalcularProvisaoFeriasEmDias.CalcularAjusteRemuneracao");
}
void CalcularAjusteTercoFerias() {
  NaoDisponivel("TnMoxCalcularProvisaoFeriasEmDias.CalcularAjusteTercoFerias");
}
void CalcularAjusteFGTS() {
  NaoDisponivel("TnMoxCalcularProvisaoFeriasEmDias.CalcularAjusteFGTS");
}
void CalcularAjusteINSS() {
  NaoDisponivel("TnMoxCalcularProvisaoFeriasEmDias.CalcularAjusteINSS");
}
void CalcularAjustePIS() {
  NaoDisponivel("TnMoxCalcularProvisaoFeriasEmDias.CalcularAjustePIS");
}
void CalcularDiferencaPagamentoRemuneracao() {
  NaoDisponivel("TnMoxCalcularProvisaoFeriasEmDias.CalcularDiferencaPagamentoRemuneracao");
}
void CalcularDiferencaPagamentoTercoFerias() {
  NaoDisponivel("TnMoxCalcularProvisaoFeriasEmDias.CalcularDiferencaPagamentoTercoFerias");
}
void CalcularDiferencaPagamentoFGTS() {
  NaoDisponivel("TnMoxCalcularProvisaoFeriasEmDias.CalcularDiferencaPagamentoFGTS");
}
void CalcularDiferencaPagamentoINSS() {
  NaoDisponivel("TnMoxCalcularProvisaoFeriasEmDias.CalcularDiferencaPagamentoINSS");
}
void CalcularDiferencaPagamentoPIS() {
  NaoDisponivel("TnMoxCalcularProvisaoFeriasEmDias.CalcularDiferencaPagamentoPIS");
}
// The driver's members of these names do nothing for an employee without a transfer. Here the call
// is reported in that case too, so a caller cannot treat it as harmless outside a transfer month.
void CalcularTransferenciaFilialRemuneracao() {
  NaoDisponivel("TnMoxCalcularProvisaoFeriasEmDias.CalcularTransferenciaFilialRemuneracao");
}
void CalcularTransferenciaFilialTercoFerias() {
  NaoDisponivel("TnMoxCalcularProvisaoFeriasEmDias.CalcularTransferenciaFilialTercoFerias");
}
void CalcularTransferenciaFilialFGTS() {
  NaoDisponivel("TnMoxCalcularProvisaoFeriasEmDias.CalcularTransferenciaFilialFGTS");
}
void CalcularTransferenciaFilialINSS() {
  NaoDisponivel("TnMoxCalcularProvisaoFeriasEmDias.CalcularTransferenciaFilialINSS");
}
void CalcularTransferenciaFilialPIS() {
  NaoDisponivel("TnMoxCalcularProvisaoFeriasEmDias.CalcularTransferenciaFilialPIS");
}
// The driver's member of this name runs a whole sequence: previous balance, amounts paid, final
// balances, adjustments and differences. Here one label stands for all of it, and none of the
// other functions of this namespace is called.
void CalcularTotaisProvisaoRescComplementar() {
  NaoDisponivel("TnMoxCalcularProvisaoFeriasEmDias.CalcularTotaisProvisaoRescComplementar");
}
// The one label with another class in front: the step belongs to the util that computes and writes
// the old branch's exit row. The usual prefix would send a reader of the message to the wrong
// class.
void CalcularSaidaTransferenciaFilial() {
  NaoDisponivel("TnMoxGravarSaidaTransferenciaFilialProvisaoFeriasEmDiasUtil.CalcularSaidaTransferenciaFilial");
}

}  // namespace provisao_ferias_em_dias_pendente
