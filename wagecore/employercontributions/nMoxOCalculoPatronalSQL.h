#pragma once
// The texts of the contribution SQL library that the charge, rounding and
// totals steps run, reached through one table of functions so that these
// steps can be given other texts in tests. Each member starts as the
// library's own operation (TnMoxSQLCalculoPatronaleSocial); Restaurar()
// puts them back.
#include <functional>
#include <string>

struct TSQLCalculoPatronal {
  using Texto = std::function<std::string()>;
  // Look-up cursors of the charges.
  Texto GetSQLFuncPerCalulo, GetSQLFuncLocal, GetSQLFuncAdicional, GetSQLOutraEmpEmpLotacao, GetSQLOutraEmpEmp,
      GetSQLOutraEmpresa, GetSQLOrganogramaLotacao, GetSQLCfgEstabMOXLotacao, GetSQLEstab, GetSQLESocialCFG,
      GetSQLIntegracaoFAPEstab, GetSQLIntegracaoFAPObra, GetSQLAcrescimoSat, GetSQLInssReceita, GetSQLInssReceita13o,
      GetSQLGPSReceitaSimples, GetSQLPeriodoCalculo1, GetSQLTerceiroPgto, GetSQLRegraEncargoESocial,
      GetSQLEstruturaCalculoEncargosnormal, GetSQLEstruturaTerceiroPgtoEncargos;
  std::function<std::string(bool ehTerceiro)> GetSQLInsertCalculoEncargos;
  // Rounding of the charges.
  Texto GetSQLEncargosINSS, GetSQLEncargosFGTS, GetSQLUpdateCalculoEncargos, GetSQLUpdateTerceiroPgtoEncargos;
  // Tax-calculation totals.
  Texto GetSQLPeriodoCalculo, GetSQLImpostoCalculo, GetSQLUpdateImpostoCalculo;
  std::function<std::string(int tipoPeriodo, int tipoDctoCompl, int codigoSindDissidioEmp)>
      GetSQLImpostoCalculoCalcESocial, GetSQLImpostoCalculoCalcEncargos;
  // Service totals of third parties.
  Texto GetSQLTerceiroPGTOEncargos, GetSQLTerceiroPGTOServico, GetSQLDeleteTerceiroPGTOServico9062,
      GetSQLInsertTerceiroPGTOServico;

  // Every member back to the library's own operation.
  void Restaurar();
};

// The process's table.
TSQLCalculoPatronal& SQLCalculoPatronal();
