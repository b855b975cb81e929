/*
 * Adds a group of absence-discount fields to a panel while it is being configured, and sets which
 * of them are on from the option chosen. Before configuration the counter is reset, room is made
 * after the anchor item, and the definitions in the table are added one by one. After
 * configuration the current option switches the dates and the days on or off. Items are found by
 * alias, so the aliases in the table and in the methods must agree.
 */
#include "staffdesk/calculation/nMoxDPCalculoValesComDesconto.h"

#include "platform/core/StrUtils.h"
#include "platform/screens/Painel.h"
#include "staffdesk/calculation/ProvisaoValesRegras.h"

namespace staffdesk {

namespace {

// The 0 and 2 are values of the pDescontarMesAnterior list, and HabilitarCamposFaltas tests the
// same numbers, so a change to one must reach all three places.
constexpr const char* kOpcaoDatas = "IGUAL(PDESCONTARMESANTERIOR, 0)";
constexpr const char* kOpcaoDias = "IGUAL(PDESCONTARMESANTERIOR, 2)";

const pl::ParamItemDef kItensFaltas[TnMoxDPCalculoValesComDesconto::QUANTIDADE_PARAMS_CRIADO] = {
    {.Alias = "pDescontarMesAnterior",
     .Caption = "Descontar Faltas mês Anterior",
     .CtrlType = pl::ntcComboBox,
     .CtrlNameValues = "Sim=0;Não=1;Quantidade Informada=2",
     .Requerid = true},
    {.Alias = "pDataInicialFaltas",
     .Caption = "Data Inicial Faltas",
     .Dicionario = "DICDATA",
     .CtrlType = pl::ntcActData,
     .Requerid = true,
     .ExprRequired = kOpcaoDatas,
     .ExprEnabled = kOpcaoDatas},
    {.Alias = "pDataFinalFaltas",
     .Caption = "Data Final Faltas",
     .Dicionario = "DICDATA",
     .CtrlType = pl::ntcActData,
     .Requerid = true,
     .ExprRequired = kOpcaoDatas,
     .ExprEnabled = kOpcaoDatas},
    {.Alias = "pDiasDescontar",
     .Caption = "Dias Descontar",
     .Dicionario = "DICINTEIRO3",
     .CtrlType = pl::ntcEdit,
     .Requerid = true,
     .ExprRequired = kOpcaoDias,
     .ExprEnabled = kOpcaoDias},
    {.Alias = "pSaldoCartao",
     .Caption = "Saldo do Cartão",
     .CtrlType = pl::ntcEdit,
     .Tipo = pl::TnTipoValor::Decimal},
};

}  // namespace

void TnMoxDPCalculoValesComDesconto::AntesConfigurar(pl::TnFrmVisual& form) {
  pl::TnDMDovodOroza::AntesConfigurar(form);
  FControleCamposCriados = 0;
  CriarParametrosFaltas();
}

void TnMoxDPCalculoValesComDesconto::DepoisConfigurar(pl::TnFrmVisual& form) {
  pl::TnDMDovodOroza::DepoisConfigurar(form);
  const TMapeamentoParametros p = PegarParametros();
  // With no option chosen yet, 1 (Não) is passed, which switches off and clears both dates and the
  // days.
  HabilitarCamposFaltas(p.DescontarFaltas->IsNull() ? 1 : p.DescontarFaltas->GetAsInteger());
}

TMapeamentoParametros TnMoxDPCalculoValesComDesconto::PegarParametros() {
  FParametros.DescontarFaltas = &Item("pDescontarMesAnterior");
  FParametros.DataInicialFaltas = &Item("pDataInicialFaltas");
  FParametros.DataFinalFaltas = &Item("pDataFinalFaltas");
  FParametros.DiasDescontar = &Item("pDiasDescontar");
  FParametros.SaldoCartao = &Item("pSaldoCartao");
  return FParametros;
}

int TnMoxDPCalculoValesComDesconto::PegarDescontarFaltas() {
  return PegarParametros().DescontarFaltas->GetAsInteger();
}

int TnMoxDPCalculoValesComDesconto::PosicaoAncora() {
  const std::string alias = PegarAliasInsercaoFaltas();
  return alias.empty() ? -1 : Item(alias).Position;
}

int TnMoxDPCalculoValesComDesconto::PegarPosicaoParametro(int n) {
  return PosicaoItemFalta(PosicaoAncora(), npqDovodOroza->GetCount(), n);
}

// The items after the insertion point move down by the number created.
void TnMoxDPCalculoValesComDesconto::AbrirEspacoParametros() {
  const int p = PosicaoAncora();
  if (p < 0) return;
  // The anchor's Position is used as an index, so the two must agree here. With the anchor at 3
  // among 6 items, those at 4 and 5 go to 9 and 10, leaving 4 to 8 free.
  for (int i = p + 1; i < npqDovodOroza->GetCount(); ++i)
    npqDovodOroza->GetParams(i).Position += QUANTIDADE_PARAMS_CRIADO;
}

void TnMoxDPCalculoValesComDesconto::CriarParametro(const pl::ParamItemDef& def, int posicao) {
  // Counted before the item is added, so a sixth call throws without adding anything.
  if (++FControleCamposCriados > QUANTIDADE_PARAMS_CRIADO)
    throw pl::Exception("Impossível criar mais campos sem ajustar a constante QUANTIDADE_PARAMS_CRIADO");
  AddParam(def).Position = posicao;
}

void TnMoxDPCalculoValesComDesconto::CriarParametrosFaltas() {
  AbrirEspacoParametros();
  for (int n = 0; n < QUANTIDADE_PARAMS_CRIADO; ++n)
    CriarParametro(kItensFaltas[n], PegarPosicaoParametro(n));
}

void TnMoxDPCalculoValesComDesconto::HabilitarCamposFaltas(int opcao) {
  HabilitarCampo("pDataInicialFaltas", opcao == 0);
  HabilitarCampo("pDataFinalFaltas", opcao == 0);
  HabilitarCampo("pDiasDescontar", opcao == 2);
}

void TnMoxDPCalculoValesComDesconto::HabilitarCampo(std::string_view alias, bool on) {
  EdEnabledField(alias, on);
  EdRequiredField(alias, on);
  // A field switched off loses its value: dates entered under option 0 are gone once this runs for
  // option 2.
  if (!on) Item(alias).Clear();
}

}  // namespace staffdesk
