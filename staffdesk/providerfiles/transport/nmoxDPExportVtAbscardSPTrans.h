#pragma once
// Transport-voucher orders of ABSCARD (one ";" line per employee, operator
// code and pass value, in a file named after the first row's CNPJ) and of
// SPTrans (through the transport-voucher benefit data).
#include <memory>
#include <span>
#include <string>

#include "platform/data/ClientDataSet.h"
#include "platform/files/GerarArquivoGenerator.h"
#include "platform/screens/DM.h"

class TnMapDadosAbscard : public pl::TFieldMap {
 public:
  pl::MapField CodigoEmpresa{this, "CodigoEmpresa"}, Inscrfederal{this, "Inscrfederal"},
      Outrasinf{this, "Outrasinf"}, CodigoFuncContr{this, "CodigoFuncContr"}, CPFFunc{this, "CPFFunc"},
      NomeFunc{this, "NomeFunc"}, QtdDia{this, "QtdDia"}, QtdePasse{this, "QtdePasse"},
      ValorPasse{this, "ValorPasse"};
};

class TnmoxDPExportVtAbscard : public pl::TnDMDovodOroza, public pl::TnDPGerarArquivoGeneratorBase {
 public:
  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e);
  static std::string PegarVerificaSelecao() { return {}; }
  std::span<const pl::ParamItemDef> FormParams() const override;
  void ValidarDado() override;
  void DepoisConfigurar(pl::TnFrmVisual& form) override;
  void Executar() override;
  std::string GetFileNameArquivo() override { return FNomeArquivo; }

  // The shortest decimal text of passes x fare, with a decimal comma (2 x 4.4 gives 8,8).
  static std::string ValorAbscard(long long passes, double valor);

 private:
  void CarregarParametros();
  void CarregarDados();
  void PrepararGerador();
  void PrepararNomeArquivo();
  void CriarRecords();

  TnMapDadosAbscard* FMapDados = nullptr;
  pl::TDateTime FDataInicial = 0, FDataFinal = 0;
  std::string FCodigoEmpresa, FCodigoEstab, FCodigoFuncContr, FCodigoOutEmp, FCodigoEscVt, FNomeArquivo,
      FObservacoes;
  std::unique_ptr<pl::TnClientDataSet> FCurDados;
};

class TnmoxDPExportVTSPTrans : public pl::TnDMDovodOroza {
 public:
  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e);
  std::span<const pl::ParamItemDef> FormParams() const override;
  void DepoisConfigurar(pl::TnFrmVisual& form) override;
  void Executar() override;
};
