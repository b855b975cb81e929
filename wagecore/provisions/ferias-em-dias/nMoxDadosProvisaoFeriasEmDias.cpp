/*
 * Fills and resets the in-memory vacation provision row that a calculation then works on through
 * its setters. The container constructor copies the identity, stamps origin, user and clock, and
 * ends by zeroing the working values through the same routine a later pass can call to reuse the
 * record. That routine writes the fields directly, since zero needs no rounding, while values
 * arriving through the header's rounding setters come back here to GetDouble.
 */
#include "wagecore/provisions/ferias-em-dias/nMoxDadosProvisaoFeriasEmDias.h"

#include "platform/core/Rounding.h"
#include "platform/db/Conexao.h"
#include "wagecore/calculation-input/CalculoContainer.h"

// The establishment is the caller's argument and not a container value, so one employee can have a
// record per establishment. The two flags are not set here and start false from their member
// initialisers.
TnMoxDadosProvisaoFeriasEmDias::TnMoxDadosProvisaoFeriasEmDias(const TCalculoContainer& container, int codigoEstab,
                                                               std::string classifOrgan)
    : FCodigoEmpresa(container.FCodigoEmpresa),
      FCodigoEstab(codigoEstab),
      FCodigoFuncContr(container.FCodigoFuncContr),
      FDataInicial(container.FDataInicioPerAquis),
      FCompet(container.FCompet),
      FClassifOrgan(std::move(classifOrgan)) {
  FOrigemDado = 1;
  FCodigoUsuario = GetCodigoUsuario();
  FDataHoraLancamento = GetDataHoraLancamento();
  ZerarValoresProvisaoFeriasEmDias();
}

void TnMoxDadosProvisaoFeriasEmDias::Assign(const TnMoxDadosProvisaoFeriasEmDias& origem) {
  // Copies only the members of this class; a derived class with fields of its own has to override
  // Assign to carry them. Self-assignment leaves the record as it is.
  if (&origem != this) *this = origem;
}

double TnMoxDadosProvisaoFeriasEmDias::GetDouble(double valor, TnCasasDecimais casas) {
  // The enum value is itself the number of decimals, so cQuatroCasas passes 4 to RoundValor.
  return pl::RoundValor(valor, static_cast<int>(casas));
}

std::int16_t TnMoxDadosProvisaoFeriasEmDias::GetCodigoUsuario() {
  const pl::TnDMConexao* con = pl::nDMConexao();
  // Without a connection object the user code is 0 and construction still goes through; the cast
  // narrows the code to the 16 bits of FCodigoUsuario.
  return static_cast<std::int16_t>(con != nullptr ? con->CodigoUsuario() : 0);
}

pl::TDateTime TnMoxDadosProvisaoFeriasEmDias::GetDataHoraLancamento() { return pl::Now(); }

