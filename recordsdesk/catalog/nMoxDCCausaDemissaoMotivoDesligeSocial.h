#pragma once
// Look-up catalogue of the causes of dismissal that serve transfers (the
// transfer causes 99 to 102 and those linked to the eSocial dismissal motives
// 43 and 99, kept as text), with their motive; 99 marks the branch
// transfer.
#include <memory>

#include "platform/screens/DM.h"

namespace recordsdesk {

class TnMoxDCCausaDemissaoMotivoDesligeSocial : public pl::TnDMDovodOroza {
 public:
  static constexpr const char* kSQL =
      "SELECT T_T.CODIGOCAUSA, T_T.DESCRCAUSA, T_T.CODIGOMOTIVODESLIG FROM CAUSADEMISSAO T_T WHERE "
      "((T_T.CODIGOCAUSA IN (99, 100, 101, 102)) OR (T_T.CODIGOMOTIVODESLIG IN ('43', '99'))) ORDER BY CODIGOCAUSA";
  static constexpr const char* kChave = "CODIGOCAUSA";
  static constexpr const char* kFormulario = "nMoxDCCausaDemissaoMotivoDesligeSocial";
  static constexpr int kTipoObjeto = 2;

  // Menu: "01 Cadastros\00 Consultas\070 Cálculo", order 11, no rights check.
  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e) {
    pl::TnAction& a = pl::NovaAction(c, l, e);
    a.Category = "01 Cadastros\\00 Consultas\\070 Cálculo";
    a.SetCaption("Causa de Demissão - Motivo Desligamento eSocial");
    a.MenuIndex = 11;
    a.SetControlaDireito(false);
  }
  // Opens the catalogue's rows (the main dataset).
  void DataModuleCreate() override;
  void Refresh() override;

 private:
  std::unique_ptr<pl::TnClientDataSet> dados_;
};

}  // namespace recordsdesk
