#pragma once
// Utilities that copy configuration from one company to others: the GPS
// tables with their GPS and agreement rows, a union's normative salaries to
// a new start date, the accounting locations, and the accounting-table
// configuration of accounting locations. Each copied unit is written in a
// transaction of its own and reported in the notices.
#include <functional>
#include <span>
#include <string>

#include "platform/screens/DM.h"

namespace recordsdesk {

class TnMoxDPDuplicarTabelaGPS : public pl::TnDMDovodOroza {
 public:
  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e);
  std::span<const pl::ParamItemDef> FormParams() const override;
  void DataModuleCreate() override;
  void DepoisConfigurar(pl::TnFrmVisual& form) override;
  void Executar() override;

 private:
  struct Contagem {
    int incluidos = 0, alterados = 0, recusados = 0;
  };
  // Runs one statement in its own transaction; a failure is reported with
  // the table and key it concerns.
  bool Gravar(const std::string& sql, const pl::Variant& valores, const std::string& tabela,
              const std::string& chave, Contagem& c, bool inclusao, pl::TnNoMsg pai);
  static const pl::ParamItemDef Form[];
};

class TnMoxDPDuplicarSalarioNormativo : public pl::TnDMDovodOroza {
 public:
  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e);
  std::span<const pl::ParamItemDef> FormParams() const override;
  void DataModuleCreate() override;
  void DepoisConfigurar(pl::TnFrmVisual& form) override;
  void Executar() override;

 private:
  static const pl::ParamItemDef Form[];
};

class TnMoxDPDuplicarLocalCtb : public pl::TnDMDovodOroza {
 public:
  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e);
  std::span<const pl::ParamItemDef> FormParams() const override;
  void DataModuleCreate() override;
  void DepoisConfigurar(pl::TnFrmVisual& form) override;
  void Executar() override;
  // The cancel button of the progress window: asks, and sets or clears the
  // flag; looked at after each whole destination company.
  void btnCancelarClick();

 private:
  bool cancelado_ = false;
  static const pl::ParamItemDef Form[];
};

class TnmoxDPTabCtbLocalCtbDupl : public pl::TnDMDovodOroza {
 public:
  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e);
  std::span<const pl::ParamItemDef> FormParams() const override;
  void DataModuleCreate() override;
  void DepoisConfigurar(pl::TnFrmVisual& form) override;
  void npqDovodOrozaParamChange(pl::TnpqParamItem& item) override;
  void ValidarDado() override;
  void Executar() override;

 private:
  int FTipo = 1, FCodigoEmpresa = 0, FCodigoLocalCtbOrig = 0, FCodigoLocalCtbDest = 0;
  int FCodigoGrupoTabelaContabilOrigem = 0, FCodigoGrupoTabelaContabilDestino = 0;
  std::string FCodigoEmpresaDestino, FCodigoLocalCtbDuplEmp, FFiltroLocal;
  bool substituirDestino_ = false;
  static const pl::ParamItemDef Form[];
};

}  // namespace recordsdesk
