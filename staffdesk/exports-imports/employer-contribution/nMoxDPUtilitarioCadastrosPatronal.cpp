/*
 * Switches companies to the new employer-contribution calculation and reverts that switch.
 * Executar reads which of the selected companies already have a start competence, skips those, and
 * for each other one rebuilds the allocation tables and then loads the FAP rows twice, for
 * establishments and for other companies. The revert deletes the same tables, plus federal credits
 * and debits from the start competence on, and clears the competence. FEmpresa and FDataConfig are
 * shared state: each SQL filter is built from FEmpresa, so it must hold the right company before
 * any step runs.
 */
#include "staffdesk/exports-imports/employer-contribution/nMoxDPUtilitarioCadastrosPatronal.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <set>
#include <tuple>
#include <vector>

#include "platform/core/ClassRegistry.h"
#include "platform/core/ExternalVars.h"
#include "platform/core/Format.h"
#include "platform/core/ModeFlags.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SqlFiltros.h"
#include "platform/db/builders/BlockCommand.h"
#include "staffdesk/exports-imports/employer-contribution/nMoxSQLUtilitarioCadastrosPatronal.h"
#include "wagebase/shared-rules/nSingletonCursorCfgEmpresaMox.h"

namespace staffdesk {

using SQL = TnMoxSQLUtilitarioCadastrosPatronal;

namespace {

// Transactions of the FAP rows are read from this date on.
const pl::TDateTime kInicioTransacoesFAP = pl::EncodeDate(2020, 1, 1);

// The result is spliced unquoted into a VALUES list, so a null field has to become the word NULL;
// 2.5 becomes 2.500000.
std::string Real(const pl::TField* f) {
  if (f->IsNull()) return "NULL";
  char b[64];
  std::snprintf(b, sizeof b, "%.6f", f->AsFloat());
  return b;
}

}  // namespace

const pl::ParamItemDef TnMoxDPUtilitarioCadastrosPatronal::Form[] = {
    {.Alias = "CodigoEmpresa", .Caption = "Empresas", .Dicionario = "CodigoEmpresa", .ConsultMultSelect = true,
     .Requerid = true, .Tipo = pl::TnTipoValor::Intervalo},
    {.Alias = "DataConfiguracao", .Caption = "Competência Inicial", .Dicionario = "DICDATAMESANO", .Requerid = true},
};

TnMoxDPUtilitarioCadastrosPatronal::TnMoxDPUtilitarioCadastrosPatronal() = default;
TnMoxDPUtilitarioCadastrosPatronal::~TnMoxDPUtilitarioCadastrosPatronal() = default;

void TnMoxDPUtilitarioCadastrosPatronal::GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l,
                                                          const pl::TnNotifyEvent& e) {
  pl::TnAction& a = pl::NovaAction(c, l, e);
  a.Category = "04 Cálculo\\00 Cálculo Patronal eSocial - NOVO";
  a.SetCaption("Opção Cálculo Patronal");
  a.MenuIndex = 1;
  a.SetControlaDireito(true);
}

std::span<const pl::ParamItemDef> TnMoxDPUtilitarioCadastrosPatronal::FormParams() const { return Form; }

void TnMoxDPUtilitarioCadastrosPatronal::DataModuleCreate() {
  pl::TnDMDovodOroza::DataModuleCreate();
  SetMsgTreeExibir(true);
  // Each company is written in transactions of its own.
  SetNaoCriarTrans(true);
}

// The prefix has to be the alias the target statement uses, with its dot: "LO." filters on
// LO.CODIGOEMPRESA, and no prefix suits statements on a single table.
std::string TnMoxDPUtilitarioCadastrosPatronal::Filtro(const char* prefixo) const {
  return pl::FilterInterval(std::string(prefixo) + "CODIGOEMPRESA", pl::Trim(FEmpresa));
}

// Column 0 is the company and column 1 its start competence; a null in column 1 means the company
// has not been switched.
void TnMoxDPUtilitarioCadastrosPatronal::LerConfiguracao() {
  FCDSCFGEmpresaMOX = pl::ExecutarSQL(pl::Format(SQL::GetSQLDataConfiguracao(), {Filtro()}));
}

