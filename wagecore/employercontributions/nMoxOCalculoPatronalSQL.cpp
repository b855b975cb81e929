#include "wagecore/employercontributions/nMoxOCalculoPatronalSQL.h"

#include "wagebase/payroll-records/NaoDisponivel.h"

namespace {

// Substituto: the contribution SQL library is built on its own; until it
// installs its operations every text raises.
#define FOLHA_SQL_SEAM(membro) \
  t.membro = [](auto...) -> std::string { NaoDisponivel("TnMoxSQLCalculoPatronaleSocial." #membro); }

void Seams(TSQLCalculoPatronal& t) {
  FOLHA_SQL_SEAM(GetSQLFuncPerCalulo);
  FOLHA_SQL_SEAM(GetSQLFuncLocal);
  FOLHA_SQL_SEAM(GetSQLFuncAdicional);
  FOLHA_SQL_SEAM(GetSQLOutraEmpEmpLotacao);
  FOLHA_SQL_SEAM(GetSQLOutraEmpEmp);
  FOLHA_SQL_SEAM(GetSQLOutraEmpresa);
  FOLHA_SQL_SEAM(GetSQLOrganogramaLotacao);
  FOLHA_SQL_SEAM(GetSQLCfgEstabMOXLotacao);
  FOLHA_SQL_SEAM(GetSQLEstab);
  FOLHA_SQL_SEAM(GetSQLESocialCFG);
  FOLHA_SQL_SEAM(GetSQLIntegracaoFAPEstab);
  FOLHA_SQL_SEAM(GetSQLIntegracaoFAPObra);
  FOLHA_SQL_SEAM(GetSQLAcrescimoSat);
  FOLHA_SQL_SEAM(GetSQLInssReceita);
  FOLHA_SQL_SEAM(GetSQLInssReceita13o);
  FOLHA_SQL_SEAM(GetSQLGPSReceitaSimples);
  FOLHA_SQL_SEAM(GetSQLPeriodoCalculo1);
  FOLHA_SQL_SEAM(GetSQLTerceiroPgto);
  FOLHA_SQL_SEAM(GetSQLRegraEncargoESocial);
  FOLHA_SQL_SEAM(GetSQLEstruturaCalculoEncargosnormal);
  FOLHA_SQL_SEAM(GetSQLEstruturaTerceiroPgtoEncargos);
  FOLHA_SQL_SEAM(GetSQLInsertCalculoEncargos);
  FOLHA_SQL_SEAM(GetSQLEncargosINSS);
  FOLHA_SQL_SEAM(GetSQLEncargosFGTS);
  FOLHA_SQL_SEAM(GetSQLEncargosComDiferencaINSS);
  FOLHA_SQL_SEAM(GetSQLEncargosComDiferencaFGTS);
  FOLHA_SQL_SEAM(GetSQLUpdateCalculoEncargos);
  FOLHA_SQL_SEAM(GetSQLUpdateTerceiroPgtoEncargos);
  FOLHA_SQL_SEAM(GetSQLPeriodoCalculo);
  FOLHA_SQL_SEAM(GetSQLImpostoCalculo);
  FOLHA_SQL_SEAM(GetSQLUpdateImpostoCalculo);
  FOLHA_SQL_SEAM(GetSQLImpostoCalculoCalcESocial);
  FOLHA_SQL_SEAM(GetSQLImpostoCalculoCalcEncargos);
  FOLHA_SQL_SEAM(GetSQLTerceiroPGTOEncargos);
  FOLHA_SQL_SEAM(GetSQLTerceiroPGTOServico);
  FOLHA_SQL_SEAM(GetSQLDeleteTerceiroPGTOServico9062);
  FOLHA_SQL_SEAM(GetSQLInsertTerceiroPGTOServico);
}
#undef FOLHA_SQL_SEAM

}  // namespace

void TSQLCalculoPatronal::Restaurar() { Seams(*this); }

TSQLCalculoPatronal& SQLCalculoPatronal() {
  static TSQLCalculoPatronal t = [] {
    TSQLCalculoPatronal r;
    Seams(r);
    return r;
  }();
  return t;
}
