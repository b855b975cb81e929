#include "staffdesk/histories/nmoxDPFaixaRemunManutencao.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/Digitado.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/StrUtils.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/builders/MergeUpsert.h"
#include "platform/screens/Excecoes.h"
#include "platform/screens/Painel.h"
#include "platform/ui/Dialogos.h"
#include "staffdesk/histories/nmoxDPLancamentoFaixaRemun.h"

using namespace pl;

namespace staffdesk {

namespace {

const char* const kTravados[] = {"pCodigoFuncContr", "pCompetenciaInicial", "pCompetenciaFinal", "pCodigoEvento",
                                 "pAvaliar", "pValorFaixa", "pCompetInicial"};

}  // namespace

void TnmoxDPFaixaRemunManutencao::GerarPrincAction(const TnClassInfo& c, TnActionList& l, const TnNotifyEvent& e) {
  TnAction& a = NovaAction(c, l, e);
  a.Category = "02 Funcionários\\030 Históricos\\165 Faixa de Remuneração\\";
  a.SetCaption("Faixas de Remuneração");
  a.MenuIndex = 20;
}

const ParamItemDef TnmoxDPFaixaRemunManutencao::Form[] = {
    {.Alias = "pCodigoEmpresa", .Dicionario = "CODIGOEMPRESA", .CaptionSeparador = "Dados do último Histórico",
     .Tipo = TnTipoValor::Inteiro},
    {.Alias = "pCodigoFuncContr", .Dicionario = "CODIGOFUNCCONTR", .Tipo = TnTipoValor::Inteiro},
    {.Alias = "pCompetenciaInicial", .Caption = "Competência Inicial", .Dicionario = "DICDATAMESANO"},
    {.Alias = "pCompetenciaFinal", .Caption = "Competência Final", .Dicionario = "DICDATAMESANO"},
    {.Alias = "pCodigoEvento", .Dicionario = "CODIGOEVENTO", .Tipo = TnTipoValor::Inteiro},
    {.Alias = "pAvaliar", .Dicionario = "DICFAIXAREMUNAVALIADO"},
    {.Alias = "pValorFaixa", .Caption = "Valor Faixa", .Dicionario = "DICVALOR"},
    {.Alias = "pCompetInicial", .Caption = "Competência Inicial", .Dicionario = "DICDATAMESANO",
     .CaptionSeparador = "Dados do Novo Historico"},
    {.Alias = "pValorFaixaNovo", .Caption = "Valor Faixa", .Dicionario = "DICVALOR"},
    {.Alias = "pPodeRecalcular", .Dicionario = "DICSIMNAO"},
};

std::span<const ParamItemDef> TnmoxDPFaixaRemunManutencao::FormParams() const {
  // The options of what a band compares come from the dictionary.
  RegistrarDicionarioFaixaRemun();
  return Form;
}

void TnmoxDPFaixaRemunManutencao::DepoisConfigurar(TnFrmVisual& form) {
  TnDMDovodOroza::DepoisConfigurar(form);
  FActionGravar = &form.CriarToolButton("GravarDados", "Gravar Novo Histórico", 8, [this] { GravarNovoHistorico(); },
                                        "F4");
  FActionCancelar = &form.CriarToolButton("CancelarGrid", "Cancelar Alterações", 0, [this] { CancelarAlteracao(); },
                                          "Shift+Esc");
  FTemAlteracao = false;
  AtualizarBotoes();
  DesabilitarActionExecutar();
  npqDovodOroza->AddAction("ActClose", [this] {
    bool fechar = true;
    FaixaRemunCloseQuery(fechar);
  });
  npqDovodOroza->AddAction("Enter", [this] {
    int tecla = kTeclaEnter;
    FaixaRemunKeyDown(tecla);
  });
}

bool TnmoxDPFaixaRemunManutencao::LerPropriedade(std::string_view nome, Variant& valor) const {
  if (SameText(nome, "Fechado"))
    valor = Variant(fechado_);
  else if (SameText(nome, "TemAlteracao"))
    valor = Variant(FTemAlteracao);
  else
    return false;
  return true;
}

void TnmoxDPFaixaRemunManutencao::AtualizarBotoes() {
  if (!FActionGravar || !FActionCancelar) return;
  FActionGravar->Enabled = FTemAlteracao;
  FActionCancelar->Enabled = FTemAlteracao;
}

void TnmoxDPFaixaRemunManutencao::npqDovodOrozaParamChange(TnpqParamItem& item) {
  if (SameText(item.Alias, "pValorFaixaNovo") && item.GetAsFloat() > 0) FTemAlteracao = true;
  AtualizarBotoes();
}

void TnmoxDPFaixaRemunManutencao::ValidarDado() {
  TnDMDovodOroza::ValidarDado();
  for (const char* alias : {"pValorFaixa", "pValorFaixaNovo"}) {
    const TnpqParamItem& item = Item(alias);
    if (item.IsNull()) continue;
    if (const std::string porque = MotivoValorDigitado(item.GetAsFloat(), true); !porque.empty())
      throw EnParam(item, "Valor inválido para o campo Valor Faixa: \"" +
                              FormatFloat("#,##0.00", item.GetAsFloat()) + "\" " + porque + ".");
  }
}

void TnmoxDPFaixaRemunManutencao::Executar() {
  TnDMDovodOroza::Executar();
  LerParametros();
  npqDovodOroza->EdVisibleField("pCodigoEmpresa", false);
  for (const char* alias : kTravados) npqDovodOroza->EdEnabledField(alias, false);
}

void TnmoxDPFaixaRemunManutencao::LerParametros() {
  FUltimoHistorico.CodigoEmpresa = StrToIntDef(Param("pCodigoEmpresa"), 0);
  FUltimoHistorico.CodigoFuncContr = StrToIntDef(Param("pCodigoFuncContr"), 0);
  FUltimoHistorico.CompetInicial = Item("pCompetenciaInicial").GetAsDate();
  if (!Trim(Param("pCompetenciaFinal")).empty()) FUltimoHistorico.CompetFinal = Item("pCompetenciaFinal").GetAsDate();
  FUltimoHistorico.CodigoEvento = StrToIntDef(Param("pCodigoEvento"), 0);
  FUltimoHistorico.ValorAvaliado = StrToIntDef(Param("pAvaliar"), 0);
  FUltimoHistorico.ValorFaixa = Item("pValorFaixa").GetAsFloat();
  FDadosNovoHistorico.CompetInicial = Item("pCompetInicial").GetAsDate();
  FDadosNovoHistorico.ValorFaixa = Item("pValorFaixaNovo").GetAsFloat();
}

void TnmoxDPFaixaRemunManutencao::ValidarValorNovo() {
  if (FDadosNovoHistorico.ValorFaixa <= 0)
    throw EnParam(Item("pValorFaixaNovo"), "Para realizar esta operação é necessário preencher o Novo Valor da Faixa!");
}

std::string TnmoxDPFaixaRemunManutencao::MontarSQLFaixaRemun() const {
  TMontarSQLMergeUpsert m;
  m.SetTabela("FAIXAREMUN", "Des")
      .SetColunas("CODIGOEMPRESA ,CODIGOFUNCCONTR ,COMPETINICIAL ,COMPETFINAL ,CODIGOEVENTO ,AVALIAR ,VALORFAIXA")
      .SetSQLOrigem(
          "SELECT F.CODIGOEMPRESA, F.CODIGOFUNCCONTR, CAST(:pDataInicial AS DATE) AS COMPETINICIAL, "
          "CAST(:pDataFinal AS DATE) AS COMPETFINAL, CAST(:pCodigoEvento AS NUMERIC(14, 2)) AS CODIGOEVENTO, "
          "CAST(:pAvaliar AS CHAR(1)) AS AVALIAR, CAST(:pValorFaixa AS NUMERIC(14, 2)) AS VALORFAIXA "
          "FROM FUNCCONTRATO F WHERE F.CODIGOEMPRESA = :pCodigoEmpresa AND F.CODIGOFUNCCONTR = :pCodigoFuncContr")
      .SetAliasOrigem("Ori")
      .SetValores("ORI.CODIGOEMPRESA ,ORI.CODIGOFUNCCONTR ,ORI.COMPETINICIAL ,ORI.COMPETFINAL ,ORI.CODIGOEVENTO "
                  ",ORI.AVALIAR ,ORI.VALORFAIXA")
      .SetCondicao("(ORI.CODIGOEMPRESA = DES.CODIGOEMPRESA)  AND (ORI.CODIGOFUNCCONTR = DES.CODIGOFUNCCONTR)  AND "
                   "(ORI.COMPETINICIAL = DES.COMPETINICIAL)")
      // A row of the same start is replaced on both databases.
      .SetAtualizacaoMerge("DES.CODIGOEMPRESA = ORI.CODIGOEMPRESA ,DES.CODIGOFUNCCONTR = ORI.CODIGOFUNCCONTR "
                           ",DES.COMPETINICIAL = ORI.COMPETINICIAL ,DES.COMPETFINAL = ORI.COMPETFINAL "
                           ",DES.CODIGOEVENTO = ORI.CODIGOEVENTO ,DES.AVALIAR = ORI.AVALIAR "
                           ",DES.VALORFAIXA = ORI.VALORFAIXA")
      .SetConstraint("PKFAIXAREMUN")
      .SetAtualizacaoUpsert("CODIGOEMPRESA    = EXCLUDED.CODIGOEMPRESA ,CODIGOFUNCCONTR  = EXCLUDED.CODIGOFUNCCONTR "
                            ",COMPETINICIAL    = EXCLUDED.COMPETINICIAL ,COMPETFINAL      = EXCLUDED.COMPETFINAL "
                            ",CODIGOEVENTO     = EXCLUDED.CODIGOEVENTO ,AVALIAR          = EXCLUDED.AVALIAR "
                            ",VALORFAIXA       = EXCLUDED.VALORFAIXA")
      .SetOpcao(true);
  return m.toSQL();
}

void TnmoxDPFaixaRemunManutencao::GravarNovoHistorico() {
  LerParametros();
  ValidarValorNovo();
  ValidarDado();
  const std::string valor = StringReplace(FormatFloat("#0.00", FDadosNovoHistorico.ValorFaixa), ",", ".");
  ExecutarSQLDireto(MontarSQLFaixaRemun(),
                    VarArrayOf({Variant::FromDate(FDadosNovoHistorico.CompetInicial), Variant::Null(),
                                FUltimoHistorico.CodigoEvento, IntToStr(FUltimoHistorico.ValorAvaliado), valor,
                                FUltimoHistorico.CodigoEmpresa, FUltimoHistorico.CodigoFuncContr}));
  Item("pCompetenciaInicial").SetAsDate(FDadosNovoHistorico.CompetInicial);
  Item("pValorFaixa").SetAsFloat(FDadosNovoHistorico.ValorFaixa);
  Item("pPodeRecalcular").SetAsBoolean(true);
  FTemAlteracao = false;
  AtualizarBotoes();
}

void TnmoxDPFaixaRemunManutencao::CancelarAlteracao() {
  FTemAlteracao = false;
  Item("pValorFaixaNovo").Clear();
  AtualizarBotoes();
  LerParametros();
}

void TnmoxDPFaixaRemunManutencao::FaixaRemunKeyDown(int& key, int) {
  if ((key == kTeclaEnter || key == kTeclaTab) && FTemAlteracao) {
    GravarNovoHistorico();
    fechado_ = true;
  }
}

void TnmoxDPFaixaRemunManutencao::FaixaRemunCloseQuery(bool& canClose) {
  if (FCloseQuery) {
    FCloseQuery(canClose);
    if (!canClose) {
      CancelarAlteracao();
      return;
    }
  }
  if (!FTemAlteracao) {
    fechado_ = canClose;
    return;
  }
  const int r = nMessageDlg(GetForm().Caption + "\r\n" + "Registro não salvo. Deseja Salvar?", mtConfirmation,
                            {"Sim", "Não", "Cancelar"}, 0, 2);
  if (r == 0)
    GravarNovoHistorico();
  else if (r == 1)
    CancelarAlteracao();
  else
    canClose = false;
  fechado_ = canClose;
}

PL_REGISTER_CLASS(TnmoxDPFaixaRemunManutencao);

}  // namespace staffdesk