// Outside the web editions a blank company is preset from the external variable. The competence
// shown is that of the first row, so with several companies selected it is that of the lowest
// code.
void TnMoxDPUtilitarioCadastrosPatronal::DepoisConfigurar(pl::TnFrmVisual& form) {
  SetMsgExibir(false);
  SetMsgTreeExibir(true);
  if (!pl::EhHttp() && !pl::EhHttpExe() && pl::Trim(Param("CodigoEmpresa")).empty())
    SetControlValues("CodigoEmpresa", pl::PegarValorExternalVar("gCodigoEmpresa"));
  FEmpresa = Param("CodigoEmpresa");
  if (!pl::Trim(FEmpresa).empty()) {
    LerConfiguracao();
    FCDSCFGEmpresaMOX->First();
    if (!FCDSCFGEmpresaMOX->Eof() && !FCDSCFGEmpresaMOX->Fields(1)->IsNull())
      SetControlValues("DataConfiguracao",
                       pl::FormatDateTime("mm/yyyy", FCDSCFGEmpresaMOX->Fields(1)->AsDateTime()));
  }
  pl::TnDMDovodOroza::DepoisConfigurar(form);
  form.Caption = "Execução do Cálculo Patronal do eSocial";
  if (pl::EhHttp() || pl::EhHttpExe())
    form.CriarToolButton("nActReverterConfigCloud", "Reverter Configurações", 379, [this] { actMEstornar(); }, "F9");
  else
    form.CriarToolButton("btnReverterConfiguracoes", "Reverter Configurações", 379, [this] { actMEstornar(); },
                         "Ctrl+Alt+Z");
}

void TnMoxDPUtilitarioCadastrosPatronal::Executar() {
  pl::TnDMDovodOroza::Executar();
  FEmpresa = Param("CodigoEmpresa");
  FDataConfig = pl::Trim(Param("DataConfiguracao")).empty() ? 0 : Item("DataConfiguracao").GetAsDate();
  LerConfiguracao();
  bool algumaSem = false;
  for (FCDSCFGEmpresaMOX->First(); !FCDSCFGEmpresaMOX->Eof(); FCDSCFGEmpresaMOX->Next())
    if (FCDSCFGEmpresaMOX->Fields(1)->IsNull()) algumaSem = true;
  // This also ends the run when the query returns no company at all, since no row then lacks a
  // competence.
  if (!algumaSem) {
    MsgTree(pl::ntMsgConfirmacao, "Já existe configuração para a(s) empresa(s) selecionada(s). Nada foi feito!");
    return;
  }
  // The list is copied out before the loop, which narrows FEmpresa from the whole selection to one
  // company at a time so that Filtro limits each statement to it.
  std::vector<std::pair<int, bool>> empresas;
  for (FCDSCFGEmpresaMOX->First(); !FCDSCFGEmpresaMOX->Eof(); FCDSCFGEmpresaMOX->Next())
    empresas.emplace_back(FCDSCFGEmpresaMOX->Fields(0)->AsInteger(), !FCDSCFGEmpresaMOX->Fields(1)->IsNull());
  for (const auto& [empresa, temOpcao] : empresas) {
    FEmpresa = std::to_string(empresa);
    if (temOpcao) {
      MsgTree(pl::ntMsgConfirmacao, "A empresa " + FEmpresa + " já tem configuração. Nada foi feito para ela!");
      continue;
    }
    AplicarEmpresa();
    // Both loads must follow AplicarEmpresa, whose deletes empty the two FAP tables they fill.
    CarregarFAP(true);
    CarregarFAP(false);
    MsgTree(pl::ntMsgConfirmacao, "Configuração Concluída para a empresa " + FEmpresa);
  }
  TnSingletonCursorCfgEmpresaMox::Limpar();
  MsgTree(pl::ntMsgConfirmacao, "Configuração Concluída.");
}

