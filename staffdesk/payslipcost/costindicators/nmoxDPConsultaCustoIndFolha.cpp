// "Demonstrativos Gerenciais": payroll cost statements of up to thirteen
// months by level (company down to the employees of the cost layout's
// lines), one result dataset per company.
#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/core/ClassRegistry.h"
#include "platform/core/DateUtils.h"
#include "platform/core/Format.h"
#include "platform/core/ModeFlags.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/Conexao.h"
#include "platform/screens/DM.h"
#include "platform/screens/Excecoes.h"
#include "platform/screens/FormResultado.h"
#include "platform/ui/Progresso.h"
#include "staffdesk/payslipcost/costindicators/nmoxConsultaCustoIndTipos.h"
#include "staffdesk/payslipcost/costindicators/nmoxOConsultaCustoIndFolha.h"
#include "wagebase/shared-rules/ValidarDataIniEDataFinal.h"

namespace staffdesk {

// Runs the payroll cost statement for the chosen companies and hands one dataset and one band
// table per company to the result form. ValidarDado checks the period, then Executar loads the
// shared cursors through nMoxConsultaCustoIndFolha and calls ProcessarEmpresa for each company
// found. That method runs the processor chain, merges its datasets, builds the bands and trims the
// levels not chosen. The cursors live only while Executar runs, but FResultados and FBandas stay,
// because the form and the export read them afterwards. Form and data module meet through objects,
// datasets and actions registered by name in npqDovodOroza.
class TnmoxDPConsultaCustoIndFolha : public pl::TnDMDovodOroza {
 public:
  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e) {
    pl::TnAction& a = pl::NovaAction(c, l, e);
    a.Category = "06 Consultas";
    a.SetCaption("Demonstrativos Gerenciais");
    a.MenuIndex = 100;
  }
  std::span<const pl::ParamItemDef> FormParams() const override;
  std::string GetFormClass() const override { return "TnMoxFMConsultaCustoInd"; }

  void DataModuleCreate() override {
    TnDMDovodOroza::DataModuleCreate();
    FVisualDinamico = true;
    nClientDataSet.SetName("nClientDataSet");
    ActExportarXLS.Name = "ActExportarXLS";
    ActExportarXLS.Category = "Actions Tovaris";
    ActExportarXLS.SetCaption("Exportar todas as abas para Excel(xlsx)");
    ActExportarXLS.ImageIndex = 299;
    // Ctrl (0x4000) plus Shift (0x2000) plus E, the same keys that DepoisConfigurar gives as text
    // to the tool button.
    ActExportarXLS.ShortCut = 0x4000 | 0x2000 | 'E';
    ActExportarXLS.MenuSeparador = true;
    ActExportarXLS.OnExecute = [this](pl::TnAction&) { ActExportarXLSExecute(); };
  }

  void AntesConfigurar(pl::TnFrmVisual& form) override {
    TnDMDovodOroza::AntesConfigurar(form);
    SetMsgTreeExibir(true);
  }

  // Registers the names the result form looks up. The export action set here is the one used while
  // no form has put its own in place, so the button and the shortcut work in both cases.
  void DepoisConfigurar(pl::TnFrmVisual& form) override {
    TnDMDovodOroza::DepoisConfigurar(form);
    npqDovodOroza->AddObjeto("dataset", &nClientDataSet);
    // The result form finds its main grid among the datasets.
    npqDovodOroza->AddDataSet("dataset", &nClientDataSet);
    // The result form puts its own in their place when it opens. Without a
    // window the form opens after the run; the export then opens one for
    // itself over the results.
    npqDovodOroza->AddAction("actConfigurarCxGrid", [] {});
    npqDovodOroza->AddAction("actExportarXLS", [this] { ExportarSemFormulario(); });
    if (FVisualDinamico)
      form.CriarToolButton(ActExportarXLS.Name, ActExportarXLS.Caption, ActExportarXLS.ImageIndex,
                           [this] { ActExportarXLS.Execute(); }, "Ctrl+Shift+E", -1);
  }

  // Runs the result form's export of every tab.
  void ActExportarXLSExecute() { npqDovodOroza->ExecutarAction("actExportarXLS"); }

