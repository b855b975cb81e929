/*
 * Loads two in-memory lists, beneficiaries and their alimony events, and writes the events of the
 * current beneficiary under another one. Executar fills both lists from queries that share the
 * same source filter, and puts a header row before the beneficiaries of a company. FiltrarEventos
 * then narrows the event list to the row the beneficiary list stands on. That filter also decides
 * what is written, because Confirmar inserts exactly the rows it leaves visible. The insertion
 * runs in a transaction of its own, after which the alimony data modules are refreshed.
 */
#include "staffdesk/events/nmoxDPDuplicarPensaoJudEv.h"

#include <tuple>

#include "platform/core/ClassRegistry.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/ModeFlags.h"
#include "platform/core/StrUtils.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SqlFiltros.h"
#include "platform/db/builders/BlockCommand.h"
#include "platform/screens/Grade.h"
#include "platform/ui/Dialogos.h"

namespace staffdesk {

using pl::Variant;

namespace {
// Value of Selecao that marks a company header row; beneficiary rows carry 0. A header has no
// contract or beneficiary, so FiltrarEventos and Confirmar test for it before they use the key.
constexpr int kCabecalho = -1;
}

// The two visible items narrow the source. The three hidden ones hold the destination key and are
// checked only when Confirmar runs, so the list can be loaded without them.
const pl::ParamItemDef TnmoxDPDuplicarPensaoJudEv::Form[] = {
    {.Alias = "pCodigoEmpresa", .Caption = "Empresa Origem", .Tipo = pl::TnTipoValor::Inteiro},
    {.Alias = "pCodigoFuncContr", .Caption = "Contrato Origem", .Dicionario = "CodigoFuncContr",
     .ConsultMultSelect = true, .Tipo = pl::TnTipoValor::Texto},
    {.Alias = "pCodigoEmpresaDestino", .Visible = false, .Tipo = pl::TnTipoValor::Inteiro},
    {.Alias = "pCodigoFuncContrDestino", .Visible = false, .Tipo = pl::TnTipoValor::Inteiro},
    {.Alias = "pCodigoBenefDestino", .Visible = false, .Tipo = pl::TnTipoValor::Inteiro},
};

void TnmoxDPDuplicarPensaoJudEv::GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l,
                                                  const pl::TnNotifyEvent& e) {
  pl::TnAction& a = pl::NovaAction(c, l, e);
  a.Category = "Funcionários\\Cadastros";
  a.SetCaption("Duplicar Eventos da Pensão Judicial");
  // The screen writes alimony events: the user's rights decide who may open it.
  a.SetControlaDireito(true);
}

std::span<const pl::ParamItemDef> TnmoxDPDuplicarPensaoJudEv::FormParams() const { return Form; }

void TnmoxDPDuplicarPensaoJudEv::DataModuleCreate() {
  pl::TnDMDovodOrozaTab::DataModuleCreate();
  // Confirmar begins and ends its own transaction, so the base class is told not to create one.
  SetNaoCriarTrans(true);
  // Executar fills these columns by name: a query column that has no namesake here is silently
  // dropped, and a column missing from the query stays empty.
  for (auto [nome, tipo, tam] : {std::tuple{"CodigoEmpresa", pl::ftSmallint, 0}, {"CodigoFuncContr", pl::ftInteger, 0},
                                 {"CodigoBenef", pl::ftSmallint, 0}, {"NomeBenef", pl::ftString, 50},
                                 {"DescNormal", pl::ftString, 1}, {"Desc13Adto", pl::ftString, 1},
                                 {"Desc13", pl::ftString, 1}, {"Desc13Indenizado", pl::ftString, 1},
                                 {"DescFerias", pl::ftString, 1}, {"DescPLR", pl::ftString, 1},
                                 {"DescAdtoSalarial", pl::ftString, 1}, {"DescAbono", pl::ftString, 1},
                                 {"Selecao", pl::ftSmallint, 0}, {"NomeEmpresa", pl::ftString, 100}})
    benef_.AddField(nome, tipo, tam);
  benef_.CreateDataSet();
  // Kind and sign as the table keeps them (one character).
  for (auto [nome, tipo, tam] : {std::tuple{"CodigoEmpresa", pl::ftSmallint, 0}, {"CodigoFuncContr", pl::ftInteger, 0},
                                 {"CodigoBenef", pl::ftSmallint, 0}, {"Descontar", pl::ftString, 1},
                                 {"Seq", pl::ftSmallint, 0}, {"SinalEvento", pl::ftString, 1},
                                 {"CodigoEvento", pl::ftInteger, 0}})
    eventos_.AddField(nome, tipo, tam);
  eventos_.CreateDataSet();
  // Within one beneficiary the events follow kind and sequence, which is also the order in which
  // Confirmar inserts them.
  eventos_.SetIndexFieldNames("CODIGOEMPRESA;CodigoFuncContr;CODIGOBENEF;DESCONTAR;SEQ");
  // Filtering stays on from here; the other methods only change the filter text.
  eventos_.SetFiltered(true);
  nDatasource = &benef_;
}

