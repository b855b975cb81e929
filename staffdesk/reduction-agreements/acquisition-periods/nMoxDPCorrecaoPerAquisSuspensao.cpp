/*
 * Selects open periods in which a leave with vacation-loss code 3 begins and has
 * TnAltPeriodoAquiAcrescAfast recompute each one. Executar passes the resulting commands to a
 * block and runs them period by period, all within one transaction. An error during that work
 * undoes every period, not just the current one, and ends as a message in the tree.
 */
#include "staffdesk/reduction-agreements/acquisition-periods/nMoxDPCorrecaoPerAquisSuspensao.h"

#include "platform/core/DateUtils.h"
#include "platform/core/Enums.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SqlFiltros.h"
#include "platform/db/builders/BlockCommand.h"
#include "platform/ui/Progresso.h"
#include "staffdesk/reduction-agreements/acquisition-periods/nMoxAlterarPeriodoAquisitivo.h"

namespace staffdesk {

namespace {

// Both parameters accept intervals, and a blank one sets no restriction.
const pl::ParamItemDef kForm[] = {
    {.Alias = "pCodigoEmpresa", .Dicionario = "codigoempresa", .Tipo = pl::TnTipoValor::Intervalo},
    {.Alias = "pCodigoFuncContr", .Dicionario = "CODIGOFUNCCONTR", .Tipo = pl::TnTipoValor::Intervalo},
};

}  // namespace

TnMoxDPCorrecaoPerAquisSuspensao::TnMoxDPCorrecaoPerAquisSuspensao() = default;
TnMoxDPCorrecaoPerAquisSuspensao::~TnMoxDPCorrecaoPerAquisSuspensao() = default;

void TnMoxDPCorrecaoPerAquisSuspensao::GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l,
                                                        const pl::TnNotifyEvent& e) {
  pl::TnAction& a = pl::NovaAction(c, l, e);
  a.Category = "08 Utilitários\\100 Correção";
  a.SetCaption("Correções Períodos Aquisitivos com Suspensão");
  a.MenuIndex = 112;
}

std::span<const pl::ParamItemDef> TnMoxDPCorrecaoPerAquisSuspensao::FormParams() const { return kForm; }

void TnMoxDPCorrecaoPerAquisSuspensao::DataModuleCreate() {
  pl::TnDMDovodOroza::DataModuleCreate();
  // The run keeps its own transaction: a failure rolls it back and is told
  // in the message tree.
  SetNaoCriarTrans(true);
  SetMsgTreeExibir(true);
  GetForm().Caption = "Períodos Aquisitivos com Suspensão";
}

// The text keeps one parameter, :DATAINICIAL_CORRECAO, which Executar fills with 1 March 2020.
std::string TnMoxDPCorrecaoPerAquisSuspensao::SQLPeriodos(const std::string& empresas,
                                                          const std::string& contratos) {
  std::string sql =
      "SELECT PA.CODIGOEMPRESA, PA.CODIGOFUNCCONTR, PA.DATAINICIAL, PA.DATAFINAL, PA.DIASSERVMILIT "
      "FROM PERIODOAQUIS PA WHERE PA.SITPERIODO = " +
      pl::ValorParaSQL(1);
  if (!pl::Trim(empresas).empty()) sql += pl::FilterInterval("PA.CODIGOEMPRESA", pl::Trim(empresas));
  if (!pl::Trim(contratos).empty()) sql += pl::FilterInterval("PA.CODIGOFUNCCONTR", pl::Trim(contratos));
  // EXISTS returns a period once however many leaves match. The leave must begin inside the period
  // and not before the cut-off: in a period from 10 January 2020 to 9 January 2021, a leave from
  // 15 February 2020 does not select it, one from 1 March 2020 does.
  sql += " AND EXISTS(SELECT 1 FROM AFASTAMENTO AF "
         "INNER JOIN SITUACAO SIT ON SIT.CODIGOSIT = AF.CODIGOSIT "
         "WHERE AF.CODIGOEMPRESA = PA.CODIGOEMPRESA "
         "AND AF.CODIGOFUNCCONTR = PA.CODIGOFUNCCONTR "
         "AND SIT.PERDEFERIAS = " +
         pl::ValorParaSQL(3) +
         " AND AF.DATAAFAST >= :DATAINICIAL_CORRECAO "
         "AND AF.DATAAFAST >= PA.DATAINICIAL "
         "AND AF.DATAAFAST <= PA.DATAFINAL ) "
         "ORDER BY PA.DATAINICIAL DESC ";
  return sql;
}

