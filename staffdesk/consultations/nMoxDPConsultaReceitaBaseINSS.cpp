/*
 * Shows, per company and month, the base revenue against the total revenue, the percentage between
 * them and the factor that follows from it. The mode read in AntesConfigurar splits the flow: in
 * the cloud a single flat grid is filled, elsewhere a table with a heading row per company that
 * also feeds the printed report. Each run reads the parameters, opens the query, fills or prints
 * according to the page, and drops the query's rows again.
 */
#include "staffdesk/consultations/nMoxDPConsultaReceitaBaseINSS.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/Format.h"
#include "platform/core/ModeFlags.h"
#include "platform/core/Rounding.h"
#include "platform/core/StrUtils.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SqlFiltros.h"
#include "platform/screens/Grade.h"
#include "platform/screens/Painel.h"
#include "wagebase/shared-rules/TributosTerceiro.h"
#include "wagebase/shared-rules/nMoxCalculoINSSReceita.h"

namespace staffdesk {

// The share is a fraction, not a percentage. A share of 0.30 gives 0.70 either way; 0.03 gives 1
// under the rule and 0.97 without it, and 0.97 gives 0 instead of 0.03. Both limits are strict, so
// the values between them follow the plain formula.
double FatorAplicadoReceitaINSS(double share, bool regraDaLei) {
  if (regraDaLei) {
    if (share < 0.05) return 1;
    if (share > 0.95) return 0;
  }
  return 1 - share;
}

TTnMoxFrmConsultaReceitaBaseINSS::TTnMoxFrmConsultaReceitaBaseINSS() {
  using namespace pl;
  TnClientDataSet& m = MemTableEhReceitaBase;
  m.AddField("CodigoEmpresa", ftInteger);
  m.AddField("NomeEmpresa", ftString, 80);
  m.AddField("Compet", ftDate);
  m.AddField("ValorBase", ftFloat);
  m.AddField("ValorReceita", ftFloat);
  m.AddField("FatorAplicado", ftFloat);
  m.AddField("PercReceita", ftFloat);
  m.AddField("Origem", ftString, 4);
  // 1 marks a company's heading row, 0 a month's row.
  m.AddField("PintarEmp", ftInteger);
  m.CreateDataSet();
}

// The company is a text because several can be chosen; CarregarParametros turns it into an SQL
// condition. The aliases are the keys used there to read the values.
const pl::ParamItemDef TnMoxDPConsultaReceitaBaseINSS::Form[] = {
    {.Alias = "pCodigoEmpresa", .Caption = "Empresa", .Dicionario = "CODIGOEMPRESA", .ConsultMultSelect = true,
     .Hint = "Código Empresa", .Requerid = true, .Tipo = pl::TnTipoValor::Texto},
    {.Alias = "pDataInicial", .Caption = "Competência Incial", .Dicionario = "DICDATAMESANO", .Requerid = true},
    {.Alias = "pDataFinal", .Caption = "Competência Final", .Dicionario = "DICDATAMESANO", .Requerid = true},
};

TnMoxDPConsultaReceitaBaseINSS::TnMoxDPConsultaReceitaBaseINSS()
    : FrmConsultaReceitaBaseINSS(std::make_unique<TTnMoxFrmConsultaReceitaBaseINSS>()) {}

TnMoxDPConsultaReceitaBaseINSS::~TnMoxDPConsultaReceitaBaseINSS() = default;

void TnMoxDPConsultaReceitaBaseINSS::GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l,
                                                      const pl::TnNotifyEvent& e) {
  pl::TnAction& a = pl::NovaAction(c, l, e);
  a.Category = "60 Consultas";
  a.SetCaption("Detalhamento Receitas Desoneração");
  a.MenuIndex = 63;
}

std::span<const pl::ParamItemDef> TnMoxDPConsultaReceitaBaseINSS::FormParams() const { return Form; }

void TnMoxDPConsultaReceitaBaseINSS::AntesConfigurar(pl::TnFrmVisual& form) {
  pl::TnDMDovodOrozaTab::AntesConfigurar(form);
  // Kept for the object's later steps: DepoisConfigurar and Executar choose their path by it, so
  // this method has to run before them.
  FNuvem = pl::EhCloud();
  if (!FNuvem) return;
  using namespace pl;
  TnClientDataSet& c = nClientDataSet;
  // The old structure is discarded first, so configuring again does not add the same columns
  // twice.
  c.Close();
  c.FieldDefs().Clear();
  c.AddField("CODIGOEMPRESA", ftInteger);
  c.AddField("NOMEEMPRESA", ftString, 150);
  c.AddField("ORIGEM", ftString, 50);
  c.AddField("COMPET", ftDate);
  c.AddField("VALORBASE", ftFloat);
  c.AddField("VALORRECEITA", ftFloat);
  c.AddField("PERCRECEITA", ftFloat);
  c.AddField("FATORAPLICADO", ftFloat);
  c.CreateDataSet();
  struct Rotulo {
    const char* campo;
    const char* rotulo;
  };
  for (const Rotulo& r : {Rotulo{"ORIGEM", "Origem Dado"}, Rotulo{"COMPET", "Competência"},
                          Rotulo{"VALORBASE", "Receita Incidente"}, Rotulo{"VALORRECEITA", "Receita Total"},
                          Rotulo{"PERCRECEITA", "% Receita Incidente"}, Rotulo{"FATORAPLICADO", "Fator Aplicado"}})
    c.FieldByName(r.campo)->DisplayLabel = r.rotulo;
}

