#include "staffdesk/histories/nmoxDPLancColetivoPlanoSaude.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <exception>
#include <vector>

#include "platform/core/ClassRegistry.h"
#include "platform/core/ExternalVars.h"
#include "platform/core/Format.h"
#include "platform/core/StrUtils.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SQLDataSet.h"
#include "platform/db/SqlFiltros.h"
#include "platform/screens/Excecoes.h"
#include "platform/screens/Grade.h"
#include "platform/screens/Painel.h"
#include "platform/ui/Dialogos.h"
#include "platform/ui/Progresso.h"
#include "staffdesk/histories/nMoxDPLancColetivoPlanoSaudeSQLConst.h"

using namespace pl;

namespace staffdesk {

namespace {

const char* const kParentescos[] = {
    "Filho/Filha", "Cônjuge", "Pai/Mãe", "Avô/Avó", "Bisavô/Bisavó", "Sobrinho/Sobrinha", "Tio/Tia", "Neto/Neta",
    "Sogro/Sogra", "Genro/Nora", "Enteado/Enteada", "Irmão/Irmã", "Filho(a) Adotivo(a)", "Outros", "Menor Sob Tutela",
    "Companheiro(a) com o(a) qual tenha filho ou viva há mais de 5 (cinco) anos",
    "Filho(a) ou enteado(a) universitário(a) ou cursando escola técnica de 2º grau, até 24 (vinte e quatro) anos",
    "Filho(a) ou enteado(a) em qualquer idade, quando incapacitado física e/ou mentalmente para o trabalho",
    "Irmão(ã), neto(a) ou bisneto(a) sem arrimo dos pais, com idade até 24 anos, se ainda estiver cursando "
    "estabelecimento de nível superior ou escola técnica de 2º grau, desde que tenha detido sua guarda judicial até os "
    "21 anos",
    "Irmão(ã), neto(a) ou bisneto(a) sem arrimo dos pais, do(a) qual detenha a guarda judicial, em qualquer idade, "
    "quando incapacitado física e/ou mentalmente para o trabalho",
    "Menor pobre, até 21 (vinte e um) anos, que crie e eduque e do qual detenha a guarda judicial",
    "Ex-cônjuge que Receba Pensão de Alimentos"};

bool Vazio(const TField* f) { return f->IsNull() || Trim(f->AsString()).empty(); }
double Num(TnClientDataSet& ds, const char* c) {
  TField* f = ds.FieldByName(c);
  return f->IsNull() ? 0.0 : f->AsFloat();
}
int Int(TnClientDataSet& ds, const char* c) {
  TField* f = ds.FieldByName(c);
  return f->IsNull() ? 0 : f->AsInteger();
}
std::string Txt(TnClientDataSet& ds, const char* c) {
  TField* f = ds.FieldByName(c);
  return f->IsNull() ? std::string() : f->AsString();
}
// Two decimals with a point, as the statements take the values.
std::string ValorTexto(double v) { return StringReplace(FormatFloat("#0.00", v), ",", "."); }
std::string Preencher(std::string s, std::size_t n) {
  // Width in characters, not bytes: the tree is shown in a fixed-width font.
  std::size_t chars = 0;
  for (unsigned char c : s)
    if ((c & 0xC0) != 0x80) ++chars;
  if (chars < n) s.append(n - chars, ' ');
  return s;
}

}  // namespace

void TnmoxDPLancColetivoPlanoSaude::GerarPrincAction(const TnClassInfo& c, TnActionList& l, const TnNotifyEvent& e) {
  TnAction& a = NovaAction(c, l, e);
  a.Category = "02 Funcionários\\063 Plano de Saúde";
  a.SetCaption("Lançamento Coletivo");
  a.MenuIndex = 10;
}

const ParamItemDef TnmoxDPLancColetivoPlanoSaude::Form[] = {
    {.Alias = "pCodigoEmpresa", .Caption = "Empresa", .Dicionario = "CODIGOEMPRESA", .Hint = "Empresa"},
    {.Alias = "pCodigoOutEmp", .Caption = "Operadora", .Dicionario = "CodigoOutEmpEmp", .Requerid = true,
     .CaptionSeparador = "Parâmetros para inclusão", .Tipo = TnTipoValor::Inteiro},
    {.Alias = "pDataInicial", .Caption = "Data Inicial", .Dicionario = "DICDATA", .CtrlType = ntcActData,
     .Hint = "Data Inicial do Plano de Sáude", .Requerid = true},
    {.Alias = "pTipo", .Caption = "Tipo", .CtrlType = ntcComboBox,
     .CtrlNameValues = "Novo=0;Substituir=1;Percentual=2;Excluir=3", .Hint = "Tipo da Operação", .Requerid = true},
    {.Alias = "pPercentual", .Caption = "Percentual", .Dicionario = "DICVALOR", .Hint = "Valor em Percentual",
     .Tipo = TnTipoValor::Decimal},
    {.Alias = "pListarUltimoHist", .Caption = "Descrição Histórico Automático", .Dicionario = "DICSIMNAO",
     .Hint = "Preencher automaticamente campo 'Descrição' e 'Descrição Dependente' com a descrição do último "
             "histórico anterior a data inicial",
     .Value = "0"},
    {.Alias = "pGrid", .Caption = "Faixas/Valores", .Requerid = true},
    {.Alias = "pFilial", .Caption = "Filial", .Dicionario = "CODIGOESTAB", .ConsultMultSelect = true,
     .CaptionSeparador = "Filtros", .Tipo = TnTipoValor::Intervalo},
    {.Alias = "pOrganograma", .Caption = "Organograma", .Dicionario = "CLASSIFORGAN", .ConsultMultSelect = true},
    {.Alias = "pCodigoFuncContr", .Caption = "", .Dicionario = "CODIGOFUNCCONTR", .ConsultMultSelect = true,
     .Tipo = TnTipoValor::Intervalo},
    {.Alias = "pCodigoOutEmpFiltro", .Caption = "Operadora", .Dicionario = "CodigoOutEmpEmp",
     .Tipo = TnTipoValor::Inteiro},
    {.Alias = "pAdmitidoMes", .Caption = "Admitidos no Mês", .CtrlType = ntcComboBox,
     .CtrlNameValues = "Sim=1;Não=0;Somente Admitido=2;",
     .Hint = " Retorna inclusive funcionários admitidos na competência final da Data Inicial", .Requerid = true,
     .Value = "1"},
    {.Alias = "pDemitidos", .Caption = "Demitidos", .Dicionario = "DICSIMNAO",
     .Hint = "Retorna inclusive funcionários demitidos em que a Data Demissão for maior ou igual que o parâmetro Data "
             "Inicial",
     .Requerid = true, .Value = "0"},
    {.Alias = "pTipoParentesco", .Caption = "Parentesco Dependentes", .CtrlType = ntcCheckListBox,
     .CtrlNameValues = "Filho/Filha=01;Cônjuge=02;Ex-cônjuge que Receba Pensão de Alimentos=22;Companheiro(a)=16;"
                       "Pai/Mãe=03;Avô/Avó=04;Bisavô/Bisavó=05;Sobrinho/Sobrinha=06;Tio/Tia=07;Neto/Neta=08;"
                       "Sogro/Sogra=09;Genro/Nora=10;Enteado/Enteada=11;Irmão/Irmã=12;Irmão(ã) estudante=19;"
                       "Irmão(ã) incapacitado=20;Filho(a) Adotivo(a)=13;Filho(a) universitário(a)=17;"
                       "Filho(a) incapacitado=18;Menor Sob Tutela=15;Menor pobre=21;Outros=14"},
    {.Alias = "pOrdenar", .Caption = "Ordenar", .CtrlType = ntcComboBox,
     .CtrlNameValues = "Código Funcionário=1;Nome Funcionário=2", .Requerid = true, .Value = "1"},
};

std::span<const ParamItemDef> TnmoxDPLancColetivoPlanoSaude::FormParams() const { return Form; }

void TnmoxDPLancColetivoPlanoSaude::DataModuleCreate() {
  TnDMDovodOrozaTab::DataModuleCreate();
  // Each employee is saved in a transaction of its own.
  SetNaoCriarTrans(true);
  SetActionGravar(true);
  SetActionCancelar(true);
  FGrid.AddField("De", ftInteger);
  FGrid.AddField("Ate", ftInteger);
  FGrid.AddField("ValorDe", ftFloat);
  FGrid.AddField("ValorAte", ftFloat);
  FGrid.AddField("ValorEmpregado", ftFloat);
  FGrid.AddField("ValorEmpresa", ftFloat);
  FGrid.AddField("Descricao", ftString, 50);
  FGrid.AddField("ValorDependente", ftFloat);
  FGrid.AddField("ValorEmpresaDependente", ftFloat);
  FGrid.AddField("DescricaoDependente", ftString, 50);

  auto& r = FCdsGridResultado;
  r.AddField("CodigoEmpresa", ftInteger);
  r.AddField("TitularDependente", ftString, 50);
  r.AddField("CodigoFuncContr", ftInteger);
  r.AddField("NomeFunc", ftString, 100);
  r.AddField("DataAdmissao", ftDate);
  r.AddField("CodigoDepend", ftInteger);
  r.AddField("NomeDependente", ftString, 100);
  r.AddField("DataNasc", ftDate);
  r.AddField("Idade", ftInteger);
  r.AddField("ValorAtual", ftFloat);
  r.AddField("Valor", ftFloat);
  r.AddField("BeneficioEmpresaAtual", ftFloat);
  r.AddField("BeneficioEmpresa", ftFloat);
  r.AddField("Descricao", ftString, 50);
  r.AddField("SimNao", ftString, 1);
  r.AddField("RegistroAlterado", ftBoolean);
  r.AddField("CodigoFuncContrDepend", ftInteger);
  r.AddField("RegistroCorrigido", ftBoolean);
  r.AddField("DescricaoDependente", ftString, 50);
  r.AddField("DataAdmFuncDepend", ftDateTime);
  nDatasource = &FCdsGridResultado;
}

void TnmoxDPLancColetivoPlanoSaude::AntesConfigurar(TnFrmVisual& form) {
  TnDMDovodOrozaTab::AntesConfigurar(form);
  FCdsGridResultado.Close();
  FCdsGridResultado.CreateDataSet();
  FGrid.Close();
  FGrid.CreateDataSet();
  SetMsgTreeExibir(true);
}

void TnmoxDPLancColetivoPlanoSaude::DepoisConfigurar(TnFrmVisual& form) {
  SetPesquisa(false);
  SetMsgTreeExibir(true);
  TnDMDovodOrozaTab::DepoisConfigurar(form);
  form.CriarToolButton("CancelarGrid", "Cancelar Alterações Registro Atual", 0, [this] { actCancelarExecute(); },
                       "Shift+Esc");
  form.CriarToolButton("DeletarGrid", "Excluir Registro da Lista", 6, [this] { ActDeleteExecute(); }, "Ctrl+Del");
  FCodigoEmpresa = StrToIntDef(PegarValorExternalVar("gCodigoEmpresaAtiva"), 0);
  Item("pCodigoEmpresa").SetValue(IntToStr(FCodigoEmpresa));
  EdVisibleField("pCodigoEmpresa", false);
  CriarTab("Resultado");
  SetDBGridOrdenar(true);

  TnGradeTela& g = form.CriarGrade(&FCdsGridResultado);
  FGradeResultado = &g;
  g.Caption = "Resultado";
  // A titular row has dependant 0.
  g.SetChave("CodigoFuncContrDepend;CodigoDepend");
  g.SetColunasReadOnly("CodigoEmpresa;CodigoFuncContr;NomeFunc;DataAdmissao;CodigoDepend;NomeDependente;DataNasc;"
                       "Idade;ValorAtual;BeneficioEmpresaAtual;TitularDependente;RegistroAlterado;RegistroCorrigido;"
                       "DescricaoDependente;DataAdmFuncDepend");
  g.SetCampoMarca("RegistroAlterado");
  g.PermiteExcluir = true;
  // Drawing: the editable columns in sea green; a titular on grey in bold;
  // the font tells an edit not yet written (blue), a written row (green) or
  // a row left out (red); values that add up to nothing in brown.
  static const char* const kSomenteLeitura[] = {"CodigoEmpresa", "CodigoFuncContr", "NomeFunc", "DataAdmissao",
                                                "CodigoDepend", "NomeDependente", "DataNasc", "Idade",
                                                "ValorAtual", "BeneficioEmpresaAtual", "TitularDependente"};
  for (int i = 0; i < FCdsGridResultado.FieldCount(); ++i) {
    const std::string& n = FCdsGridResultado.Fields(i)->FieldName();
    if (std::none_of(std::begin(kSomenteLeitura), std::end(kSomenteLeitura),
                     [&](const char* c) { return SameText(n, c); }))
      g.SetCorColunas(n, "$578A2E");
  }
  g.EstiloLinha = [](const TnClientDataSet& ds, TnGradeTela::TnEstilo& e) {
    auto txt = [&](const char* c) {
      const TField* f = ds.FieldByName(c);
      return f->IsNull() ? std::string() : f->AsString();
    };
    const bool titular = txt("TitularDependente") == "TITULAR";
    e.Fundo = titular ? "$E2E2E2" : "clWindow";
    e.Negrito = titular;
    const bool sim = txt("SimNao") == "1";
    const bool alterado = ds.FieldByName("RegistroAlterado")->AsBoolean();
    const bool gravado = ds.FieldByName("RegistroCorrigido")->AsBoolean();
    if (alterado && !gravado && sim)
      e.Fonte = "clBlue";
    else if (gravado && !alterado && sim)
      e.Fonte = "clGreen";
    else if (!sim)
      e.Fonte = "clRed";
  };
  g.EstiloCelula = [](const TnClientDataSet& ds, const TField& campo, TnGradeTela::TnEstilo& e) {
    const std::string n = UpperCase(campo.FieldName());
    if ((n == "VALOR" || n == "BENEFICIOEMPRESA") &&
        ds.FieldByName("Valor")->AsFloat() + ds.FieldByName("BeneficioEmpresa")->AsFloat() <= 0)
      e.Fonte = "$2A2AA5";
  };
  g.OnChange = [this](TField& campo) {
    // An edited row is written again by the next save.
    FCdsGridResultado.FieldByName("RegistroCorrigido")->SetValue(Variant(false));
    if (SameText(campo.FieldName(), "SimNao")) FAtualizarStatusDepend = campo.AsString() == "0" && EhTitular();
    SetTemAlteracao(true);
  };
  g.AfterPost = [this](TnClientDataSet&) { AtualizarValorSimNaoDependente(); };
  g.BeforeDelete = [this](TnClientDataSet& ds) {
    if (!EhTitular()) return;
    // The dependants follow their titular: they go with it.
    const int empresa = Int(ds, "CodigoEmpresa"), contrato = Int(ds, "CodigoFuncContr");
    const int rec = ds.RecNo();
    for (int n = TotalDependFunc(empresa, contrato); n > 0; --n) {
      ds.SetRecNo(rec + 1);
      ds.Delete();
    }
    ds.SetRecNo(rec);
  };

  TnGradeTela& faixas = npqDovodOroza->AddGradeItem("pGrid", &FGrid);
  faixas.OnNewRecord = [this](TnClientDataSet& ds) {
    if (!FTemUltimoValor || ds.RecordCount() == 0) return;
    if (ParametroTipoEhNovo())
      ds.FieldByName("De")->SetValue(Variant(static_cast<int>(FUltimoValorDigitado) + 1));
    else
      ds.FieldByName("ValorDe")->SetValue(Variant(std::round((FUltimoValorDigitado + 0.01) * 100) / 100));
  };
  faixas.BeforePost = [this](TnClientDataSet& ds) { ValidarDadosParametroGrid(ds); };
  faixas.AfterPost = [this](TnClientDataSet& ds) {
    // Upper bound of the last row, where the next row starts.
    FTemUltimoValor = true;
    if (ParametroTipoEhNovo() && !ds.FieldByName("Ate")->IsNull())
      FUltimoValorDigitado = ds.FieldByName("Ate")->AsInteger();
    else
      FUltimoValorDigitado = ds.FieldByName("ValorAte")->IsNull() ? 0.0 : ds.FieldByName("ValorAte")->AsFloat();
  };
  HabilitarDesabilitarParametroParentesco();
  SetTemAlteracao(false);
}

// --- parameters ------------------------------------------------------------------------

bool TnmoxDPLancColetivoPlanoSaude::ParametroTipoEhNovo() const { return Trim(Param("pTipo")) == "0"; }
bool TnmoxDPLancColetivoPlanoSaude::ParametroTipoEhSubstituir() const { return Trim(Param("pTipo")) == "1"; }
bool TnmoxDPLancColetivoPlanoSaude::CalcularEmPercentual() const { return Trim(Param("pTipo")) == "2"; }

bool TnmoxDPLancColetivoPlanoSaude::EhTitular() {
  return Txt(FCdsGridResultado, "TitularDependente") == "TITULAR";
}

bool TnmoxDPLancColetivoPlanoSaude::EhPraPreencherUltimoHistAutomatico() {
  return EdEnabledField("pListarUltimoHist") && Trim(Param("pListarUltimoHist")) == "1";
}

bool TnmoxDPLancColetivoPlanoSaude::TemInfoDependente() {
  if (!FGrid.Active()) return false;
  for (FGrid.First(); !FGrid.Eof(); FGrid.Next())
    if (Num(FGrid, "ValorDependente") > 0 || Num(FGrid, "ValorEmpresaDependente") > 0 ||
        !Trim(Txt(FGrid, "DescricaoDependente")).empty())
      return true;
  return false;
}

std::string TnmoxDPLancColetivoPlanoSaude::PegarTipoParentesco(const std::string& parentesco) {
  const int n = StrToIntDef(Trim(parentesco), 0);
  return n >= 1 && n <= 22 ? kParentescos[n - 1] : std::string();
}

double TnmoxDPLancColetivoPlanoSaude::PegarValorBeneficio(double valor) const {
  const double perc = Param("pPercentual").empty() ? 0.0 : StrToFloatDef(StringReplace(Param("pPercentual"), ",", "."), 0);
  return valor + valor * perc / 100;
}

bool TnmoxDPLancColetivoPlanoSaude::ValorEstaNaFaixa(int idadeDe, int idadeAte, int idadeComparar, double valorDe,
                                                     double valorAte, double valorComparar) const {
  if (ParametroTipoEhNovo()) return idadeDe <= idadeComparar && idadeComparar <= idadeAte;
  if (ParametroTipoEhSubstituir()) return valorDe <= valorComparar && valorComparar <= valorAte;
  return false;
}

void TnmoxDPLancColetivoPlanoSaude::HabilitarDesabilitarParametroParentesco() {
  const bool on = TemInfoDependente();
  EdEnabledField("pTipoParentesco", on);
  if (!on) Item("pTipoParentesco").SetValue("");
}

void TnmoxDPLancColetivoPlanoSaude::RemoveDadosGridFaixaEtaria(bool limparGrid) {
  if (!FGrid.Active()) return;
  for (FGrid.First(); !FGrid.Eof(); FGrid.Next()) {
    FGrid.Edit();
    if (limparGrid) {
      for (int i = 0; i < FGrid.FieldCount(); ++i) FGrid.Fields(i)->Clear();
    } else {
      FGrid.FieldByName("ValorDe")->Clear();
      FGrid.FieldByName("ValorAte")->Clear();
    }
    FGrid.Post();
  }
}

void TnmoxDPLancColetivoPlanoSaude::ValidarDadosParametroGrid(TnClientDataSet& ds) {
  auto campo = [&](const char* c) { return ds.FieldByName(c); };
  if (ParametroTipoEhNovo()) {
    if (Vazio(campo("De"))) throw EnField(*campo("De"), "A idade Inicial(De) não pode ser vazia.");
    if (Vazio(campo("Ate"))) throw EnField(*campo("Ate"), "A idade Final(Até) não pode ser vazia.");
    if (campo("Ate")->AsInteger() < campo("De")->AsInteger())
      throw EnField(*campo("Ate"), "A idade Final(Até) não pode ser menor que a idade Inicial(De)");
    if (Num(ds, "ValorEmpregado") == 0 && Num(ds, "ValorEmpresa") == 0 &&
        (Num(ds, "ValorDependente") > 0 || Num(ds, "ValorEmpresaDependente") > 0))
      throw EnField(*campo("ValorDependente"),
                    "O Valor Dependente e Valor Empresa Dependente devem ser zerados, quando o Valor Empregado e "
                    "Valor Empresa do empregado estiverem zerados.");
  } else if (ParametroTipoEhSubstituir()) {
    if (Vazio(campo("ValorDe"))) throw EnField(*campo("ValorDe"), "O valor da faixa Inicial(De) não pode ser vazia.");
    if (Vazio(campo("ValorAte"))) throw EnField(*campo("ValorAte"), "O valor da faixa Final(Até) não pode ser vazia.");
    if (campo("ValorAte")->AsFloat() < campo("ValorDe")->AsFloat())
      throw EnField(*campo("ValorAte"),
                    "O Valor da faixa Final(Valor Até) não pode ser menor que o valor Inicial(Valor De)");
  }
}

void TnmoxDPLancColetivoPlanoSaude::ValidarParametroPercentual() {
  const std::string t = Trim(Param("pPercentual"));
  if (t.empty()) return;
  if (StrToFloatDef(StringReplace(t, ",", "."), 0) > 100) {
    Item("pPercentual").SetValue("");
    throw EnParam(Item("pPercentual"), "Somente é permitido o reajuste até 100%");
  }
}

void TnmoxDPLancColetivoPlanoSaude::npqDovodOrozaParamChange(TnpqParamItem& item) {
  TnDMDovodOrozaTab::npqDovodOrozaParamChange(item);
  const std::string alias = item.Alias;
  if (SameText(alias, "pTipo")) {
    const bool novo = ParametroTipoEhNovo();
    if (novo) {
      Item("pListarUltimoHist").SetValue("0");
      EdEnabledField("pListarUltimoHist", false);
    } else {
      EdEnabledField("pListarUltimoHist", true);
    }
    EdRequiredField("pCodigoOutEmpFiltro", !novo);
    if (CalcularEmPercentual()) {
      RemoveDadosGridFaixaEtaria(true);
      EdEnabledField("pPercentual", true);
    } else {
      EdEnabledField("pPercentual", false);
      Item("pPercentual").SetValue("");
    }
    const bool excluir = Trim(Param("pTipo")) == "3";
    if (excluir) RemoveDadosGridFaixaEtaria(false);
    for (const char* a : {"pAdmitidoMes", "pDemitidos", "pOrdenar"}) EdEnabledField(a, !excluir);
    EdEnabledField("pGrid", !CalcularEmPercentual());
    // The removal takes no bands.
    EdRequiredField("pGrid", !excluir);
    if (TnGradeTela* g = npqDovodOroza->GradeDoItem("pGrid")) {
      // Ages for Novo, values for the other kinds.
      g->SetColunasOcultas("ValorDe;ValorAte", novo);
      g->SetColunasOcultas("De;Ate", !novo);
      g->SetColunasReadOnly("ValorDe;ValorAte", CalcularEmPercentual() || excluir);
      g->SetColunasReadOnly("Descricao;DescricaoDependente", false);
      g->SetColunasOcultas("Descricao;DescricaoDependente", false);
    }
  } else if (SameText(alias, "pPercentual")) {
    ValidarParametroPercentual();
  } else if (SameText(alias, "pListarUltimoHist")) {
    // Automatic descriptions come from the latest histories, not from the bands.
    if (TnGradeTela* g = npqDovodOroza->GradeDoItem("pGrid")) {
      const bool automatica = Trim(Param("pListarUltimoHist")) != "0";
      g->SetColunasReadOnly("Descricao;DescricaoDependente", automatica);
      g->SetColunasOcultas("Descricao;DescricaoDependente", automatica);
    }
  }
}

void TnmoxDPLancColetivoPlanoSaude::npqDovodOrozaParamExit(TnpqParamItem& item) {
  TnDMDovodOrozaTab::npqDovodOrozaParamExit(item);
  if (SameText(item.Alias, "pGrid")) HabilitarDesabilitarParametroParentesco();
}

// --- the run -------------------------------------------------------------------------------

std::string TnmoxDPLancColetivoPlanoSaude::ChaveFunc(int empresa, int contrato) const {
  return IntToStr(empresa) + "|" + IntToStr(contrato);
}

void TnmoxDPLancColetivoPlanoSaude::CarregarParametros() {
  FDataInicial = Item("pDataInicial").GetAsDate();
  FCodigoEmpresa = StrToIntDef(PegarValorExternalVar("gCodigoEmpresa"), 0);
  if (FCodigoEmpresa == 0) FCodigoEmpresa = StrToIntDef(Param("pCodigoEmpresa"), 0);
  FCodigoOutEmpInclusao = StrToIntDef(Trim(Param("pCodigoOutEmp")), 0);
  FCodigoOutEmpFiltro = StrToIntDef(Trim(Param("pCodigoOutEmpFiltro")), 0);
  const std::string filtroEmpresa = FilterInterval("FC.CODIGOEMPRESA", IntToStr(FCodigoEmpresa));
  const std::string filtroEstab = FilterInterval("FL.CODIGOESTAB", Trim(Param("pFilial")));
  const std::string filtroOrgan = FilterInterval("FL.CLASSIFORGAN", Trim(Param("pOrganograma")), tiString);
  const std::string filtroContr = FilterInterval("FC.CODIGOFUNCCONTR", Trim(Param("pCodigoFuncContr")));
  FFiltroCodigoOutEmp = FilterInterval("FS.CODIGOOUTEMP", Trim(Param("pCodigoOutEmpFiltro")));
  std::string admitido;
  const TDateTime ini = StartOfTheMonth(FDataInicial), fim = EndOfTheMonth(FDataInicial);
  switch (StrToIntDef(Trim(Param("pAdmitidoMes")), 1)) {
    case 2: admitido = " and FC.DATAADM between " + DataParaSQL(ini) + " and " + DataParaSQL(fim); break;
    case 0: admitido = " and FC.DATAADM < " + DataParaSQL(FDataInicial); break;
    default: admitido = " and FC.DATAADM <= " + DataParaSQL(fim); break;
  }
  const std::string demitido = Trim(Param("pDemitidos")) == "1"
                                   ? " and ((FC.DATADEM >= " + DataParaSQL(FDataInicial) + ") or (FC.DATADEM is null))"
                                   : " and FC.DATADEM is null";
  FFiltroParentescoDependente.clear();
  if (EdEnabledField("pTipoParentesco"))
    FFiltroParentescoDependente = FilterInterval("D.PARENTESCO", Trim(StringReplace(Param("pTipoParentesco"), ";", ",")));
  FOrdenar = Trim(Param("pOrdenar")) == "2" ? " ,4,3 ASC,2 desc,6" : " ,3,4 ASC,2 desc,6";
  FFiltroSQL = filtroEmpresa + filtroEstab + filtroOrgan + filtroContr + FFiltroCodigoOutEmp + admitido + demitido;
  FAtualizarStatusDepend = false;
}

void TnmoxDPLancColetivoPlanoSaude::Executar() {
  if (Trim(Param("pTipo")) == "3") {
    ExcluirDados();
    return;
  }
  TnDMDovodOrozaTab::Executar();
  LimparMsgTreeLista();
  // An operator that does not exist would select no one and save an empty
  // grid as if done.
  if (ExecutarSQL("SELECT 1 FROM OUTRAEMPRESA WHERE CODIGOOUTEMP = :O",
                  Variant(StrToIntDef(Trim(Param("pCodigoOutEmp")), 0)))
          ->IsEmpty())
    throw EnParam(Item("pCodigoOutEmp"), "Operadora " + Trim(Param("pCodigoOutEmp")) + " não cadastrada.");
  // The bands as leaving the band grid checks them.
  for (FGrid.First(); !FGrid.Eof(); FGrid.Next()) {
    try {
      ValidarDadosParametroGrid(FGrid);
    } catch (const EnField& e) {
      throw EnParam(Item("pGrid"), std::string(e.what()) + " (linha " + IntToStr(FGrid.RecNo()) + ")");
    }
  }
  HabilitarDesabilitarParametroParentesco();
  CarregarParametros();
  FLstTitularIgnorado.clear();
  FUltimoTitular.clear();
  FUltimoDependente.clear();
  if (EhPraPreencherUltimoHistAutomatico()) CarregarHistoricoFuncPlanoSaude();
  ExibirMsgHistoricoFuncSuperiorDataInicial();
  CarregarFuncionario();
  ExibirMsgFuncAdmitidoAposDataInicial();
  // The current value and benefit mean nothing for a new plan.
  if (FGradeResultado) FGradeResultado->SetColunasOcultas("ValorAtual;BeneficioEmpresaAtual", ParametroTipoEhNovo());
  FLstTitularIgnorado.clear();
  SetTemAlteracao(FCdsGridResultado.RecordCount() > 0);
}

void TnmoxDPLancColetivoPlanoSaude::CarregarHistoricoFuncPlanoSaude() {
  auto t = ExecutarSQL(
      "SELECT FP.CODIGOEMPRESA, FP.CODIGOFUNCCONTR, FP.DATAINICIAL, FP.DESCRICAO, FP.CODIGOOUTEMP FROM FUNCPLANOSAUDE FP "
      " WHERE FP.CODIGOEMPRESA = :E AND FP.DATAINICIAL = (SELECT MAX(X.DATAINICIAL) FROM FUNCPLANOSAUDE X "
      "   WHERE X.CODIGOEMPRESA = FP.CODIGOEMPRESA AND X.CODIGOFUNCCONTR = FP.CODIGOFUNCCONTR "
      "     AND X.CODIGOOUTEMP = FP.CODIGOOUTEMP)",
      Variant(FCodigoEmpresa));
  for (t->First(); !t->Eof(); t->Next())
    FUltimoTitular[{Int(*t, "CODIGOEMPRESA"), Int(*t, "CODIGOFUNCCONTR"), Int(*t, "CODIGOOUTEMP")}] = Txt(*t, "DESCRICAO");
  auto d = ExecutarSQL(
      "SELECT FP.CODIGOEMPRESA, FP.CODIGOFUNCCONTR, FP.CODIGODEPEND, FP.DESCRICAO, FP.CODIGOOUTEMP "
      "  FROM FUNCPLANOSAUDEDEPEND FP "
      " WHERE FP.CODIGOEMPRESA = :E AND FP.DATAINICIAL = (SELECT MAX(X.DATAINICIAL) FROM FUNCPLANOSAUDEDEPEND X "
      "   WHERE X.CODIGOEMPRESA = FP.CODIGOEMPRESA AND X.CODIGOFUNCCONTR = FP.CODIGOFUNCCONTR "
      "     AND X.CODIGODEPEND = FP.CODIGODEPEND AND X.CODIGOOUTEMP = FP.CODIGOOUTEMP)",
      Variant(FCodigoEmpresa));
  for (d->First(); !d->Eof(); d->Next())
    FUltimoDependente[{Int(*d, "CODIGOEMPRESA"), Int(*d, "CODIGOFUNCCONTR"), Int(*d, "CODIGOOUTEMP"),
                       Int(*d, "CODIGODEPEND")}] = Txt(*d, "DESCRICAO");
}

std::string TnmoxDPLancColetivoPlanoSaude::RetornaDescricaoUltimoHistorico(const std::string& tabelaOrigem, int empresa,
                                                                           int contrato, int depend,
                                                                           int operadora) const {
  if (SameText(tabelaOrigem, "FuncPlanoSaude")) {
    auto it = FUltimoTitular.find({empresa, contrato, operadora});
    return it == FUltimoTitular.end() ? std::string() : it->second;
  }
  auto it = FUltimoDependente.find({empresa, contrato, operadora, depend});
  return it == FUltimoDependente.end() ? std::string() : it->second;
}

namespace {
// The latest transfer: none after it (Firebird runs this far faster than
// comparing with the MAX of a subquery).
constexpr const char* kLocalAtual =
    " JOIN FUNCPESSOA FP ON FP.CODIGOFUNCPESSOA = FC.CODIGOFUNCPESSOA "
    " JOIN FUNCLOCAL FL ON FL.CODIGOEMPRESA = FC.CODIGOEMPRESA AND FL.CODIGOFUNCCONTR = FC.CODIGOFUNCCONTR "
    "  AND NOT EXISTS (SELECT 1 FROM FUNCLOCAL L2 WHERE L2.CODIGOEMPRESA = FC.CODIGOEMPRESA "
    "                   AND L2.CODIGOFUNCCONTR = FC.CODIGOFUNCCONTR AND L2.DATATRANSF > FL.DATATRANSF) ";
constexpr const char* kUltimoAberto =
    " FS.DATAINICIAL = (SELECT MAX(X.DATAINICIAL) FROM FUNCPLANOSAUDE X WHERE X.CODIGOEMPRESA = FS.CODIGOEMPRESA "
    "   AND X.CODIGOFUNCCONTR = FS.CODIGOFUNCCONTR AND X.CODIGOOUTEMP = FS.CODIGOOUTEMP) "
    " AND FS.DATAINICIAL <= :pDataInicial AND FS.DATAFINAL IS NULL ";
}  // namespace

void TnmoxDPLancColetivoPlanoSaude::ExibirMsgHistoricoFuncSuperiorDataInicial() {
  GetProgresso().MostrarTexto(nullptr, "Aguarde, Verificando Funcionários com Histórico Superior a Data Inicial(" +
                          DateToStr(FDataInicial) + ") ...");
  auto ds = ExecutarSQL(
      "SELECT DISTINCT FS.CODIGOEMPRESA, FS.CODIGOFUNCCONTR, FP.NOMEFUNC, E.NOMEEMPRESA, FS.DATAINICIAL "
      "  FROM FUNCPLANOSAUDE FS JOIN FUNCCONTRATO FC ON FC.CODIGOEMPRESA = FS.CODIGOEMPRESA "
      "   AND FC.CODIGOFUNCCONTR = FS.CODIGOFUNCCONTR " +
          std::string(kLocalAtual) +
          " JOIN EMPRESA E ON E.CODIGOEMPRESA = FS.CODIGOEMPRESA "
          " WHERE FS.CODIGOEMPRESA = :pCodigoEmpresa AND FS.DATAINICIAL = (SELECT MAX(X.DATAINICIAL) FROM FUNCPLANOSAUDE X "
          "   WHERE X.CODIGOEMPRESA = FS.CODIGOEMPRESA AND X.CODIGOFUNCCONTR = FS.CODIGOFUNCCONTR) "
          "   AND FS.DATAINICIAL > :pDataIni " +
          FFiltroSQL + " ORDER BY 1 " + StringReplace(FOrdenar, ",6", ""),
      VarArrayOf({FCodigoEmpresa, Variant::FromDate(FDataInicial)}));
  TnNoMsg no = 0;
  for (ds->First(); !ds->Eof(); ds->Next()) {
    if (!no)
      no = MsgTree(ntMsgInformacao, "Avisos - Funcionários com histórico superior a data inicial(" +
                                        DateToStr(FDataInicial) + ") informada que não serão incluídos/alterados.");
    MsgTree(ntMsgErro,
            IntToStr(Int(*ds, "CODIGOFUNCCONTR")) + " - " + Txt(*ds, "NOMEFUNC") + ". " + "Data último Histórico: " +
                DateToStr(ds->FieldByName("DATAINICIAL")->AsDateTime()),
            no);
    FLstTitularIgnorado.insert(ChaveFunc(Int(*ds, "CODIGOEMPRESA"), Int(*ds, "CODIGOFUNCCONTR")));
  }
}

void TnmoxDPLancColetivoPlanoSaude::CarregarFuncionario() {
  FCdsGridResultado.EmptyDataSet();
  GetProgresso().MostrarTexto(nullptr, "Aguarde, Carregando Funcionários...");
  const bool novo = ParametroTipoEhNovo();
  const std::string num = " AS NUMERIC(14, 4)) AS ";
  std::string sql;
  if (novo) {
    const std::string fs = FFiltroCodigoOutEmp.empty()
                               ? std::string()
                               : " JOIN FUNCPLANOSAUDE FS ON FS.CODIGOEMPRESA = FC.CODIGOEMPRESA "
                                 "AND FS.CODIGOFUNCCONTR = FC.CODIGOFUNCCONTR ";
    // Only the histories of the operator filter repeat an employee; without
    // them every row is one contract (or dependant) already, and the sort
    // DISTINCT would run is wasted.
    const std::string select = fs.empty() ? "SELECT " : "SELECT DISTINCT ";
    sql = select + "FC.CODIGOEMPRESA, CAST('TITULAR' AS VARCHAR(10)) AS TITULARDEPENDENTE, FC.CODIGOFUNCCONTR, "
          "FP.NOMEFUNC, FC.DATAADM, CAST(0 AS INTEGER) AS CODIGODEPEND, CAST(NULL AS VARCHAR(100)) AS NOMEDEPEND, "
          "FP.DATANASC, CAST(0" + num + "VALORATUAL, CAST(0" + num + "VALORBENEFEMPATUAL, "
          "CAST(NULL AS SMALLINT) AS PARENTESCO FROM FUNCCONTRATO FC " + fs + kLocalAtual + " WHERE 1=1 " + FFiltroSQL +
          " UNION ALL " + select +
          "FC.CODIGOEMPRESA, CAST('DEPENDENTE' AS VARCHAR(10)), FC.CODIGOFUNCCONTR, FP.NOMEFUNC, "
          "FC.DATAADM, D.CODIGODEPEND, D.NOMEDEPEND, D.DATANASC, CAST(0" + num + "VALORATUAL, CAST(0" + num +
          "VALORBENEFEMPATUAL, D.PARENTESCO FROM FUNCCONTRATO FC " + fs +
          " JOIN DEPENDENTE D ON D.CODIGOEMPRESA = FC.CODIGOEMPRESA AND D.CODIGOFUNCCONTR = FC.CODIGOFUNCCONTR " +
          kLocalAtual + " WHERE 1=1 " + FFiltroSQL + FFiltroParentescoDependente + " ORDER BY 1 " + FOrdenar;
  } else {
    sql = "SELECT DISTINCT FC.CODIGOEMPRESA, CAST('TITULAR' AS VARCHAR(10)) AS TITULARDEPENDENTE, FC.CODIGOFUNCCONTR, "
          "FP.NOMEFUNC, FC.DATAADM, CAST(0 AS INTEGER) AS CODIGODEPEND, CAST(NULL AS VARCHAR(100)) AS NOMEDEPEND, "
          "FP.DATANASC, FS.CODIGOOUTEMP, CAST(FS.VALOR" + num + "VALORATUAL, CAST(FS.VALORBENFEMP" + num +
          "VALORBENEFEMPATUAL, CAST(NULL AS SMALLINT) AS PARENTESCO FROM FUNCPLANOSAUDE FS "
          " JOIN FUNCCONTRATO FC ON FC.CODIGOEMPRESA = FS.CODIGOEMPRESA AND FC.CODIGOFUNCCONTR = FS.CODIGOFUNCCONTR " +
          kLocalAtual + " WHERE " + kUltimoAberto + FFiltroSQL +
          " UNION ALL "
          "SELECT DISTINCT FC.CODIGOEMPRESA, CAST('DEPENDENTE' AS VARCHAR(10)), FC.CODIGOFUNCCONTR, FP.NOMEFUNC, "
          "FC.DATAADM, D.CODIGODEPEND, D.NOMEDEPEND, D.DATANASC, FS.CODIGOOUTEMP, CAST(FD.VALOR" + num +
          "VALORATUAL, CAST(FD.VALORBENFEMP" + num + "VALORBENEFEMPATUAL, D.PARENTESCO FROM FUNCPLANOSAUDEDEPEND FD "
          " JOIN FUNCPLANOSAUDE FS ON FS.CODIGOEMPRESA = FD.CODIGOEMPRESA AND FS.CODIGOFUNCCONTR = FD.CODIGOFUNCCONTR "
          "  AND FS.CODIGOOUTEMP = FD.CODIGOOUTEMP AND FS.DATAINICIAL = FD.DATAINICIAL "
          " JOIN DEPENDENTE D ON D.CODIGOEMPRESA = FD.CODIGOEMPRESA AND D.CODIGOFUNCCONTR = FD.CODIGOFUNCCONTR "
          "  AND D.CODIGODEPEND = FD.CODIGODEPEND "
          " JOIN FUNCCONTRATO FC ON FC.CODIGOEMPRESA = FS.CODIGOEMPRESA AND FC.CODIGOFUNCCONTR = FS.CODIGOFUNCCONTR " +
          kLocalAtual + " WHERE " + kUltimoAberto + FFiltroSQL + FFiltroParentescoDependente + " ORDER BY 1 " +
          StringReplace(FOrdenar, ",6", ",6,9");
  }
  auto ds = novo ? ExecutarSQL(sql) : ExecutarSQL(sql, Variant::FromDate(FDataInicial));

  // The bands in their order.
  struct Faixa {
    int de, ate;
    double valorDe, valorAte, empregado, empresa, dependente, empresaDependente;
    std::string descricao, descricaoDependente;
  };
  std::vector<Faixa> faixas;
  for (FGrid.First(); !FGrid.Eof(); FGrid.Next())
    faixas.push_back({Int(FGrid, "De"), Int(FGrid, "Ate"), Num(FGrid, "ValorDe"), Num(FGrid, "ValorAte"),
                      Num(FGrid, "ValorEmpregado"), Num(FGrid, "ValorEmpresa"), Num(FGrid, "ValorDependente"),
                      Num(FGrid, "ValorEmpresaDependente"), Txt(FGrid, "Descricao"), Txt(FGrid, "DescricaoDependente")});
  const bool automatico = EhPraPreencherUltimoHistAutomatico();
  const int operadora = FCodigoOutEmpFiltro;
  auto& r = FCdsGridResultado;
  r.DisableControls();
  for (ds->First(); !ds->Eof(); ds->Next()) {
    const int empresa = Int(*ds, "CODIGOEMPRESA"), contrato = Int(*ds, "CODIGOFUNCCONTR");
    const bool titular = Trim(Txt(*ds, "TITULARDEPENDENTE")) == "TITULAR";
    const int depend = Int(*ds, "CODIGODEPEND");
    const TDateTime nasc = ds->FieldByName("DATANASC")->IsNull() ? 0 : ds->FieldByName("DATANASC")->AsDateTime();
    const int idade = nasc > 0 ? static_cast<int>(std::trunc((FDataInicial - nasc) / 365.25)) : 0;
    const double atual = Num(*ds, "VALORATUAL"), benefAtual = Num(*ds, "VALORBENEFEMPATUAL");
    double valor = 0, benef = 0;
    std::string descricao;
    bool fora = FLstTitularIgnorado.count(ChaveFunc(empresa, contrato)) > 0;
    if (CalcularEmPercentual()) {
      valor = PegarValorBeneficio(atual);
      benef = PegarValorBeneficio(benefAtual);
    } else {
      for (const Faixa& f : faixas) {
        if (!ValorEstaNaFaixa(f.de, f.ate, idade, f.valorDe, f.valorAte, atual)) continue;
        if (titular) {
          valor = f.empregado;
          benef = f.empresa;
          descricao = automatico ? RetornaDescricaoUltimoHistorico("FuncPlanoSaude", empresa, contrato, 0, operadora)
                                 : f.descricao;
        } else {
          valor = f.dependente;
          benef = f.empresaDependente;
          descricao = automatico
                          ? RetornaDescricaoUltimoHistorico("FuncPlanoSaudeDepend", empresa, contrato, depend, operadora)
                          : f.descricaoDependente;
        }
        if (novo && valor <= 0 && benef <= 0) fora = true;
        break;
      }
    }
    if (fora) {
      // Its dependants, which follow it, go with it.
      if (titular) FLstTitularIgnorado.insert(ChaveFunc(empresa, contrato));
      continue;
    }
    const Variant adm = ds->FieldByName("DATAADM")->AsVariant();
    r.AppendRecord({empresa, titular ? Variant("TITULAR") : Variant(PegarTipoParentesco(Txt(*ds, "PARENTESCO"))),
                    titular ? Variant(contrato) : Variant::Null(), titular ? ds->FieldByName("NOMEFUNC")->AsVariant() : Variant::Null(),
                    titular ? adm : Variant::Null(), depend,
                    titular ? Variant::Null() : ds->FieldByName("NOMEDEPEND")->AsVariant(),
                    nasc > 0 ? Variant::FromDate(nasc) : Variant::Null(), idade, atual, valor, benefAtual, benef,
                    descricao, "1", false, contrato, false, Variant::Null(), adm});
  }
  r.EnableControls();
  r.First();
}

void TnmoxDPLancColetivoPlanoSaude::ExibirMsgFuncAdmitidoAposDataInicial() {
  GetProgresso().MostrarTexto(nullptr, "Aguarde, Verificando Funcionários Admitidos após a Data Inicial(" + DateToStr(FDataInicial) +
                          ") ...");
  auto& r = FCdsGridResultado;
  TnNoMsg no = 0;
  for (r.First(); !r.Eof(); r.Next()) {
    if (!EhTitular() || r.FieldByName("DataAdmissao")->IsNull() ||
        r.FieldByName("DataAdmissao")->AsDateTime() <= FDataInicial)
      continue;
    if (!no)
      no = MsgTree(ntMsgAviso, "Avisos - Funcionários Admitidos após a Data Inicial(" + DateToStr(FDataInicial) +
                                   ") informada, para estes, a Data Inicial do Histórico Inserida, será a Data de "
                                   "Admissão.");
    MsgTree(ntMsgInformacao,
            IntToStr(Int(r, "CodigoFuncContr")) + " - " + Txt(r, "NomeFunc") + ". " + "Data Admissão: " +
                DateToStr(r.FieldByName("DataAdmissao")->AsDateTime()),
            no);
  }
  r.First();
}

// --- result grid ------------------------------------------------------------------------------

int TnmoxDPLancColetivoPlanoSaude::TotalDependFunc(int empresa, int contrato) {
  auto& r = FCdsGridResultado;
  const int rec = r.RecNo();
  int n = 0;
  for (r.Next(); !r.Eof(); r.Next()) {
    if (Int(r, "CodigoEmpresa") != empresa || Int(r, "CodigoFuncContrDepend") != contrato || EhTitular()) break;
    ++n;
  }
  r.SetRecNo(rec);
  return n;
}

void TnmoxDPLancColetivoPlanoSaude::AtualizarValorSimNaoDependente() {
  auto& r = FCdsGridResultado;
  if (!FAtualizarStatusDepend || !EhTitular() || Txt(r, "SimNao") != "0") return;
  FAtualizarStatusDepend = false;
  const int empresa = Int(r, "CodigoEmpresa"), contrato = Int(r, "CodigoFuncContr");
  const int rec = r.RecNo();
  for (r.First(); !r.Eof(); r.Next())
    if (Int(r, "CodigoEmpresa") == empresa && Int(r, "CodigoFuncContrDepend") == contrato && !EhTitular()) {
      r.Edit();
      r.FieldByName("SimNao")->SetValue(Variant("0"));
      r.Post();
    }
  r.SetRecNo(rec);
}

void TnmoxDPLancColetivoPlanoSaude::ActDeleteExecute() {
  auto& r = FCdsGridResultado;
  if (!r.Active() || r.RecordCount() == 0) return;
  if (nMessageDlg("Deseja realmente remover este registro da Lista?", mtWarning, {"Sim", "Não"}, 0, 1) != 0) return;
  const int n = EhTitular() ? TotalDependFunc(Int(r, "CodigoEmpresa"), Int(r, "CodigoFuncContr")) : 0;
  for (int i = 0; i <= n; ++i) r.Delete();
}

void TnmoxDPLancColetivoPlanoSaude::actCancelarExecute(void* sender) {
  TnDMDovodOrozaTab::actCancelarExecute(sender);
  auto& r = FCdsGridResultado;
  if (!r.Active() || r.RecordCount() == 0) return;
  // The current row is written again by the next save.
  r.Edit();
  r.FieldByName("RegistroAlterado")->SetValue(Variant(false));
  r.FieldByName("RegistroCorrigido")->SetValue(Variant(false));
  r.Post();
}

// --- save ------------------------------------------------------------------------------------

void TnmoxDPLancColetivoPlanoSaude::actGravarExecute(void* sender) {
  TnDMDovodOrozaTab::actGravarExecute(sender);
  LimparMsgTreeLista();
  GravarFuncionarios();
  AtualizarValorSimNaoDependente();
  SetTemAlteracao(false);
}

void TnmoxDPLancColetivoPlanoSaude::GravarFuncionarios() {
  auto& r = FCdsGridResultado;
  if (!r.Active() || r.RecordCount() == 0) return;
  GetProgresso().MostrarTexto(nullptr, "Aguarde, Inserindo novo Histórico de Plano de Saúde...");
  const int operadoraEncerrar = FCodigoOutEmpFiltro > 0 ? FCodigoOutEmpFiltro : FCodigoOutEmpInclusao;
  const TnNoMsg raiz = MsgTree(ntMsgInformacao,
                               "Operação realizada com sucesso. Registro de Alteração/Inclusão de Empregados e "
                               "Dependentes:");
  int titulares = 0, dependentes = 0, erros = 0;
  TnNoMsg noTitular = 0, noSoDependente = 0, noErros = 0;
  int ultimoTitular = -1;
  const int posicao = r.RecNo();

  // The rows of each employee follow one another (titular, then dependants).
  struct Linha {
    int rec;
    bool titular;
  };
  std::vector<std::vector<Linha>> grupos;
  int grupoEmp = -1, grupoContr = -1;
  for (r.First(); !r.Eof(); r.Next()) {
    const int emp = Int(r, "CodigoEmpresa"), contr = Int(r, "CodigoFuncContrDepend");
    if (grupos.empty() || emp != grupoEmp || contr != grupoContr) {
      grupos.emplace_back();
      grupoEmp = emp;
      grupoContr = contr;
    }
    if (r.FieldByName("RegistroCorrigido")->AsBoolean() || Txt(r, "SimNao") != "1") continue;
    grupos.back().push_back({r.RecNo(), EhTitular()});
  }

  // One transaction for the save, a save point per employee: a failing
  // employee is undone alone (its closing too), the others are kept.
  const auto marcadores = std::vector<Variant>{":pCodigoOutEmp", ":pDataInicial", ":pCodigoDepend", ":pBeneficio",
                                               ":pDescricao", ":pValor", ":pCodigoEmpresa", ":pCodigoFuncContr"};
  const std::string sqlTitular = Format(TnMoxLancColetivoPlanoSaudeSQL::New()->SQLInsFuncPlanoSaude(), marcadores);
  const std::string sqlDependente =
      Format(TnMoxLancColetivoPlanoSaudeSQL::New()->SQLInsFuncPlanoSaudeDepend(), marcadores);
  // The contracts whose history in force at the date is open with the
  // operator to close: only these run the closing update.
  std::set<int> abertos;
  {
    auto ds = ExecutarSQL(
        "SELECT FS.CODIGOFUNCCONTR FROM FUNCPLANOSAUDE FS WHERE FS.CODIGOEMPRESA = :E AND FS.DATAFINAL IS NULL "
        "   AND FS.CODIGOOUTEMP = :O AND FS.DATAINICIAL = (SELECT MAX(X.DATAINICIAL) FROM FUNCPLANOSAUDE X "
        "     WHERE X.CODIGOEMPRESA = FS.CODIGOEMPRESA AND X.CODIGOFUNCCONTR = FS.CODIGOFUNCCONTR "
        "       AND X.DATAINICIAL <= :D)",
        VarArrayOf({FCodigoEmpresa, operadoraEncerrar, Variant::FromDate(FDataInicial)}));
    for (ds->First(); !ds->Eof(); ds->Next()) abertos.insert(Int(*ds, "CODIGOFUNCCONTR"));
  }
  // The current history of the operator closes the day before.
  constexpr const char* kEncerrar =
      "UPDATE FUNCPLANOSAUDE SET DATAFINAL = :pDataFinal WHERE CODIGOEMPRESA = :pCodigoEmpresa "
      "   AND CODIGOFUNCCONTR = :pCodigoFuncContr AND DATAFINAL IS NULL "
      "   AND DATAINICIAL = (SELECT MAX(X.DATAINICIAL) FROM FUNCPLANOSAUDE X "
      "                       WHERE X.CODIGOEMPRESA = :pCodigoEmpresa AND X.CODIGOFUNCCONTR = :pCodigoFuncContr "
      "                         AND X.DATAINICIAL <= :pDataInicial) "
      "   AND CODIGOOUTEMP = :pCodigoOutEmp";
  // What the employee's lines will say once its transaction is committed.
  struct Aviso {
    bool titular;
    bool semValor;
    std::string texto, textoLongo;
  };
  // One row to write (the result grid positioned on it): its statement values and its line.
  struct Escrita {
    TDateTime inicio;
    std::vector<Variant> valores;
    Aviso aviso;
  };
  auto montar = [&](int empresa, int contrato, const std::string& nome, bool dependente) {
    const TDateTime dataAdm =
        r.FieldByName("DataAdmFuncDepend")->IsNull() ? 0 : r.FieldByName("DataAdmFuncDepend")->AsDateTime();
    const TDateTime inicio = dataAdm > FDataInicial ? DateOf(dataAdm) : FDataInicial;
    const double valor = Num(r, "Valor"), benef = Num(r, "BeneficioEmpresa");
    const std::string vt = ValorTexto(valor), bt = ValorTexto(benef);
    const bool semValor = valor + benef <= 0;
    const std::string parteValor = Preencher("Valor Empregado: " + vt, 25).substr(0, 25);
    // The same text for every row: the values go as parameters.
    Escrita e{inicio, {FCodigoOutEmpInclusao, Variant::FromDate(inicio)}, {!dependente, semValor, {}, {}}};
    if (dependente) e.valores.push_back(Int(r, "CodigoDepend"));
    e.valores.insert(e.valores.end(), {std::round(benef * 100) / 100, Variant(Txt(r, "Descricao")),
                                       std::round(valor * 100) / 100, empresa, contrato});
    if (!dependente) {
      e.aviso.texto = Preencher((IntToStr(contrato) + "-" + nome).substr(0, 30), 30) + " - " + "Data Inicial: " +
                      DateToStr(inicio) + " | " + parteValor + " | " + "Valor Empresa: " + bt + " . ";
      return e;
    }
    e.aviso.texto = Preencher((IntToStr(Int(r, "CodigoDepend")) + "-" + Txt(r, "NomeDependente") + "(" +
                               Txt(r, "TitularDependente") + ")")
                                  .substr(0, 45),
                              45) +
                    " | " + "Data Inicial: " + DateToStr(inicio) + " | " + parteValor + " | " + "Valor Empresa: " +
                    bt + " . ";
    e.aviso.textoLongo = "Titular:" + IntToStr(contrato) + " - " + nome + "| " + "Dependente: " + e.aviso.texto;
    return e;
  };
  auto encerramento = [&](int empresa, int contrato) {
    return std::vector<Variant>{Variant::FromDate(IncDay(FDataInicial, -1)), empresa, contrato,
                                Variant::FromDate(FDataInicial), operadoraEncerrar};
  };
  // The titular row carries the name; a dependant alone reads it.
  auto nomeDoGrupo = [&](const std::vector<Linha>& grupo, int empresa, int contrato) {
    r.SetRecNo(grupo.front().rec);
    if (EhTitular()) return Txt(r, "NomeFunc");
    const Variant v = nDMSQLDataSet().PegarValorCampo(
        "FuncPessoa", "NomeFunc",
        "CodigoFuncPessoa = (Select Fc.CodigoFuncPessoa from FuncContrato Fc where Fc.CodigoEmpresa = " +
            IntToStr(empresa) + " and Fc.CodigoFuncContr = " + IntToStr(contrato) + ")");
    return v.IsClear() ? std::string() : v.AsString();
  };
  auto chaveDoGrupo = [&](const std::vector<Linha>& grupo) {
    r.SetRecNo(grupo.front().rec);
    return std::pair{Int(r, "CodigoEmpresa"), Int(r, "CodigoFuncContrDepend")};
  };

  // Marks the employee's rows written and lists them.
  auto publicar = [&](const std::vector<Linha>& grupo, int contrato, const std::vector<Aviso>& avisos) {
    for (const Linha& l : grupo) {
      r.SetRecNo(l.rec);
      r.Edit();
      r.FieldByName("RegistroCorrigido")->SetValue(Variant(true));
      r.FieldByName("RegistroAlterado")->SetValue(Variant(false));
      r.Post();
    }
    for (const Aviso& a : avisos) {
      const int tipo = a.semValor ? ntMsgAviso : ntMsgConfirmacao;
      if (a.titular) {
        ++titulares;
        noTitular = MsgTree(tipo, a.texto, raiz);
        ultimoTitular = contrato;
        continue;
      }
      ++dependentes;
      if (contrato != ultimoTitular) {
        noTitular = 0;
        noSoDependente = 0;
        ultimoTitular = contrato;
      }
      if (!noTitular && !noSoDependente)
        noSoDependente =
            MsgTree(ntMsgConfirmacao, "Alteração de Dados apenas do Dependente(Quando Titular Não Alterado):", raiz);
      if (noTitular)
        MsgTree(tipo, a.texto, noTitular);
      else
        MsgTree(tipo, a.textoLongo, noSoDependente);
    }
  };

  // One employee in a save point of its own: a failure undoes it alone and is listed.
  auto gravarFuncionario = [&](const std::vector<Linha>& grupo) {
    const auto [empresa, contrato] = chaveDoGrupo(grupo);
    const std::string nome = nomeDoGrupo(grupo, empresa, contrato);
    std::vector<Aviso> avisos;
    try {
      TSavePoint funcionario;
      bool titularGravado = false;
      for (const Linha& l : grupo) {
        r.SetRecNo(l.rec);
        if (l.titular) {
          if (abertos.count(contrato)) ExecutarSQLDireto(kEncerrar, Variant(encerramento(empresa, contrato)));
          Escrita e = montar(empresa, contrato, nome, false);
          ExecutarSQLDireto(sqlTitular, Variant(std::move(e.valores)));
          titularGravado = true;
          avisos.push_back(std::move(e.aviso));
          continue;
        }
        Escrita e = montar(empresa, contrato, nome, true);
        if (!titularGravado &&
            !nDMSQLDataSet().PegarTemRegistro("FUNCPLANOSAUDE", "CODIGOFUNCCONTR",
                                              "CodigoEmpresa = " + IntToStr(empresa) + " and CodigoFuncContr = " +
                                                  IntToStr(contrato) + " and CodigoOutEmp = " +
                                                  IntToStr(FCodigoOutEmpInclusao) + " and DataInicial = " +
                                                  DataParaSQL(e.inicio))) {
          // The dependant's titular gets its history first, with the dependant's values.
          Escrita t = montar(empresa, contrato, nome, false);
          ExecutarSQLDireto(sqlTitular, Variant(std::move(t.valores)));
          titularGravado = true;
          avisos.push_back(std::move(t.aviso));
        }
        ExecutarSQLDireto(sqlDependente, Variant(std::move(e.valores)));
        avisos.push_back(std::move(e.aviso));
      }
      funcionario.Liberar();
    } catch (const std::exception& e) {
      // The employee is left as it was; the others go on.
      ++erros;
      if (!noErros) noErros = MsgTree(ntMsgErro, "Operação realizada com erros!");
      MsgTree(ntMsgErro,
              "Empresa: " + IntToStr(empresa) + " - Funcionário: " + IntToStr(contrato) + " - " + e.what(), noErros);
      return;
    }
    publicar(grupo, contrato, avisos);
  };

  // An employee whose titular row leads and comes alone can go with others:
  // its rows need nothing read back from what the save writes.
  auto emLote = [&](const std::vector<Linha>& grupo) {
    if (grupo.empty() || !grupo.front().titular) return false;
    for (std::size_t i = 1; i < grupo.size(); ++i)
      if (grupo[i].titular) return false;
    return true;
  };

  // Runs of such employees are written together, each statement once for the
  // run, in a save point: per employee the closing, the titular and the
  // dependants keep their order and touch no other employee's rows. A failing
  // run is undone and written again employee by employee, as above, so the
  // failure stays with its employee.
  constexpr std::size_t kPorLote = 500;
  struct Planejado {
    std::size_t grupo;
    int contrato;
    std::vector<Aviso> avisos;
  };
  TTransacao transacao;
  for (std::size_t i = 0; i < grupos.size();) {
    if (grupos[i].empty()) {
      ++i;
      continue;
    }
    if (!emLote(grupos[i])) {
      gravarFuncionario(grupos[i++]);
      continue;
    }
    std::vector<Planejado> planejados;
    std::vector<std::vector<Variant>> encerrar, linhasTitular, linhasDependente;
    std::set<std::pair<int, int>> noLote;
    for (; i < grupos.size() && planejados.size() < kPorLote; ++i) {
      const auto& grupo = grupos[i];
      if (grupo.empty()) continue;
      if (!emLote(grupo)) break;
      const auto chave = chaveDoGrupo(grupo);
      // The same employee twice: its second part waits for the first.
      if (!noLote.insert(chave).second) break;
      const auto [empresa, contrato] = chave;
      const std::string nome = Txt(r, "NomeFunc");
      Planejado p{i, contrato, {}};
      if (abertos.count(contrato)) encerrar.push_back(encerramento(empresa, contrato));
      for (const Linha& l : grupo) {
        r.SetRecNo(l.rec);
        Escrita e = montar(empresa, contrato, nome, !l.titular);
        (l.titular ? linhasTitular : linhasDependente).push_back(std::move(e.valores));
        p.avisos.push_back(std::move(e.aviso));
      }
      planejados.push_back(std::move(p));
    }
    bool gravado = false;
    try {
      TSavePoint lote;
      if (!encerrar.empty()) ExecutarSQLLote(kEncerrar, encerrar);
      ExecutarSQLLote(sqlTitular, linhasTitular);
      if (!linhasDependente.empty()) ExecutarSQLLote(sqlDependente, linhasDependente);
      lote.Liberar();
      gravado = true;
    } catch (const std::exception&) {
      // Undone by the save point; the employees go one by one below.
    }
    for (const Planejado& p : planejados) {
      if (gravado)
        publicar(grupos[p.grupo], p.contrato, p.avisos);
      else
        gravarFuncionario(grupos[p.grupo]);
    }
  }
  transacao.Commit();
  const TnNoMsg total = MsgTree(ntMsgConfirmacao, "Total de Registros Inseridos/Alterados: " +
                                                      IntToStr(titulares + dependentes) + " Registro(s).");
  MsgTree(ntMsgConfirmacao, "Inclusão/Alteração Plano de Saúde(Titular): " + IntToStr(titulares) + ". ", total);
  MsgTree(ntMsgConfirmacao, "Inclusão/Alteração Plano de Saúde(Dependente): " + IntToStr(dependentes) + ".", total);
  if (posicao > 0 && posicao <= r.RecordCount()) r.SetRecNo(posicao);
}

// --- removal ---------------------------------------------------------------------------------

void TnmoxDPLancColetivoPlanoSaude::ExcluirDados() {
  LimparMsgTreeLista();
  if (Param("pDataInicial").empty()) throw EnParam(Item("pDataInicial"), "Informe a Data Inicial.");
  const TDateTime data = Item("pDataInicial").GetAsDate();
  const std::string where =
      MontarWhere(FilterInterval("FC.CODIGOEMPRESA", Trim(Param("pCodigoEmpresa"))) +
                  FilterInterval("FC.CODIGOFUNCCONTR", Trim(Param("pCodigoFuncContr"))));
  const std::string cond = where.empty() ? " WHERE 1=1 " : where;
  auto funcs = ExecutarSQL(
      "select FC.CodigoEmpresa, FC.CodigoFuncContr, E.NomeEmpresa, FP.NomeFunc from FuncContrato FC "
      "join FuncPessoa FP on FP.CodigoFuncPessoa = FC.CodigoFuncPessoa join Empresa E on E.CodigoEmpresa = FC.CodigoEmpresa " +
      cond + " order by FC.CodigoEmpresa, FC.CodigoFuncContr");
  auto calculos = ExecutarSQL(
      "select PC.CodigoEmpresa, FPC.CodigoFuncContr, E.NomeEmpresa, FP.NomeFunc, PC.Compet from PeriodoCalculo PC "
      "join FuncPerCalculo FPC on FPC.CodigoEmpresa = PC.CodigoEmpresa and FPC.CodigoPerCalculo = PC.CodigoPerCalculo "
      "join FuncContrato FC on FC.CodigoEmpresa = PC.CodigoEmpresa and FC.CodigoFuncContr = FPC.CodigoFuncContr "
      "join FuncPessoa FP on FP.CodigoFuncPessoa = FC.CodigoFuncPessoa join Empresa E on E.CodigoEmpresa = FC.CodigoEmpresa " +
          cond + " and PC.Compet >= :pCompet order by PC.CodigoEmpresa, FPC.CodigoFuncContr",
      Variant::FromDate(data));
  auto posteriores = ExecutarSQL(
      "select FC.CodigoEmpresa, FPS.CodigoFuncContr, E.NomeEmpresa, FP.NomeFunc, FPS.DataInicial, FPS.DataFinal "
      "from FuncContrato FC join FuncPessoa FP on FP.CodigoFuncPessoa = FC.CodigoFuncPessoa "
      "join Empresa E on E.CodigoEmpresa = FC.CodigoEmpresa join FuncPlanoSaude FPS on FPS.CodigoEmpresa = FC.CodigoEmpresa "
      "and FPS.CodigoFuncContr = FC.CodigoFuncContr " +
          cond + " and FPS.DataInicial > :pDataInicial order by FC.CodigoEmpresa, FPS.CodigoFuncContr",
      Variant::FromDate(data));

  FQtdRegExcluido = 0;
  TnNoMsg noCalculo = 0, noPosterior = 0, noExcluido = 0;
  std::string ultimaEmpresa;
  auto cabecalho = [](TnClientDataSet& ds) {
    return IntToStr(Int(ds, "CODIGOEMPRESA")) + " " + Txt(ds, "NOMEEMPRESA");
  };
  auto linha = [](TnClientDataSet& ds) {
    return " Empregado: " + IntToStr(Int(ds, "CODIGOFUNCCONTR")) + " - " + Txt(ds, "NOMEFUNC");
  };
  for (funcs->First(); !funcs->Eof(); funcs->Next()) {
    const int empresa = Int(*funcs, "CODIGOEMPRESA"), contrato = Int(*funcs, "CODIGOFUNCCONTR");
    ultimaEmpresa = cabecalho(*funcs);
    bool recusado = false;
    for (calculos->First(); !calculos->Eof(); calculos->Next()) {
      if (Int(*calculos, "CODIGOEMPRESA") != empresa || Int(*calculos, "CODIGOFUNCCONTR") != contrato) continue;
      if (!noCalculo)
        noCalculo = MsgTree(ntMsgAviso, cabecalho(*calculos) + " - " +
                                            "Funcionário possui cálculado o plano de saúde, não será permitido a exclusão");
      MsgTree(ntMsgAviso,
              linha(*calculos) + " - " + "Competência: " + FormatDateTime("MM/YYYY", calculos->FieldByName("COMPET")->AsDateTime()),
              noCalculo);
      recusado = true;
    }
    for (posteriores->First(); !posteriores->Eof(); posteriores->Next()) {
      if (Int(*posteriores, "CODIGOEMPRESA") != empresa || Int(*posteriores, "CODIGOFUNCCONTR") != contrato) continue;
      if (!noPosterior)
        noPosterior =
            MsgTree(ntMsgAviso, cabecalho(*posteriores) + " - " + "Funcionário possui histórico superior a data de exclusão");
      MsgTree(ntMsgAviso,
              linha(*posteriores) + " - " + "Data Inicial: " +
                  FormatDateTime("DD/MM/YYYY", posteriores->FieldByName("DATAINICIAL")->AsDateTime()),
              noPosterior);
      recusado = true;
    }
    if (recusado) continue;
    const Variant d = Variant::FromDate(data);
    std::int64_t apagados = 0;
    try {
      TTransacao transacao;
      // The dependants' histories go with their titular's.
      ExecutarSQLDireto("delete from FuncPlanoSaudeDepend FPD where FPD.CodigoEmpresa = :pCodigoEmpresa "
                        "and FPD.CodigoFuncContr = :pCodigoFuncContr and FPD.DataInicial = :pDataInicial",
                        VarArrayOf({empresa, contrato, d}));
      apagados = ExecutarSQLDireto("delete from FuncPlanoSaude FPS where FPS.CodigoEmpresa = :pCodigoEmpresa "
                                   "and FPS.CodigoFuncContr = :pCodigoFuncContr and FPS.DataInicial = :pDataInicial",
                                   VarArrayOf({empresa, contrato, d}));
      // Only a removal reopens the latest remaining history: one closed on
      // purpose stays closed when nothing was removed.
      if (apagados > 0)
        ExecutarSQLDireto(
            "update FuncPlanoSaude set DataFinal = null where CodigoEmpresa = :pCodigoEmpresa and CodigoFuncContr = "
            ":pCodigoFuncContr and DataInicial = (select max(DataInicial) from FuncPlanoSaude FPSs where "
            "FPSs.CodigoEmpresa = :pCodigoEmpresa and FPSs.CodigoFuncContr = :pCodigoFuncContr)",
            VarArrayOf({empresa, contrato}));
      transacao.Commit();
    } catch (const std::exception& e) {
      MsgTree(ntMsgErro, linha(*funcs) + " - " + e.what());
      throw Exception("Erro ao gravar dados no banco!");
    }
    if (apagados > 0) {
      FQtdRegExcluido += static_cast<int>(apagados);
      if (!noExcluido) noExcluido = MsgTree(ntMsgConfirmacao, cabecalho(*funcs));
      MsgTree(ntMsgConfirmacao, linha(*funcs), noExcluido);
    }
  }
  if (FQtdRegExcluido == 0) {
    const TnNoMsg no = MsgTree(ntMsgInformacao, ultimaEmpresa);
    MsgTree(ntMsgInformacao, "Não existe dados neste período para exclusão!", no);
  }
}

PL_REGISTER_CLASS(TnmoxDPLancColetivoPlanoSaude);

}  // namespace staffdesk