  // The limit is on the distance between the two dates, not on the number of months shown: 01/2023
  // to 01/2024 passes although it covers thirteen months, since both end months are included.
  void ValidarDado() override {
    TnDMDovodOroza::ValidarDado();
    const pl::TDateTime ini = Item("pCompetInicial").GetAsDate(), fim = Item("pCompetFinal").GetAsDate();
    ValidarDataIniEDataFinal(ini, fim);
    if (pl::MonthsBetween(ini, fim) > 12)
      throw pl::EnParam("pCompetFinal", "Não é possível gerar a consulta maior que 12 Meses");
  }

  // Loads the data of all the chosen companies once, then processes them one at a time from the
  // shared cursors. The datasets are published only after the loop, when the pointers in FLstCds
  // no longer change.
  void Executar() override {
    TnDMDovodOroza::Executar();
    pl::TnFraProgresso& progresso = GetProgresso();
    // FParamsGeral keeps the user's full selection for the load, while FParams is replaced by
    // ProcessarEmpresa with a copy narrowed to one company.
    FParamsGeral = LerParametros();
    FParams = FParamsGeral;
    // FLstCds holds plain pointers into FResultados, so the two are emptied together.
    FLstCds.clear();
    FResultados.clear();
    TnmoxOConsultaCustoIndFolha& carregador = nMoxConsultaCustoIndFolha();
    // Runs on every way out, also when the load throws. The loader is one object per process, so
    // its cursors and its progress pointer must not outlast this run.
    struct TFim {
      TnmoxOConsultaCustoIndFolha& c;
      pl::TnFraProgresso& p;
      ~TFim() {
        c.CursorConsultaCustoIndFolhaDestroy();
        c.FProgresso = nullptr;
        p.Esconder();
      }
    } fim{carregador, progresso};
    carregador.FParams = FParamsGeral;
    carregador.FProgresso = &progresso;
    carregador.Executar();
    progresso.IncProgressoTotal("Processando Dados... Aguarde", 0);
    // The codes are collected first because ProcessarEmpresa sets a range on FcdsEmpresa and moves
    // it, which would upset a loop running over the same cursor.
    std::vector<int> empresas;
    for (carregador.FcdsEmpresa->First(); !carregador.FcdsEmpresa->Eof(); carregador.FcdsEmpresa->Next())
      empresas.push_back(carregador.FcdsEmpresa->FieldByName("CODIGOEMPRESA")->AsInteger());
    for (int c : empresas) {
      // An error in one company becomes a line in the message tree and the loop goes on, so the
      // remaining companies still get their results.
      try {
        ProcessarEmpresa(c);
      } catch (const std::exception& e) {
        MsgTree(0, std::string("Encontrado Problema a Executar a Consulta: ") + e.what());
      }
    }
    // Each company's dataset and bands go to the output; the result form
    // builds one tab per company from "LstCds".
    for (const auto& [c, ds] : FLstCds) {
      npqDovodOroza->AddDataSet("Cds" + std::to_string(c), ds);
      npqDovodOroza->AddDataSet("Bandas" + std::to_string(c), FBandas.at(c).get());
    }
    // The address of the member is passed, not a copy, so the map has to stay in this object for
    // as long as the form uses it.
    npqDovodOroza->AddObjeto("LstCds", &FLstCds);
    npqDovodOroza->ExecutarAction("actConfigurarCxGrid");
  }

  pl::TnClientDataSet* RetornaDataSet() { return FCdsAtual; }
  // The result datasets by company (not owned by the map).
  std::map<int, pl::TnClientDataSet*> FLstCds;

 private:
  static const pl::ParamItemDef Form[];

  // Exports when no result form is open: opens one over the results already in memory, lets it
  // build its grids, runs its export and closes it. Needs an earlier run that left at least one
  // company.
  void ExportarSemFormulario() {
    if (FLstCds.empty()) throw pl::Exception("Nenhuma empresa na consulta para exportar: execute a consulta antes.");
    std::unique_ptr<pl::TnFormResultado> f = pl::AbrirFormResultado(*this);
    if (!f) throw pl::Exception("O formulário de resultado " + GetFormClass() + " não está disponível.");
    // The closed form leaves its actions doing nothing: this one stays the export.
    auto fechar = [&] {
      f.reset();
      npqDovodOroza->AddAction("actExportarXLS", [this] { ExportarSemFormulario(); });
    };
    try {
      npqDovodOroza->ExecutarAction("actConfigurarCxGrid");
      // By now the opened form has replaced this action with its own export. Running it by name
      // therefore reaches the form and does not come back into this method.
      npqDovodOroza->ExecutarAction("actExportarXLS");
    } catch (...) {
      // The form is closed and the fallback export registered again before the error goes on, so a
      // failed export can be tried again.
      fechar();
      throw;
    }
    fechar();
  }