void TnmoxDPDuplicarPensaoJudEv::DepoisConfigurar(pl::TnFrmVisual& form) {
  // A company header has meaning only by its position above its beneficiaries, so sorting the grid
  // would separate them.
  SetDBGridOrdenar(false);
  SetDBGridReadOnly(true);
  pl::TnDMDovodOrozaTab::DepoisConfigurar(form);
  const int aba = CriarTab("Seleção");
  form.Caption = pl::Format("%s ( &%d )", {Variant("Seleção"), Variant(aba + 1)});
  SetTemAlteracao(false);
  // The list is only positioned from outside: a line with the key finds the
  // beneficiary to copy from.
  pl::TnGradeTela& g = form.CriarGrade(&benef_);
  g.Caption = "Beneficiários";
  g.SetChave("CodigoEmpresa;CodigoFuncContr;CodigoBenef");
  g.SetColunasReadOnly("NomeBenef;DescNormal;Desc13Adto;Desc13;Desc13Indenizado;DescFerias;DescPLR;DescAdtoSalarial;"
                       "DescAbono;Selecao;NomeEmpresa");
  // Posting a line that locates a beneficiary has to refresh the events as well, otherwise the
  // second grid would still show those of the previous row.
  g.AfterPost = [this](pl::TnClientDataSet&) { FiltrarEventos(); };
  pl::TnGradeTela& d = form.CriarGrade(&eventos_);
  d.Caption = "Eventos";
  d.ReadOnly = true;
  // In the HTTP executable no button is created and FActionDuplicar stays null, which is why
  // Executar tests it. Elsewhere the button stays disabled until Executar has loaded the lists.
  if (!pl::EhHttpExe()) {
    FActionDuplicar = &form.CriarToolButton("btnConfirmar", "Confirmar", 39, [this] { Confirmar(); }, "Ctrl+Enter");
    FActionDuplicar->Enabled = false;
  }
}

void TnmoxDPDuplicarPensaoJudEv::Executar() {
  pl::TnDMDovodOrozaTab::Executar();
  std::string origem;
  const std::string empresa = pl::Trim(Param("pCodigoEmpresa"));
  // The contract filter is added only beside a company. Company 3 gives " and P.CodigoEmpresa = 3"
  // plus the contract interval; with the company empty, both queries run without a source
  // restriction. Both must know the alias P.
  if (!empresa.empty()) {
    origem = " and P.CodigoEmpresa = " + pl::InteiroParaSQL(pl::StrToIntDef(empresa, 0));
    const std::string contratos = pl::Trim(Param("pCodigoFuncContr"));
    if (!contratos.empty()) origem += pl::FilterInterval("P.CodigoFuncContr", contratos);
  }
  auto cur = pl::ExecutarSQL(pl::Format(pl::PegarSQL("DuplicarPensaoJudEv01"), {Variant(origem)}));
  auto det = pl::ExecutarSQL(pl::Format(pl::PegarSQL("DuplicarPensaoJudEv02"), {Variant(origem)}));
  benef_.DisableControls();
  benef_.EmptyDataSet();
  int ultimaEmpresa = -1;
  for (cur->First(); !cur->Eof(); cur->Next()) {
    const int emp = cur->FieldByName("CODIGOEMPRESA")->AsInteger();
    // A header is added whenever the company differs from that of the previous row, so the query
    // must return companies grouped. Rows of companies 1, 1, 2 become header, row, row, header,
    // row.
    if (emp != ultimaEmpresa) {
      benef_.Append();
      benef_.FieldByName("CodigoEmpresa")->SetAsInteger(emp);
      benef_.FieldByName("NomeEmpresa")->SetValue(cur->FieldByName("NOMEEMPRESA")->AsVariant());
      benef_.FieldByName("Selecao")->SetAsInteger(kCabecalho);
      benef_.Post();
      ultimaEmpresa = emp;
    }
    benef_.Append();
    for (int i = 0; i < cur->FieldCount(); ++i)
      if (pl::TField* f = benef_.FindField(cur->Fields(i)->FieldName())) f->SetValue(cur->Fields(i)->AsVariant());
    benef_.FieldByName("Selecao")->SetAsInteger(0);
    benef_.Post();
  }
  // The filter left by an earlier run would hide the rows loaded below; FiltrarEventos sets the
  // new one at the end.
  eventos_.SetFilter("");
  eventos_.EmptyDataSet();
  for (det->First(); !det->Eof(); det->Next()) {
    eventos_.Append();
    // This copy goes by position, unlike the one above: the second query must return its columns
    // in the order in which DataModuleCreate added the fields to eventos_.
    for (int i = 0; i < eventos_.FieldCount(); ++i) eventos_.Fields(i)->SetValue(det->Fields(i)->AsVariant());
    eventos_.Post();
  }
  // The first row is a company header, so the event list starts empty until a beneficiary is
  // chosen.
  benef_.First();
  benef_.EnableControls();
  FiltrarEventos();
  if (FActionDuplicar) FActionDuplicar->Enabled = true;
}

