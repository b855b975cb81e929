// The transport-voucher calculation screen: checks the period of the
// competence and hands the parameters, with the absence discount of the
// voucher base, to the transport-voucher engine.
#include <span>

#include "platform/core/ClassRegistry.h"
#include "platform/core/DateUtils.h"
#include "platform/core/ExternalVars.h"
#include "platform/core/Format.h"
#include "platform/core/ModeFlags.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SQLDataSet.h"
#include "platform/db/SqlFiltros.h"
#include "platform/ledger/eSocialUtil.h"
#include "platform/screens/Excecoes.h"
#include "platform/screens/Painel.h"
#include "staffdesk/calculation/CalculoValesDiario.h"
#include "staffdesk/calculation/ProvisaoValesRegras.h"
#include "staffdesk/calculation/nMoxDPCalculoValesComDesconto.h"
#include "wagebase/shared-rules/nmoxOCalculoVt.h"

namespace staffdesk {

namespace {

// The panel gathers the items typed on screen, lets the base class and ValidarDado check them, and
// then DoProcess copies them one by one into a TmoxOCalculoVt that lives for a single run. Blank
// or unreadable numbers and dates travel as 0 throughout. Date errors raised before the
// calculation reach the caller as an EnParam, while a failure inside it ends as an error line in
// the message tree. Executar empties that tree first, so it shows the current run alone.
int ExternaInteiro(const char* nome) { return pl::StrToIntDef(pl::Trim(pl::PegarValorExternalVar(nome)), 0); }

}  // namespace

class TnmoxDPCalculoVtNP : public TnMoxDPCalculoValesComDesconto {
 public:
  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e) {
    pl::TnAction& a = pl::NovaAction(c, l, e);
    // The doubled backslash matters: with a single one, C++ would read \070 as an octal escape,
    // and since octal 070 is 56 the text would hold the character 8 instead of a separator and the
    // number.
    a.Category = "02 Funcionários\\070 Vale Transporte";
    a.SetCaption("Cálculo Vale Transporte");
    a.MenuIndex = 50;
    a.CriarHTTP = true;
  }

  // The span points at the static Form table, so it stays valid after the call returns.
  std::span<const pl::ParamItemDef> FormParams() const override { return Form; }
  std::string PegarAliasInsercaoFaltas() const override { return "Recalcular"; }

  void DataModuleCreate() override {
    TnMoxDPCalculoValesComDesconto::DataModuleCreate();
    FVisualDinamico = true;
    SetNaoCriarTrans(true);
  }

  // The base configuration runs first, and the values set afterwards replace what it left.
  // Recalcular starts at 1, the Sim choice of its combo box, and pDescontarMesAnterior is forced
  // to 0 only when PegarDescontarFaltas gives -1.
  void DepoisConfigurar(pl::TnFrmVisual& form) override {
    SetMsgTreeExibir(true);
    TnMoxDPCalculoValesComDesconto::DepoisConfigurar(form);
    form.Caption = "Cálculo Vale Transporte";
    Item("Recalcular").SetValue("1");
    if (PegarDescontarFaltas() == -1) Item("pDescontarMesAnterior").SetValue("0");
    Item("PConvocacao").Clear();
  }

  void npqDovodOrozaParamExit(pl::TnpqParamItem& item) override {
    TnMoxDPCalculoValesComDesconto::npqDovodOrozaParamExit(item);
    // The alias is compared in upper case, so the spelling PConvocacao in Form matches. The dates
    // are filled in after the base handler has run.
    if (pl::UpperCase(item.Alias) == "PCONVOCACAO") PreencherDatasConvocacaoVale(*this, "Empresas");
  }

  void Refresh() override {
    TnMoxDPCalculoValesComDesconto::Refresh();
    // A processing group and a company list exclude each other here. Without a group, Empresas
    // goes back to the current company; with one, it is emptied. Either way a refresh overwrites
    // what the user had typed in Empresas.
    if (Item("CodigoGrupoProc").IsNull())
      Item("Empresas").SetValue(pl::Trim(pl::PegarValorExternalVar("gCodigoEmpresa")));
    else
      Item("Empresas").Clear();
  }