  // Turns the screen's texts into a parameter record. Layout code and analysis type become 0 when
  // the text is not a number, and DateOf drops any time of day from the two dates.
  TnParametroConfig LerParametros() {
    TnParametroConfig p;
    p.CodigoLayout = pl::StrToIntDef(pl::Trim(Param("pCodigoLayout")), 0);
    p.CompetInicial = pl::DateOf(Item("pCompetInicial").GetAsDate());
    p.CompetFinal = pl::DateOf(Item("pCompetFinal").GetAsDate());
    p.Agrupador = pl::Trim(Param("pAgrupador"));
    p.CodigoEmpresa = pl::Trim(Param("pCodigoEmpresa"));
    p.CodigoEstab = pl::Trim(Param("pCodigoEstab"));
    // The single quotes are taken out of the whole list, so '1.01','1.02' becomes 1.01,1.02.
    p.ClassifOrgan = pl::StringReplace(pl::Trim(Param("pClassifOrgan")), "'", "");
    p.CodigoCentroCusto = pl::Trim(Param("pCodigoCentroCusto"));
    p.CodigoLocalCTb = pl::Trim(Param("pCodigoLocalCtb"));
    p.TipoCalculo = pl::Trim(Param("pCodigoTipoCalculo"));
    p.Contratos = pl::Trim(Param("pContratos"));
    p.ImprimirPerc = pl::Trim(Param("pImprimirPerc")) == "1";
    p.TipoAnalise = static_cast<std::int16_t>(pl::StrToIntDef(pl::Trim(Param("pTipoAnalise")), 0));
    return p;
  }

  // Builds the result of one company. The dataset is entered in FLstCds before the chain runs, and
  // the shared company cursor is limited to this company until the method ends.
  void ProcessarEmpresa(int c) {
    TnmoxOConsultaCustoIndFolha& l = nMoxConsultaCustoIndFolha();
    FResultados[c] = std::make_unique<pl::TnClientDataSet>();
    FCdsAtual = FResultados[c].get();
    FCdsAtual->SetName("Cds" + std::to_string(c));
    FLstCds[c] = FCdsAtual;
    FBandas[c] = std::make_unique<pl::TnClientDataSet>();
    FParams = LerParametros();
    // Replaces the user's company list by this single code, so that the chain, the bands and the
    // regrouping all work on one company.
    FParams.CodigoEmpresa = std::to_string(c);
    FLstConsultaCustoInd.reset();
    // The shared functions read their own copy of the parameters, so it has to be set before the
    // chain starts; otherwise they would still work with the previous company's.
    nMoxFuncoesConsultaCustoInd().FParam = FParams;
    // Lifts the range at the end of the method, also after an error, so the next company can be
    // found in the same cursor. MontarBandas still relies on the range and on the row that First
    // selects.
    struct TFaixa {
      pl::TnClientDataSet& ds;
      ~TFaixa() { ds.CancelRange(); }
    } faixa{*l.FcdsEmpresa};
    l.FcdsEmpresa->SetRange({pl::Variant(c)}, {pl::Variant(c)});
    l.FcdsEmpresa->First();
    pl::TnDMConexao& con = *pl::nDMConexao();
    {
      // The read transaction covers just the chain. It ends with this block, and the merge below
      // works on datasets in memory.
      con.StartTransactionRO(1);
      struct TCommit {
        pl::TnDMConexao& c;
        ~TCommit() { c.CommitRO(1); }
      } commit{con};
      pl::TnFraProgresso& progresso = GetProgresso();
      FLstConsultaCustoInd = nMoxConsultaCustoIndicadoresFactory()
                                 ->GerarSaldoSaldoCustoInd(FParams)
                                 ->AtualizaProgresso([&progresso](const std::string& t) {
                                   progresso.IncProgressoTotal(t, 0);
                                 })
                                 ->Executar();
    }
    // The chain's datasets into the company's result dataset.
    for (auto& [chave, ds] : *FLstConsultaCustoInd) {
      // In the hosted edition each entry's whole data packet is taken.
      if (pl::EhCloud() || !FCdsAtual->Active()) {
        // The assignment destroys the dataset held so far, so FCdsAtual and the entry in FLstCds
        // must be pointed at the clone at once, and the name set again.
        FResultados[c] = pl::CloneCDS(*ds, false);
        FCdsAtual = FResultados[c].get();
        FCdsAtual->SetName("Cds" + std::to_string(c));
        FLstCds[c] = FCdsAtual;
      } else {
        for (ds->First(); !ds->Eof(); ds->Next()) {
          FCdsAtual->Append();
          // Values are copied by position, not by name, up to the shorter field list. This works
          // because the datasets of the chain share one field order; a dataset with another order
          // would put values in the wrong columns.
          for (int i = 0; i < ds->FieldCount() && i < FCdsAtual->FieldCount(); ++i)
            FCdsAtual->Fields(i)->SetValue(ds->Fields(i)->Value());
          FCdsAtual->Post();
        }
      }
      FCdsAtual->SetIndexFieldNames(ds->GetIndexFieldNames());
      nMoxConsultaCustoIndicadoresFactory()->DataSetSaldo(FParams)->SetarDefinicaoFields(*FCdsAtual);
    }
    // If the chain delivered no dataset, the result was never opened, and there are no rows to
    // trim or regroup.
    if (!FCdsAtual->Active()) return;
    MontarBandas(c);
    RemoverNiveis();
  }

