#pragma once
// Registration and order files of the Passe Fácil and Prodata transport
// cards: a header line with the layout version, then one detail line per
// row of the screen's query (employees admitted in the period, or the passes
// calculated for it).
#include <memory>
#include <span>
#include <string>

#include "platform/data/ClientDataSet.h"
#include "platform/files/GerarArquivoGenerator.h"
#include "platform/screens/DM.h"

enum class TnLeiautePasseFacilProdata { CadastroPasseFacil, CadastroProdata, PedidoPasseFacil, PedidoProdata };

class TnMoxDPExportCartaoVtBase : public pl::TnDMDovodOroza, public pl::TnDPGerarArquivoGeneratorBase {
 public:
  std::span<const pl::ParamItemDef> FormParams() const override;
  void DepoisConfigurar(pl::TnFrmVisual& form) override;
  void Executar() override;
  std::string GetFileNameArquivo() override { return FNomeArquivo; }

  // Digits of the value formatted as "#,##0.00": the amount in cents (1234.5 gives 123450).
  static std::string DigitosCentavos(double valor);
  // Prodata's daily value: (total - card balance) / days, to 3 decimals.
  static double ValorDiarioProdata(double total, double saldo, double dias);

 protected:
  explicit TnMoxDPExportCartaoVtBase(TnLeiautePasseFacilProdata l) : FLeiaute(l) {}

 private:
  bool Cadastro() const {
    return FLeiaute == TnLeiautePasseFacilProdata::CadastroPasseFacil ||
           FLeiaute == TnLeiautePasseFacilProdata::CadastroProdata;
  }
  bool Prodata() const {
    return FLeiaute == TnLeiautePasseFacilProdata::CadastroProdata ||
           FLeiaute == TnLeiautePasseFacilProdata::PedidoProdata;
  }
  void CarregarDados();
  void PrepararGerador();
  void PrepararNomeArquivo();
  void CriarRecords();
  void ProcessarRecordsDetail(pl::TRecord* rec);
  std::string Coluna(const char* nome) const;
  void AvisarSaldo();

  const TnLeiautePasseFacilProdata FLeiaute;
  std::unique_ptr<pl::TnClientDataSet> FCurDados;
  std::string FNomeArquivo;
};

class TnMoxDPExportPasseFacilCadastro : public TnMoxDPExportCartaoVtBase {
 public:
  TnMoxDPExportPasseFacilCadastro() : TnMoxDPExportCartaoVtBase(TnLeiautePasseFacilProdata::CadastroPasseFacil) {}
  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e);
};
class TnmoxDPExportPedidoVtProdataCadastro : public TnMoxDPExportCartaoVtBase {
 public:
  TnmoxDPExportPedidoVtProdataCadastro() : TnMoxDPExportCartaoVtBase(TnLeiautePasseFacilProdata::CadastroProdata) {}
  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e);
};
class TnMoxDPExportPasseFacilPedido : public TnMoxDPExportCartaoVtBase {
 public:
  TnMoxDPExportPasseFacilPedido() : TnMoxDPExportCartaoVtBase(TnLeiautePasseFacilProdata::PedidoPasseFacil) {}
  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e);
};
class TnmoxDPExportPedidoVtProdataPedido : public TnMoxDPExportCartaoVtBase {
 public:
  TnmoxDPExportPedidoVtProdataPedido() : TnMoxDPExportCartaoVtBase(TnLeiautePasseFacilProdata::PedidoProdata) {}
  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e);
};
