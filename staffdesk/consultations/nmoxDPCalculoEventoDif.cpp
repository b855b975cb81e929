/*
 * Runs one query over the stored event differences, turns each row into display text in FDados and
 * adds the amounts up by contract in FTotais. The constructor creates the datasets once; Executar
 * empties and refills them, so every run starts clear. DepoisConfigurar ties them to the screen
 * and, outside cloud mode, adds the footer sum, the totals grid and the print button.
 * ImprimirConsulta builds the header lines afresh and sends them to the report with whatever the
 * last run left in FDados.
 */
#include "staffdesk/consultations/nmoxDPCalculoEventoDif.h"

#include <map>
#include <memory>

#include "platform/core/ClassRegistry.h"
#include "platform/core/ExternalVars.h"
#include "platform/core/Format.h"
#include "platform/core/ModeFlags.h"
#include "platform/core/StrUtils.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SQLDataSet.h"
#include "platform/db/SqlFiltros.h"
#include "platform/screens/Grade.h"
#include "platform/screens/Painel.h"
#include "staffdesk/frame/GradeEventosCalculo.h"
#include "wagebase/salarypayment/Moxomascevento.h"

namespace staffdesk {

namespace {

// The event code right-aligned in 4 characters, " - ", its description.
std::string TextoEvento(int codigo, const std::string& descricao) {
  // Padding with blanks makes text order follow code order in the index on EventoMaster and
  // EventoBase: "  12 - " sorts before " 105 - ", where unpadded "105" would come first. This
  // holds up to 9999; a longer code is not cut, but it breaks the alignment.
  std::string c = pl::IntToStr(codigo);
  if (c.size() < 4) c = std::string(4 - c.size(), ' ') + c;
  return c + " - " + descricao;
}

// A null field reads as 0, so callers can't tell a missing number from a stored zero; Executar
// leaves the cell empty for both.
double Num(pl::TnClientDataSet& ds, const char* campo) {
  pl::TField* f = ds.FieldByName(campo);
  return f->IsNull() ? 0 : f->AsFloat();
}
int Int(pl::TnClientDataSet& ds, const char* campo) {
  pl::TField* f = ds.FieldByName(campo);
  return f->IsNull() ? 0 : f->AsInteger();
}

}  // namespace

// The aliases are the names Executar and ImprimirConsulta pass to Param, so rename them together.
// Employee and event accept several values and end up as SQL conditions; company and period are
// bound as single numbers.
const pl::ParamItemDef TnmoxDPCalculoEventoDif::Form[] = {
    {.Alias = "pCodigoEmpresa", .Dicionario = "CodigoEmpresa", .Requerid = true},
    {.Alias = "pCodigoPerCalculo", .Dicionario = "CodigoPerCalculo", .Requerid = true,
     .Tipo = pl::TnTipoValor::Inteiro},
    {.Alias = "pCodigoFunc", .Dicionario = "CODIGOFUNCCONTR", .ConsultMultSelect = true},
    {.Alias = "pCodigoEvento", .Dicionario = "CodigoEvento", .ConsultMultSelect = true},
};

TnmoxDPCalculoEventoDif::TnmoxDPCalculoEventoDif() {
  using namespace pl;
  TnClientDataSet& d = FDados;
  d.AddField("CodigoEmpresa", ftInteger);
  d.AddField("CodigoFuncContr", ftInteger);
  d.AddField("NomeFunc", ftString, 150);
  d.AddField("EventoMaster", ftString, 100);
  d.AddField("EventoBase", ftString, 100);
  // BaseEvento and ReferEvento are text because Executar stores them already formatted. Valor
  // stays numeric so that the footer can sum it.
  d.AddField("BaseEvento", ftString, 20);
  d.AddField("ReferEvento", ftString, 20);
  d.AddField("Valor", ftFloat);
  d.CreateDataSet();
  d.FieldByName("CodigoFuncContr")->DisplayLabel = "Contrato do Empregado";
  d.FieldByName("NomeFunc")->DisplayLabel = "Contrato do Empregado";
  d.FieldByName("EventoMaster")->DisplayLabel = "Evento";
  d.FieldByName("EventoBase")->DisplayLabel = "Evento Base";
  d.FieldByName("BaseEvento")->DisplayLabel = "Base";
  d.FieldByName("ReferEvento")->DisplayLabel = "Referência";
  // The grid order comes from this index and not from the order of the query, so rows stay
  // together by company and contract, and then by the event texts.
  d.SetIndexFieldNames("CodigoEmpresa;CodigoFuncContr;EventoMaster;EventoBase");
  FCabecalhoDs.AddField("Linha", ftString, 200);
  FCabecalhoDs.CreateDataSet();
  TnClientDataSet& t = FTotais;
  t.AddField("NomeFunc", ftString, 150);
  t.AddField("Valor", ftFloat);
  t.CreateDataSet();
  nDatasource = &FDados;
}

void TnmoxDPCalculoEventoDif::GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l,
                                               const pl::TnNotifyEvent& e) {
  pl::TnAction& a = pl::NovaAction(c, l, e);
  a.Category = "06 Consultas";
  a.SetCaption("Diferença de Eventos-Férias e 13° Salário");
  a.MenuIndex = 60;
}