  void ValidarDado() override {
    TnMoxDPCalculoValesComDesconto::ValidarDado();
    // A blank group is passed as 0 and a blank Compet as date 0.
    ValidarPeriodoeSocialVale(pl::StrToIntDef(pl::Trim(Param("CodigoGrupoProc")), 0), Param("Empresas"),
                              Data("Compet"));
  }

  void Executar() override {
    TnMoxDPCalculoValesComDesconto::Executar();
    LimparMsgTreeLista();
    DoProcess();
  }

 private:
  pl::TDateTime Data(const char* alias) {
    pl::TnpqParamItem& item = Item(alias);
    return item.IsNull() ? 0 : item.GetAsDate();
  }

  void ValidarDatas() {
    // A calculation flagged as external, or test mode, skips the date checks altogether. Otherwise
    // the alias carried by the failure selects the item that the exception points to.
    if (Item("CalculoExterno").GetAsBoolean() || pl::ModoTeste()) return;
    const TnFalhaDataVt f =
        ValidarDatasValeTransporte(Data("Compet"), Data("DataInicial"), Data("DataFinal"));
    if (!f.Vazia()) throw pl::EnParam(Item(f.Alias), f.Mensagem);
  }

  void DoProcess() {
    // This stands outside the try block, so a date error leaves as an EnParam tied to its item and
    // is not turned into a tree message.
    ValidarDatas();
    // Declared before the try block because the handler reads CodigoEmpresa from it.
    TmoxOCalculoVt vt;
    bool falhou = false;
    try {
      const TMapeamentoParametros p = PegarParametros();
      vt.CodigoGrupoProc = pl::StrToIntDef(pl::Trim(Param("CodigoGrupoProc")), 0);
      vt.Compet = Data("Compet");
      // The month before the competence: March gives February, and January gives December of the
      // previous year.
      vt.CompetAnterior = pl::IncMonth(vt.Compet, -1);
      vt.DataFinal = Data("DataFinal");
      vt.DataInicial = Data("DataInicial");
      // The absence dates are parsed from text. A null item and text that is not a date both give
      // 0, so neither stops the run.
      auto dataTexto = [](const pl::TnpqParamItem* item) {
        pl::TDateTime d = 0;
        return item->IsNull() || !pl::TryStrToDateTime(item->GetAsString(), d) ? pl::TDateTime(0) : d;
      };
      vt.DataFinalFaltas = dataTexto(p.DataFinalFaltas);
      vt.DataInicialFaltas = dataTexto(p.DataInicialFaltas);
      vt.DescontarVtFaltasMAnterior = static_cast<TnDescontarMesAnterior>(p.DescontarFaltas->GetAsInteger());
      vt.Empresas = Param("Empresas");
      vt.Estabelecimentos = Param("Estabelecimentos");
      vt.Funcionarios = Param("Funcionarios");
      vt.Organogramas = Param("Organogramas");
      vt.Sindicatos = Param("Sindicatos");
      // The combo box gives 1 for Sim and 2 for Não; 0 means that nothing was chosen.
      vt.Recalcular = Item("Recalcular").IsNull() ? 0 : Item("Recalcular").GetAsInteger();
      vt.CodigoConvocacao = pl::StrToIntDef(pl::Trim(Param("PConvocacao")), 0);
      vt.CalcularIntermitente = pl::nDMSQLDataSet().PegarTemRegistro(
          "CONVOCACAOINTERMITENTE", "CODIGOEMPRESA",
          "CODIGOEMPRESA = " + pl::InteiroParaSQL(pl::StrToIntDef(pl::Trim(Param("Empresas")), 0)) +
              " AND CODIGOCONVOCACAO = " + pl::InteiroParaSQL(vt.CodigoConvocacao));
      vt.SaldoParaDesconto = p.SaldoCartao->IsNull() ? 0 : p.SaldoCartao->GetAsFloat();
      vt.DiasADescontar = p.DiasDescontar->IsNull() ? 0 : p.DiasDescontar->GetAsInteger();
      vt.Calcular();
      // Notices are shown only when Calcular returns normally. If it throws, control jumps past
      // this loop to the handler.
      for (const std::string& aviso : vt.AvisoDataPrevTermino) MsgTree(pl::ntMsgAviso, aviso);
      vt.AvisoDataPrevTermino.clear();
      // These screens are refreshed for the current company of the session, whatever was selected
      // in Empresas.
      for (const char* tela :
           {"TnMoxDMQtdeVTransp", "TnMoxDCQtdeVTransp", "TnMoxDMQtdeVTranspDet", "TnMoxDCQtdeVTranspDet"})
        pl::AtualizarDM(tela, "", ExternaInteiro("gCodigoEmpresa"));
    } catch (const std::exception& e) {
      falhou = true;
      pl::TnNoMsg pai = 0;
      // A company code above 0 gives the error a parent node with code and name: company 12 is
      // headed by 0012, a dash and its name, or nothing after the dash when the name is null.
      // Otherwise pai stays 0.
      if (vt.CodigoEmpresa > 0) {
        const pl::Variant nome = pl::nDMSQLDataSet().PegarValorCampo(
            "EMPRESA", "NOMEEMPRESA", "codigoempresa = " + pl::InteiroParaSQL(vt.CodigoEmpresa));
        pai = MsgTree(pl::ntMsgErro, pl::FormatFloat("0000", vt.CodigoEmpresa) + " - " +
                                         (nome.IsNull() ? std::string() : nome.AsString()));
      }
      MsgTree(pl::ntMsgErro, e.what(), pai);
    }
    // The exception has been absorbed by now, so this flag is what keeps a failed run from also
    // being reported as concluded.
    if (!falhou) MsgTree(pl::ntMsgConfirmacao, "Concluído");
  }