// A numeric working field added to the class needs a line here too, or a reused record would bring
// its old value into the next pass.
void TnMoxDadosProvisaoFeriasEmDias::ZerarValoresProvisaoFeriasEmDias() {
  // The four working bases are cleared too, so a complementary pass on the
  // same record does not carry the earlier pass's bases.
  FDiasPagos = 0;
  FDiasPagosCompet = 0;
  FDiasPagosCompetAnteriores = 0;
  FDiasSaldoCompetAnteriores = 0;
  FPagoAnt = 0;
  FPagoAntINSS = 0;
  FPagoAntFGTS = 0;
  FPagoAntPIS = 0;
  FTotalDiasFeriasNoMes = 0;
  FDiasFeriasNoMes = 0;
  FSaldoINSS = 0;
  FSaldoUmTerco = 0;
  FSaldoFGTS = 0;
  FSaldoPIS = 0;
  FProvisaoMesFGTS = 0;
  FProvisaoMesINSS = 0;
  FProvisaoMesPIS = 0;
  FProvisaoMesTercoFerias = 0;
  FSaldo = 0;
  FAjusteFGTS = 0;
  FAjusteINSS = 0;
  FAjustePIS = 0;
  FAjusteTercoFerias = 0;
  FDiferencaPagamentoRemuneracao = 0;
  FDiferencaPagamentoFGTS = 0;
  FDiferencaPagamentoINSS = 0;
  FDiferencaPagamentoPIS = 0;
  FDiferencaPagamentoTercoFerias = 0;
  FPagoTercoFerias = 0;
  FPagoAntUmTerco = 0;
  FPagoFGTS = 0;
  FPagoINSS = 0;
  FPagoPIS = 0;
  FSalBase = 0;
  FAdicional = 0;
  FMediaHoraExtra = 0;
  FMediaValorVar = 0;
  // Status returns to 0 with the amounts, so a caller that needs the earlier status must read it
  // before the reset.
  FStatus = 0;
  FAvos = 0;
  FDiasFaltasAcumuladas = 0;
  FDiasAfastamento = 0;
  FDiasLicencaRemunerada = 0;
  FDiasAfastamentoAcresPeriodo = 0;
  FDiasAdquiridosCompet = 0;
  FDiasDireitoCompet = 0;
  FDiasAbonoCompetAnteriores = 0;
  FDiasAbonoPagosCompet = 0;
  FDiasSaldoCompet = 0;
  FProvisaoRemuneracao = 0;
  FProvisaoBaseInssPatronaleSocial = 0;
  FProvisaoRemuneracaoBaseTerco = 0;
  FPercentualEmpresa = 0;
  FPercentualEntidadeFinan = 0;
  FPercentualRateFap = 0;
  FPercentualAposentadoriaEspecial = 0;
  FPercentualTerceiros = 0;
  FBaseInssEmpresa = 0;
  FBaseInssEmpresa13 = 0;
  FBaseInssEntidadeFinanceira = 0;
  FBaseInssRateFap = 0;
  FBaseInssAposentadoriaEspecial = 0;
  FBaseInssTerceiros = 0;
  FBaseTercoInssEmpresa = 0;
  FBaseTercoInssEntFinan = 0;
  FBaseTercoInssRateFap = 0;
  FBaseTercoInssAposentadoriaEspecial = 0;
  FBaseTercoInssTerceiros = 0;
  FBaseInssEmpresaDedProc = 0;
  FBaseInssEntidadeFinanDedProc = 0;
  FBaseInssRateFapDedProc = 0;
  FBaseInssAposentaEspDedProc = 0;
  FBaseInssTerceirosDedProc = 0;
  FBaseTercoInssEmpresaDedProc = 0;
  FBaseTercoInssEntFinanDedProc = 0;
  FBaseTercoInssRateFapDedProc = 0;
  FBaseTercoInssAposaEspDedProc = 0;
  FBaseTercoInssTerceirosDedProc = 0;
  FBaseFGTS = 0;
  FBaseTercoFGTS = 0;
  FBasePIS = 0;
  FBaseTercoPIS = 0;
  FSaldoAnteriorRemuneracao = 0;
  FSaldoAnteriorTercoFerias = 0;
  FSaldoAnteriorInss = 0;
  FSaldoAnteriorFgts = 0;
  FSaldoAnteriorPis = 0;
  FProvisaoMesRemuneracao = 0;
  FPagoRemuneracao = 0;
  FAjusteRemuneracao = 0;
  FTransferenciaFilialRemuneracao = 0;
  FTransferenciaFilialTercoFerias = 0;
  FTransferenciaFilialInss = 0;
  FTransferenciaFilialFgts = 0;
  FTransferenciaFilialPis = 0;
  FSaldoFinalRemuneracao = 0;
  FSaldoFinalTercoFerias = 0;
  FSaldoFinalInss = 0;
  FSaldoFinalFgts = 0;
  FSaldoFinalPis = 0;
}
