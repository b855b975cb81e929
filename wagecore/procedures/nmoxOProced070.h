#pragma once
// Procedure 070: the attendance premium on the vacation receipt: the premium
// days recorded on the receipt at the event's base per vacation day, or, when
// the receipt records none and the employee's attendance rule pays on the
// return from vacation, the premium of the attendance table.
#include <memory>

#include "platform/core/DateUtils.h"
#include "wagecore/procedures/base/nmoxOProcedBase.h"

// Premium that the attendance table grants.
struct TnAssiduidade {
  int FormaCalculo = 0;  // 1/5 percentage, 2/6 days, 3/7 value, 4/8 hours
  double RefHoras = 0;   // minutes
  double RefDia = 0;
  double RefValor = 0;
  double RefPerc = 0;
  double LimiteValor = 0;  // 0: no maximum
  int PagarFerias = 0;  // 1: ceiling by the base when a vacation starts in the period; 2: none with vacation
  int PagarRescisao = 0;  // termination rule 1 to 4
  bool PagarDecTerceiro = false;
  bool LimitarTempoServico = false;
  double MesTempoServ = 0;  // minimum service months
};

// The attendance rules of the product base that the procedure reads.
class TnRegrasAssiduidade {
 public:
  virtual ~TnRegrasAssiduidade() = default;
  virtual bool PagarAssiduidadeRetornoFerias(int ACodigoAssiduidade) = 0;
  virtual TnAssiduidade PegarPremioAssiduidade(int ACodigoEmpresa, int ACodigoFuncContr,
                                               int ACodigoAssiduidade, pl::TDateTime ADataInicioPerAquis,
                                               pl::TDateTime ADataFinalRecibo, int ATipoCalculo) = 0;
};

class TmoxOProced070 : public TmoxOProcedBase {
 public:
  bool ExecutarInterno(int ACodigoEvento) override;

  // Substituto: the product base's attendance rules are not built yet; until a
  // provider is set they raise "não disponível ainda". Tests set a fake.
  static void SetRegrasAssiduidade(std::shared_ptr<TnRegrasAssiduidade> ARegras);
  static TnRegrasAssiduidade& RegrasAssiduidade();
};
