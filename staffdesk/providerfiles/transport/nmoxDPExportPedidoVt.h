#pragma once
// Transport-voucher order files of the city operators VTE Fortaleza and VTE
// Metropolitano: one space-delimited line per employee and combination of
// order type, card balance, passes per day and pass value of the period,
// from the calculated quantities (QTDEVTRANSP, QTDEVTRANSPDET). When the
// period has no calculated row the screen offers to run the voucher
// calculation (TnmoxDPCalculoVtNP) and then writes the file from its rows.
#include <memory>
#include <span>
#include <string>

#include "platform/data/ClientDataSet.h"
#include "platform/files/GerarArquivoGenerator.h"
#include "platform/screens/DM.h"

class TMapDadosExportPedidoVT : public pl::TFieldMap {
 public:
  pl::MapField CodigoEmpresa{this, "CodigoEmpresa"}, CodigoFuncContr{this, "CodigoFuncContr"},
      NomeFunc{this, "NomeFunc"}, Conforme{this, "Conforme"}, SaldoCartao{this, "SaldoCartao"},
      QtdDia{this, "QtdDia"}, QtdePasse{this, "QtdePasse"}, ValorPasse{this, "ValorPasse"}, Contrato{this, "Contrato"};
};

// The values of one order line, before they reach the record.
struct TLinhaPedidoVt {
  std::string Matricula;
  std::string Dias;           // empty: left to the fill
  std::string ValesDiarios;   // empty: left to the fill
  std::string Valor;
  double ValorPedido = 0;     // passes x days x fare
  double Saldo = 0;
  bool SaldoCobre = false;    // the card balance covers the order: amount 0
};

class TnmoxDPExportPedidoVtBase : public pl::TnDMDovodOroza, public pl::TnDPGerarArquivoGeneratorBase {
 public:
  void ValidarDado() override;
  void DepoisConfigurar(pl::TnFrmVisual& form) override;
  void Executar() override;
  std::string GetFileNameArquivo() override { return FNomeArquivo; }

  // The line of the current order row (rules of the order file).
  static TLinhaPedidoVt MontarLinha(const TMapDadosExportPedidoVT& m);

 protected:
  explicit TnmoxDPExportPedidoVtBase(bool metropolitano) : FMetropolitano(metropolitano) {}

 private:
  void GerarArquivoPedido();
  void CarregarDados();
  void PrepararNomeArquivo();
  void PrepararGerador();
  void CriarLayout();
  // Every line checked before the file is opened: a value wider than its
  // field refuses the run.
  void ValidarLinhas();
  void ValidarPeriodoCalculo();
  void CalcularValeTransporte();
  std::string NomeFuncionario() const;

  const bool FMetropolitano;
  TMapDadosExportPedidoVT* FMap = nullptr;
  std::unique_ptr<pl::TnClientDataSet> FCurDados;
  pl::TDateTime FCompet = 0, FDataInicial = 0, FDataFinal = 0, FDataPedido = 0;
  int FCodigoGrupoProc = 0;
  int FSeq = 0;
  std::string FCodigoClienteInterno, FCodigoEmpresa, FCodigoEscVt, FCodigoCategoriaVt, FCodigoEstab,
      FCodigoFuncContr, FCodigoOutEmp, FDiretorio, FNomeArquivo;
};

class TnmoxDPExportPedidoVtFortaleza : public TnmoxDPExportPedidoVtBase {
 public:
  TnmoxDPExportPedidoVtFortaleza() : TnmoxDPExportPedidoVtBase(false) {}
  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e);
  std::span<const pl::ParamItemDef> FormParams() const override;
};

class TnmoxDPExportPedidoVtMetropolitano : public TnmoxDPExportPedidoVtBase {
 public:
  TnmoxDPExportPedidoVtMetropolitano() : TnmoxDPExportPedidoVtBase(true) {}
  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e);
  std::span<const pl::ParamItemDef> FormParams() const override;
};
