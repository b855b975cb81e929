#pragma once
// The employer portal's batch file of the emergency employment benefit's
// agreements: new agreements, cancelled ones, extensions starting on a date
// or agreements whose end was brought forward to a date; one heading line
// and one line per agreement row, fields separated by ";".
#include <memory>
#include <span>
#include <string>

#include "platform/data/ClientDataSet.h"
#include "platform/files/GerarArquivoGenerator.h"
#include "platform/screens/DM.h"

namespace staffdesk {

class TnIntegraEmpregadorWEB : public pl::TnDMDovodOroza, public pl::TnDPGerarArquivoGeneratorBase {
 public:
  struct TParametros {
    pl::TDateTime DataInicial = 0, DataFinal = 0;
    pl::TDateTime DataInicialProrrogacao = 0;
    pl::TDateTime DataFinalVigencia = 0;
    int GerarArquivo = 1;  // 1 company, 2 establishment
    std::string CodigoGrupoProc, CodigoEmpresa, CodigoEstab, ClassifOrgan, CodigoFuncContr, CodigoSind;
  };

  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e);
  std::span<const pl::ParamItemDef> FormParams() const override;
  void DepoisConfigurar(pl::TnFrmVisual& form) override;
  void npqDovodOrozaParamChange(pl::TnpqParamItem& item) override;
  void Executar() override;
  std::string GetFileNameArquivo() override { return FNomeArquivo; }

  // The percentage band of the portal (25, 50, 70 or 0).
  static int FaixaPercentual(double percentual);
  // An amount above zero in cents without separators; "" otherwise.
  static std::string SalarioEmCentavos(const pl::TField* f);

 private:
  void LerParametros();
  std::string MontarSQL() const;
  void DefinirNomeArquivo();
  void CriarRegistros();
  void PreencherDados(pl::TRecord* rec, bool& pular);
  void AvisarContaDOC();
  void AvisarMaesRepetidas();

  TParametros FParametros;
  std::string FPasta;
  std::string FNomeArquivo;
  int FTipoArquivo = 1;
  std::unique_ptr<pl::TnClientDataSet> FDados;
  bool FAvisouContaDOC = false;

  static const pl::ParamItemDef Form[];
};

}  // namespace staffdesk
