#pragma once
// The Alelo benefit-card credit order as a workbook (.XLSX): a title row and
// one row per employee contract with the amount to credit, the period's
// benefit entries less the balance left on the card.
#include <memory>
#include <span>
#include <string>

#include "platform/data/ClientDataSet.h"
#include "platform/files/GerarArquivoGenerator.h"
#include "platform/screens/DM.h"

class TnMapDados : public pl::TFieldMap {
 public:
  pl::MapField CodigoEmpresa{this, "CodigoEmpresa"}, CodigoFuncContr{this, "CodigoFuncContr"},
      CodigoEstab{this, "CodigoEstab"}, InscrFederal{this, "InscrFederal"}, NomeFunc{this, "NomeFunc"},
      CPFFunc{this, "CPFFunc"}, DataNasc{this, "DataNasc"}, Sexo{this, "Sexo"};
};

class TnMapBeneficio : public pl::TFieldMap {
 public:
  pl::MapField CodigoEmpresa{this, "CodigoEmpresa"}, CodigoFuncContr{this, "CodigoFuncContr"},
      DataBeneficio{this, "DataBeneficio"}, TipoBeneficio{this, "TipoBeneficio"},
      QTDEBeneficio{this, "QTDEBeneficio"}, ValorBeneficio{this, "ValorBeneficio"},
      SaldoCartao{this, "SaldoCartao"};
};

class TnMoxDPExportAlelo : public pl::TnDMDovodOroza, public pl::TnDPGerarArquivoGeneratorBase {
 public:
  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e);
  std::span<const pl::ParamItemDef> FormParams() const override;
  void ValidarDado() override;
  void DepoisConfigurar(pl::TnFrmVisual& form) override;
  void Executar() override;
  void CriarGeradorArquivo() override;
  std::string GetFileNameArquivo() override { return FNomeArquivo; }

  // "##0.00" without needless decimals: 150.00 -> "150", 150.50 -> "150,5",
  // 150.55 -> "150,55".
  static std::string FormatarValorPlanilha(double valor);

 private:
  void GerarArquivo();
  void CarregarParametros();
  void CarregarDados();
  void CarregarBeneficios();
  void ConfigurarGerador();
  void PrepararNomeArquivo();
  void ConfigurarGeradorPlanilha();
  void CriarRecords();
  // The amount of the current employee row, as the workbook text.
  std::string CalcularValor();
  std::string SqlComum(const std::string& colunas, const std::string& juncao, const std::string& fim) const;

  TnMapDados* FMapDados = nullptr;
  TnMapBeneficio* FMapBeneficio = nullptr;
  std::unique_ptr<pl::TnClientDataSet> FCurDados;
  std::unique_ptr<pl::TnClientDataSet> FCurBeneficio;
  pl::TDateTime FDataInicial = 0;
  pl::TDateTime FDataFinal = 0;
  int FTipoLocalEntrega = 0;
  std::string FCodigoLocalEntrega, FCodigoEmpresa, FContrato, FTipoBeneficios, FCodigoEstab, FCodigoFuncContr,
      FCodigoOutEmp, FCodigoEscalaBeneficio, FNomeArquivo;
  static const pl::ParamItemDef Form[];
};