void TnMoxDPConsultaReceitaBaseINSS::DepoisConfigurar(pl::TnFrmVisual& form) {
  SetMsgTreeExibir(true);
  pl::TnDMDovodOrozaTab::DepoisConfigurar(form);
  SetTemAlteracao(false);
  // The cloud view has one tab and no page button, so FPaginaAtiva is not advanced there.
  if (FNuvem) {
    CriarTab("Detalhamento Receitas Desoneração");
    nDatasource = &nClientDataSet;
    form.CriarGrade(&nClientDataSet).ReadOnly = true;
    return;
  }
  // The number becomes the tab's shortcut: the caption reads "Receita Base INSS ( &2 )".
  CriarTab(pl::Format("%s ( &%d )", {"Receita Base INSS", 2}));
  CriarTab(pl::Format("%s ( &%d )", {"Relatório Receita Base INSS", 3}));
  nDatasource = &FrmConsultaReceitaBaseINSS->MemTableEhReceitaBase;
  form.CriarGrade(nDatasource).ReadOnly = true;
  form.CriarToolButton("btnAvancar", "Avançar", -1, [this] { AvancarPagina(); });
  FPaginaAtiva = 0;
}

// From page 0, two presses lead to page 2 and the third prints; the page then stays at 2.
void TnMoxDPConsultaReceitaBaseINSS::AvancarPagina() {
  if (FPaginaAtiva < 2)
    ++FPaginaAtiva;
  else
    Imprimir();
}

// Widens the period to whole months: 15 March to 10 May becomes 1 March to 31 May. DateOf removes
// the time that EndOfTheMonth carries.
void TnMoxDPConsultaReceitaBaseINSS::CarregarParametros() {
  FCodigoEmpresa = pl::FilterInterval("I.CODIGOEMPRESA", pl::Trim(Param("pCodigoEmpresa")), 1);
  FDataInicial = pl::StartOfTheMonth(Item("pDataInicial").GetAsDate());
  FDataFinal = pl::DateOf(pl::EndOfTheMonth(Item("pDataFinal").GetAsDate()));
}

// The company condition is put into the SQL text, while the dates are bound as parameters, in this
// order. The index is needed by Preencher, which starts a new heading whenever the company changes
// and would repeat headings on unsorted rows.
void TnMoxDPConsultaReceitaBaseINSS::Consultar() {
  const std::string sql = pl::Format(pl::PegarSQL("INSSReceitaNmoxNfis"), {FCodigoEmpresa});
  CurReceitaBase = pl::ExecutarSQL(
      sql, pl::VarArrayOf({pl::Variant::FromDate(FDataInicial), pl::Variant::FromDate(FDataFinal), 13050}));
  CurReceitaBase->SetIndexFieldNames("CODIGOEMPRESA;COMPET");
}

// The first month of the period decides for the whole run, not the month of the row. Size 11 is
// left out of the limits at any date.
double TnMoxDPConsultaReceitaBaseINSS::Fator(double share, int porte) const {
  const bool regraDaLei = FDataInicial >= TnMoxOCalculoINSSReceita::DataLei12715() && porte != 11;
  return FatorAplicadoReceitaINSS(share, regraDaLei);
}

void TnMoxDPConsultaReceitaBaseINSS::Executar() {
  // Taken before the base runs, so a page change during that call does not affect this run.
  const int pagina = FPaginaAtiva;
  pl::TnDMDovodOrozaTab::Executar();
  CarregarParametros();
  try {
    Consultar();
    if (pagina == 0) {
      if (FNuvem)
        PreencherNuvem();
      else
        Preencher();
    } else if (pagina == 1 && !FNuvem) {
      // Prints the rows left by an earlier run on page 0; the query just opened is not copied into
      // the table.
      Imprimir();
    }
  } catch (...) {
    CurReceitaBase.reset();
    throw;
  }
  CurReceitaBase.reset();
}

