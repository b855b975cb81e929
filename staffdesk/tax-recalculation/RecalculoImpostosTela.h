#pragma once
// What the tax-recalculation screens share: the items of the option tree and
// of the correction, and the rules that tie the tree model to the panel.
#include "platform/screens/DM.h"
#include "staffdesk/tax-recalculation/RecalculoImpostosOpcoes.h"

class TCalculoFolha;

namespace staffdesk {

// Option lists of the tree and of the correction type (literals, so that
// the screens' static item tables can take them).
#define kOpcoesRecalcImpNameValuesLiteral                                                                    \
  "Recalcular Acumuladores(Eventos Internos)=1;Recalcular Base Impostos=2;Recalcular Outras Tabelas=4;"     \
  "Recalcular Plano de Saúde=8;Recalcular Pensão Judicial=128;Recalcular INSS Desoneração=16;"              \
  "Recalcular Base IRRF Outros Contratos=32;Recalcular Base/Refer Evento=64"
#define kTipoCorrecaoRecalcImpNameValuesLiteral \
  "Transformar Centesimal para Sexagesimal=1;Multiplicação por 60=2;Divisão do Valor pela Base=3;Gerar nova Referência=4"

// Keeps the screen's option tree and its correction items in step.
class TnOpcoesTelaRecalcImp {
 public:
  explicit TnOpcoesTelaRecalcImp(TnRegrasRecalcImp regras) : arvore_(regras) {}

  TnArvoreOpcoesRecalcImp& Arvore() { return arvore_; }
  // After the form is built: unticks and disables by the administrator right.
  void Configurar(pl::TnDMDovodOroza& tela);
  // A click on a node of the tree (the click rule), then the item's value.
  void Clicar(pl::TnDMDovodOroza& tela, int no);
  // Change of `OpcoesFiltro` or `pTipoCorrecao`; raises the rules' messages
  // with the item already corrected.
  void Mudanca(pl::TnDMDovodOroza& tela, const pl::TnpqParamItem& item);
  // The options mask and the three correction values handed to the runner.
  int Mascara(pl::TnDMDovodOroza& tela) const;
  void PreencherCorrecao(pl::TnDMDovodOroza& tela, TCalculoFolha& c) const;

 private:
  void Correcao(pl::TnDMDovodOroza& tela);
  void Gravar(pl::TnDMDovodOroza& tela);
  TnArvoreOpcoesRecalcImp arvore_;
};

// The panel's change handler stays off while the guard lives.
class TnSemMudancaPainel {
 public:
  explicit TnSemMudancaPainel(pl::TnDMDovodOroza& tela);
  ~TnSemMudancaPainel();
  TnSemMudancaPainel(const TnSemMudancaPainel&) = delete;
  TnSemMudancaPainel& operator=(const TnSemMudancaPainel&) = delete;

 private:
  pl::TnDMDovodOroza& tela_;
  std::function<void(pl::TnpqDovodOroza&, pl::TnpqParamItem&)> antes_;
};

}  // namespace staffdesk
