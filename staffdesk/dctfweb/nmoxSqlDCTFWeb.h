#pragma once
// SQL texts of the payroll's own INSS figures for the DCTFWeb consultation.
// Four row blocks share one 51-column layout and go under one UNION; the
// assemblies attach to every row the contribution codes (TPCR) the company's
// S-5011 returns hold.
//
// Parameters, in the order the texts first name them: pDataFinal,
// pDataInicial, pEscrituracao (also written PESCRITURACAO), pComProcesso,
// pCodigoEmpresa. Each block's company filter stands alone on one line
// ("AND E.CODIGOEMPRESA = :pCodigoEmpresa", third parties "AND
// Tpgto.CODIGOEMPRESA = :pCodigoEmpresa") so that a caller can replace it by
// a filter of its own on the aliases E, IC, FC (employees) and Tpgto, T
// (third parties). Base amounts take NUMERIC(27,9) on PostgreSQL and
// NUMERIC(18,9) otherwise, chosen when the text is built.
#include <string>

class TnmoxSqlDCTFWeb {
 public:
  static constexpr const char* kLinhaEmpresa = "AND E.CODIGOEMPRESA = :pCodigoEmpresa";
  static constexpr const char* kLinhaEmpresaTerceiro = "AND Tpgto.CODIGOEMPRESA = :pCodigoEmpresa";

  // Blocks.
  static std::string SqlResumoINSSDetFuncionario();        // calculated periods
  static std::string SqlResumoINSSDetFuncionarioDemit();   // 13th salary of terminations
  static std::string SqlFuncionarioDemitSemIntegracao();   // terminations without a payroll
  static std::string SqlResumoINSSDetTerceiroModificado();  // third parties

  // Summed per grouping keys, codes of rule set A.
  static std::string SqlResumoINSSAgrupadoFuncionario();
  static std::string SqlResumoINSSAgrupadoFuncionarioProcesso();
  // Per worker; the S-5001 texts attach rule set B (a row without code stays).
  static std::string SqlDetalheINSSFuncionario5001();
  static std::string SqlDetalheINSSFuncionarioProcesso5001();
  static std::string SqlDetalheINSSFuncionario();
  static std::string SqlDetalheINSSFuncionarioProcesso();

  // The join of rule set B on the union's alias Y.
  static std::string SqlCodigoContribuicao();
  static std::string SqlCodigoContribTotal() { return {}; }
};
