/*
 * Shows the calculated events of one contract in one calculation period, and lets the clerk
 * recalculate the contract or open its event screens. A load copies the form's company, period and
 * contract into member fields, runs the selections from them and sets them back to zero, so an
 * operation started later must read the form again. The period catalogue and the navigation list
 * are datasets created on first use and refreshed afterwards. Buttons, reports and the
 * memory-of-calculation check differ between the desktop and the web executable.
 */
#include "staffdesk/recordsheets/nMoxDPCalculoEvento.h"

#include <iostream>

#include "platform/core/ClassRegistry.h"
#include "platform/core/Config.h"
#include "platform/core/Exceptions.h"
#include "platform/core/ExternalVars.h"
#include "platform/core/IniFile.h"
#include "platform/core/ModeFlags.h"
#include "platform/core/StrUtils.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SelecaoConexao.h"
#include "platform/screens/Excecoes.h"
#include "platform/screens/Painel.h"
#include "staffdesk/salaryadjust/nMoxDMEventoFixoPaiFunc.h"

using namespace pl;

namespace staffdesk {

namespace {

// Section and key of the settings entry that DataModuleDestroy writes. Changing either sends the
// next write to a new entry and leaves the old one behind.
constexpr const char* kSecaoIni = "nMoxDPCalculoEvento";
constexpr const char* kChaveOrdenacao = "Ordenacao";

// True only when neither web flag is set. A run with EhHttp alone is therefore not desktop, and
// CriarBotoesOperacoes adds no button for it.
bool Desktop() { return !EhHttp() && !EhHttpExe(); }

}  // namespace

// The aliases are the names that Inteiro, Param and Item look up in the methods below. Some fields
// are derived in a chain: company and contract give CodigoCargo, and CodigoCargo gives CBO, so
// renaming an alias also means changing the expressions that use it. Contract "0" stands for no
// contract chosen.
const ParamItemDef TnMoxDPCalculoEvento::Form[] = {
    {.Alias = "CodigoEmpresa", .Caption = "Empresa", .Dicionario = "CodigoEmpresa", .Enabled = false,
     .Tipo = TnTipoValor::Inteiro},
    {.Alias = "CodigoPerCalculo", .Caption = "Período de Cálculo", .Dicionario = "CodigoPerCalculo",
     .Tipo = TnTipoValor::Inteiro},
    {.Alias = "CodigoFuncContr", .Caption = "Contrato", .Dicionario = "CodigoFuncContr", .Value = "0",
     .Tipo = TnTipoValor::Inteiro},
    {.Alias = "CodigoCargo", .Caption = "Cargo", .Dicionario = "CodigoCargo", .Enabled = false,
     .Tipo = TnTipoValor::Inteiro, .ExprValue = "EXTERNO(\"PEGARCODIGOCARGO\",[CODIGOEMPRESA,CODIGOFUNCCONTR])"},
    {.Alias = "Pgto", .Caption = "Pgto", .Enabled = false,
     .ExprValue = "EXTERNO(\"PEGARVALORPERIODOCALCULO\",[CODIGOEMPRESA,CODIGOPERCALCULO,\"FLD_DATAPGTO\"])"},
    {.Alias = "Filial", .Caption = "Filial", .Enabled = false,
     .ExprValue = "EXTERNO(\"PEGARCODIGOESTAB\",[CODIGOEMPRESA,CODIGOFUNCCONTR])"},
    {.Alias = "CBO", .Caption = "CBO", .Enabled = false, .ExprValue = "EXTERNO(\"PEGARCODIGOCBO\",[CODIGOCARGO])"},
    {.Alias = "Ordenacao", .Caption = "Ordenação", .CtrlType = ntcComboBox,
     .CtrlNameValues = "Contrato=1;Filial + Contrato=2;Nome Funcionário=3;Filial + Nome=4", .Value = "1"},
    {.Alias = "UtilMemCalc", .Caption = "Gerar Memória de Calculo ?", .Dicionario = "DICSIMNAO",
     .Hint = "Gerar a Memória de Calculo do evento?", .Visible = false, .Value = "0"},
};

TnMoxDPCalculoEvento::TnMoxDPCalculoEvento() = default;
TnMoxDPCalculoEvento::~TnMoxDPCalculoEvento() = default;

void TnMoxDPCalculoEvento::GerarPrincAction(const TnClassInfo& c, TnActionList& l, const TnNotifyEvent& e) {
  TnAction& a = NovaAction(c, l, e);
  a.Category = "06 Consultas";
  a.SetCaption("Ficha de Eventos - Cálculo");
  a.MenuIndex = 1;
  a.ImageIndex = 74;
  // The parts occupy separate bits, so the OR simply adds them: 0x4000 + 0x2000 + 0x48 ('H') =
  // 0x6048.
  a.ShortCut = 0x4000 | 0x2000 | 'H';  // Ctrl+Shift+H
}

std::span<const ParamItemDef> TnMoxDPCalculoEvento::FormParams() const { return Form; }

// The web executable gets an empty list. Its memory-of-calculation report is not among these
// names, because RelatorioMemCalc starts it directly.
std::vector<std::string> TnMoxDPCalculoEvento::PegarRelatorios() const {
  if (EhHttpExe()) return {};
  return {"nmoxRREnvelPgtoContinuo", "nmoxRREnvelPgtoContinuo001", "nmoxRREnvelPgtoGrafico",
          "nmoxRREnvelPgtoPreImp", "nmoxRRHoleriteGrafico"};
}

// --- configuration -----------------------------------------------------------------------------------------

void TnMoxDPCalculoEvento::AntesConfigurar(TnFrmVisual& form) {
  TnConferenciaCalcDissidio::AntesConfigurar(form);
  // Elsewhere the choice stays hidden, and Executar does not look at it there.
  if (EhHttpExe()) Item("UtilMemCalc").Visible = true;
}

void TnMoxDPCalculoEvento::DepoisConfigurar(TnFrmVisual& form) {
  // The header, footer, navigation buttons and the saved ordering.
  TnConferenciaCalcDissidio::DepoisConfigurar(form);
  // Done after the base step, so the form opens with "0" whatever that step restored, and a first
  // load does not demand memory rows.
  if (EhHttpExe()) Item("UtilMemCalc").SetValue("0");
}

// Takes the period from the shared external variable and not from the form; Refresh copies the
// same variable into the form.
std::string TnMoxDPCalculoEvento::PegarCodigoPerCalculo() { return Trim(PegarValorExternalVar("gCodigoPerCalculo")); }

void TnMoxDPCalculoEvento::CriarBotoesOperacoes(TnFrmVisual& form) {
  // The button names matter: BotaoCalculoFuncionario finds the desktop button by "CalcFunc", while
  // the web executable's button for the same operation has another name.
  if (Desktop()) {
    form.CriarToolButton("CalcFunc", "Calcular Contrato", 224, [this] { actMCalcularFuncionario(); }, "F6", 150);
    form.CriarToolButton("EventosVarFunc", "Eventos Variáveis por Contrato", 126, [this] { actMEventoVarFunc(); },
                         "Ctrl+Enter", 160);
    form.CriarToolButton("EventosFixoFunc", "Eventos Fixo por Contrato", 115, [this] { actMEventoFixoFunc(); },
                         "Shift+Enter", 170);
  } else if (EhHttpExe()) {
    form.CriarToolButton("nActCalcularFuncionario", "Calcular Contrato", 224, [this] { actMCalcularFuncionario(); },
                         "F6");
    form.CriarToolButton("nActAbrirCadastroEventosFix", "Eventos Fixos", 115, [this] { actMEventoFixoFunc(); });
    form.CriarToolButton("nActAbrirCadastroEventosVar", "Eventos Variáveis", 126, [this] { actMEventoVarFunc(); });
    // The memory-of-calculation report: enabled by the check of Executar.
    form.CriarToolButton("nActExecuteRelatorio", "Relatório Memória de Calculo", -1, [this] { RelatorioMemCalc(); });
    if (TnToolButton* b = form.Botao("nActExecuteRelatorio")) b->Enabled = false;
  }
}

// Gives null when the form has no "CalcFunc" button, as in the web executable, so callers test the
// pointer before using it.
TnToolButton* TnMoxDPCalculoEvento::BotaoCalculoFuncionario() { return GetForm().Botao("CalcFunc"); }

// --- load --------------------------------------------------------------------------------------------------

void TnMoxDPCalculoEvento::Executar() {
  // Checked before the base load, so that missing memory rows stop the run before anything is
  // selected.
  if (EhHttpExe()) VerificarMemoriaCalculo();
  TnConferenciaCalcDissidio::Executar();
}

// The web executable's memory-of-calculation report: with "UtilMemCalc" 1,
// the contract's memory rows of the period must exist; the report button is
// enabled exactly when they do.
void TnMoxDPCalculoEvento::VerificarMemoriaCalculo() {
  TnToolButton* botao = GetForm().Botao("nActExecuteRelatorio");
  // The button is switched off and the parameters are cleared before anything else, so an early
  // return or an exception cannot leave the state of the previously loaded contract in place.
  if (botao) botao->Enabled = false;
  FParametrosMemCalc.clear();
  if (Trim(Param("UtilMemCalc")) != "1") return;
  const int empresa = Inteiro("CodigoEmpresa"), contrato = Inteiro("CodigoFuncContr"),
            periodo = Inteiro("CodigoPerCalculo");
  // Company, contract and period in this order, with a semicolon at both ends: company 1, contract
  // 250 and period 12 give ";1;250;12;".
  FParametrosMemCalc = ";" + std::to_string(empresa) + ";" + std::to_string(contrato) + ";" + std::to_string(periodo) + ";";
  // A COUNT(*) without grouping returns one row even when nothing matches, so the first field can
  // be read without testing for an empty result.
  auto ds = ExecutarSQL(
      "SELECT COUNT(*) FROM MEMORIACALCULO WHERE CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :C AND CODIGOPERCALCULO = :P",
      VarArrayOf({empresa, contrato, periodo}));
  // No calculation of the web records the memory ("Cálculo" leaves it off,
  // as "Calcular Contrato" here does): telling the clerk to calculate again
  // would not bring it.
  if (ds->Fields(0)->AsInteger() == 0)
    throw Exception(
        "Sem dados para gerar relatório: o contrato " + std::to_string(contrato) +
        " não tem memória de cálculo gravada no período de cálculo " + std::to_string(periodo) +
        ". Os cálculos da interface web (\"Cálculo\" e \"Calcular Contrato\") não gravam a memória "
        "de cálculo; para consultar a ficha, informe \"Gerar Memória de Calculo ?\" = Não.");
  // Reached only when the choice is "1" and at least one memory row was counted.
  if (botao) botao->Enabled = true;
}

// The report "nKivRRMemCalc" (a template of the suite) through the report
// layer, after the check.
void TnMoxDPCalculoEvento::RelatorioMemCalc() {
  // Repeated at the click because the form may have changed since the load. With the choice at "1"
  // and no rows, the exception keeps the report from starting.
  VerificarMemoriaCalculo();
  ExecutarRelatorio("nKivRRMemCalc", {});
}

// Puts the form back on the shared company and period, leaving the contract as it is. Both items
// must be set before GetPeriodo, which reads them from the form.
void TnMoxDPCalculoEvento::Refresh() {
  TnDMDovodOrozaGrid::Refresh();
  Item("CodigoEmpresa").SetValue(Trim(PegarValorExternalVar("gCodigoEmpresa")));
  Item("CodigoPerCalculo").SetValue(Trim(PegarValorExternalVar("gCodigoPerCalculo")));
  GetPeriodo();
}

// Loads the whole screen from the three codes of the form. They go into the members first because
// the steps that follow read them there, and the detail comes last, once period, contract and
// salary type have been selected.
void TnMoxDPCalculoEvento::ExecSQL() {
  FCodigoEmpresa = Inteiro("CodigoEmpresa");
  FCodigoPerCalculo = Inteiro("CodigoPerCalculo");
  FCodigoFuncContr = Inteiro("CodigoFuncContr");
  SelecionarPeriodo();
  if (FCodigoFuncContr != 0) ++FLeiturasFuncionario;
  SelectFuncionario();  // nothing for contract 0: the header stays
  SelectTipoSalario();
  // The navigation list depends on the contract and not on the period, so moving contract 250 from
  // period 12 to 13 keeps the list, while choosing contract 251 reads it again.
  if (FCodigoFuncContr != FOldCodigoFuncContr) {
    GetPeriodo();
    FOldCodigoFuncContr = FCodigoFuncContr;
  }
  ExecSqlDetail();
  // The codes are valid only during the load. Methods that need them afterwards fill them from the
  // form, as GetPeriodo and actMEventoFixoFunc do.
  FCodigoEmpresa = FCodigoPerCalculo = FCodigoFuncContr = 0;
}

void TnMoxDPCalculoEvento::SelecionarPeriodo() {
  // Period 0 leaves the earlier dataset and FComplementarAgrupada as they were.
  if (FCodigoPerCalculo == 0) return;
  const Variant valores = VarArrayOf({FCodigoEmpresa, FCodigoPerCalculo});
  // The first call creates the dataset and later calls refresh the same one with the new codes.
  if (!FCurPeriodoCalculo) FCurPeriodoCalculo = ExecutarSQL("PeriodoCalculo10", valores);
  else RefreshSQL(*FCurPeriodoCalculo, valores);
  LoadValuesPeriodoCalculo(*FCurPeriodoCalculo);
  TnClientDataSet& c = *FCurPeriodoCalculo;
  c.First();
  // An empty result or an absent column gives a null pointer, which makes the flag below false. A
  // filled column means that the period belongs to a grouping period, which VerifActCalculo
  // refuses to calculate.
  TField* agrupador = c.Eof() ? nullptr : c.FindField("pcCodigoPerCalculoAgrupador");
  FComplementarAgrupada = agrupador && !agrupador->IsNull();
}

// --- period navigation -------------------------------------------------------------------------------------

TnClientDataSet& TnMoxDPCalculoEvento::cdsPeriodoCalc() {
  // Every period of the company, keyed by company and period.
  const int empresa = Inteiro("CodigoEmpresa");
  const Variant valores = VarArrayOf({empresa});
  // Refreshed at each later call, so periods added in the meantime are found. The dataset stays
  // owned by FCatalogo, and callers only borrow the reference.
  if (!FCatalogo) {
    FCatalogo = ExecutarSQL(
        "select CodigoEmpresa, CodigoPerCalculo, CodigoTipoCalc, DataPgto from PeriodoCalculo where CodigoEmpresa = "
        ":pCodigoEmpresa order by 1, 2",
        valores);
  } else {
    RefreshSQL(*FCatalogo, valores);
  }
  // FindKey compares its values with these fields in this order, so callers pass the company first
  // and the period second.
  FCatalogo->SetIndexFieldNames("CodigoEmpresa;CodigoPerCalculo");
  return *FCatalogo;
}

// Reads the periods in which the contract has a payroll payment date and puts the navigation
// dataset on the row of the form's period. The row is found by payment date and Ordem, not by
// period code. The three code members stay filled from the form on return.
void TnMoxDPCalculoEvento::GetPeriodo() {
  FCodigoEmpresa = Inteiro("CodigoEmpresa");
  FCodigoPerCalculo = Inteiro("CodigoPerCalculo");
  FCodigoFuncContr = Inteiro("CodigoFuncContr");
  const Variant valores = VarArrayOf({FCodigoEmpresa, FCodigoFuncContr});
  if (!FCurPeriodoNav) {
    // Ordem ranks the calculation types within one payment date: type 8 gives 1, type 20 gives 2,
    // and a type outside the list gives null. OrdemNavegacao has to follow the same ranking, or
    // the search below finds no row.
    FCurPeriodoNav = ExecutarSQL(
        "select fpc.CodigoEmpresa, fpc.CodigoFuncContr, pc.CodigoPerCalculo, pc.DataPgto, case pc.CodigoTipoCalc "
        "when 8 then 1 when 20 then 2 when 23 then 3 when 21 then 4 when 1 then 5 when 10 then 6 when 7 then 7 "
        "when 15 then 8 when 9 then 9 else null end as Ordem from FuncPerCalculo fpc join PeriodoCalculo pc on "
        "fpc.CodigoEmpresa = pc.CodigoEmpresa and fpc.CodigoPerCalculo = pc.CodigoPerCalculo where "
        "fpc.CodigoEmpresa = :pCodigoEmpresa and fpc.CodigoFuncContr = :pCodigoFuncContr and fpc.DataPgtoFolha is "
        "not null order by 1, 2, 4, 5",
        valores);
  } else {
    RefreshSQL(*FCurPeriodoNav, valores);
  }
  ++FLeiturasPeriodo;
  TnClientDataSet& lista = *FCurPeriodoNav;
  if (lista.IsEmpty()) return;
  TnClientDataSet& cat = cdsPeriodoCalc();
  // These zeros stay when the catalogue lacks the period. No row can then match, since the query
  // gives an Ordem from 1 to 9 or null.
  TDateTime data = 0;
  int ordem = 0;
  if (cat.FindKey({FCodigoEmpresa, FCodigoPerCalculo})) {
    if (!cat.FieldByName("DataPgto")->IsNull()) data = cat.FieldByName("DataPgto")->AsDateTime();
    ordem = OrdemNavegacao(cat.FieldByName("CodigoTipoCalc")->AsInteger());
  }
  // Record numbers start at 1. SetRecNo moves the dataset itself, so returning from inside the
  // loop leaves the navigator on the matching row.
  for (int n = 1; n <= lista.RecordCount(); ++n) {
    lista.SetRecNo(n);
    TField* p = lista.FieldByName("DataPgto");
    TField* o = lista.FieldByName("Ordem");
    const TDateTime dp = p->IsNull() ? 0 : p->AsDateTime();
    // Both values must agree: for 5 March and order 2, a row of 5 March with Ordem 5 is passed
    // over. A null Ordem matches nothing, while a null payment date counts as 0 on both sides.
    if (dp == data && !o->IsNull() && o->AsInteger() == ordem) return;
  }
  // Not found by key: the navigator stands where it stood.
  lista.First();
}

// --- operations --------------------------------------------------------------------------------------------

void TnMoxDPCalculoEvento::ValidarParametroAction() {
  // Tests the members and not the form, so the caller must fill them first. The first missing
  // code, in the order company, period, contract, ends the operation with an exception tied to its
  // form item.
  if (FCodigoEmpresa == 0)
    throw EnParam(Item("CodigoEmpresa"), "Para realizar esta operação é necessário preencher a Empresa");
  if (FCodigoPerCalculo == 0)
    throw EnParam(Item("CodigoPerCalculo"), "Para realizar esta operação é necessário preencher o Período de Cálculo");
  if (FCodigoFuncContr == 0)
    throw EnParam(Item("CodigoFuncContr"), "Para realizar esta operação é necessário preencher o Contrato");
}

// Refuses by exception and otherwise returns true, so it has no false result for a caller to
// handle.
bool TnMoxDPCalculoEvento::VerifActCalculo(int codigoPerCalculo) {
  TnClientDataSet& cat = cdsPeriodoCalc();
  if (cat.FindKey({Inteiro("CodigoEmpresa"), codigoPerCalculo})) {
    // Type 9 is the grouping period itself; the test after it refuses a period that belongs to
    // one.
    if (cat.FieldByName("CodigoTipoCalc")->AsInteger() == 9)
      throw Exception(
          "Período de Cálculo Agrupador, não pode ser calculado por este processo. Para efetuar o cálculo, acessar o "
          "menu Cálculo, opção Cálculo Múltiplas Competências.");
    // This flag was set by the last SelecionarPeriodo, so it describes the period loaded then and
    // is not looked up from the argument.
    if (FComplementarAgrupada)
      throw Exception(
          "Período de Cálculo vinculado a um Período Agrupador, não pode ser calculado por este processo. Para "
          "efetuar o cálculo, acessar o menu Cálculo, opção Cálculo Múltiplas Competências.");
  } else if (Desktop()) {
    // A period not in the catalogue is not refused, and on the desktop the calculation button is
    // switched on for it.
    if (TnToolButton* b = BotaoCalculoFuncionario()) b->Enabled = true;
  }
  return true;
}

bool TnMoxDPCalculoEvento::DeveCalcular() {
  // A simulation on the desktop may calculate any period.
  if (Desktop() && FMemCalcSimulado) return true;
  // Uses the member and not the form, so it must hold the period when this is called. A refusal
  // arrives as an exception.
  return VerifActCalculo(FCodigoPerCalculo);
}

void TnMoxDPCalculoEvento::actMCalcularFuncionario(void* sender) {
  // Without the contract's row in the period the runner would get type 0
  // and zero dates: refused before anything runs.
  const int empresa = Inteiro("CodigoEmpresa"), periodo = Inteiro("CodigoPerCalculo"),
            contrato = Inteiro("CodigoFuncContr");
  auto linha = ExecutarSQL(
      "select count(*) from FuncPerCalculo where CodigoEmpresa = :pCodigoEmpresa and CodigoPerCalculo = "
      ":pCodigoPerCalculo and CodigoFuncContr = :pCodigoFuncContr",
      VarArrayOf({empresa, periodo, contrato}));
  if (linha->Eof() || linha->Fields(0)->AsInteger() == 0)
    throw EnParam(Item("CodigoFuncContr"), "Funcionário não possui cálculo neste período. Contrato: " +
                                               IntToStr(contrato) + ", Período de Cálculo: " + IntToStr(periodo) + ".");
  // Releases the count's dataset before the calculation starts, as it is no longer needed.
  linha.reset();
  TnConferenciaCalcDissidio::actMCalcularFuncionario(sender);
}

void TnMoxDPCalculoEvento::actMEventoFixoFunc(void*) {
  // Filled from the form again because ExecSQL leaves these members at zero, and
  // ValidarParametroAction tests them.
  FCodigoEmpresa = Inteiro("CodigoEmpresa");
  FCodigoPerCalculo = Inteiro("CodigoPerCalculo");
  FCodigoFuncContr = Inteiro("CodigoFuncContr");
  ValidarParametroAction();
  // The members are shared with the load and navigation methods, which overwrite them; the local
  // copies keep the checked values for the rest of the operation.
  const int empresa = FCodigoEmpresa, periodo = FCodigoPerCalculo, contrato = FCodigoFuncContr;
  TnComponent* dm = CriarDMNovo("TnMoxDMEventoFixoPaiFunc");
  // Undoes both preparations, the data module and the selection parameter. It is called on the
  // normal path and on the exception path, so neither outlives the operation.
  auto liberar = [&] {
    DestruirDMDefinitivo(dm);
    ApagarParamSelecao("CodigoFuncContr");
  };
  try {
    auto* cadastro = dynamic_cast<TnMoxDMEventoFixoPaiFunc*>(dm);
    if (!cadastro) throw Exception("A classe \"TnMoxDMEventoFixoPaiFunc\" não é do tipo esperado.");
    // The parameters and the selection must be in place before AbrirDados, which opens the data
    // for this contract.
    cadastro->Parametros["npqDovodOroza.pCodigoFuncContr"] = IntToStr(contrato);
    cadastro->Parametros["npqConferenciaCalcDissidio.pCodigoEmpresa"] = IntToStr(empresa);
    cadastro->Parametros["npqConferenciaCalcDissidio.pCodigoPerCalculo"] = IntToStr(periodo);
    CriarParamSelecao("CodigoFuncContr", Variant(contrato));
    cadastro->VerificaSelecaoManual = "CodigoEmpresa;CodigoFuncContr";
    cadastro->AbrirDados();
    // Cleared before the handlers are attached, so a mark left by an earlier use of the screen
    // does not trigger a recalculation.
    FEhParaAtualizar = false;
    // The screen's own handlers are saved before they are replaced; in the other order the
    // originals would be lost. The new handlers capture this object, which must outlive the
    // screen, and liberar destroys the screen before the method ends.
    FBeforePost = cadastro->BeforePost;
    FBeforeDelete = cadastro->BeforeDelete;
    cadastro->BeforePost = [this](TnClientDataSet& ds) { this->BeforePost(ds); };
    cadastro->BeforeDelete = [this](TnClientDataSet& ds) { this->BeforeDelete(ds); };
    // When MostrarCadastro is set, it shows the screen in place of the modal call.
    if (MostrarCadastro) MostrarCadastro(*cadastro);
    else cadastro->ShowModal();
    // A change recalculates the contract at once (desktop, button enabled).
    if (FEhParaAtualizar && !EhHttp() && !EhHttpExe()) {
      TnToolButton* botao = BotaoCalculoFuncionario();
      // Goes through the button's own action, so a disabled button also prevents the automatic
      // recalculation. It runs inside the try block, and a failure there still releases the
      // screen.
      if (botao && botao->Enabled && botao->OnClick) botao->OnClick();
    }
  } catch (...) {
    // The normal call to liberar stands after the try block, so the screen is not released twice.
    liberar();
    throw;
  }
  liberar();
}

void TnMoxDPCalculoEvento::DataModuleDestroy() {
  if (!EhHttpExe()) {
    // The clerk's ordering is kept for the next time; a settings file that
    // cannot be written (a folder without write access) is said, and the
    // run stands.
    const std::string ordenacao = IntToStr(StrToIntDef(Trim(Param("Ordenacao")), 0));
    try {
      const auto ini = CriarINIProdutoCfg();
      ini->WriteString(kSecaoIni, kChaveOrdenacao, ordenacao);
      ini->UpdateFile();
    } catch (const std::exception& e) {
      std::cerr << "[Aviso] A ordenação escolhida (Ordenacao=" << ordenacao
                << ") não foi guardada para a próxima vez: " << e.what() << "\n";
    }
  }
  // Resetting also makes the pointer null, the state in which cdsPeriodoCalc would create the
  // catalogue again.
  FCatalogo.reset();
  TnConferenciaCalcDissidio::DataModuleDestroy();
}

PL_REGISTER_CLASS(TnMoxDPCalculoEvento);

}  // namespace staffdesk
