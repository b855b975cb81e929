#pragma once
// The SQL texts of the salary-adjustment drafts (REAJUSTESALCONF) and of the
// salary rows they become: text only, no connection. Values are written as
// SQL literals; employee filters are texts over the aliases FS, FL, FSI, FC,
// FE and F.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Variant.h"

namespace pl {
class TnClientDataSet;
}

namespace staffdesk {

class TnMoxTabSalPercSQL {
 public:
  // --- draft batches ---------------------------------------------------------------
  static std::string ConsultarMaxCodigoReajusteSalConf();
  static std::string ConsultarEmpresaReajusteSalConf(std::string_view filtroEmpresa, pl::TDateTime dataInicial);
  static std::string ConsultarEmpresaReajusteSalConfDissidio(std::string_view filtroEmpresa, int dissidio,
                                                             pl::TDateTime dataInicial);
  // The rows of one batch; `empresas` a selection text ("" for all).
  static std::string ConsultarReajusteSalConf(int dissidio, int lote, std::string_view empresas);
  // A draft row from the current row of `origem` (CODIGOEMPRESA, CODIGOESTAB,
  // CODIGOFUNCCONTR, TIPOSALARIO, CODIGOPROFTIPOAULA, VALORSAL, ANTECSAL, COMPLSAL).
  static std::string InsertReajusteSalConf(int dissidio, int lote, int usuario, int motivo, pl::TDateTime dataInicial,
                                           double percentual, double salario, double antecipacao, double complemento,
                                           int origemDado, int seq, const pl::Variant& dataEfeito,
                                           const pl::TnClientDataSet& origem, int efetivar);
  // The same row with its values bound, in the column order of the table
  // (one text for a whole batch).
  static std::string InsertReajusteSalConfLote();
  // The same rows as one statement on PostgreSQL, one array per column
  // (ExecutarSQLLoteColunas), of the kinds kTiposReajusteSalConf.
  static std::string InsertReajusteSalConfColunas();
  static constexpr const char* kTiposReajusteSalConf = "IIIIIDINNNNNNNIIIIIID";
  // The columns of those rows, in order, and the decimals the table keeps of
  // the numeric ones (the percentage 6, the amounts 2).
  static constexpr const char* kColunasReajusteSalConf[] = {
      "CODIGOSINDDISSIDIO", "CODIGOREAJUSTESALCONF", "CODIGOEMPRESA", "CODIGOESTAB", "CODIGOFUNCCONTR",
      "DATAINICIAL", "TIPOSALARIO", "SALARIOANTERIOR", "ANTECIPACAOANTERIOR", "COMPLEMENTOANTERIOR",
      "PERCENTUAL", "SALARIOATUAL", "ANTECIPACAOATUAL", "COMPLEMENTOATUAL", "CODIGOPROFTIPOAULA",
      "ORIGEMDADO", "CODIGOUSUARIO", "CODIGOMOTIVO", "EFETIVARREAJUSTE", "SEQFUNCSALARIO", "DATAEFEITO"};
  static constexpr int CasasReajusteSalConf(std::size_t coluna) { return coluna == 10 ? 6 : 2; }
  // Firebird: the draft rows of one company of a run with the values they
  // share written in the text (agreement, batch, company, start date,
  // origin, user, motive, effect date) and the others bound: those of the
  // columns kVariaveisReajusteSalConf of an InsertReajusteSalConfLote row.
  // Fewer values to bind make the rows cheaper for the engine.
  static std::string InsertReajusteSalConfEmpresa(int dissidio, int lote, int empresa, pl::TDateTime dataInicial,
                                                  int origemDado, int usuario, int motivo, const pl::Variant& dataEfeito);
  static constexpr std::size_t kVariaveisReajusteSalConf[] = {3, 4, 6, 7, 8, 9, 10, 11, 12, 13, 14, 18, 19};
  // From the current row of a grid (origin 10: altered, saved as 2); a grid
  // with SEQFUNCSALARIO and CODIGOPROFTIPOAULA addresses the stored row by
  // them (a teacher's class types are rows of their own).
  static std::string UpdateReajusteSalConf(const pl::TnClientDataSet& grade);
  static std::string DeleteReajusteSalConf(int dissidio, int lote);
  static std::string DeleteReajusteSalConf(int dissidio, int lote, int empresa, int contrato);
  // One class type (0 for a salary) of a contract, values bound in the order
  // company, batch, contract, class type, agreement.
  static std::string DeleteReajusteSalConfLote();
  // A run of consecutive contracts of one class type, values bound in the
  // order company, batch, first contract, last contract, class type,
  // agreement: the rows the one-contract statement would take for each.
  static std::string DeleteReajusteSalConfFaixaLote();
  // The same for many contracts of one company's batch and class type at
  // once (no more than kContratosPorExclusao of them in one text).
  static constexpr std::size_t kContratosPorExclusao = 1000;
  static std::string DeleteReajusteSalConfContratos(int dissidio, int lote, int empresa, int tipoAula,
                                                    const std::vector<int>& contratos);
  static std::string DeletarRegistroReajusteSalConf(int dissidio, int empresa, int lote, int contrato);

