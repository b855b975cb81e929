#pragma once
// Base of the voucher calculation screens: the five items of the discount
// of the previous month's absences, created at run time after the item the
// concrete screen names, with the fields enabled by the chosen option.
#include <string>
#include <string_view>

#include "platform/screens/DM.h"

namespace staffdesk {

// The five items of the panel (owned by the panel).
struct TMapeamentoParametros {
  pl::TnpqParamItem* DescontarFaltas = nullptr;
  pl::TnpqParamItem* DataInicialFaltas = nullptr;
  pl::TnpqParamItem* DataFinalFaltas = nullptr;
  pl::TnpqParamItem* DiasDescontar = nullptr;
  pl::TnpqParamItem* SaldoCartao = nullptr;
};

class TnMoxDPCalculoValesComDesconto : public pl::TnDMDovodOroza {
 public:
  static constexpr int QUANTIDADE_PARAMS_CRIADO = 5;

  void AntesConfigurar(pl::TnFrmVisual& form) override;
  void DepoisConfigurar(pl::TnFrmVisual& form) override;

  TMapeamentoParametros PegarParametros();
  // The absence-discount option: 0, 1 or 2; -1 without a choice.
  int PegarDescontarFaltas();
  // The item after which the five items go ("" after the last one).
  virtual std::string PegarAliasInsercaoFaltas() const { return {}; }

 protected:
  int PegarPosicaoParametro(int n);
  void AbrirEspacoParametros();
  void CriarParametro(const pl::ParamItemDef& def, int posicao);
  void HabilitarCamposFaltas(int opcao);
  void HabilitarCampo(std::string_view alias, bool on);

 private:
  void CriarParametrosFaltas();
  int PosicaoAncora();

  TMapeamentoParametros FParametros;
  int FControleCamposCriados = 0;
};

}  // namespace staffdesk