// Writes a heading row before each company's months: two companies with three months each give 8
// rows. The company size is read once, at the company's first month, and used for all its rows.
void TnMoxDPConsultaReceitaBaseINSS::Preencher() {
  pl::TnClientDataSet& m = FrmConsultaReceitaBaseINSS->MemTableEhReceitaBase;
  pl::TnClientDataSet& c = *CurReceitaBase;
  m.EmptyDataSet();
  int empresaAnterior = -1;
  int porte = 0;
  for (c.First(); !c.Eof(); c.Next()) {
    const int empresa = c.FieldByName("CODIGOEMPRESA")->AsInteger();
    const pl::TDateTime compet = c.FieldByName("COMPET")->AsDateTime();
    if (empresa != empresaAnterior) {
      empresaAnterior = empresa;
      porte = PegarPorteEmp(empresa, compet);
      m.Append();
      m.FieldByName("CodigoEmpresa")->SetAsInteger(empresa);
      // Cut to 80 characters, the size of the column.
      m.FieldByName("NomeEmpresa")->SetAsString(pl::Copy(
          pl::Trim(c.FieldByName("NOMEEMPRESA")->AsString()) + "  -  Porte Empresa: " + pl::IntToStr(porte), 1, 80));
      m.FieldByName("PintarEmp")->SetAsInteger(1);
      m.Post();
    }
    const double base = c.FieldByName("RECEITABASECALCINSS")->AsFloat();
    const double total = c.FieldByName("RECEITATOTAL")->AsFloat();
    const double share = pl::Dividir(base, total);
    m.Append();
    m.FieldByName("Compet")->SetAsDateTime(compet);
    m.FieldByName("ValorBase")->SetAsFloat(base);
    m.FieldByName("ValorReceita")->SetAsFloat(total);
    m.FieldByName("PercReceita")->SetAsFloat(pl::RoundValor(share * 100, 4));
    // The factor is worked out from the unrounded share and rounded only when stored. A base of
    // 3000 on a total of 10000 gives 30 percent and a factor of 0.7.
    m.FieldByName("FatorAplicado")->SetAsFloat(pl::RoundValor(Fator(share, porte), 4));
    m.FieldByName("Origem")->SetAsString(pl::Trim(c.FieldByName("ORIGEM")->AsString()));
    m.FieldByName("PintarEmp")->SetAsInteger(0);
    m.Post();
  }
  m.First();
}

// Has no heading rows: each row carries its company's code and name, and the company size is asked
// for again for each month. Unlike in Preencher, both revenues are rounded to 4 places.
void TnMoxDPConsultaReceitaBaseINSS::PreencherNuvem() {
  pl::TnClientDataSet& d = nClientDataSet;
  pl::TnClientDataSet& c = *CurReceitaBase;
  d.EmptyDataSet();
  for (c.First(); !c.Eof(); c.Next()) {
    const int empresa = c.FieldByName("CODIGOEMPRESA")->AsInteger();
    const pl::TDateTime compet = c.FieldByName("COMPET")->AsDateTime();
    const int porte = PegarPorteEmp(empresa, compet);
    const double base = c.FieldByName("RECEITABASECALCINSS")->AsFloat();
    const double total = c.FieldByName("RECEITATOTAL")->AsFloat();
    const double share = pl::Dividir(base, total);
    d.Append();
    d.FieldByName("CODIGOEMPRESA")->SetAsInteger(empresa);
    d.FieldByName("NOMEEMPRESA")->SetAsString(
        pl::Trim(c.FieldByName("NOMEEMPRESA")->AsString()) + "  -  Porte Empresa: " + pl::IntToStr(porte));
    d.FieldByName("COMPET")->SetAsDateTime(compet);
    d.FieldByName("VALORBASE")->SetAsFloat(pl::RoundValor(base, 4));
    d.FieldByName("VALORRECEITA")->SetAsFloat(pl::RoundValor(total, 4));
    d.FieldByName("PERCRECEITA")->SetAsFloat(pl::RoundValor(share * 100, 4));
    d.FieldByName("FATORAPLICADO")->SetAsFloat(pl::RoundValor(Fator(share, porte), 4));
    d.FieldByName("ORIGEM")->SetAsString(pl::Trim(c.FieldByName("ORIGEM")->AsString()));
    d.Post();
  }
  d.First();
}

// The report receives the in-memory table itself, so Preencher must have filled it beforehand.
void TnMoxDPConsultaReceitaBaseINSS::Imprimir() {
  ExecutarRelatorio("nmoxRRReceitaBaseINSS", {{"pCurDado", &FrmConsultaReceitaBaseINSS->MemTableEhReceitaBase}});
}

}  // namespace staffdesk

PL_REGISTER_CLASS(staffdesk::TnMoxDPConsultaReceitaBaseINSS);
