/*
 * Copies the tax records of one labour lawsuit from one payment date to another, across four
 * tables. ValidarDado uses Existe to check that the lawsuit and the source date are there and that
 * the target date is still free. Executar then runs one INSERT ... SELECT per table and commits
 * once at the end. It repeats none of those checks, so it depends on validation having been done
 * first.
 */
#include "staffdesk/exports-imports/utilities/nmoxDPDuplicarTrabTrib.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/core/ExternalVars.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"

namespace staffdesk {

namespace {

// The tables in the order they are copied, each with its columns after the
// payment date.
const std::pair<const char*, const char*> kTabelas[] = {
    {"FUNCPROCESSOTRABTRIB", "OBS"},
    {"FUNCPROCESSOTRABTRIBCPF", "CPFTRAB"},
    {"FUNCPROCESSOTRABTRIBCOMPET", "CPFTRAB, COMPETENCIA, VRBCCPMENSAL, VRBCCP13, VRRENDIRRF, VRRENDIRRF13"},
    {"FUNCPROCESSOTRABTRIBCR", "CPFTRAB, COMPETENCIA, CODIGORECEITA, VALORCR"},
};

}  // namespace

// Both dates are entered as month and year, and both are compared with or written to DATAPGTO,
// although their captions speak of competence. The COMPETENCIA column is a separate one.
const pl::ParamItemDef TnmoxDPDuplicarTrabTrib::Form[] = {
    {.Alias = "pCodigoEmpresa", .Dicionario = "CodigoEmpresa", .Visible = false, .Tipo = pl::TnTipoValor::Inteiro},
    {.Alias = "pNrProcTrab", .Caption = "Número do processo trabalhista", .Consult = "nMoxDCFuncProcessoTrabTrib",
     .Hint = "Informe o Número do processo trabalhista", .Requerid = true, .Tipo = pl::TnTipoValor::Texto},
    {.Alias = "pDataPgto", .Caption = "Competência Origem", .Dicionario = "DICDATAMESANO",
     .Hint = "Mês/Ano de Competência Origem", .Requerid = true},
    {.Alias = "pCompetDest", .Caption = "Competência Destino", .Dicionario = "DICDATAMESANO",
     .Hint = "Mês/Ano de Competência", .Requerid = true},
};

void TnmoxDPDuplicarTrabTrib::GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l,
                                               const pl::TnNotifyEvent& e) {
  pl::TnAction& a = pl::NovaAction(c, l, e);
  a.Category = "01 Cadastros";
  a.SetCaption("Duplicar Informações de Tributos");
  a.MenuIndex = 999;
  a.SetControlaDireito(false);
}

std::span<const pl::ParamItemDef> TnmoxDPDuplicarTrabTrib::FormParams() const { return Form; }

void TnmoxDPDuplicarTrabTrib::DataModuleCreate() {
  pl::TnDMDovodOroza::DataModuleCreate();
  SetMsgTreeExibir(true);
  // The four copies share one transaction of the screen's own.
  SetNaoCriarTrans(true);
}

void TnmoxDPDuplicarTrabTrib::DepoisConfigurar(pl::TnFrmVisual& form) {
  pl::TnDMDovodOroza::DepoisConfigurar(form);
  form.Caption = "Duplicar Informações de Tributos";
  // The company field is hidden, so the user can't fill it in. A value already passed to the
  // screen wins over the global one.
  if (pl::Trim(Param("pCodigoEmpresa")).empty())
    SetControlValues("pCodigoEmpresa", pl::PegarValorExternalVar("gCodigoEmpresa"));
}