void TnMoxDPCorrecaoPerAquisSuspensao::Executar() {
  pl::TnDMDovodOroza::Executar();
  pl::TnDMConexao* con = pl::nDMConexao();
  auto shift = std::make_unique<TnAltPeriodoAquiAcrescAfast>();
  con->StartTransaction(1, true, false);
  try {
    FBlock = std::make_unique<pl::TAutoExecBlockCommand>(con, con->PegarTipoCon());
    int corrigidos = 0;
    auto periodos = pl::ExecutarSQL(SQLPeriodos(Param("pCodigoEmpresa"), Param("pCodigoFuncContr")),
                                    pl::Variant::FromDate(pl::EncodeDate(2020, 3, 1)));
    SetProgressoVisivel(2);
    GetProgresso().ConfigurarProgressoTotal(periodos->RecordCount(), "Corrigindo os Períodos Aquisitivos...");
    // The rows come latest start first, and this matters: a correction rewrites the starts of the
    // contract's later periods. Those have already been visited, so the dates read for the periods
    // still to come keep matching the table. In ascending order a later row would carry a start
    // that no longer exists.
    for (periodos->First(); !periodos->Eof(); periodos->Next()) {
      // Without this the commands of the previous period would still be in the list and be queued
      // again.
      shift->Limpar();
      shift->CodigoEmpresa = periodos->FieldByName("CODIGOEMPRESA")->AsInteger();
      shift->CodigoFuncContr = periodos->FieldByName("CODIGOFUNCCONTR")->AsInteger();
      shift->PeriodAquisiInicio = periodos->FieldByName("DATAINICIAL")->AsDateTime();
      shift->PeriodAquisiFim = periodos->FieldByName("DATAFINAL")->AsDateTime();
      // DiasServMilitar stays at 0 after Limpar; this operation uses the leave days alone.
      shift->Operacao = tpaAtualizar;
      if (shift->VerificarDeveAjustarPeriodo()) {
        for (const std::string& c : shift->ListaComandos()) FBlock->AddCommand(c);
        // Run now: the next (earlier) period is computed over these changes.
        FBlock->ExecuteBlock();
        // Counts the periods whose own end changed, not the later ones moved along with them.
        ++corrigidos;
      }
      // Advances for unchanged periods too, since the total is the number of rows selected.
      GetProgresso().IncProgressoTotal(0);
    }
    // The dataset is released before the transaction it was read in ends.
    periodos.reset();
    SetProgressoVisivel(0);
    FBlock->ExecuteBlock();
    FBlock.reset();
    MsgTree(pl::ntMsgConfirmacao, corrigidos == 0 ? std::string("Nenhum registro de Período Aquisitivo necessita de correção.")
                                                 : "Corrigido com sucesso. Alterados " + std::to_string(corrigidos) +
                                                       " registro(s) do Período Aquisitivo");
    con->Commit(1);
  } catch (const std::exception&) {
    // The block goes before the rollback, so no queued command outlives the transaction.
    FBlock.reset();
    SetProgressoVisivel(0);
    try {
      con->RollBack(1);
    } catch (const std::exception&) {
      // the failure already undid it
    }
    // The exception stops here: Executar returns normally, and the failure shows only in the tree.
    pl::TnNoMsg no =
        MsgTree(pl::ntMsgErro, "Não foi possível alterar dados do Período Aquisitivo. Processo cancelado.");
    SetarIconErro(no);
  }
}

}  // namespace staffdesk

PL_REGISTER_CLASS(staffdesk::TnMoxDPCorrecaoPerAquisSuspensao);
