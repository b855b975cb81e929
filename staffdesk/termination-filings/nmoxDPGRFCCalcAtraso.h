#pragma once
// Late payment of the termination FGTS through the GRFC: the amounts of the
// selected terminations (previous month's deposit, month's deposit, fine,
// indemnified part) corrected by the daily ITRD between their due date and
// the late-payment date, with fine and interest, recorded on each
// termination.
#include <memory>
#include <span>
#include <string>

#include "platform/core/Variant.h"
#include "platform/data/Params.h"
#include "platform/screens/DM.h"

namespace pl {
class TnClientDataSet;
}

namespace staffdesk {

class TnmoxDPGRFCCalcAtraso : public pl::TnDMDovodOroza {
 public:
  TnmoxDPGRFCCalcAtraso();
  ~TnmoxDPGRFCCalcAtraso() override;

  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e);
  static std::string PegarVerificaSelecao() { return ""; }
  std::span<const pl::ParamItemDef> FormParams() const override;
  void DataModuleCreate() override;
  void DepoisConfigurar(pl::TnFrmVisual& form) override;
  void AntesExecutareAbrirTransacao() override;
  void Executar() override;

  // The ITRD quotation (currency of type 3) registered at the date; a
  // missing or zero quotation raises naming the date.
  double BuscaIndices(pl::TDateTime dataCotacao);
  // The correction of one amount from the quotation at its due date to the
  // one at the payment date, with the fine (10 % when paid in another month,
  // else 5 %) and the interest of 0.5 %. Not rounded.
  static double ValorCorrigido(double valor, double valorRescisao, double valorPgto, bool mesDif);
  // The first day of the month before the date's month.
  static pl::TDateTime PrimeiroDoMesAnterior(pl::TDateTime data);
  // The due date of the previous month's deposit for a payment date: the
  // 7th of its month, moved back off Saturdays and Sundays.
  static pl::TDateTime VencimentoMesAnterior(pl::TDateTime pgto);
  // D and V fall in different months (month and year compared).
  static bool MesDiferente(pl::TDateTime a, pl::TDateTime b);

  // The termination list's statement for the panel's values.
  std::string CriarSQL(pl::TDateTime dataAtraso);

 private:
  void DoProcess();

  std::unique_ptr<pl::TParams> FParams;
  std::unique_ptr<pl::TnClientDataSet> FcurCotacao;
};

}  // namespace staffdesk
