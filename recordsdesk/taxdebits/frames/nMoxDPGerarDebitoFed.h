#pragma once
// Frame of the federal debit generations (DCTFWeb and IRRF debits): the
// debit frame with the federal debit row, the payment period of the run and
// the table its period validation looks at.
#include <string>

#include "wagebase/fgts-sefip/nMoxDPGerarDebito.h"

class TnMoxDPGerarDebitoFed : public TnMoxDPGerarDebito {
 public:
  TnMoxDPGerarDebitoFed();
  ~TnMoxDPGerarDebitoFed() override;

  void DataModuleCreate() override;

  // Appends one federal debit to cdsDebito (real value = debit value).
  void InserirDebito(int ACodigoEmpresa, int ACodigoEstab, int ACodigoImposto, int AVariacaoImposto,
                     pl::TDateTime ADataInicial, pl::TDateTime ADataFinal, double AValor,
                     const std::string& AObservDebito, int AFormaDebito, double ABaseCalculo,
                     double ABaseCalculoAcum, double AAliquota, const std::string& AChave);

  void SetDataPgtoInicial(pl::TDateTime v) { FDataPgtoInicial = v; }
  void SetDataPgtoFinal(pl::TDateTime v) { FDataPgtoFinal = v; }
  pl::TDateTime GetDataPgtoInicial() const { return FDataPgtoInicial; }
  pl::TDateTime GetDataPgtoFinal() const { return FDataPgtoFinal; }

 protected:
  // The debit table the period validation reads (the generation's own).
  virtual std::string GetNomeTabelaValidar() { return GetTabelaDebito(); }
  std::string GetTabelaDebito() override { return "DEBITOFEDERAL"; }
  std::string GetCampoChaveDebito() override { return "CHAVEDEBITOFED"; }
  // No closed-period rule of its own: the generations that have one add it.
  void ValidarPerido(int codigoEmpresa, int codigoEstab, pl::TDateTime dataFinal) override;

  pl::TDateTime FDataPgtoInicial = 0;
  pl::TDateTime FDataPgtoFinal = 0;
};
