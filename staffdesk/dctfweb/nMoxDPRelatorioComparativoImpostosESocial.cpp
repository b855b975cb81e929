// "Comparativo Impostos - Tovaris X eSocial (NOVO)": per worker, the
// contributions the payroll computed beside those the eSocial returns state.
// The screen fills the header of the selected establishments and hands the
// rows to the comparison of each tax chosen.
#include <memory>
#include <span>
#include <string>

#include "platform/core/ClassRegistry.h"
#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/screens/DM.h"
#include "platform/ui/Progresso.h"
#include "staffdesk/dctfweb/nMoxORelatorioComparativoeSocial.h"
#include "staffdesk/dctfweb/nMoxSQLRelatorioComparativoImpostosESocial.h"

namespace staffdesk {

namespace {

constexpr int kEscala = 4;

// Builds the header dataset from nothing: it is closed and its old field definitions are cleared
// first, so calling it again does not add the fields twice.
void CriarCabecalho(pl::TnClientDataSet& ds) {
  ds.Close();
  ds.FieldDefs().Clear();
  ds.AddField("CODIGOEMPRESA", pl::ftInteger, 0);
  ds.AddField("CODIGOESTAB", pl::ftInteger, 0);
  ds.AddField("NOMEESTAB", pl::ftString, 100);
  ds.AddField("INSCRFEDERAL", pl::ftString, 18);
  // Layout items no step reads, kept for the report's layout.
  ds.AddField("PTIPOREL", pl::ftString, 10);
  ds.AddField("PDETALHARIMPOSTOS", pl::ftString, 10);
  ds.AddField("PCODIGOIDIOMA", pl::ftString, 10);
  ds.CreateDataSet();
  ds.SetnLogChanges(false);
}

}  // namespace

// Holds two datasets in memory, the header and the INSS rows, that the report reads. Executar
// empties them, can first have the eSocial returns processed again, and then GerarComparativo
// fills the header and calls Comparar for each tax chosen. Comparar makes the comparison object of
// that tax and copies the screen's parameters into it; the INSS one also gets the dataset its rows
// go to.
class TnMoxDPRelatorioComparativoImpostosESocial : public pl::TnDMDovodOroza {
 public:
  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e) {
    pl::TnAction& a = pl::NovaAction(c, l, e);
    a.Category = "";
    a.SetCaption("Comparativo Impostos - Tovaris X eSocial");
  }
  static std::string PegarVerificaSelecao() { return "CodigoEmpresa"; }
  std::span<const pl::ParamItemDef> FormParams() const override;

  // Both datasets are created here, before any run, because Executar empties them and expects
  // their structure to exist.
  void DataModuleCreate() override {
    TnDMDovodOroza::DataModuleCreate();
    cdsCabecalho.SetName("cdsCabecalho");
    cdsINSSPrincipal.SetName("cdsINSSPrincipal");
    CriarCabecalho(cdsCabecalho);
    CriarCdsINSSPrincipal(cdsINSSPrincipal);
    nDatasource = &cdsCabecalho;
  }

  void DepoisConfigurar(pl::TnFrmVisual& form) override {
    TnDMDovodOroza::DepoisConfigurar(form);
    SetMsgTreeExibir(false);
    // The datasets are handed over by address, which is why they are plain members that live as
    // long as the screen. The names given here match those set in DataModuleCreate.
    npqDovodOroza->AddDataSet("cdsCabecalho", &cdsCabecalho);
    npqDovodOroza->AddDataSet("cdsINSSPrincipal", &cdsINSSPrincipal);
  }

  void Executar() override {
    TnDMDovodOroza::Executar();
    // Rows are only ever appended to the header, so without emptying it a second run would show
    // the earlier run's establishments too.
    cdsCabecalho.EmptyDataSet();
    cdsINSSPrincipal.EmptyDataSet();
    // Must come before GerarComparativo, which is to compare against the refreshed returns. A
    // blank or unreadable answer counts as no.
    if (pl::StrToIntDef(pl::Trim(Param("pAtualizarRetornoseSocial")), 0) != 0) ReprocessarRetornoseSocial();
    GerarComparativo();
  }

  pl::TnClientDataSet cdsCabecalho, cdsINSSPrincipal;

 private:
  static const pl::ParamItemDef Form[];

  // First day of the chosen month, without time. The reprocessing range and the comparisons both
  // start from it, so they agree on the month.
  pl::TDateTime Competencia() { return pl::StartOfTheMonth(pl::DateOf(Item("pCompetencia").GetAsDate())); }