  // The grid bands of a company's result, as rows (name, parent, caption,
  // alignment code, bound field).
  void MontarBandas(int c) {
    // Each row names its parent, and a parent is written before its children. The company's name
    // and number come from the row ProcessarEmpresa selected, the title from the first layout
    // line; missing data gives empty texts.
    TnmoxOConsultaCustoIndFolha& l = nMoxConsultaCustoIndFolha();
    pl::TnClientDataSet& b = *FBandas[c];
    for (const char* f : {"Nome", "Pai", "Caption", "Campo"}) b.AddField(f, pl::ftString, 100);
    b.AddField("Alinhamento", pl::ftInteger, 0);
    b.CreateDataSet();
    b.SetnLogChanges(false);
    auto banda = [&](const std::string& nome, const std::string& pai, const std::string& caption, int alin = 0,
                     const std::string& campo = {}) {
      b.Append();
      b.FieldByName("Nome")->SetAsString(nome);
      b.FieldByName("Pai")->SetAsString(pai);
      b.FieldByName("Caption")->SetAsString(caption);
      // Without an alignment code the field is left unset rather than written as 0.
      if (alin) b.FieldByName("Alinhamento")->SetAsInteger(alin);
      b.FieldByName("Campo")->SetAsString(campo);
      b.Post();
    };
    const std::string nome = custoind::MapEmpresa && !l.FcdsEmpresa->IsEmpty() ? custoind::MapEmpresa->NomeEmpresa->AsString() : "";
    const std::string cnpj = custoind::MapEmpresa && !l.FcdsEmpresa->IsEmpty() ? custoind::MapEmpresa->InscrFederal->AsString() : "";
    l.FCdsLayout->First();
    const std::string titulo = custoind::MapLayout && !l.FCdsLayout->IsEmpty() ? custoind::MapLayout->Descricao->AsString() : "";
    banda("Empresa", "", FParams.CodigoEmpresa + " - " + nome);
    banda("CNPJ", "Empresa", "CNPJ: " + cnpj);
    banda("Titulo", "CNPJ", titulo);
    banda("TituloDescricaoNivel", "Titulo", "   ");
    banda("DescricaoNivel", "TituloDescricaoNivel", "", 0, "DescricaoNivel");
    banda("TituloDescricaoDetalhe", "Titulo", "   ");
    banda("DescricaoDetalhe", "TituloDescricaoDetalhe", "", 0, "DescricaoDetalhe");
    banda("Emissao", "", "Emissão: " + pl::FormatDateTime("dd/mm/yyyy", pl::DateOf(pl::Now())), 1);
    banda("Periodo", "Emissao",
          "Período: " + pl::FormatDateTime("mm/yyyy", FParams.CompetInicial) + " a " +
              pl::FormatDateTime("mm/yyyy", FParams.CompetFinal),
          1);
    banda("Usuario", "Periodo", " ", 1);
    // Both ends are brought to the first of the month, so the last month is included whatever its
    // day. From 15/01/2024 to 10/03/2024 the loop gives 012024, 022024 and 032024, each with a
    // Valor and a Percentual band bound to the dataset fields of those names.
    for (pl::TDateTime m = pl::StartOfTheMonth(FParams.CompetInicial); m <= pl::StartOfTheMonth(FParams.CompetFinal);
         m = pl::IncMonth(m)) {
      const std::string mes = pl::FormatDateTime("mmyyyy", m);
      banda(mes, "Usuario", pl::FormatDateTime("mm/yyyy", m), 2);
      banda("Valor" + mes, mes, "", 0, "Valor" + mes);
      banda("Percentual" + mes, mes, "", 0, "Percentual" + mes);
    }
  }

