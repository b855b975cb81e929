/*
 * Tells whether a company has a notification kind switched on by scanning one settings row, and
 * gives the settlement control an empty body.
 */
#include "staffdesk/frame/Substitutos.h"

#include "platform/core/ClassRegistry.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/ExecutarSQL.h"

namespace staffdesk {

bool VerificarNotificacoes(int empresa) {
  static const char* const kTipos[] = {"NOTFERIAS",      "NOTAVISAPROGFERIAS",    "NOTVENCCONTRATEXP",
                                       "NOTHISTEFETIVACAO", "NOTVENCCNH",         "NOTVALIDADESEGUROVIDA",
                                       "NOTVENCEXAMEMED", "NOTFALTADOC",          "NOTRETAFAST",
                                       "NOTDEBITOFOLHA",  "NOTAVISOPREVIO",       "NOTDATASINDICATOCATEG"};
  std::string colunas;
  for (const char* c : kTipos) colunas += std::string(colunas.empty() ? "" : ", ") + c;
  auto cfg = pl::ExecutarSQL("SELECT " + colunas + " FROM MOXNOTIFICACAOEMP WHERE CODIGOEMPRESA = :PCODIGOEMPRESA",
                             pl::Variant(empresa));
  // The general settings are read only when the company has no row; a company row without a "3" is
  // not completed from them.
  if (cfg->IsEmpty()) cfg = pl::ExecutarSQL("SELECT " + colunas + " FROM MOXNOTIFICACAO");
  if (cfg->IsEmpty()) return false;
  cfg->First();
  // The digit may stand anywhere in the text: "13" counts as well as "3".
  for (int i = 0; i < cfg->FieldCount(); ++i)
    if (cfg->Fields(i)->AsString().find('3') != std::string::npos) return true;
  return false;
}

void LimparControleBaixaAutomaticas(std::string_view) {}

}  // namespace staffdesk