// Everything goes in one block and one transaction, so a company is never left with its old rows
// deleted and the new ones missing. Order matters: the deletes clear the old rows first, and the
// last two inserts read LOTACAOTRIBUTARIA, which the first insert fills. A competence of 0 is
// written as NULL.
void TnMoxDPUtilitarioCadastrosPatronal::AplicarEmpresa() {
  pl::TTransacao t;
  pl::TBlockCommand bloco(pl::nDMConexao()->PegarTipoCon());
  const std::string f = Filtro(), lo = Filtro("LO."), lt = Filtro("LT.");
  bloco.AddCommand(pl::Format(SQL::GetSQLUpdateCfgEmpresaMox(),
                              {FDataConfig == 0 ? std::string("NULL") : pl::DataParaSQL(FDataConfig), f}));
  int n = 0;
  const char* const* deletes = SQL::Deletes(n);
  for (int i = 0; i < n; ++i) bloco.AddCommand(pl::Format(deletes[i], {f}));
  bloco.AddCommand(pl::Format(SQL::GetSQLInsertLotacaoTributaria(), {lo}));
  bloco.AddCommand(pl::Format(SQL::GetSQLInsertLotacaoTributariaDet(), {lo}));
  bloco.AddCommand(pl::Format(SQL::GetSQLInsertCfgEstabMOXLotacao(), {lt}));
  bloco.AddCommand(pl::Format(SQL::GetSQLInsertOutraEmpEmpLotacao(), {lt}));
  bloco.ExecuteBlock();
  t.Commit();
}

// The FAP rows of the establishments (or other companies): one row per
// company, code, rates and earliest competence, and for each year the rates
// of its earliest competence again on 1 January; then the company's years
// in INTEGRACAOFAP and the rows in their table, in transactions of their own.
void TnMoxDPUtilitarioCadastrosPatronal::CarregarFAP(bool estab) {
  const std::string sql = pl::Format(estab ? SQL::GetSQLIntegracaoFAPEstab() : SQL::GetSQLIntegracaoFAPOutEmp(),
                                     {pl::DataParaSQL(kInicioTransacoesFAP), Filtro("T.")});
  auto ds = pl::ExecutarSQL(sql);
  struct TLinha {
    int empresa, codigo;
    pl::TDateTime compet;
    std::string fap, rat;
  };
  std::vector<TLinha> linhas;
  for (ds->First(); !ds->Eof(); ds->Next()) {
    // The competence is cut to a whole day, so that a time of day cannot make equal dates differ
    // in the comparisons below.
    TLinha l{ds->Fields(0)->AsInteger(), ds->Fields(1)->AsInteger(), std::floor(ds->Fields(4)->AsDateTime()), "",
             Real(ds->Fields(2))};
    if (estab) {
      const pl::TField* rat = ds->Fields(2);
      const pl::TField* ajust = ds->Fields(3);
      // The establishment query gives the RAT and the adjusted RAT but not the FAP, which is
      // recovered by division: 3 over 2 gives 1.500000. A missing rate or a RAT of 0 gives NULL,
      // which also avoids dividing by zero.
      if (rat->IsNull() || ajust->IsNull() || rat->AsFloat() == 0) {
        l.fap = "NULL";
      } else {
        char b[64];
        std::snprintf(b, sizeof b, "%.6f", ajust->AsFloat() / rat->AsFloat());
        l.fap = b;
      }
    } else {
      l.fap = Real(ds->Fields(3));
    }
    linhas.push_back(l);
  }
  // The earliest competence of each company, code and year, again dated
  // 1 January of the year.
  std::map<std::tuple<int, int, int>, TLinha> primeiras;
  // With competences of March and July 2021 for one code, March is kept here and added again below
  // as 1 January 2021, so the year has rates from its first month. The rows of March and July
  // themselves stay in the list.
  for (const TLinha& l : linhas) {
    const auto k = std::make_tuple(l.empresa, l.codigo, pl::YearOf(l.compet));
    auto it = primeiras.find(k);
    if (it == primeiras.end() || l.compet < it->second.compet) primeiras[k] = l;
  }
  for (auto [k, l] : primeiras) {
    l.compet = pl::EncodeDate(std::get<2>(k), 1, 1);
    linhas.push_back(l);
  }
  std::sort(linhas.begin(), linhas.end(), [](const TLinha& a, const TLinha& b) {
    return std::tie(a.empresa, a.codigo, a.compet) < std::tie(b.empresa, b.codigo, b.compet);
  });
  {
    // The years are merged into INTEGRACAOFAP and committed before the rows that refer to them are
    // written. The merge takes the same two arguments as the query above, because its text is
    // built around that query.
    pl::TTransacao t;
    pl::ExecutarSQLDireto(pl::Format(SQL::GetSQLIntegracaoFAP(estab ? "ESTAB" : "OUTEMP"),
                                     {pl::DataParaSQL(kInicioTransacoesFAP), Filtro("T.")}));
    t.Commit();
  }
  pl::TTransacao t;
  pl::TBlockCommand bloco(pl::nDMConexao()->PegarTipoCon());
  std::set<std::tuple<int, int, int, int>> gravadas;
  for (const TLinha& l : linhas) {
    const int ano = pl::YearOf(l.compet), mes = pl::MonthOf(l.compet);
    // At most one row is written per company, code, year and month. When the earliest competence
    // is already January, its 1 January copy has the same key and is dropped here.
    if (!gravadas.insert({l.empresa, l.codigo, ano, mes}).second) continue;
    bloco.AddCommand(pl::Format(estab ? SQL::GetSQLInsertIntegracaoFAPEstab() : SQL::GetSQLInsertIntegracaoFAPOutEmp(),
                                {std::to_string(l.empresa), std::to_string(ano), std::to_string(l.codigo),
                                 std::to_string(mes), l.fap, l.rat}));
  }
  bloco.ExecuteBlock();
  t.Commit();
}