  // Deletes the rows of FCdsAtual that match the condition and leaves the dataset unfiltered and
  // without an index.
  void Remover(const char* condicao) {
    pl::TnClientDataSet& ds = *FCdsAtual;
    // Deleted without an index (the index is set again after the removals).
    ds.SetIndexFieldNames("");
    ds.SetFilter(condicao);
    ds.SetFiltered(true);
    // From the first row on: each removal finds the next row to stand on
    // right after it (from the last row back, every removal would search
    // past all the rows already removed).
    ds.First();
    // The count is taken once, with the filter on, because it shrinks with every deletion. Delete
    // moves to the next matching row by itself, so the loop needs no Next.
    for (int n = ds.RecordCount(); n > 0; --n) ds.Delete();
    ds.SetFiltered(false);
    ds.SetFilter("");
  }

  // Drops the levels the user did not choose, then sorts and regroups what is left. Rows with
  // Nivel below 1 match none of the conditions and stay.
  void RemoverNiveis() {
    auto op = [&](int n) { return pl::BitLigado(FParams.Agrupador, n); };
    if (!op(6)) Remover("Nivel > 6");
    // Option 5 covers levels 5 and 6, option 6 those from 6 up. With only 5 chosen, 5 and 6 stay;
    // with only 6, just level 5 goes; with neither, everything from 5 up goes.
    if (!op(5)) Remover(op(6) ? "Nivel = 5" : "Nivel >= 5");
    if (!op(4)) Remover("Nivel = 4");
    if (!op(3)) Remover("Nivel = 3");
    if (!op(2)) Remover("Nivel = 2");
    if (!op(1)) Remover("Nivel = 1");
    // Only the chosen levels enter the sort order. Options 1 and 4 give
    // CodigoEmpresa;CodigoEstab;CodigoCentroCusto;ClassifNivel, while 5 and 6 add no field, as
    // ClassifNivel is there in any case.
    std::string indice = "CodigoEmpresa";
    if (op(1)) indice += ";CodigoEstab";
    if (op(2)) indice += ";ClassifOrgan";
    if (op(3)) indice += ";CodigoLocalCTB";
    if (op(4)) indice += ";CodigoCentroCusto";
    indice += ";ClassifNivel";
    FCdsAtual->SetIndexFieldNames(indice);
    pl::TnDMConexao& con = *pl::nDMConexao();
    // A transaction of its own, since the chain's was already committed in ProcessarEmpresa.
    con.StartTransactionRO(1);
    struct TCommit {
      pl::TnDMConexao& c;
      ~TCommit() { c.CommitRO(1); }
    } commit{con};
    // Has to come after the removals and the new index, because it regroups the rows as they now
    // stand.
    nMoxConsultaCustoIndicadoresFactory()->GerarSaldoAgrupandoUltimoNivel(FParams)->AtualizarSaldoAgrupado(*FCdsAtual);
    FCdsAtual->First();
  }