  // The aliases are the keys that Item, Param and Data look up, so renaming one means changing
  // those calls too. CalculoExterno is hidden and starts at 0, which keeps the date checks on
  // until something sets it.
  static constexpr pl::ParamItemDef Form[] = {
      {.Alias = "Compet", .Caption = "Competência", .Dicionario = "DICDATAMESANO", .Requerid = true},
      {.Alias = "PConvocacao",
       .Caption = "Convocação",
       .Dicionario = "CODIGOCONVOCACAO",
       .Tipo = pl::TnTipoValor::Inteiro},
      {.Alias = "DataInicial", .Caption = "Data Inicial", .Dicionario = "DICDATA", .Requerid = true},
      {.Alias = "DataFinal", .Caption = "Data Final", .Dicionario = "DICDATA", .Requerid = true},
      {.Alias = "Recalcular",
       .Caption = "Recalcular",
       .CtrlType = pl::ntcComboBox,
       .CtrlNameValues = "Sim=1;Não=2"},
      {.Alias = "CodigoGrupoProc",
       .Caption = "Grupo Processamento",
       .Dicionario = "CodigoGrupoProc",
       .Consult = "nmoxDCGrupoProcessam"},
      {.Alias = "Empresas", .Caption = "Empresas", .Dicionario = "CodigoEmpresa", .ConsultMultSelect = true},
      {.Alias = "Estabelecimentos",
       .Caption = "Filiais",
       .Dicionario = "CodigoEstab",
       .ConsultMultSelect = true},
      {.Alias = "Organogramas",
       .Caption = "Organogramas",
       .Dicionario = "ClassifOrgan",
       .ConsultMultSelect = true},
      {.Alias = "Funcionarios",
       .Caption = "Funcionários",
       .Dicionario = "CodigoFuncContr",
       .ConsultMultSelect = true},
      {.Alias = "Sindicatos", .Caption = "Sindicatos", .Dicionario = "CodigoSind", .ConsultMultSelect = true},
      {.Alias = "CalculoExterno",
       .Caption = "CalculoExterno",
       .Dicionario = "DICSIMNAO",
       .Visible = false,
       .Value = "0"},
  };
};

}  // namespace staffdesk

PL_REGISTER_CLASS(staffdesk::TnmoxDPCalculoVtNP);