  // Drives another screen of the program without showing its form to the user as a separate step:
  // the screen is created by class name, given parameters company by company, and run.
  void ReprocessarRetornoseSocial() {
    const char* classe = "TnMoxDPProcessarEventoRetornoXML";
    // Destroys the helper screen on each way out, by return or by exception. It is declared before
    // the screen is created so that it also covers the throw just below. The instance name must
    // stay the same text in CriarDM and DestruirDM.
    struct TDestruir {
      const char* classe;
      ~TDestruir() { pl::DestruirDM(classe, "ComparativoImpostoseSocial"); }
    } destruir{classe};
    auto* tela = dynamic_cast<pl::TnDMDovodOroza*>(pl::CriarDM(classe, nullptr, "ComparativoImpostoseSocial"));
    // The cast gives null both when no object was created and when the object is not a screen of
    // this base, so one test covers the two.
    if (!tela) throw pl::Exception(std::string(classe) + ": não disponível ainda");
    tela->CriarForm();
    tela->SetExecucaoHost(false);
    tela->SetMsgTreeExibir(true);
    // The helper writes to this screen's message list, so its messages appear among those of this
    // run.
    tela->SetMsgTreeLista(GetMsgTreeLista());
    const pl::TDateTime inicio = Competencia();
    auto empresas = pl::CriarListaEmpresa(pl::Trim(pl::EmpresasGrupoCalculo(0, pl::Trim(Param("pCodigoEmpresa")), true)));
    // One helper serves all companies, with its parameters set again on each turn. The range is
    // the whole month: for 02/2024 it runs from 01/02 to 29/02.
    for (empresas->First(); !empresas->Eof(); empresas->Next()) {
      tela->Item("pCodigoEmpresa").SetAsInteger(empresas->FieldByName("CODIGOEMPRESA")->AsInteger());
      tela->Item("pDataInicial").SetAsDate(inicio);
      tela->Item("pDataFinal").SetAsDate(pl::DateOf(pl::EndOfTheMonth(inicio)));
      tela->Executar();
    }
  }

  void GerarComparativo() {
    pl::TnFraProgresso& progresso = GetProgresso();
    // Hides the progress panel when the method ends, also when a query or a comparison throws.
    struct TEsconder {
      pl::TnFraProgresso& p;
      ~TEsconder() { p.Esconder(); }
    } esconder{progresso};
    // 1 breaks the report by company, 2 by establishment; anything unreadable falls back to 1. The
    // value shapes the header filter here and is passed on to the INSS comparison.
    const int quebra = pl::StrToIntDef(pl::Trim(Param("pQuebra")), 1);
    const std::string filtro =
        FiltroCabecalhoComparativo(Param("pCodigoEmpresa"), quebra, Param("pCodigoEstab"));
    progresso.MostrarTexto(nullptr, "Carregando Cabeçalho");
    {
      // The filter is put into the SQL text by Format, not bound as a parameter. The enclosing
      // braces free this cursor before the comparisons start.
      auto cursor = pl::ExecutarSQL(pl::Format(SQLCabecalho(), {pl::Variant(filtro)}));
      progresso.MostrarTexto(nullptr, "Processando Cabeçalho");
      for (cursor->First(); !cursor->Eof(); cursor->Next()) {
        cdsCabecalho.Append();
        // These four names must exist both in the query and in CriarCabecalho, since values are
        // copied from field to field by name.
        for (const char* c : {"CODIGOEMPRESA", "CODIGOESTAB", "NOMEESTAB", "INSCRFEDERAL"})
          cdsCabecalho.FieldByName(c)->SetValue(cursor->FieldByName(c)->Value());
        // The three parameter fields do not depend on the row; every header row repeats the same
        // values.
        cdsCabecalho.FieldByName("PTIPOREL")->SetAsString(pl::Trim(Param("pTipoRel")));
        cdsCabecalho.FieldByName("PDETALHARIMPOSTOS")->SetAsString(pl::Trim(Param("pDetalharImpostos")));
        cdsCabecalho.FieldByName("PCODIGOIDIOMA")->SetAsString(pl::Trim(Param("pCodigoIdioma")));
        cdsCabecalho.Post();
      }
    }
    const std::string imposto = pl::Trim(Param("pImposto"));
    // The codes are those of the pImposto list: 1 INSS, 2 IRRF, 3 FGTS, 4 PIS. The loop bounds
    // keep Comparar within these, so its default branch stands for 4.
    for (int tipo = 1; tipo <= 4; ++tipo)
      if (pl::BitLigado(imposto, tipo)) Comparar(tipo, quebra);
  }

