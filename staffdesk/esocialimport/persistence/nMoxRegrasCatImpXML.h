#pragma once
// The rules of writing a staged work-accident report (IMPXMLCAT) into the
// CAT register: the accident number and sequence of the contract's reports
// of that date, hour texts in minutes, the yes/no indicators, the look-ups
// of the report's eSocial codes in the payroll's code tables, the issuing
// physician (added to the clinical staff when missing) and the FUNCCATSST
// row itself.
#include <string>

#include "platform/core/DateUtils.h"

namespace pl {
class TnClientDataSet;
}

namespace staffdesk {

class TnMoxRegrasCatImpXML {
 public:
  // "hhmm" -> hours x 60 + minutes; a text whose two halves are not whole
  // numbers (an empty one too) raises the platform's conversion error.
  static int HoraParaMinutos(const std::string& hora);
  // "1" for "S", "0" for any other text.
  static std::string SimNaoParaIndicador(const std::string& valor);

  // The highest accident number of the contract's reports of that date (0
  // when none), plus 1 for an initial report (type 1).
  static int PegarNumeroAcidente(int empresa, int contrato, pl::TDateTime dataAcidente, int tipoCat);
  // The next free SEQ under that accident number.
  static int PegarProximaSeq(int empresa, int contrato, pl::TDateTime dataAcidente, int numeroAcidente);

  // Look-ups: the code found, 0 (or "" for the CID) when the table lacks it.
  static int PegarCodigoOutraEmpresa(const std::string& nrInsc);
  static int PegarCodigoEstabAcidente(const std::string& nrInsc);
  static int PegarCodigoSituacaoGeradora(int codigo);
  static int PegarCodigoTipoLogradouro(const std::string& sigla);
  static int PegarCodigoParteAtingida(int codigo);
  static int PegarCodigoAgenteCausador(int codigo);
  static int PegarCodigoNaturezaLesao(int codigo);
  static std::string PegarCodigoCID(const std::string& codigo);
  // The physician of that class-council registration; added to the
  // clinical staff through its module with the next free code when missing.
  static int PegarCodigoCorpoClinico(const std::string& nroc, const std::string& nome, int orgaoClasse,
                                     const std::string& ufOrgaoClasse);

  // Fills the appended row `cat` of the CAT register from the grid row
  // `linha` (the staged report with its payroll contract CODIGOFUNCCONTR and
  // municipality CODMUNIC). `coluna` holds the FUNCCATSST column being
  // written, so that a failure can name it.
  static void PreencherFuncCatSST(pl::TnClientDataSet& cat, const pl::TnClientDataSet& linha, int codigoOutraEmpresa,
                                  int codigoAgenteCausador, std::string& coluna);
};

}  // namespace staffdesk
