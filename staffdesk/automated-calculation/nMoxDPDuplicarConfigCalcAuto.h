#pragma once
// Copies an automated-calculation configuration (its initial row and the
// settings of every section and of every report) under a new code, with its
// own description, processing group or company and files folder.
#include <span>
#include <string>

#include "platform/screens/DM.h"

namespace staffdesk {

// One INSERT ... SELECT per configuration table: the destination code and
// the same columns of the origin's row.
struct TnMoxConstSqlAutoDuplCfg {
  // %0:d destination, %1:s description, %2:s group, %3:s folder, %4:s
  // company (each an SQL literal), %5:d origin.
  static std::string GetSqlInsertCalculoInicial();
  // The others: %d destination, then %d origin.
  static std::string GetSqlInsertCalculo();
  static std::string GetSqlInsertRRCalculo();
  static std::string GetSqlInsertGps();
  static std::string GetSqlInsertRRGPS();
  static std::string GetSqlInsertGuiasFederais();
  static std::string GetSqlInsertRRGuiasFederais();
  static std::string GetSqlInsertSEFIP();
  static std::string GetSqlInsertRRSEFIP();
  static std::string GetSqlInsertGerContabeis();
  static std::string GetSqlInsertRRGerContabeis();
  static std::string GetSqlInsertHolerite();
  static std::string GetSqlInsertRRHolerite();
  static std::string GetSqlInsertExportSal();
  static std::string GetSqlInsertSindical();
  static std::string GetSqlInsertRRSindical();
};

class TnMoxDPDuplicarConfigCalcAuto : public pl::TnDMDovodOroza {
 public:
  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e);
  std::span<const pl::ParamItemDef> FormParams() const override;
  void DepoisConfigurar(pl::TnFrmVisual& form) override;
  void ValidarDado() override;
  void Executar() override;
  // The group and companies typed here are recorded in the new
  // configuration, not processed: its runs check them.
  bool ConferirSelecaoDoItem(const pl::TnpqParamItem&) const override { return false; }

 private:
  static const pl::ParamItemDef Form[];
  int CodigoOrigem() const;
  int CodigoDestino() const;
  void Duplicar();
};

}  // namespace staffdesk
