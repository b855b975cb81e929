/*
 * Gives callers a name to compile and link against for steps that do nothing but report themselves
 * when reached. No function takes or returns a value and they share no state, so the declarations
 * impose no order of calls; they are grouped by stage, from events and rates through bases and
 * balances to transfers and termination. Most of the names repeat those of driver members, and the
 * namespace keeps the two sets apart.
 */
#pragma once
// Steps of the vacation provision in days that are not here yet: each raises
// "<Classe.Membro>: não disponível ainda" until its own code takes its place.
#include "platform/core/DateUtils.h"

// Names only: no function below takes either type, so code that needs their members has to include
// the full headers itself.
class TCalculoContainer;
class TnMoxDadosProvisaoFeriasEmDias;

namespace provisao_ferias_em_dias_pendente {

// Values and balances of the month.
void PercorrerCursorProvisaoFeriasPagas();
void CalcularEvento();
void CalcularDadosGPSEmpresa();
void CalcularProvisaoRemuneracao();
void CalcularBaseInssEmpresa();
void CalcularBaseInssEntidadeFinanceira();
void CalcularBaseInssRateFap();
void CalcularBaseInssAposentadoriaEspecial();
void CalcularBaseInssTerceiros();
void CalcularBaseFGTS();
void CalcularBasePIS();
void CalcularPercentualTerceiros();
void CalcularPercentualRateFap();
void CalcularPercentualAposentadoriaEspecial();
void CalcularBaseTercoRemuneracao();
void CalcularBaseTercoEmpresa();
void CalcularBaseTercoEntidadeFinanceira();
void CalcularBaseTercoInssRateFap();
void CalcularBaseTercoAposentadoriaEspecial();
void CalcularBaseTercoTerceiros();
void CalcularBaseTercoFGTS();
void CalcularBaseTercoPIS();
void CalcularSaldoAnterior();
void CalcularMesRemuneracao();
void CalcularMesTercoFerias();
void CalcularMesFGTS();
void CalcularMesINSS();
void CalcularMesPIS();
void CalcularPagoRemuneracao();
void CalcularPagoFGTS();
void CalcularPagoTercoFerias();
void CalcularPagoINSS();
void CalcularPagoPis();
void CalcularSaldoFinalRemuneracao();
void CalcularSaldoFinalTercoFerias();
void CalcularSaldoFinalFGTS();
void CalcularSaldoFinalINSS();
void CalcularSaldoFinalPIS();
void CalcularAjusteRemuneracao();
void CalcularAjusteTercoFerias();
void CalcularAjusteFGTS();
void CalcularAjusteINSS();
void CalcularAjustePIS();
void CalcularDiferencaPagamentoRemuneracao();
void CalcularDiferencaPagamentoTercoFerias();
void CalcularDiferencaPagamentoFGTS();
void CalcularDiferencaPagamentoINSS();
void CalcularDiferencaPagamentoPIS();

// Branch transfer and complementary termination.
void CalcularTransferenciaFilialRemuneracao();
void CalcularTransferenciaFilialTercoFerias();
void CalcularTransferenciaFilialFGTS();
void CalcularTransferenciaFilialINSS();
void CalcularTransferenciaFilialPIS();
void CalcularTotaisProvisaoRescComplementar();
// Named after a member of the exit-row util, unlike the declarations above it, which follow the
// driver.
void CalcularSaidaTransferenciaFilial();

}  // namespace provisao_ferias_em_dias_pendente
