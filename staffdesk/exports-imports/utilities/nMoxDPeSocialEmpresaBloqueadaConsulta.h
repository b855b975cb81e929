#pragma once
// "Geração eSocial - Relação de Empresas Bloqueadas": the companies with the
// eSocial block of their latest eSocial configuration.
#include <span>
#include <string>

#include "platform/data/ClientDataSet.h"
#include "platform/screens/Variantes.h"

namespace staffdesk {

// Kinds of eSocial block as stored in ESOCIALCFG.BLOQUEIOESOCIAL (an empty
// value is read as not blocked).
enum class TnBloqueioeSocial : int { Desbloqueado = 0, AutomaticoKIV = 1, AlteradoUsuario = 2, CertificadoInvalido = 3 };
std::string NomeBloqueioeSocial(int valor);

class TnMoxDPeSocialEmpresaBloqueadaConsulta : public pl::TnDMDovodOrozacxTab {
 public:
  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e);
  std::span<const pl::ParamItemDef> FormParams() const override;
  void DataModuleCreate() override;
  void DepoisConfigurar(pl::TnFrmVisual& form) override;
  void Executar() override;
  pl::TnClientDataSet& Dados() { return nClientDataSet; }

 private:
  pl::TnClientDataSet nClientDataSet;
  int FCodigoGrupoProc = 0;
  std::string FEmpresas;
  int FTipo = 0;
  static const pl::ParamItemDef Form[];
};

}  // namespace staffdesk
