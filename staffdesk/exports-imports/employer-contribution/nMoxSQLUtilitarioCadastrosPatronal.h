#pragma once
// SQL texts of the employer-contribution option utility. "%0:s" and "%1:s"
// are filled with pl::Format: the company filter (an " AND ..." condition of
// the company list) and the start competence as an SQL date.
#include <string>
#include <string_view>

namespace staffdesk {

class TnMoxSQLUtilitarioCadastrosPatronal {
 public:
  static std::string GetSQLDataConfiguracao();
  static std::string GetSQLUpdateCfgEmpresaMox();
  static std::string GetSQLDeleteCalculoEncargos();
  static std::string GetSQLDeleteCalculoEsocial();
  static std::string GetSQLDeleteTerceiroPGTOESocial();
  static std::string GetSQLDeleteTerceiroPGTOEncargos();
  static std::string GetSQLDeleteOrganogramaLotacao();
  static std::string GetSQLDeleteOutraEMPEMPLotacao();
  static std::string GetSQLDeleteCfgEstabMOXLotacao();
  static std::string GetSQLDeleteLotacaoTributariaDet();
  static std::string GetSQLDeleteLotacaoTributaria();
  static std::string GetSQLDeleteIntegracaoFAPEstab();
  static std::string GetSQLDeleteIntegracaoFAPOutEmp();
  static std::string GetSQLDeleteCreditoFederal();
  static std::string GetSQLDeleteEncargosImpostoFederal();
  static std::string GetSQLInsertLotacaoTributaria();
  static std::string GetSQLInsertLotacaoTributariaDet();
  static std::string GetSQLInsertCfgEstabMOXLotacao();
  static std::string GetSQLInsertOutraEmpEmpLotacao();
  static std::string GetSQLIntegracaoFAPEstab();
  static std::string GetSQLIntegracaoFAPOutEmp();
  // The merge creating the INTEGRACAOFAP rows of the FAP rows: "ESTAB" the
  // establishments' rows, any other origin the other companies'.
  static std::string GetSQLIntegracaoFAP(std::string_view AOrigem);
  static std::string GetSQLInsertIntegracaoFAPEstab();
  static std::string GetSQLInsertIntegracaoFAPOutEmp();
  static std::string GetSQLLotacao();
  static std::string GetSQLESocialCFG();
  // The eleven deletes in their order (CALCULOENCARGOS first).
  static const char* const* Deletes(int& quantos);
};

}  // namespace staffdesk
