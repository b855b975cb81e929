#pragma once
// Look-ups over employment contracts and the rows that belong to them
// (vouchers, vacation periods, transfers): the selection's start date
// ("DataDem_MAIORIGUAL") hides the contracts dismissed before it and keeps
// the contracts without dismissal date.
#include <string>
#include <string_view>

#include "platform/screens/Cadastro.h"

namespace pl {
class TnClientDataSet;
}

namespace recordsdesk {

class TnDMClientDataSetRescisao : public pl::TnDMClientDataSetCadastro {
 public:
  using TnDMClientDataSetCadastro::TnDMClientDataSetCadastro;
  // Writes the dismissal condition of the selection in the form that keeps
  // the contracts still in force.
  void PrepararSQL() override;

 protected:
  // The dismissal date the condition reads: the contract table's own when
  // it is the main table, else that of the contract joined as TAB_0.
  virtual std::string ColunaDataDemissao() const;
};

// Replaces every occurrence of `de` (ignoring letter case when asked) by
// `para`; the text is unchanged when `de` is not in it.
std::string TrocarTexto(std::string_view texto, std::string_view de, std::string_view para, bool ignorarCaixa);

// The situation colour of the current contract row of a contract look-up
// ("" = the grid's default colour): a contract dismissed on `hoje` or later
// keeps the default; one dismissed before or without dismissal date takes
// the colour of its situation.
std::string CorSituacaoContrato(pl::TnClientDataSet& ds, double hoje, std::string_view campoData = "DATADEM");

}  // namespace recordsdesk
