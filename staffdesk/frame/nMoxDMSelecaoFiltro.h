#pragma once
// The payroll module's selection: active company, calculation period and
// competence range, their publication to the host's external variables and
// the activation of a calculation period.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/Variant.h"
#include "platform/screens/Selecao.h"

namespace staffdesk {

class TnMoxDMSelecaoFiltro : public pl::TnDMSelecao {
 public:
  TnMoxDMSelecaoFiltro();

  // The selection's parameters in their fixed order (0 company, 1 period,
  // 2-3 competence range, then the derived dates), values as text; the two
  // text parameters "CODIGOFUNCCONTR" and "COMPLEMENTAR" close the list.
  std::vector<std::pair<std::string, std::string>>& Parametros() { return params_; }
  std::string Valor(std::string_view nome) const;
  // Raises EnParam for an unknown name, and for a company or period code
  // that is not a whole number.
  void SetarValor(std::string_view nome, std::string_view valor) override;
  // A company given on the command line must exist.
  void ConferirValores() override;

  static int QuantidadeDeParametrosMostrar() { return 4; }
  // Positions 4, 6, 8 take the competence from; 5, 7, 9 the competence to;
  // 10 on (save the text parameters) the first of January of "from".
  void DerivarParametros();
  // The competence range of the dialog: one empty clears both; "from" after
  // "to" raises.
  static void ValidarFaixaCompetencia(std::string& de, std::string& ate);

  // Checks the company, publishes the selection and activates the period.
  void DepoisConfirmacao() override;
  // After a confirmed selection: the company's notifications for the
  // selection filter, listed in the process's notice list.
  static void ConsultarNotificacoes(int empresa);
  // The company settings applied to the host's actions.
  void HabilitarDesabilitarMenus(const pl::TnActionList& acoes) override;
  void LimparSelecao();
  void SetCodigoPerCalculo(int codigo);
  int CodigoPerCalculo() const { return codigoPerCalculo_; }
  const std::string& DescricaoPeriodo() const { return descricaoPeriodo_; }
  // Text shown with the selection in the web editions.
  std::string SelecaoTextoExibir() const;
  // The selection's value, else the period's column of that name + "Folha".
  bool PegarValor(std::string_view nome, pl::Variant& valor) const;

  // "005 - 01 - 01/03/2024 - 31/03/2024".
  static std::string MontarDescricaoPeriodo(int codigo, int tipo, std::string_view inicio,
                                            std::string_view fim);

 private:
  void Publicar();
  std::vector<std::pair<std::string, std::string>> params_;
  int codigoPerCalculo_ = 0;
  std::string descricaoPeriodo_;
  std::string dataInicialFolha_, dataFinalFolha_;
};

// The suite's general company configuration: the company has its row.
bool ChecarConfiguracaoEmpresaKiv(int empresa);
// The payroll module's configuration: the company has its payroll row.
bool ChecarConfiguracaoMox(int empresa);

}  // namespace staffdesk