void TnmoxDPDuplicarPensaoJudEv::FiltrarEventos() {
  if (benef_.IsEmpty() || benef_.FieldByName("Selecao")->AsInteger() == kCabecalho) {
    // No beneficiary is current, so company -1 serves as a condition that leaves the event list
    // empty.
    eventos_.SetFilter("CodigoEmpresa = -1");
    return;
  }
  eventos_.SetFilter("CodigoEmpresa = " + benef_.FieldByName("CodigoEmpresa")->AsString() +
                     " and CodigoFuncContr = " + benef_.FieldByName("CodigoFuncContr")->AsString() +
                     " and CodigoBenef = " + benef_.FieldByName("CodigoBenef")->AsString());
}

void TnmoxDPDuplicarPensaoJudEv::Confirmar() {
  if (benef_.IsEmpty() || benef_.FieldByName("Selecao")->AsInteger() == kCabecalho) {
    pl::nMessageDlg("Selecione o Funcionário", pl::mtInformation, {"Ok"});
    return;
  }
  // An empty or non-numeric destination becomes 0 and is refused below with the missing keys.
  const int empDest = pl::StrToIntDef(pl::Trim(Param("pCodigoEmpresaDestino")), 0);
  const int contrDest = pl::StrToIntDef(pl::Trim(Param("pCodigoFuncContrDestino")), 0);
  const int benefDest = pl::StrToIntDef(pl::Trim(Param("pCodigoBenefDestino")), 0);
  if (empDest <= 0 || contrDest <= 0 || benefDest <= 0)
    throw pl::EnParam(Item("pCodigoBenefDestino"), "Informe o beneficiário de destino.");
  modalResult_ = 1;
  // The filter is rebuilt here because the list may have moved to another row since it was last
  // set, and the loop below copies whatever the filter shows.
  FiltrarEventos();
  pl::TnDMConexao* con = pl::nDMConexao();
  pl::ComecarTransacao();
  try {
    // No refusal is passed over: the copy is whole or nothing.
    pl::TConvBlockCommand bloco(con, con ? con->PegarTipoCon() : pl::TTipoCon::FireBird, 0, {});
    for (eventos_.First(); !eventos_.Eof(); eventos_.Next()) {
      auto v = [&](const char* f) { return eventos_.FieldByName(f)->AsVariant(); };
      bloco.AddCommand("PensaoJudEvIns1", pl::VarArrayOf({Variant(empDest), Variant(contrDest), Variant(benefDest),
                                                          v("Descontar"), v("Seq"), v("SinalEvento"), v("CodigoEvento")}));
    }
    bloco.ExecuteBlock();
    pl::ComitarTransacao();
  } catch (const std::exception& e) {
    // A failing rollback is swallowed so that the message of the original error still reaches the
    // user.
    try {
      pl::DesfazerTransacao();
    } catch (...) {
    }
    throw pl::Exception(std::string("Não foi possível duplicar os eventos!\n") + e.what());
  }
  const int empresa = benef_.FieldByName("CodigoEmpresa")->AsInteger();
  for (const char* dm : {"TnMoxDMPensaoJudEv", "TnMoxDMPensaoJudEvFerias", "TnMoxDMPensaoJudEv13Sal",
                         "TnMoxDMPensaoJudEvPLR", "TnMoxDMPensaoJudEvFeriasRecisao", "TnMoxDMPensaoJudEvAdtoSal",
                         "TnMoxDMPensaoJudEvAbonoSal"})
    pl::AtualizarDM(dm, {}, empresa);
}

}  // namespace staffdesk

PL_REGISTER_CLASS(staffdesk::TnmoxDPDuplicarPensaoJudEv);
