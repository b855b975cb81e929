#pragma once
// The digital payroll files of Portaria INSS/DIREP nº 42 for a range of
// competences: per company and establishment the payroll summary (.481),
// the payroll items (.482), the workers (.491) and the events table (.497),
// from the payroll, vacation and termination events.
//
// Every record keeps its length: a negative amount carries its minus sign
// in the first of its 17 positions, and a code that does not fit its field
// stops the run. The files of a run are written under temporary names and
// get their names only when the whole run succeeds; a failed run leaves
// none of them (files of earlier runs stay as they were).
#include <span>
#include <string>

#include "platform/core/Variant.h"
#include "staffdesk/declarations/DeclaracaoTela.h"

namespace staffdesk {

class TnmoxDPInstrucaoNormativa89 : public TnDMDeclaracao {
 public:
  TnmoxDPInstrucaoNormativa89();
  ~TnmoxDPInstrucaoNormativa89() override;

  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e);
  static std::string PegarVerificaSelecao() { return ""; }
  std::span<const pl::ParamItemDef> FormParams() const override;
  void DepoisConfigurar(pl::TnFrmVisual& form) override;
  void npqDovodOrozaParamChange(pl::TnpqParamItem& item) override;
  void Refresh() override;
  void ValidarDado() override;
  void Executar() override;

  // Texts of the records' values.
  static std::string Data(pl::TDateTime d);
  // Amount in cents in 17 positions; a negative one "-" and 16 digits.
  static std::string Valor(double v);

 private:
  void DoProcess();
  void PrepararPasta();
  void GerarArquivos(pl::TDateTime competIni, pl::TDateTime competFin, int grupo, const std::string& empresas);

  std::string FPastaArq;
};

}  // namespace staffdesk