  // The comparison object lives only for this call. What must remain for the report has to be
  // written to a dataset owned by the screen.
  void Comparar(int tipo, int quebra) {
    std::unique_ptr<TnMoxORelatorioComparativoeSocial> c;
    switch (tipo) {
      case 1: c = std::make_unique<TnMoxORelatorioComparativoINSSESocial>(); break;
      case 2: c = std::make_unique<TnMoxORelatorioComparativoIRRFESocial>(); break;
      case 3: c = std::make_unique<TnMoxORelatorioComparativoFGTSESocial>(); break;
      default: c = std::make_unique<TnMoxORelatorioComparativoPISESocial>(); break;
    }
    c->FProgresso = &GetProgresso();
    c->FParamCodigoEmpresa = pl::Trim(Param("pCodigoEmpresa"));
    c->FParamCodigoEstab = pl::Trim(Param("pCodigoEstab"));
    c->FParamCompet = Competencia();
    c->FParamIndApuracao = pl::StrToIntDef(pl::Trim(Param("pIndApuracao")), 1);
    c->FParamCPF = pl::Trim(Param("pCPF"));
    // The tolerance below which differences are disregarded; a blank or unreadable value becomes
    // 0.
    c->FParamValorDesconsiderar = pl::StrToFloatDef(pl::Trim(Param("pValorDesconsiderar")), 0);
    if (tipo == 1) {
      // The cast is valid because tipo 1 created exactly this class in the switch above. Keep the
      // two conditions in step if the codes change.
      static_cast<TnMoxORelatorioComparativoINSSESocial&>(*c).FcdsINSSPrincipal = &cdsINSSPrincipal;
      c->FParamQuebra = quebra;
      c->FListarApenasComDiferenca = pl::Trim(Param("pListar")) == "1";
    }
    c->Executar();
  }
};

// The aliases are the keys that Param and Item look up in the methods above, and the numbers after
// "=" are the values those methods test. Renaming an alias or renumbering an option means changing
// both places.
const pl::ParamItemDef TnMoxDPRelatorioComparativoImpostosESocial::Form[] = {
    {.Alias = "pCompetencia", .Caption = "Competência", .Dicionario = "DICDATAMESANO", .Requerid = true,
     .Tipo = pl::TnTipoValor::MesAno},
    {.Alias = "pIndApuracao", .Caption = "Indicativo de Apuração", .CtrlType = pl::ntcComboBox,
     .CtrlNameValues = "Mensal=1", .Requerid = true, .Tipo = pl::TnTipoValor::Opcao},
    {.Alias = "pAtualizarRetornoseSocial", .Caption = "Reprocessar as Tabelas dos Retornos do eSocial",
     .Dicionario = "DICSIMNAO", .Requerid = true},
    {.Alias = "pTipoRel", .Caption = "Tipo", .CtrlType = pl::ntcComboBox, .CtrlNameValues = "Analítico=1",
     .Requerid = true, .Value = "1", .Tipo = pl::TnTipoValor::Opcao},
    {.Alias = "pListar", .Caption = "Listar", .CtrlType = pl::ntcComboBox, .CtrlNameValues = "Divergentes=1;Todos=2",
     .Requerid = true, .Value = "1", .Tipo = pl::TnTipoValor::Opcao},
    {.Alias = "pValorDesconsiderar", .Caption = "Valor de tolerância a desconsiderar nas diferenças",
     .Dicionario = "DICVALOR", .Requerid = true},
    {.Alias = "pImposto", .Caption = "Imposto", .CtrlType = pl::ntcComboBox,
     .CtrlNameValues = "INSS=1;IRRF=2;FGTS=3;PIS=4", .Requerid = true, .Value = "1", .Tipo = pl::TnTipoValor::Opcao},
    {.Alias = "pDetalharImpostos", .Caption = "Detalhar Contribuição Patronal\n", .Dicionario = "DICSIMNAO",
     .Requerid = true},
    {.Alias = "pQuebra", .Caption = "Quebra", .CtrlType = pl::ntcComboBox, .CtrlNameValues = "Empresa=1;Filial=2",
     .Requerid = true, .Value = "1", .Tipo = pl::TnTipoValor::Opcao},
    {.Alias = "pCodigoEmpresa", .Caption = "Empresa", .Dicionario = "CODIGOEMPRESA", .ConsultMultSelect = true,
     .Requerid = true, .CaptionSeparador = "Filtros", .Tipo = pl::TnTipoValor::Texto},
    {.Alias = "pCodigoEstab", .Caption = "Filial", .Dicionario = "CODIGOESTAB", .ConsultMultSelect = true,
     .Tipo = pl::TnTipoValor::Texto},
    {.Alias = "pCPF", .Caption = "CPF", .Dicionario = "DOC", .ConsultMultSelect = true, .Tipo = pl::TnTipoValor::Texto},
    {.Alias = "pCodigoIdioma", .Caption = "Código Idioma", .Dicionario = "CODIGOIDIOMA", .CtrlType = pl::ntcComboBox,
     .CaptionSeparador = "Outros", .Tipo = pl::TnTipoValor::Texto},
};

std::span<const pl::ParamItemDef> TnMoxDPRelatorioComparativoImpostosESocial::FormParams() const { return Form; }

}  // namespace staffdesk

PL_REGISTER_CLASS(staffdesk::TnMoxDPRelatorioComparativoImpostosESocial);
