#pragma once
// The effectuation of a collective agreement for one employee: the
// differences its draft periods (calculation type 5, one per retroactive
// competence) calculated for the contract become payable in the agreement's
// complementary period (type 7) of the payment date, grouped with the drafts
// under the agreement's grouping period (type 9). An agreement paid in
// instalments pays, on each instalment's date, that instalment's share.
#include <span>
#include <string>

#include "platform/core/Variant.h"
#include "platform/screens/DM.h"

// What one effectuation wrote.
struct TnResultadoEfetivacaoDissidio {
  int CodigoPerCalculo = 0;           // the complementary period that pays
  int CodigoPerCalculoAgrupador = 0;  // its grouping period
  int Competencias = 0;               // draft periods taken
  int Eventos = 0;                    // event rows of the complementary period
  double Proventos = 0;               // earnings below 5000
  double Descontos = 0;               // deductions below 5000
  int Parcela = 0;                    // the instalment paid (0: the single one)
  int Parcelas = 0;                   // the agreement's instalments (0: a single one)
  double Percentual = 0;              // the instalment's share of the difference
};

class TnMoxDPCalcDissidioEfetivacao : public pl::TnDMDovodOroza {
 public:
  std::span<const pl::ParamItemDef> FormParams() const override;
  void Executar() override;

  // The effectuation in one transaction of its own (nested in the caller's):
  // the contract's earlier rows in the complementary period are replaced; a
  // failure leaves nothing written and raises.
  static TnResultadoEfetivacaoDissidio Efetivar(int codigoSindDissidio, int codigoEmpresa, int codigoFuncContr,
                                                pl::TDateTime dataPgto);

 private:
  static const pl::ParamItemDef Form[];
};
