#pragma once
// SQL texts of the employer-contribution calculation by the eSocial rules.
// Named parameters (:CODIGOEMPRESA, :COMPET ...) are bound by the caller;
// format holes (%s, %0:s ...) take texts the code wrote: literals made by
// ValorParaSQL, company conditions and selection filters written by the
// checked selection filter (FilterInterval). Most texts are stored
// statements (CalcPatronal*); the builders below put them together.
#include <string>
#include <string_view>

#include "wagecore/employercontributions/nMoxSQLCalculoPatronaleSocialDebitos.h"

class TnMoxSQLCalculoPatronaleSocial : public TnMoxSQLCalculoPatronaleSocialDebitos {
 public:
  TnMoxSQLCalculoPatronaleSocial() = delete;

  // ---- Companies, configuration and special periods -----------------------------
  // Companies with something to calculate in :COMPET; %s: company condition
  // on "PC." (employees) or "TS." (third parties).
  static std::string GetSQLIncidencia(bool EhTerceiro);
  // Companies with terminations dated from :COMPET to :FIMCOMPET; %s: a
  // company condition on "R.".
  static std::string GetSQLEmpresasRescisao();
  // The eSocial configuration of each company in force at :COMPET; %s: a
  // company condition on "A.".
  static std::string GetSQLESocialCFG();
  // COMPET of a separate collective-agreement period (:CODIGOCOMPET,
  // :CODIGOEMPRESA).
  static std::string GetSQLPeriodoCalculoComplementarDissidioAvulsa();
  // The events the competence's bases read (:COMPET), of the kinds that
  // pay or discount, with a value and without the nature of the rubric or
  // one of the eSocial incidences the bases take (social security, FGTS,
  // PIS): one row per event and company, with a flag per missing column.
  // %0:s a company condition on "X.", %1:s conditions on "X." (each
  // beginning with AND) or empty.
  static std::string GetSQLEventosSemIncidencia();
  // The periods whose calculated events the month's bases read by their
  // competence (the termination periods aside), on `alias`.
  static std::string CondicaoPeriodoDasBases(std::string_view alias);
  // The eSocial categories whose social-security bases are taken.
  static const char* CategoriasINSS();
  // Bonds of employees with several bonds (:COMPET, :CODIGOEMPRESA,
  // :FIMCOMPET); %0:s the employee filter.
  static std::string BuscarFuncMultiplosVinculos();

  // ---- Employee filter ------------------------------------------------------------
  // Conditions, each beginning with AND, for the non-empty selections; each
  // selection is checked (codes and ranges only) or the call raises.
  static std::string GetFiltro(std::string_view AEstabs, std::string_view AOrganogramas,
                               std::string_view ASindicatos, std::string_view AFuncs, std::string_view ATiposContrs);

  // ---- Removal before a recalculation ---------------------------------------------
  // DELETE of the table's rows of :CODIGOEMPRESA between :COMPET and
  // :FIMCOMPET for the selected employees (or third parties); %0:s stays for
  // the filter. The table name must be a plain identifier.
  static std::string GetSqlDelete(std::string_view ATabela, bool EhTerceiro, bool EhRescisao);
  // Charges of third parties of :CODIGOEMPRESA whose payment is gone.
  static std::string GetSQLDeleteEncargosTerceiroOrfaos();

  // ---- Bases ------------------------------------------------------------------------
  // Employees: parameters :COMPET, :CODIGOEMPRESA, :FIMCOMPET; third
  // parties: :CODIGOEMPRESA, :COMPET. %0:s the filter.
  static std::string GetSQLBasesCalc(bool EhTerceiro, bool ATributaFolhaPis);
  static std::string GetSQLBaseNormal(std::string_view AGrupo);
  static std::string GetSQLComplementarDeDiferenca(std::string_view AGrupo);
  static std::string GetSQLBaseDissidioAntigo(std::string_view AGrupo);
  static std::string GetSQLBaseDissidio(std::string_view AGrupo);
  static std::string GetSQLCampos(std::string_view p1, std::string_view p2, std::string_view p3,
                                  std::string_view AGrupo, std::string_view ACompet);
  static std::string GetSQLFiltro(std::string_view p1, std::string_view AGrupo);
  static std::string GetSQLGroupBy(std::string_view p1, std::string_view p2, std::string_view p3,
                                   std::string_view AGrupo, std::string_view ACompet);
  // :CODIGOEMPRESA, :COMPET, :FIMCOMPET; %0:s the employee filter.
  static std::string GetSQLBasesCalcRescisao();
  static std::string GetSQLSeqBasesCalc(bool EhTerceiro);
  static std::string GetSQLInsertBaseCalc(bool EhTerceiro);
  static std::string GetSQLInsertBaseCalcRescisao();

  // ---- Look-up tables of the charges ------------------------------------------------
  static std::string GetSQLFuncPerCalulo();
  static std::string GetSQLFuncLocal();
  static std::string GetSQLFuncAdicional();
  static std::string GetSQLOutraEmpEmpLotacao();
  static std::string GetSQLOutraEmpEmp();
  static std::string GetSQLOutraEmpresa();
  static std::string GetSQLOrganogramaLotacao();
  static std::string GetSQLCfgEstabMOXLotacao();
  static std::string GetSQLEstab();
  static std::string GetSQLIntegracaoFAPEstab();
  static std::string GetSQLIntegracaoFAPObra();
  static std::string GetSQLAcrescimoSat();
  static std::string GetSQLInssReceita();
  static std::string GetSQLInssReceita13o();
  static std::string GetSQLGPSReceitaSimples();
  static std::string GetSQLPeriodoCalculo1();
  static std::string GetSQLTerceiroPgto();
  static std::string GetSQLTerceiroBanco();
  static std::string GetSQLRegraEncargoESocial();
  static std::string GetSQLEstruturaCalculoEncargosnormal();
  static std::string GetSQLEstruturaTerceiroPgtoEncargos();
  static std::string GetSQLInsertCalculoEncargos(bool EhTerceiro);

  // ---- Rounding of the charges --------------------------------------------------------
  // :FIMCOMPET, :COMPET; %s a company condition without alias.
  static std::string GetSQLEncargosINSS();
  static std::string GetSQLEncargosFGTS();
  static std::string GetSQLUpdateCalculoEncargos();
  static std::string GetSQLUpdateTerceiroPgtoEncargos();

  // ---- Tax-calculation totals -----------------------------------------------------------
  static std::string GetSQLPeriodoCalculo();
  static std::string GetSQLImpostoCalculo();
  static std::string GetSQLImpostoCalculoCalcESocial(int ATipoPeriodo, int ATipoDctoCompl, int ACodigoSindDissidioEmp);
  static std::string GetSQLImpostoCalculoCalcEncargos(int ATipoPeriodo, int ATipoDctoCompl,
                                                      int ACodigoSindDissidioEmp);
  static std::string GetSQLUpdateImpostoCalculo();

  // ---- Service totals of third parties ---------------------------------------------------
  static std::string GetSQLTerceiroPGTOEncargos();
  static std::string GetSQLTerceiroPGTOServico();
  static std::string GetSQLDeleteTerceiroPGTOServico9062();
  static std::string GetSQLInsertTerceiroPGTOServico();
};