// The start competence comes from the database, not from the form, so the revert uses the date
// recorded at the switch. Only one company is accepted, because FDataConfig can hold a single
// date; a company without a competence ends with a message and no change.
void TnMoxDPUtilitarioCadastrosPatronal::actMEstornar() {
  GetMsgTreeLista()->Limpar();
  FEmpresa = Param("CodigoEmpresa");
  LerConfiguracao();
  if (FCDSCFGEmpresaMOX->RecordCount() > 1) {
    MsgTree(pl::ntMsgConfirmacao, "Selecione apenas uma empresa por vez para fazer o estorno!");
    return;
  }
  std::string comOpcao;
  FDataConfig = 0;
  for (FCDSCFGEmpresaMOX->First(); !FCDSCFGEmpresaMOX->Eof(); FCDSCFGEmpresaMOX->Next()) {
    if (FCDSCFGEmpresaMOX->Fields(1)->IsNull()) continue;
    comOpcao += (comOpcao.empty() ? "" : ";") + FCDSCFGEmpresaMOX->Fields(0)->AsString();
    FDataConfig = FCDSCFGEmpresaMOX->Fields(1)->AsDateTime();
  }
  if (comOpcao.empty()) {
    MsgTree(pl::ntMsgConfirmacao, "Não existe configuração para a empresa selecionada(s). Nada foi feito!");
    return;
  }
  FEmpresa = comOpcao;
  Reverter();
}

// Here the caller supplies the competence, which decides from which date on Reverter deletes the
// federal credits and debits. The returned text is empty.
std::string TnMoxDPUtilitarioCadastrosPatronal::ExecutarnActReverterConfigCloudAjax(const std::string& ACodigoEmpresa,
                                                                                    pl::TDateTime ACompet) {
  FEmpresa = ACodigoEmpresa;
  FDataConfig = ACompet;
  Reverter();
  return {};
}

// Expects FEmpresa and FDataConfig to be set. The deletes and the clearing of the competence share
// one transaction, so a company cannot lose its rows and still count as switched. The inner block
// ends that transaction before the singleton is cleared. The years in INTEGRACAOFAP stay, and a
// later switch merges into them.
void TnMoxDPUtilitarioCadastrosPatronal::Reverter() {
  {
    pl::TTransacao t;
    pl::TBlockCommand bloco(pl::nDMConexao()->PegarTipoCon());
    const std::string f = Filtro();
    int n = 0;
    const char* const* deletes = SQL::Deletes(n);
    for (int i = 0; i < n; ++i) bloco.AddCommand(pl::Format(deletes[i], {f}));
    const std::string data = pl::DataParaSQL(FDataConfig);
    bloco.AddCommand(pl::Format(SQL::GetSQLDeleteCreditoFederal(), {f, data}));
    bloco.AddCommand(pl::Format(SQL::GetSQLDeleteEncargosImpostoFederal(), {f, data}));
    // In this statement the value comes first and the filter second, the reverse of the two
    // deletes above.
    bloco.AddCommand(pl::Format(SQL::GetSQLUpdateCfgEmpresaMox(), {std::string("NULL"), f}));
    bloco.ExecuteBlock();
    t.Commit();
  }
  TnSingletonCursorCfgEmpresaMox::Limpar();
  MsgTree(pl::ntMsgConfirmacao, "Estorno da empresa " + FEmpresa + " Concluído");
}

}  // namespace staffdesk

PL_REGISTER_CLASS(staffdesk::TnMoxDPUtilitarioCadastrosPatronal);
