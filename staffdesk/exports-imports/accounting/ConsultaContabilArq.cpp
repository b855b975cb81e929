/*
 * Translates between a column's position in the accounting consultation file and its name, and
 * tells which columns treat "0" as empty.
 */
#include "staffdesk/exports-imports/accounting/ConsultaContabilArq.h"

#include <array>

#include "platform/core/StrUtils.h"

namespace {

// Must keep the order of TnConsultaContabilArq, since the index is the enum's number; a name left
// out would leave a null pointer at the end.
constexpr std::array<const char*, kQtdeConsultaContabilArq> kNomes = {
    "CODIGOEMPRESA",  "NOMERAZAOSOCIALEMP", "ORIGEM",        "CODIGOCONTR",   "NOMECONTR",
    "CODIGOTERCEIRO", "NOMETERCEIRO",       "CODIGOOUTRAEMPRESA", "NOMEOUTRAEMPRESA", "LOCALCONTABIL",
    "CODIGOEVENTO",   "DESCEVENTO",         "TIPOEVENTO",    "TABELACONTABIL", "VALOREVENTO",
    "OUTRAEMPRESARATEIO", "TIPOTABDEBITO",  "CONTADEBITO",   "DESCDEBITO",    "VALORDEBITO",
    "TIPOTABCREDITO", "CONTACREDITO",       "DESCCREDITO",   "VALORCREDITO",  "COMPLEMENTO",
    "CODIGOCC",       "VALORLCTOCC",        "HISTORICO",     "INFOADD"};

}  // namespace

std::string NomeConsultaContabilArq(int posicao) {
  if (posicao < 0 || posicao >= kQtdeConsultaContabilArq) return {};
  return kNomes[static_cast<std::size_t>(posicao)];
}

int PosicaoConsultaContabilArq(std::string_view nome) {
  for (int i = 0; i < kQtdeConsultaContabilArq; ++i)
    if (pl::SameText(nome, kNomes[static_cast<std::size_t>(i)])) return i;
  return -1;
}

bool ZeroSemValorConsultaContabilArq(int posicao) {
  switch (posicao) {
    // In order: CODIGOCONTR, CODIGOTERCEIRO, CODIGOOUTRAEMPRESA, LOCALCONTABIL, CODIGOEVENTO,
    // TABELACONTABIL, CODIGOCC and HISTORICO. Amounts are not among them, so a zero there remains
    // a value.
    case 3: case 5: case 7: case 9: case 10: case 13: case 25: case 27: return true;
    default: return false;
  }
}
