#pragma once
// Transport-card load files of the city operators TransFácil, Ótimo,
// Metrocard and Seturn (XML): one line per employee, card and operator with
// the amount of the passes of the period, less the balance left on the card
// but for Seturn.
#include <memory>
#include <span>
#include <string>

#include "platform/data/ClientDataSet.h"
#include "platform/files/GerarArquivoGenerator.h"
#include "platform/screens/DM.h"
#include "platform/ui/Aviso.h"

class TMapVTCargaCartao : public pl::TFieldMap {
 public:
  pl::MapField CodigoEmpresa{this, "CodigoEmpresa"}, CodigoFuncContr{this, "CodigoFuncContr"},
      NumeroCartaoVT{this, "NumeroCartaoVT"}, SaldoCartao{this, "SaldoCartao"},
      InscrFederal{this, "InscrFederal"}, NomeFunc{this, "NomeFunc"}, CPFFunc{this, "CPFFunc"},
      ValorTotal{this, "ValorTotal"}, NomeEmpresa{this, "NomeEmpresa"};
};

enum class TnLeiauteCargaVT { TransFacil, Otimo, Metrocard, Seturn };

class TnMoxDPVTCargaCartaoBase : public pl::TnDMDovodOroza, public pl::TnDPGerarArquivoGeneratorBase {
 public:
  std::span<const pl::ParamItemDef> FormParams() const override;
  void DepoisConfigurar(pl::TnFrmVisual& form) override;
  void Executar() override;
  std::string GetFileNameArquivo() override { return FNomeArquivo; }

  // Metrocard's card field: dots removed, ten digits as 0.000.000.000; ""
  // when the text is no number of at most ten digits.
  static std::string FormatarCartaoMetrocard(const std::string& cartao);
  // Metrocard's amount: 25 for 25.00, 25.50 for 25.5, 0.00 for zero.
  static std::string FormatarValorMetrocard(double valor);

 protected:
  explicit TnMoxDPVTCargaCartaoBase(TnLeiauteCargaVT l) : FLeiaute(l) {}

 private:
  void CarregarDados();
  void PrepararNomeArquivo();
  void CriarLayout();
  double ValorCarga(bool& saldoCobre) const;
  std::string NomeFuncionario() const;
  void ValidarLinhas();

  const TnLeiauteCargaVT FLeiaute;
  TMapVTCargaCartao* FMap = nullptr;
  std::unique_ptr<pl::TnClientDataSet> FCursor;
  std::unique_ptr<pl::TnAviso> FAvisos;
  pl::TDateTime FDataInicial = 0, FDataFinal = 0;
  int FCodigoEmpresa = 0;
  std::string FFilial, FCodigoFuncContr, FOutraEmpresa, FEscalaValeTransporte, FNomeArquivo;
};

class TnMoxDPVTTransFacil : public TnMoxDPVTCargaCartaoBase {
 public:
  TnMoxDPVTTransFacil() : TnMoxDPVTCargaCartaoBase(TnLeiauteCargaVT::TransFacil) {}
  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e);
};
class TnMoxDPVTOtimoOnLine : public TnMoxDPVTCargaCartaoBase {
 public:
  TnMoxDPVTOtimoOnLine() : TnMoxDPVTCargaCartaoBase(TnLeiauteCargaVT::Otimo) {}
  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e);
};
class TnMoxDPVTSeturn : public TnMoxDPVTCargaCartaoBase {
 public:
  TnMoxDPVTSeturn() : TnMoxDPVTCargaCartaoBase(TnLeiauteCargaVT::Seturn) {}
  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e);
};
class TnMoxDPVTMetrocard : public TnMoxDPVTCargaCartaoBase {
 public:
  TnMoxDPVTMetrocard() : TnMoxDPVTCargaCartaoBase(TnLeiauteCargaVT::Metrocard) {}
  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e);
};