  // --- salary rows -------------------------------------------------------------------
  static std::string ConsultarFuncSalario(int dissidio, int empresa, pl::TDateTime dataInicial);
  static std::string InsertFuncSalario(const pl::TnClientDataSet& grade, std::string_view descrSal);
  // The same with values bound in the order company, contract, start date,
  // motive, type, salary, complement, advance, percentage, description, SEQ,
  // effect date (and agreement, when `comDissidio`).
  static std::string InsertFuncSalarioLote(bool comDissidio);
  // The same rows as one statement on PostgreSQL, one array per column
  // (ExecutarSQLLoteColunas), of the kinds TiposFuncSalario.
  static std::string InsertFuncSalarioColunas(bool comDissidio);
  static const char* TiposFuncSalario(bool comDissidio) { return comDissidio ? "IIDIINNNNSIDI" : "IIDIINNNNSID"; }
  // Firebird: salary rows sharing company, start date, motive, effect date
  // and agreement (0: none), those written in the text; bound the values of
  // the positions kVariaveisFuncSalario of an InsertFuncSalarioLote row.
  static std::string InsertFuncSalarioComuns(int empresa, pl::TDateTime dataInicial, const pl::Variant& motivo,
                                             const pl::Variant& dataEfeito, int dissidio);
  static constexpr std::size_t kVariaveisFuncSalario[] = {1, 4, 5, 6, 7, 8, 9, 10};
  static std::string UpdateFuncSalario(const pl::TnClientDataSet& grade);
  static std::string ConsultarFuncSalarioProf(int empresa, int contrato, int tipoAula, int seq,
                                              pl::TDateTime dataInicial);
  static std::string InsertFuncSalarioProf(const pl::TnClientDataSet& ds);
  static std::string UpdateFuncSalarioProf(const pl::TnClientDataSet& ds);
  static std::string FuncContratoProf(std::string_view filtro);

  // --- contracts for generation ---------------------------------------------------
  static std::string GetSqlSubstituirPorFaixas(pl::TDateTime data, pl::TDateTime admIni, pl::TDateTime admFim,
                                               std::string_view filtro);
  static std::string PorFaixa(pl::TDateTime data, pl::TDateTime admIni, pl::TDateTime admFim, std::string_view filtro);
  // `condicaoSalario`: an operator and a number (" >= 1000.00").
  static std::string Substituir(pl::TDateTime data, pl::TDateTime admIni, pl::TDateTime admFim, std::string_view filtro,
                                std::string_view condicaoSalario);
  static std::string Historico(pl::TDateTime data, pl::TDateTime admIni, pl::TDateTime admFim, std::string_view filtro);

  // --- removal of an effectuated adjustment ----------------------------------------
  // The calculation periods that use the salary row to be removed.
  static std::string RemoverDados(int dissidio, int motivo, pl::TDateTime dataInicial, std::string_view filtro);
  static std::string RemoverDados(std::string_view where) { return RemoverFuncSalario(where); }
  static std::string RemoverDadosFuncSalario();
  static std::string RemoverFuncSalario(std::string_view where);
  // The class values of a teacher's class type (alias FSP in `where`).
  static std::string RemoverFuncSalarioProf(std::string_view where);
};

}  // namespace staffdesk