std::span<const pl::ParamItemDef> TnmoxDPCalculoEventoDif::FormParams() const { return Form; }

// In cloud mode the whole block is skipped, so FActionPrint stays null and has to be tested before
// use, as Executar does.
void TnmoxDPCalculoEventoDif::DepoisConfigurar(pl::TnFrmVisual& form) {
  SetMsgTreeExibir(true);
  pl::TnDMDovodOrozacxTab::DepoisConfigurar(form);
  GetGerenteGrid().SetDataSet(&FDados);
  GetGerenteGrid().SetGridReadOnly(true);
  if (!pl::EhCloud()) {
    GetGerenteGrid().CriarColunasSomatoriasNoRodapeParaFieldsNumericos("Valor");
    form.CriarGrade(&FTotais).ReadOnly = true;
    FActionPrint = &form.CriarToolButton("btnImprimir", "Imprimir", -1, [this] { ImprimirConsulta(); }, "Ctrl+P");
    FActionPrint->Enabled = true;
  }
}

void TnmoxDPCalculoEventoDif::Executar() {
  pl::TnDMDovodOrozacxTab::Executar();
  // Without emptying both datasets a second run would append its rows and totals to those of the
  // first.
  FDados.EmptyDataSet();
  FTotais.EmptyDataSet();
  const std::string horaCent = pl::PegarValorExternalVar("gHoraCent");
  const bool arredonda = pl::PegarValorExternalVar("gArrendCentHora") == "1";
  // Both fragments are pasted right behind the last condition of the where clause, so each has to
  // bring its own leading "and".
  const std::string filtro = pl::FilterInterval("FPC.CodigoFuncContr", pl::Trim(Param("pCodigoFunc")), 1) +
                             pl::FilterInterval("CED.CodigoEvento", pl::Trim(Param("pCodigoEvento")), 1);
  // Text that is no number becomes company 0 instead of raising an error.
  const int empresa = pl::StrToIntDef(pl::Trim(Param("pCodigoEmpresa")), 0);
  // All joins are inner: a difference whose master event, base event or union agreement can't be
  // found gives no row. The agreement is the one in force for the calculation, matched by union
  // and DataSindConvencao, and it supplies TipoQuebraCaixa for the base text.
  auto ds = pl::ExecutarSQL(
      "select FPC.CodigoEmpresa, FPC.CodigoPerCalculo, FPC.CodigoFuncContr, FP.NomeFunc, EVM.CodigoEvento as "
      "CodigoEventoMaster, EVM.DescrEvento as DescrEventoMaster, EVB.CodigoEvento as CodigoEventoBase, "
      "EVB.DescrEvento as DescrEventoBase, EVB.TipoEvento, EVB.CodigoProced, EVB.CodigoEstrut, EVB.ReferEvento as "
      "TipoReferEvento, SC.TipoQuebraCaixa, CED.BaseEvento, CED.ReferEvento, CED.ValorEvento from FuncPerCalculo FPC "
      "join FuncContrato F on F.CodigoEmpresa = FPC.CodigoEmpresa and F.CodigoFuncContr = FPC.CodigoFuncContr "
      "join FuncPessoa FP on FP.CodigoFuncPessoa = F.CodigoFuncPessoa "
      "join CalculoEventoDif CED on CED.CodigoEmpresa = FPC.CodigoEmpresa and CED.CodigoPerCalculo = "
      "FPC.CodigoPerCalculo and CED.CodigoFuncContr = FPC.CodigoFuncContr "
      "join Evento EVM on EVM.CodigoEvento = CED.CodigoEvento join Evento EVB on EVB.CodigoEvento = "
      "CED.CodigoEventoBase join SindConvencao SC on SC.CodigoSind = FPC.CodigoSind and SC.DataInicial = "
      "FPC.DataSindConvencao where FPC.CodigoEmpresa = :pCodigoEmpresa and FPC.CodigoPerCalculo = "
      ":pCodigoPerCalculo" +
          filtro + " order by FPC.CodigoPerCalculo, FPC.CodigoFuncContr, FP.NomeFunc, EVM.CodigoEvento",
      pl::VarArrayOf({empresa, pl::StrToIntDef(pl::Trim(Param("pCodigoPerCalculo")), 0)}));
  // One mask object serves the whole loop, and it needs the company before the first
  // GetReferEventEx call.
  auto mascara = std::make_unique<TmoxOMascEvento>();
  mascara->SetCodigoEmpresa(empresa);
  // The sums are keyed by contract, while ordem remembers in which order the contracts first
  // appeared; the footer rows are written in that order.
  std::map<int, std::pair<std::string, double>> totais;
  std::vector<int> ordem;
  for (ds->First(); !ds->Eof(); ds->Next()) {
    const int contrato = Int(*ds, "CodigoFuncContr");
    const std::string nome = pl::IntToStr(contrato) + " - " + ds->FieldByName("NomeFunc")->AsString();
    FDados.Append();
    FDados.FieldByName("CodigoEmpresa")->SetAsInteger(Int(*ds, "CodigoEmpresa"));
    FDados.FieldByName("CodigoFuncContr")->SetAsInteger(contrato);
    FDados.FieldByName("NomeFunc")->SetAsString(pl::Copy(nome, 1, 150));
    FDados.FieldByName("EventoMaster")->SetAsString(
        pl::Copy(TextoEvento(Int(*ds, "CodigoEventoMaster"), ds->FieldByName("DescrEventoMaster")->AsString()), 1, 100));
    FDados.FieldByName("EventoBase")->SetAsString(
        pl::Copy(TextoEvento(Int(*ds, "CodigoEventoBase"), ds->FieldByName("DescrEventoBase")->AsString()), 1, 100));
    // The raw numbers are read once: the tests below decide on them whether a cell is filled, and
    // valor also goes into the contract's total.
    const double base = Num(*ds, "BaseEvento"), refer = Num(*ds, "ReferEvento"), valor = Num(*ds, "ValorEvento");
    // A zero leaves the field null, so the grid shows an empty cell rather than a formatted
    // nought. The same goes for the reference and the amount below.
    if (base != 0)
      FDados.FieldByName("BaseEvento")->SetAsString(
          GetBaseEvent(Int(*ds, "CodigoProced"), Int(*ds, "TipoQuebraCaixa"), base,
                       pl::Trim(ds->FieldByName("CodigoEstrut")->AsString()), Int(*ds, "TipoReferEvento"), "1",
                       horaCent, arredonda));
    // The reference is formatted by the rules of the base event, not of the master event, just as
    // the base text takes its settings from EVB.
    if (refer != 0)
      FDados.FieldByName("ReferEvento")->SetAsString(
          mascara->GetReferEventEx(contrato, Int(*ds, "CodigoEventoBase"), refer, true));
    if (valor != 0) FDados.FieldByName("Valor")->SetAsFloat(valor);
    FDados.Post();
    // This test has to come before totais[contrato], because operator[] creates the entry and the
    // contract would then never reach ordem.
    if (!totais.count(contrato)) ordem.push_back(contrato);
    auto& t = totais[contrato];
    t.first = nome;
    // Amounts are added with their sign, so rows of 100.00, an empty one and -30.00 leave a total
    // of 70.00.
    t.second += valor;
  }
  for (int c : ordem) {
    FTotais.Append();
    FTotais.FieldByName("NomeFunc")->SetAsString(pl::Copy(totais[c].first, 1, 150));
    FTotais.FieldByName("Valor")->SetAsFloat(totais[c].second);
    FTotais.Post();
  }
  FDados.First();
  // Printing is offered only when the run found rows; the pointer is null where no button was
  // made.
  if (FActionPrint) FActionPrint->Enabled = !FDados.IsEmpty();
}

