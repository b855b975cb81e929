#pragma once
// Union history entry for many contracts: the yearly choice of the union
// contribution discount. The choice of the panel is filled on every listed
// contract; the contracts whose entry in force says otherwise are marked,
// and Save copies each marked contract's entry into a new one from the
// option date with the new choice.
#include <map>
#include <span>
#include <string>
#include <vector>

#include "staffdesk/histories/nMoxDPLancHistorico.h"

namespace staffdesk {

class TnMoxDPLancHistSindicato : public TnMoxDPLancHistorico {
 public:
  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e);
  std::span<const pl::ParamItemDef> FormParams() const override;
  void Executar() override;

 protected:
  void CriarCampos(pl::TnClientDataSet& ds) override;
  std::string CaptionAba() const override { return "Definir Sindicatos"; }
  std::string AliasData() const override { return "pDataInicial"; }
  std::string MensagemSemData() const override { return "É necessário informar a Data da Inicial do Histórico"; }
  std::string ColunasReadOnly() const override {
    return "CODIGOEMPRESA;CodigoFuncContr;NomeFunc;DATAINICIAL;DATAOPCAO;NOMESIND;DESCCONTRIBSIND";
  }
  std::unique_ptr<pl::TnClientDataSet> Consultar(const std::string& filtro) override;
  std::string Filtro() const override;
  void PreencherLinha(const pl::TnClientDataSet& q) override;
  void DepoisCarregar() override;
  void AposMudarCampo(pl::TField& campo) override;
  std::string ColunaConsulta() const override { return "CODIGOSIND"; }
  std::string ClasseConsulta() const override { return "TnMoxDCSindicato"; }
  std::string CampoConsulta() const override { return "CodigoSind"; }
  // Only on a row with a contract.
  bool PodeConsultar() const override { return !linhas_.FieldByName("CODIGOFUNCCONTR")->IsNull(); }
  void AntesGravar() override;
  bool Gravavel() const override;
  bool Duplicado(int contrato) const override;
  void AvisarDuplicado(int contrato) override;
  std::string SqlLote() const override;
  std::vector<pl::Variant> ParametrosLinha(int contrato) const override;

 private:
  struct TnPosterior {
    pl::TDateTime Data = 0;
    int Sindicato = 0;
    std::string NomeSind;
    std::string NomeFunc;
  };
  // The latest entry of each contract on or after the option date.
  std::map<int, TnPosterior> posteriores_;
  // Union names by code, read with each load.
  std::map<int, std::string> nomesSind_;
  bool descontar_ = false;
  bool diferente_ = false;
  static const pl::ParamItemDef Form[];
};

}  // namespace staffdesk
