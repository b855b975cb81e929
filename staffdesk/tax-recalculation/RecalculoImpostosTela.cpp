/*
 * Carries option and correction values between a screen's panel and the tree model. The panel's
 * text is the source: Configurar, Clicar and a change of the options load it into the tree, apply
 * a rule, write the result back through Gravar and then set the correction items through Correcao.
 * Both writers hold a TnSemMudancaPainel, so their own writes do not re-enter the change handler.
 */
#include "staffdesk/tax-recalculation/RecalculoImpostosTela.h"

#include "platform/core/ControleUsuario.h"
#include "platform/core/StrUtils.h"
#include "platform/screens/Painel.h"
#include "wagecore/run-and-flow/nmoxOCalculo.h"

namespace staffdesk {

namespace {

bool Administrador() { return pl::ControleUsuario()->EhAdministrador(); }
bool DireitoReferencia() { return pl::ControleUsuario()->PodeRecalcularReferencias(); }

}  // namespace

// Guards may nest: an inner one saves the already empty handler and puts that back, and the
// outermost restores the real one.
TnSemMudancaPainel::TnSemMudancaPainel(pl::TnDMDovodOroza& tela) : tela_(tela) {
  antes_ = tela_.npqDovodOroza->OnParamChange;
  tela_.npqDovodOroza->OnParamChange = nullptr;
}

TnSemMudancaPainel::~TnSemMudancaPainel() { tela_.npqDovodOroza->OnParamChange = antes_; }

void TnOpcoesTelaRecalcImp::Gravar(pl::TnDMDovodOroza& tela) {
  TnSemMudancaPainel sem(tela);
  if (tela.Param("OpcoesFiltro") != arvore_.Valor()) tela.Item("OpcoesFiltro").SetValue(arvore_.Valor());
}

void TnOpcoesTelaRecalcImp::Configurar(pl::TnDMDovodOroza& tela) {
  arvore_.SetValor(tela.Param("OpcoesFiltro"));
  arvore_.Configurar(Administrador());
  Gravar(tela);
  Correcao(tela);
}

void TnOpcoesTelaRecalcImp::Clicar(pl::TnDMDovodOroza& tela, int no) {
  arvore_.SetValor(tela.Param("OpcoesFiltro"));
  arvore_.Clicar(no);
  Gravar(tela);
  // Gravar kept the handler quiet, so the change rules with their rights checks are run by hand.
  Mudanca(tela, tela.Item("OpcoesFiltro"));
}

void TnOpcoesTelaRecalcImp::Mudanca(pl::TnDMDovodOroza& tela, const pl::TnpqParamItem& item) {
  if (pl::SameText(item.Alias, "OpcoesFiltro")) {
    arvore_.SetValor(tela.Param("OpcoesFiltro"));
    try {
      arvore_.RegraMudanca(Administrador(), DireitoReferencia());
    } catch (...) {
      // RegraMudanca has already unticked the refused options; storing that before the rethrow
      // keeps panel and tree equal when the message appears.
      Gravar(tela);
      Correcao(tela);
      throw;
    }
    Gravar(tela);
  }
  if (pl::SameText(item.Alias, "OpcoesFiltro") || pl::SameText(item.Alias, "pTipoCorrecao")) Correcao(tela);
}

void TnOpcoesTelaRecalcImp::Correcao(pl::TnDMDovodOroza& tela) {
  TnSemMudancaPainel sem(tela);
  // An empty or non-numeric type becomes 0, which leaves pAlterarValorExistente disabled.
  const int tipo = tela.Item("pTipoCorrecao").IsNull() ? 0 : pl::StrToIntDef(tela.Param("pTipoCorrecao"), 0);
  const auto r = RegraCorrecaoRecalcImp(arvore_.Marcado(7), tipo);
  tela.EdEnabledField("pTipoCorrecao", r.TipoCorrecaoHabilitado);
  tela.EdRequiredField("pTipoCorrecao", r.TipoCorrecaoHabilitado);
  tela.EdEnabledField("pEventos", r.EventosHabilitado);
  tela.EdEnabledField("pAlterarValorExistente", r.AlterarExistenteHabilitado);
  tela.EdRequiredField("pAlterarValorExistente", r.AlterarExistenteHabilitado);
}

int TnOpcoesTelaRecalcImp::Mascara(pl::TnDMDovodOroza& tela) const {
  return PegarOpcaoRecalcImp(tela.Param("OpcoesFiltro"));
}

void TnOpcoesTelaRecalcImp::PreencherCorrecao(pl::TnDMDovodOroza& tela, TCalculoFolha& c) const {
  c.TipoCorrecaoRecalImp = tela.Item("pTipoCorrecao").IsNull() ? 0 : pl::StrToIntDef(tela.Param("pTipoCorrecao"), 0);
  c.AlterarValorExistenteRecalImp =
      !tela.Item("pAlterarValorExistente").IsNull() && tela.Item("pAlterarValorExistente").GetAsBoolean();
  c.EventosCorrecaoRecalImp = pl::Trim(tela.Param("pEventos"));
}

}  // namespace staffdesk