void TnmoxDPCalculoEventoDif::ImprimirConsulta() {
  // The page header: the company and its CNPJ, then the title.
  const int empresa = pl::StrToIntDef(pl::Trim(Param("pCodigoEmpresa")), 0);
  const pl::Variant nome = pl::nDMSQLDataSet().PegarValorCampo("EMPRESA", "NOMEEMPRESA",
                                                                "CODIGOEMPRESA = " + pl::InteiroParaSQL(empresa));
  // The CNPJ printed is that of establishment 1 of the company, whichever establishment the
  // employees belong to.
  const pl::Variant cnpj = pl::nDMSQLDataSet().PegarValorCampo(
      "ESTAB", "INSCRFEDERAL", "CODIGOEMPRESA = " + pl::InteiroParaSQL(empresa) + " AND CODIGOESTAB = 1");
  // Here the code is filled with zeros, 12 giving "0012", unlike the blanks TextoEvento uses.
  std::string codigo = pl::IntToStr(empresa);
  if (codigo.size() < 4) codigo = std::string(4 - codigo.size(), '0') + codigo;
  // A name or CNPJ that comes back null turns into empty text, so the header keeps its three
  // lines.
  FCabecalho = {"Empresa: " + codigo + " - " + (nome.IsNull() ? std::string() : nome.AsString()),
                "CNPJ: " + (cnpj.IsNull() ? std::string() : cnpj.AsString()),
                "Consulta de Evento Diferença de Férias e 13° Salário"};
  FCabecalhoDs.EmptyDataSet();
  for (const std::string& l : FCabecalho) {
    FCabecalhoDs.Append();
    FCabecalhoDs.FieldByName("Linha")->SetAsString(l);
    FCabecalhoDs.Post();
  }
  ExecutarRelatorio("Relatório  Consulta de Eventos Diferença de Férias e 13° Salário ",
                    {{"Cabecalho", &FCabecalhoDs}, {"Grade", &FDados}});
}

}  // namespace staffdesk

PL_REGISTER_CLASS(staffdesk::TnmoxDPCalculoEventoDif);
