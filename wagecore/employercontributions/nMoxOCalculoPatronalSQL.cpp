/*
 * Fills a table of replaceable functions with the SQL library's own operations and hands out the
 * one instance the process shares. Operacoes does the assignments both when that instance is first
 * built and when Restaurar runs, so the two states cannot drift apart. Callers reach a text
 * through the table on every use, so a replaced member takes effect at the next call and lasts
 * until Restaurar.
 */
#include "wagecore/employercontributions/nMoxOCalculoPatronalSQL.h"

#include "wagecore/employercontributions/nMoxSQLCalculoPatronaleSocial.h"

namespace {

// Every member runs the library's own operation.
#define FOLHA_SQL_OPERACAO(membro) t.membro = &TnMoxSQLCalculoPatronaleSocial::membro

// A member missing from this list would stay an empty std::function, and calling it would throw
// std::bad_function_call.
void Operacoes(TSQLCalculoPatronal& t) {
  FOLHA_SQL_OPERACAO(GetSQLFuncPerCalulo);
  FOLHA_SQL_OPERACAO(GetSQLFuncLocal);
  FOLHA_SQL_OPERACAO(GetSQLFuncAdicional);
  FOLHA_SQL_OPERACAO(GetSQLOutraEmpEmpLotacao);
  FOLHA_SQL_OPERACAO(GetSQLOutraEmpEmp);
  FOLHA_SQL_OPERACAO(GetSQLOutraEmpresa);
  FOLHA_SQL_OPERACAO(GetSQLOrganogramaLotacao);
  FOLHA_SQL_OPERACAO(GetSQLCfgEstabMOXLotacao);
  FOLHA_SQL_OPERACAO(GetSQLEstab);
  FOLHA_SQL_OPERACAO(GetSQLESocialCFG);
  FOLHA_SQL_OPERACAO(GetSQLIntegracaoFAPEstab);
  FOLHA_SQL_OPERACAO(GetSQLIntegracaoFAPObra);
  FOLHA_SQL_OPERACAO(GetSQLAcrescimoSat);
  FOLHA_SQL_OPERACAO(GetSQLInssReceita);
  FOLHA_SQL_OPERACAO(GetSQLInssReceita13o);
  FOLHA_SQL_OPERACAO(GetSQLGPSReceitaSimples);
  FOLHA_SQL_OPERACAO(GetSQLPeriodoCalculo1);
  FOLHA_SQL_OPERACAO(GetSQLTerceiroPgto);
  FOLHA_SQL_OPERACAO(GetSQLRegraEncargoESocial);
  FOLHA_SQL_OPERACAO(GetSQLEstruturaCalculoEncargosnormal);
  FOLHA_SQL_OPERACAO(GetSQLEstruturaTerceiroPgtoEncargos);
  FOLHA_SQL_OPERACAO(GetSQLInsertCalculoEncargos);
  FOLHA_SQL_OPERACAO(GetSQLEncargosINSS);
  FOLHA_SQL_OPERACAO(GetSQLEncargosFGTS);
  FOLHA_SQL_OPERACAO(GetSQLUpdateCalculoEncargos);
  FOLHA_SQL_OPERACAO(GetSQLUpdateTerceiroPgtoEncargos);
  FOLHA_SQL_OPERACAO(GetSQLPeriodoCalculo);
  FOLHA_SQL_OPERACAO(GetSQLImpostoCalculo);
  FOLHA_SQL_OPERACAO(GetSQLUpdateImpostoCalculo);
  FOLHA_SQL_OPERACAO(GetSQLImpostoCalculoCalcESocial);
  FOLHA_SQL_OPERACAO(GetSQLImpostoCalculoCalcEncargos);
  FOLHA_SQL_OPERACAO(GetSQLTerceiroPGTOEncargos);
  FOLHA_SQL_OPERACAO(GetSQLTerceiroPGTOServico);
  FOLHA_SQL_OPERACAO(GetSQLDeleteTerceiroPGTOServico9062);
  FOLHA_SQL_OPERACAO(GetSQLInsertTerceiroPGTOServico);
}
#undef FOLHA_SQL_OPERACAO

}  // namespace

void TSQLCalculoPatronal::Restaurar() { Operacoes(*this); }

TSQLCalculoPatronal& SQLCalculoPatronal() {
  // The table is built once, on the first call, and that construction is thread-safe in C++. Later
  // changes to its members are not synchronised.
  static TSQLCalculoPatronal t = [] {
    TSQLCalculoPatronal r;
    Operacoes(r);
    return r;
  }();
  return t;
}
