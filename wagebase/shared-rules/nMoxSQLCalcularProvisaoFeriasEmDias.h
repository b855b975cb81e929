#pragma once
// SQL texts of the vacation provision computed in days and of its
// accounting. Named parameters (:CODIGOEMPRESA, :COMPET ...) are bound by the
// caller; positional format arguments (%0:s ...) are filled by the caller with
// values already written as SQL literals (ValorParaSQL). "Contract" means the
// rows of :CODIGOEMPRESA and :CODIGOFUNCCONTR; "window" the dates
// :DATAINICIAL to :DATAFINAL inclusive.
#include <string>

#include "platform/core/Variant.h"

class TnMoxSQLCalcularProvisaoFeriasEmDias {
 public:
  TnMoxSQLCalcularProvisaoFeriasEmDias() = delete;

  // ---- Employees of the run --------------------------------------------------
  // %0 calculation id, %1 last day of the provision period.
  static std::string GetSQLComumCastrarFuncProvisao();
  // %1: the contract's establishment at its latest transfer up to %1.
  static std::string GetSQLCadasrarFuncLocalProvisao();
  // %0 id, %1 last day, %2 first day, %3 company filter, %4 employee filter,
  // %5 establishment (FL.CODIGOESTAB), %6 organogram (FL.CLASSIFORGAN), %7 union
  // (FS.CODIGOSIND), %8 contract type (F.CODIGOTIPOCONTR), %9 the contract type's
  // eSocial category (TC.CATEGESOCIAL); each an " AND ..." text or empty.
  static std::string GetSQLCadastrarFuncAtivosProvisao();
  static std::string GetSQLCadastrarFuncRescNormalProvisao();
  static std::string GetSQLCadastrarFuncRescComplementarProvisao();
  static std::string GetSQLCadastrarFuncRescComplDissidioProvisao();
  // The four above joined by UNION: the rows to insert into CLCFOLHA.
  static std::string GetSQLCastrarFuncProvisaoFeriasEmDias();
  // %0 id, %1 first day, %2 last day, %3 %4 %5 clauses appended at the end.
  static std::string GetSQLCarregarFuncionarioProvisaoFeriasEmDias();
  // %0 %1 first and last competence, %2 %3 %4 clauses.
  static std::string GetSQLDeletarProvisaoFeriasEmDias();

  // ---- Vacation receipts and paid vacation ---------------------------------
  static std::string GetSQLCurReciboFeriasPagas();
  static std::string GetSQLCurProvisaoFeriasPagas();
  static std::string GetSQLCurReciboFeriasSemPgtoUmTerco();
  static std::string GetSQLCurReciboFeriasComPgtoUmTercoPosterior();
  static std::string GetSQLCurReciboFeriasFechamento();
  // The same for the contracts of the group :GRUPO_IDCALCULO of CLCFOLHA,
  // each row with GRUPO_EMPRESA and GRUPO_CONTRATO first.
  static std::string GetSQLCurReciboFeriasFechamentoDoGrupo();
  static std::string GetSQLCurReciboFeriasPagasAnt();
  static std::string GetSQLCurFeriasEvDctoProv();
  static std::string GetSQLCurFeriasEventoRescisaoNormal();
  static std::string GetSQLCurStatusProvisao();
  static std::string GetSQLUtilCalcularDiasPagosNaCompetencia();

  // ---- Provision balances and branch transfers ------------------------------
  static std::string GetSQLCurProvisao();
  static std::string GetSQLCurSaldoAnterior();
  static std::string GetSQLCurSaldoAnteriorSaidaTransferenciaFilial();
  static std::string GetSQLCurTransferenciaFilialAnterior();
  static std::string GetSQLCurFuncLocal();
  static std::string GetSQLUtilDiasDireitoCompetAnterior();
  static std::string GetSQLUtilAvosCompetAnterior();
  static std::string GetSQLSomaAjusteProvisaoFeriasEmDias();

  // ---- Vacation entitlement and absences ------------------------------------
  static std::string GetSQLCurDiasDireitoFerias();
  static std::string GetSQLCurDiasFaltasAcumuladas();
  static std::string GetSQLCurDiasFaltasAcumuladasHorasInformadas();
  static std::string GetSQLCurSindicatoConvencao();

  // ---- Leaves ----------------------------------------------------------------
  static std::string GetSQLCurDiasLicencaRemunerada();
  static std::string GetSQLCurDiasAfastamento();
  static std::string GetSQLUtilMesesAfastado();

  // ---- Terminations ------------------------------------------------------------
  static std::string GetSQLDataRescEPagamentoRescisaoNormal();
  static std::string GetSQLCurRescisaoComplementar();
  static std::string GetSQLUtilDataPagamentoRescisaoComplementar();

  // ---- Apportionment ------------------------------------------------------------
  // Apportioned events of monthly payrolls: of the period `codigoPerCalculo`
  // when the employee left in a month other than the competence, else of the
  // competence `compet`.
  static std::string GetSQLCurCalculoRateio(bool demitidoOutroMes, int codigoPerCalculo, pl::TDateTime compet);
  static std::string GetSQLCurCalculoRateioRescComplementar();
  static std::string GetSQLCurCalculoRateioRescComplementarDissidio();
  static std::string GetSQLCurListaDadosRateioOutraEmpresaRescCompl();
  static std::string GetSQLCurListaDadosRateioOutraEmpresaRescComplDissidio();
  static std::string GetSQLPercentualRateioCentroDeCusto();

  // ---- Employer INSS and charges per the eSocial rule table -----------------
  static std::string GetSQLCarregarINSSPatronalEsocialCP();
  // %0 company, %1 other company, %2 cost centre, %3 contract, %4 competence
  // of assessment, %5 calculation type.
  static std::string GetSQLCarregarINSSPatronalEsocialCPRateio();
  static std::string GetSQLCurInssReceita();
  // The latest acquisition-period start of a contract (:CODIGOEMPRESA,
  // :CODIGOFUNCCONTR).
  static std::string GetSQLUltimoPeriodoAquis();
  static std::string GetSQLCurProcessoAdmJud();
  static std::string GetSQLUtilFuncAdicional();
  static std::string GetSQLUtilAcrescimoSat();

  // ---- Accounting ------------------------------------------------------------------
  static std::string GetSQLContabilizacao();
  // Same columns for every employee of the company in the competence, one
  // row each, with CODIGOFUNCCONTR last and in its order.
  static std::string GetSQLContabilizacaoEmpregados();
  static std::string GetSQLContabilizacaoRateio();
};
