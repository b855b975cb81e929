#pragma once
// The history entry screens of the accounting location, the life insurance,
// the proportional life insurance and the benefit scale.
#include <span>
#include <string>
#include <vector>

#include "staffdesk/histories/nMoxDPLancHistorico.h"

namespace staffdesk {

class TnMoxDPLancLocalCtb : public TnMoxDPLancHistorico {
 public:
  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e);
  std::span<const pl::ParamItemDef> FormParams() const override;
  std::vector<std::string> PegarRelatorios() const override { return {"nmoxRRFuncDefLocalContabil"}; }

 protected:
  void CriarCampos(pl::TnClientDataSet& ds) override;
  std::string CaptionAba() const override { return "Definir Locais Contábeis"; }
  std::string MensagemSemData() const override { return "É necessário informar a Data da Opção"; }
  bool OcultarExcluir() const override;
  std::string ColunasReadOnly() const override { return "CODIGOEMPRESA;CODIGOFUNCCONTR;NomeFunc;DataOpcao;DescrLocalCTB"; }
  std::unique_ptr<pl::TnClientDataSet> Consultar(const std::string& filtro) override;
  std::string Filtro() const override;
  bool Gravavel() const override;
  void Inserir(int contrato) override;
  void AposMudarCampo(pl::TField& campo) override;
  std::string ColunaConsulta() const override { return "CODIGOLOCALCTB"; }
  std::string ClasseConsulta() const override { return "TnMoxDCLocalContabil"; }
  std::string CampoConsulta() const override { return "CodigoLocalCtb"; }

 private:
  static const pl::ParamItemDef Form[];
};

// Life insurance (FUNCSEGURO); the proportional one differs only by its table.
class TnMoxDPLancHistSeguro : public TnMoxDPLancHistorico {
 public:
  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e);
  std::span<const pl::ParamItemDef> FormParams() const override;

 protected:
  virtual const char* Tabela() const { return "FUNCSEGURO"; }
  void CriarCampos(pl::TnClientDataSet& ds) override;
  std::string CaptionAba() const override { return "Definir Seguros"; }
  std::string MensagemFalha() const override { return "Ocorreu um problema na inserção do registro: "; }
  std::string ColunasReadOnly() const override { return "CodigoEmpresa;CodigoFuncContr;NomeFunc;DataOpcao;NomeSeguro"; }
  std::unique_ptr<pl::TnClientDataSet> Consultar(const std::string& filtro) override;
  std::string Filtro() const override { return FiltroContrato() + FiltroIgual("FS.CodigoSeguro", "pCodigoSeguro"); }
  bool Duplicado(int contrato) const override { return TemHistoricoNaData(Tabela(), "DataInicial", contrato); }
  void Inserir(int contrato) override;
  void ValidarCampo(pl::TField& campo, const pl::Variant& valor) override;
  void AposMudarCampo(pl::TField& campo) override;
  std::string FiltroContrato() const { return FiltroIgual("FC.CodigoFuncContr", "pCodigoFuncContr"); }
  std::string ColunaConsulta() const override { return "CodigoSeguro"; }
  std::string ClasseConsulta() const override { return "TnMoxDCSeguro"; }
  std::string CampoConsulta() const override { return "CodigoSeguro"; }

 private:
  static const pl::ParamItemDef Form[];
};

class TnMoxDPLancHistSeguroProp : public TnMoxDPLancHistSeguro {
 public:
  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e);

 protected:
  const char* Tabela() const override { return "FUNCSEGUROPROP"; }
  std::string CaptionAba() const override { return "Definir Seguros Proporcional"; }
  std::string MensagemFalha() const override { return "Ocorreu um problema na inserção do registro: "; }
};

class TnMoxDPLancHistBeneficio : public TnMoxDPLancHistorico {
 public:
  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e);
  std::span<const pl::ParamItemDef> FormParams() const override;

 protected:
  void CriarCampos(pl::TnClientDataSet& ds) override;
  std::string CaptionAba() const override { return "Definir Benefício"; }
  std::string ColunasReadOnly() const override {
    return "CodigoEmpresa;CodigoFuncContr;NomeFunc;DataOpcao;DescrEscalaBeneficio";
  }
  std::unique_ptr<pl::TnClientDataSet> Consultar(const std::string& filtro) override;
  std::string Filtro() const override {
    return FiltroIgual("FC.CodigoFuncContr", "pCodigoFuncContr") +
           FiltroIgual("FB.CodigoEscalaBeneficio", "pCodigoEscalaBeneficio");
  }
  bool Gravavel() const override;
  bool Duplicado(int contrato) const override { return TemHistoricoNaData("FUNCBENEFICIO", "DataInicial", contrato); }
  void Inserir(int contrato) override;
  void ValidarCampo(pl::TField& campo, const pl::Variant& valor) override;
  void AposMudarCampo(pl::TField& campo) override;
  std::string ColunaConsulta() const override { return "CodigoEscalaBeneficio"; }
  std::string ClasseConsulta() const override { return "TnMoxDCBeneficioEscala"; }
  std::string CampoConsulta() const override { return "CodigoEscalaBeneficio"; }

 private:
  static const pl::ParamItemDef Form[];
};

}  // namespace staffdesk