  TnParametroConfig FParams, FParamsGeral;
  // The chain's datasets for the company processed last, released when the next one starts.
  std::shared_ptr<TnListaDataSetSaldo> FLstConsultaCustoInd;
  // Points into FResultados and owns nothing; it must be set again whenever an entry there is
  // replaced.
  pl::TnClientDataSet* FCdsAtual = nullptr;
  pl::TnClientDataSet nClientDataSet;
  pl::TnAction ActExportarXLS;
  // The screen keeps the per-company datasets and bands until the next run.
  std::map<int, std::unique_ptr<pl::TnClientDataSet>> FResultados, FBandas;
};

// The aliases are the names LerParametros and ValidarDado ask for, so a rename has to be made in
// both places. The numbers in the pAgrupador list are the options RemoverNiveis tests, and those
// of pTipoAnalise go unchanged into TipoAnalise.
const pl::ParamItemDef TnmoxDPConsultaCustoIndFolha::Form[] = {
    {.Alias = "pCodigoLayout", .Dicionario = "CODIGOLAYOUTCUSTOINDFOLHA", .Requerid = true,
     .Tipo = pl::TnTipoValor::Texto},
    {.Alias = "pCompetInicial", .Caption = "Competência Inicial", .Dicionario = "DICDATAMESANO",
     .Hint = "Mês/Ano de Competência", .Requerid = true, .Tipo = pl::TnTipoValor::MesAno},
    {.Alias = "pCompetFinal", .Caption = "Competência Final", .Dicionario = "DICDATAMESANO", .Hint = "Data Inicial",
     .Requerid = true, .Tipo = pl::TnTipoValor::MesAno},
    {.Alias = "pAgrupador", .Caption = "Nível de Detalhamento", .CtrlType = pl::ntcCheckListBox,
     .CtrlNameValues = "Filial=1;Organograma=2;Local Contábil=3;Rateio=4;Nivel Layout=5;Funcionário=6",
     .Tipo = pl::TnTipoValor::Texto},
    {.Alias = "pImprimirPerc", .Caption = "Imprimir Percentual", .Dicionario = "DicsimNao", .Requerid = true},
    {.Alias = "pTipoAnalise", .Caption = "Análise", .CtrlType = pl::ntcComboBox,
     .CtrlNameValues = "Horizontal=1;Vertical=2", .Tipo = pl::TnTipoValor::Opcao},
    {.Alias = "pCodigoEmpresa", .Dicionario = "CodigoEmpresa", .ConsultMultSelect = true,
     .Hint = "Códigos das Empresas", .CaptionSeparador = "Filtro", .Tipo = pl::TnTipoValor::Texto},
    {.Alias = "pCodigoEstab", .Dicionario = "CodigoEstab", .ConsultMultSelect = true, .Tipo = pl::TnTipoValor::Texto},
    {.Alias = "pClassifOrgan", .Dicionario = "CLASSIFORGAN", .ConsultMultSelect = true, .Tipo = pl::TnTipoValor::Texto},
    {.Alias = "pCodigoCentroCusto", .Dicionario = "CODIGOCENTROCUSTO", .ConsultMultSelect = true,
     .Tipo = pl::TnTipoValor::Texto},
    {.Alias = "pCodigoLocalCtb", .Caption = "Local Contábil", .Dicionario = "CODIGOLOCALCTB", .ConsultMultSelect = true,
     .Hint = "Local Contábil", .Tipo = pl::TnTipoValor::Texto},
    {.Alias = "pCodigoTipoCalculo", .Caption = "Tipo de Cálculo", .Dicionario = "CODIGOTIPOCALC",
     .ConsultMultSelect = true, .Hint = "Tipo de Cálculo", .Tipo = pl::TnTipoValor::Texto},
    {.Alias = "pContratos", .Caption = "Contratos", .Dicionario = "CODIGOFUNCCONTR", .ConsultMultSelect = true,
     .Hint = "Contratos", .Tipo = pl::TnTipoValor::Texto},
};

std::span<const pl::ParamItemDef> TnmoxDPConsultaCustoIndFolha::FormParams() const { return Form; }

}  // namespace staffdesk

PL_REGISTER_CLASS(staffdesk::TnmoxDPConsultaCustoIndFolha);
