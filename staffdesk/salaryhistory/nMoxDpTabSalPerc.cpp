#include "staffdesk/salaryhistory/nMoxDpTabSalPerc.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/core/ExternalVars.h"
#include "platform/core/Format.h"
#include "platform/core/ModeFlags.h"
#include "platform/core/StrUtils.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SqlFiltros.h"
#include "platform/screens/Excecoes.h"
#include "platform/screens/Grade.h"
#include "platform/screens/Painel.h"
#include "platform/ui/Dialogos.h"
#include "staffdesk/salaryadjust/LeituraReajuste.h"
#include "staffdesk/salaryadjust/ReajusteSalarioRegras.h"
#include "staffdesk/salaryhistory/nMoxTabSalPercSQL.h"

using namespace pl;

namespace staffdesk {

namespace {

int Inteiro(std::string_view texto, int padrao) { return StrToIntDef(Trim(texto), padrao); }

// Enabled while no pending batch is chosen.
constexpr const char* kSemLote =
    "NOT(OR([EXTERNO(\"VERIFICAVALORCAMPO\",[EMPRESASLOTE]),EXTERNO(\"VERIFICAVALORCAMPO\",[CODIGOLOTE])]))";
constexpr const char* kSemLoteFaixas =
    "AND([NOT(OR([EXTERNO(\"VERIFICAVALORCAMPO\",[EMPRESASLOTE]),EXTERNO(\"VERIFICAVALORCAMPO\",[CODIGOLOTE])])),"
    "IN(TIPOREAJUSTE,[1,3])])";
constexpr const char* kSemLoteReajustar =
    "AND([NOT(OR([EXTERNO(\"VERIFICAVALORCAMPO\",[EMPRESASLOTE]),EXTERNO(\"VERIFICAVALORCAMPO\",[CODIGOLOTE])])),"
    "IGUAL(TIPOREAJUSTE,1)])";
constexpr const char* kSemLoteSubstituir =
    "AND([NOT(OR([EXTERNO(\"VERIFICAVALORCAMPO\",[EMPRESASLOTE]),EXTERNO(\"VERIFICAVALORCAMPO\",[CODIGOLOTE])])),"
    "IGUAL(TIPOREAJUSTE,2)])";
// The effect date for every motive kind whose salary rows carry one.
const std::string kMotivoComEfeitoTexto = ExprMotivoUsaDataEfeito("CODIGOMOTIVO");
const char* const kMotivoComEfeito = kMotivoComEfeitoTexto.c_str();

}  // namespace

void TnMoxDpTabSalPerc::GerarPrincAction(const TnClassInfo& c, TnActionList& l, const TnNotifyEvent& e) {
  TnAction& a = NovaAction(c, l, e);
  a.Category = "02 Funcionários\\030 Históricos\\155 Salário";
  a.SetCaption("Reajuste Salarial em Percentuais");
  a.MenuIndex = 30;
}

const ParamItemDef TnMoxDpTabSalPerc::Form[] = {
    {.Alias = "EmpresasLote", .Caption = "Empresas - Reajustes Pendentes", .Dicionario = "CodigoEmpresa",
     .ConsultMultSelect = true,
     .Hint = "Selecione a(s) Empresa(s) caso queira editar/efetivar apenas algumas empresas do Lote anterior ainda não "
             "efetivado/pendente",
     .CaptionSeparador = "Filtrar por Lote", .Tipo = TnTipoValor::Intervalo},
    {.Alias = "CodigoLote", .Caption = "Lote Reajustes Pendentes", .Dicionario = "CODIGOREAJUSTESALCONF",
     .Hint = "Selecione caso queira editar/efetivar Lote anterior ainda não efetivado/pendente",
     .Tipo = TnTipoValor::Inteiro, .ExprRequired = "MAIORQUE(EMPRESASLOTE, 0)"},
    {.Alias = "Data", .Caption = "Data Alteração", .Dicionario = "DICDATA", .CtrlType = ntcActData,
     .Hint = "Data da Alteração", .CaptionSeparador = "Geração de Lote", .ExprRequired = kSemLote,
     .ExprEnabled = kSemLote},
    {.Alias = "CodigoMotivo", .Caption = "Motivo", .Dicionario = "CODIGOMOTIVO", .Hint = "Código do Motivo",
     .Tipo = TnTipoValor::Inteiro, .ExprRequired = kSemLote, .ExprEnabled = kSemLote},
    {.Alias = "pDataEfeito", .Caption = "Data Inicial Efeito", .Dicionario = "DICDATAEFEITOSAL", .CtrlType = ntcActData,
     .ExprRequired = kMotivoComEfeito, .ExprEnabled = kMotivoComEfeito},
    {.Alias = "DescrSal", .Caption = "Descrição Salário", .Tipo = TnTipoValor::Texto, .ExprEnabled = kSemLote},
    {.Alias = "TipoReajuste", .Caption = "Tipo", .CtrlType = ntcComboBox,
     .CtrlNameValues = "Remover=0;Reajustar=1;Substituir=2;Substituir por Faixas=3", .Hint = "Tipo do Reajuste",
     .Value = "1", .ExprRequired = kSemLote, .ExprEnabled = kSemLote},
    {.Alias = "Normativo", .Caption = "Normativo", .Dicionario = "DICSIMNAO", .Value = "1",
     .ExprRequired = kSemLote, .ExprEnabled = kSemLoteFaixas},
    {.Alias = "Admitido", .Caption = "Admitido Mês", .Dicionario = "DICSIMNAO", .Hint = "Admitido no Mês", .Value = "1",
     .ExprRequired = kSemLote, .ExprEnabled = kSemLoteFaixas},
    {.Alias = "Demitido", .Caption = "Demitido Mês", .Dicionario = "DICSIMNAO", .Hint = "Demitido no Mês", .Value = "1",
     .ExprRequired = kSemLote, .ExprEnabled = kSemLoteFaixas},
    {.Alias = "AtuSal", .Caption = "Salário", .Dicionario = "DICSIMNAO", .Hint = "Atualizar Salário", .Value = "1",
     .ExprEnabled = kSemLoteFaixas},
    {.Alias = "AtuCompl", .Caption = "Complemento", .Dicionario = "DICSIMNAO", .Hint = "Atualizar Complemento",
     .Value = "1", .ExprEnabled = kSemLoteFaixas},
    {.Alias = "AtuAntec", .Caption = "Antecipado", .Dicionario = "DICSIMNAO", .Hint = "Atualizar Antecipado",
     .Value = "1", .ExprEnabled = kSemLoteFaixas},
    {.Alias = "OndeAtu", .Caption = "Integrar", .CtrlType = ntcComboBox,
     .CtrlNameValues = "Todos=1;Integrar Salário=2;Salário=3;Complemento=4;Antecipado=5", .Hint = "Integrar Valor",
     .Value = "1", .ExprRequired = kSemLote, .ExprEnabled = kSemLoteFaixas},
    {.Alias = "Arredondar", .Caption = "Arredondar", .Dicionario = "DICINTEIRO3", .Tipo = TnTipoValor::Inteiro,
     .ExprEnabled = kSemLoteReajustar},
    {.Alias = "SalarioAnterior", .Caption = "Salário Anterior", .Dicionario = "DICVALOR", .Tipo = TnTipoValor::Decimal,
     .ExprEnabled = kSemLoteSubstituir},
    {.Alias = "Operador", .Caption = "Operador", .CtrlType = ntcComboBox, .CtrlNameValues = "Menor=1;Maior=2;Igual=3",
     .Value = "1", .ExprEnabled = kSemLoteSubstituir},
    {.Alias = "NovoSalario", .Caption = "Novo Salário", .Dicionario = "DICVALOR", .Tipo = TnTipoValor::Decimal,
     .ExprEnabled = kSemLoteSubstituir},
    {.Alias = "CodigoGrupoProc", .Caption = "Grupo Processamento", .Dicionario = "CODIGOGRUPOPROC",
     .Hint = "Código do Grupo de Processamento", .Tipo = TnTipoValor::Inteiro, .ExprEnabled = kSemLote},
    {.Alias = "Empresas", .Caption = "Empresas", .Dicionario = "CodigoEmpresa", .ConsultMultSelect = true,
     .Tipo = TnTipoValor::Intervalo, .ExprEnabled = kSemLote},
    {.Alias = "Estabs", .Caption = "Filiais", .Dicionario = "CodigoEstab", .ConsultMultSelect = true,
     .Tipo = TnTipoValor::Intervalo, .ExprEnabled = kSemLote},
    {.Alias = "Organs", .Caption = "Organogramas", .Dicionario = "ClassifOrgan", .ConsultMultSelect = true,
     .Tipo = TnTipoValor::Texto, .ExprEnabled = kSemLote},
    {.Alias = "pDataInicial", .Caption = "Admitidos Entre", .Dicionario = "DICDATA", .CtrlType = ntcActData,
     .ExprEnabled = kSemLote},
    {.Alias = "pDataFinal", .Caption = "à  ", .Dicionario = "DICDATA", .CtrlType = ntcActData, .ExprEnabled = kSemLote},
    {.Alias = "Funcs", .Caption = "Contratos", .Dicionario = "CodigoFuncContr", .ConsultMultSelect = true,
     .Tipo = TnTipoValor::Intervalo, .ExprEnabled = kSemLote},
    {.Alias = "pCodigoProfTipoAula", .Caption = "Tipos de Aula", .Dicionario = "CODIGOPROFTIPOAULA",
     .ConsultMultSelect = true, .Tipo = TnTipoValor::Intervalo, .ExprEnabled = kSemLote},
    {.Alias = "Sinds", .Caption = "Sindicatos", .Dicionario = "CodigoSind", .ConsultMultSelect = true,
     .Tipo = TnTipoValor::Intervalo, .ExprEnabled = kSemLote},
    {.Alias = "TiposContrs", .Caption = "Tipos Contratos", .Dicionario = "TIPOCONTRATO_CODIGOTIPOCONTR",
     .ConsultMultSelect = true, .Tipo = TnTipoValor::Intervalo, .ExprEnabled = kSemLote},
    {.Alias = "pCodigoCargo", .Caption = "Cargos", .Dicionario = "CODIGOCARGO", .ConsultMultSelect = true,
     .Tipo = TnTipoValor::Intervalo, .ExprEnabled = kSemLote},
    {.Alias = "pCodigoEscala", .Caption = "Escalas", .Dicionario = "CODIGOESCALA", .ConsultMultSelect = true,
     .Tipo = TnTipoValor::Intervalo, .ExprEnabled = kSemLote},
    {.Alias = "Faixas", .Caption = "Faixas Salariais",
     .Hint = "Inicial;Final;PercSal;ValorSal;PercCompl;ValorCompl;PercAntec;ValorAntec"},
};

std::span<const ParamItemDef> TnMoxDpTabSalPerc::FormParams() const { return Form; }

void TnMoxDpTabSalPerc::DataModuleCreate() {
  TnDMDovodOroza::DataModuleCreate();
  // Each run and each batch action commits on its own.
  SetNaoCriarTrans(true);
  lote_.EditaParcelas = true;
  lote_.PermiteExcluirLinha = true;
  lote_.LimpaEfeitoSemMotivo = true;
  lote_.Recarregar = [this] { CarregarLote(); };
  lote_.CriarCampos();
  // The window's grid shows the batch rows.
  npqDovodOroza->AddDataSet("dataset", &lote_.Dados());
  for (const char* c : {"Inicial", "Final", "PercSal", "ValorSal", "PercCompl", "ValorCompl", "PercAntec", "ValorAntec"})
    faixas_.AddField(c, ftFloat);
}

void TnMoxDpTabSalPerc::DepoisConfigurar(TnFrmVisual& form) {
  TnDMDovodOroza::DepoisConfigurar(form);
  SetMsgTreeExibir(true);
  form.Caption = "Reajuste Salarial em Percentuais";
  if (!EhCloud()) lote_.CriarBotoes(form);
  lote_.ConfigurarGrade(form);
  // The salary bands: a grid item of the panel (Faixas=@FILE from the command line).
  faixas_.Close();
  faixas_.CreateDataSet();
  TnGradeTela& f = npqDovodOroza->AddGradeItem("Faixas", &faixas_);
  f.Caption = "Faixas Salariais";
  f.SetChave("Inicial");
  // A band's percentage is a raise: from 0 to 1000 %; its amounts as the calculation holds them.
  f.OnValidarCampo = [](TField& campo, const Variant& valor) {
    const std::string nome = campo.FieldName();
    if (valor.IsClear()) return;
    if (SameText(nome, "Inicial") || SameText(nome, "Final") || SameText(nome, "ValorSal") ||
        SameText(nome, "ValorCompl") || SameText(nome, "ValorAntec")) {
      if (const std::string recusa = RecusaValorSalario(nome, valor.AsFloat()); !recusa.empty())
        throw EnField(campo, recusa);
      return;
    }
    if (!SameText(nome, "PercSal") && !SameText(nome, "PercCompl") && !SameText(nome, "PercAntec")) return;
    const double p = valor.AsFloat();
    if (p < 0 || p > 1000)
      throw EnField(campo, nome + " " + FormatFloat("#,##0.00", p) + "% inválido: informe de 0 a 1000%.");
  };
  form.CriarToolButton("LimparGrid", "LimparGrid", 214, [this] { faixas_.EmptyDataSet(); }, "F6");
  if (Param("Empresas").empty()) {
    const std::string empresa = PegarValorExternalVar("gCodigoEmpresa");
    if (!Trim(empresa).empty()) Item("Empresas").SetValue(Trim(empresa));
  }
  RegraFaixas();
  lote_.AtualizarActions();
}

void TnMoxDpTabSalPerc::RegraFaixas() {
  // The band table serves only the band types of a new batch.
  if (faixas_.Active()) faixas_.EmptyDataSet();
}

void TnMoxDpTabSalPerc::npqDovodOrozaParamChange(TnpqParamItem& item) {
  TnDMDovodOroza::npqDovodOrozaParamChange(item);
  if (SameText(item.Alias, "TipoReajuste") || SameText(item.Alias, "CodigoLote") || SameText(item.Alias, "EmpresasLote"))
    RegraFaixas();
}

std::string TnMoxDpTabSalPerc::ConsultFiltroAdic(std::string_view alias) const {
  if (!SameText(alias, "CodigoLote")) return {};
  return FiltroLotesPercentuaisPendentes(Param("EmpresasLote"));
}

void TnMoxDpTabSalPerc::ValidarDado() {
  TnDMDovodOroza::ValidarDado();
  // The replacement's amounts, refused before the batch is generated.
  for (const char* alias : {"SalarioAnterior", "NovoSalario"}) {
    const TnpqParamItem& item = Item(alias);
    if (Trim(item.GetText()).empty()) continue;
    if (const std::string recusa = RecusaValorSalario(item.Caption, item.GetAsFloat()); !recusa.empty())
      throw EnParam(item, recusa);
  }
  const TDateTime data = Param("Data").empty() ? 0 : Item("Data").GetAsDate();
  TDateTime d = 0;
  FDataInicial = TryStrToDateTime(Trim(Param("pDataInicial")), d) ? d : 0;
  FDataFinal = TryStrToDateTime(Trim(Param("pDataFinal")), d) ? d : data;
  if (Inteiro(Param("CodigoLote"), 0) >= 1) return;
  if (data < FDataInicial)
    throw EnFraControle(EdFindFieldControl("pDataInicial"), "A Data Inicial não pode ser maior que a data da Alteração");
  if (data < FDataFinal)
    throw EnFraControle(EdFindFieldControl("pDataFinal"), "A Data Final não pode ser maior que a data da Alteração");
}

void TnMoxDpTabSalPerc::Executar() {
  FTipoReajuste = Inteiro(Param("TipoReajuste"), 1);
  if (!Simulacao() && FTipoReajuste != 0 && Inteiro(Param("CodigoLote"), 0) < 1) {
    auto ds = ExecutarSQL(TnMoxTabSalPercSQL::ConsultarEmpresaReajusteSalConf(
        FilterInterval("CODIGOEMPRESA", Trim(Param("Empresas"))), Item("Data").GetAsDate()));
    if (!ds->Eof() &&
        nMessageDlg("Existe um histórico de alteração Salarial com as mesmas caracteristicas dos parâmetros atuais "
                    "aguardando efetivação. \n\rDeseja utilizar o existente",
                    mtConfirmation, {"Sim", "Não"}, 0, 1) == 0) {
      Item("CodigoLote").SetValue(ds->FieldByName("CODIGOREAJUSTESALCONF")->AsString());
      return;
    }
  }
  TnDMDovodOroza::Executar();
  FnAviso.LimparTodosOsAvisos();
  DoProcess();
  if (FnAviso.IsEmpty() && lote_.Dados().IsEmpty()) FnAviso.AddInformacao("Nenhum funcionário Encontrado.");
  FnAviso.Listar(GetMsgTreeLista());
}

void TnMoxDpTabSalPerc::DoProcess() {
  auto ds = ExecutarSQL(TnMoxTabSalPercSQL::ConsultarMaxCodigoReajusteSalConf());
  FCodigoReajusteSalConf = ds->Eof() || ds->Fields(0)->IsNull() ? 1 : ds->Fields(0)->AsInteger() + 1;
  if (!lote_.Dados().IsEmpty() && lote_.PossuiAlteracao() && !lote_.ConfirmaAlteracoes()) return;
  if (Inteiro(Param("CodigoLote"), 0) < 1) {
    FDtInicial = Item("Data").GetAsDate();
    FEmpresas = Trim(Param("Empresas"));
    FFuncContratos = Trim(Param("Funcs"));
    FCodigoMotivo = Inteiro(Param("CodigoMotivo"), 0);
  } else {
    FTipoReajuste = 4;
  }
  if (FCodigoMotivo == 0 && FTipoReajuste != 4) throw Exception("Código do Motivo Inválido!");
  try {
    if (FTipoReajuste != 4) {
      CarregarFuncContratoProf();
      ExecutarGeracao();
    }
    CarregarLote();
  } catch (...) {
    FcurFuncSalario.reset();
    FCurHistorico.reset();
    FcurFuncionario.reset();
    FListaSeq.reset();
    throw;
  }
  FcurFuncSalario.reset();
  FCurHistorico.reset();
  FcurFuncionario.reset();
  FListaSeq.reset();
  if (!EhCloud()) {
    const int empresa = Inteiro(PegarValorExternalVar("gCodigoEmpresa"), 0);
    AtualizarDM("TnMoxDMFuncSalario", {}, empresa);
    AtualizarDM("TnMoxDCFuncSalario", {}, empresa);
  }
}

void TnMoxDpTabSalPerc::CarregarLote() {
  const int lote = Inteiro(Param("CodigoLote"), 0);
  lote_.DataDescricao = FDtInicial;
  lote_.Carregar(0, lote != 0 ? lote : FCodigoReajusteSalConf, Trim(Param("EmpresasLote")),
                 Trim(Param("pDataEfeito")).empty() ? 0 : Item("pDataEfeito").GetAsDate(), lote != 0);
}

PL_REGISTER_CLASS(TnMoxDpTabSalPerc);

}  // namespace staffdesk