// Counts the lawsuit's rows in the main table only; the other three are not looked at. A date of 0
// means no date filter, so the count covers every payment date.
int TnmoxDPDuplicarTrabTrib::Existe(double data) const {
  std::string sql =
      "SELECT COUNT(*) FROM FUNCPROCESSOTRABTRIB WHERE CODIGOEMPRESA = :pCodigoEmpresa AND NRPROCTRAB = :pNrProcTrab";
  pl::Variant v = pl::VarArrayOf({pl::StrToIntDef(pl::Trim(Param("pCodigoEmpresa")), 0), pl::Trim(Param("pNrProcTrab"))});
  if (data != 0) {
    sql += " AND DATAPGTO = :pDataPgto";
    v = pl::VarArrayOf({pl::StrToIntDef(pl::Trim(Param("pCodigoEmpresa")), 0), pl::Trim(Param("pNrProcTrab")),
                        pl::Variant::FromDate(data)});
  }
  return pl::ExecutarSQL(sql, v)->Fields(0)->AsInteger();
}

void TnmoxDPDuplicarTrabTrib::ValidarDado() {
  pl::TnDMDovodOroza::ValidarDado();
  if (pl::Trim(Param("pNrProcTrab")).empty()) throw pl::Exception("Número do processo trabalhista inválido.");
  // The checks go from the lawsuit to the source date to the target date, so the message names the
  // first thing that is wrong. Each text is tested for being empty before it is used in a query.
  if (Existe(0) == 0) throw pl::Exception("Número de processo não cadastrado");
  if (pl::Trim(Param("pDataPgto")).empty()) throw pl::Exception("Competência Origem inválida.");
  // DateOf drops the time of day, because the query compares DATAPGTO by equality. Executar does
  // the same with both dates.
  if (Existe(pl::DateOf(Item("pDataPgto").GetAsDate())) == 0) throw pl::Exception("Competência Origem não existe.");
  if (pl::Trim(Param("pCompetDest")).empty()) throw pl::Exception("Competência Destino inválida.");
  if (Existe(pl::DateOf(Item("pCompetDest").GetAsDate())) > 0)
    throw pl::Exception("Competência Destino já está cadastrada.");
}

void TnmoxDPDuplicarTrabTrib::Executar() {
  pl::TnDMDovodOroza::Executar();
  // The array carries no names, so its order must follow the parameters as they appear in the
  // INSERT text: target date, company, lawsuit, source date.
  const pl::Variant valores = pl::VarArrayOf(
      {pl::Variant::FromDate(pl::DateOf(Item("pCompetDest").GetAsDate())),
       pl::StrToIntDef(pl::Trim(Param("pCodigoEmpresa")), 0), pl::Trim(Param("pNrProcTrab")),
       pl::Variant::FromDate(pl::DateOf(Item("pDataPgto").GetAsDate()))});
  try {
    pl::TTransacao t;
    // Only DATAPGTO changes in the copy. With source 01/05/2024 and target 01/06/2024, a row of
    // competence 01/03/2024 is inserted under 01/06/2024 and still has competence 01/03/2024. The
    // column list is used in both the INSERT and the SELECT, which keeps them aligned. A table
    // with no rows for the source date adds nothing and raises no error.
    for (const auto& [tabela, colunas] : kTabelas)
      pl::ExecutarSQLDireto(std::string("INSERT INTO ") + tabela + " (CODIGOEMPRESA, NRPROCTRAB, DATAPGTO, " +
                                colunas + ") SELECT CODIGOEMPRESA, NRPROCTRAB, CAST(:pCompetDest AS DATE), " + colunas +
                                " FROM " + tabela +
                                " WHERE CODIGOEMPRESA = :pCodigoEmpresa AND NRPROCTRAB = :pNrProcTrab AND DATAPGTO = "
                                ":pDataPgto",
                            valores);
    // Reached only when all four inserts have succeeded; an exception in any of them skips it.
    t.Commit();
  } catch (const std::exception& e) {
    MsgTree(pl::ntMsgErro, std::string("Ocorreram problemas ao Replicar os dados: ") + e.what());
    // Rethrown after being logged, so the caller also sees the failure and the success message
    // below is not shown.
    throw;
  }
  MsgTree(pl::ntMsgConfirmacao, "Replicado com sucesso!");
}

}  // namespace staffdesk

PL_REGISTER_CLASS(staffdesk::TnmoxDPDuplicarTrabTrib);
