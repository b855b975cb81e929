#pragma once
// "Relatório XML eSocial": the sent or returned XML of chosen eSocial
// transactions, one header row per transaction and one row per element or
// attribute with the field's description and the value with the
// description of its code.
#include <memory>
#include <span>
#include <string>

#include "platform/screens/DM.h"

namespace pugi {
class xml_node;
}

namespace staffdesk {

// The three statements of the report (the condition goes where %s stands).
std::string SQLTransacoesRelatorioeSocialXML(const std::string& filtro);
std::string SQLXMLEnvioRelatorioeSocialXML(const std::string& filtro);
std::string SQLXMLRetornoRelatorioeSocialXML(const std::string& filtro);

class TnMoxDPRelatorioeSocialXML : public pl::TnDMDovodOroza {
 public:
  TnMoxDPRelatorioeSocialXML();
  ~TnMoxDPRelatorioeSocialXML() override;
  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e);
  static std::string PegarVerificaSelecao() { return "CODIGOEMPRESA"; }
  std::span<const pl::ParamItemDef> FormParams() const override;
  void DataModuleCreate() override;
  void DepoisConfigurar(pl::TnFrmVisual& form) override;
  void Executar() override;

  pl::TnClientDataSet& cdsCabecalho() { return *cabecalho_; }
  pl::TnClientDataSet& cdsXML() { return *xml_; }

 private:
  void CarregarConsultas();
  void PercorrerNo(const pugi::xml_node& no);
  void ProcessarElemento(const pugi::xml_node& elemento, const pugi::xml_node& no, int grupo);
  void Linha(const std::string& campo, const std::string& valor, int grupo);
  std::string DescreverCampo(const std::string& nome);
  std::string FormatarValor(const std::string& nome, const std::string& valor);
  std::string DescreverValor(const std::string& nome, const std::string& valor);

  std::unique_ptr<pl::TnClientDataSet> cabecalho_, xml_, descricao_, valor_;
  int seqCampo_ = 0;
  int empresaAtual_ = 0;
  std::int64_t transacaoAtual_ = 0;
};

}  // namespace staffdesk
