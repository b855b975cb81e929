/*
 * Serves one fixed catalogue in two flat shapes: the table names alone, and one table and column
 * pair for each column. Both methods walk Catalogo() from front to back, so the pairs come grouped
 * by table in the same order as the names. Nothing here reads the database.
 */
#include "platform/db/ControleAlteracao.h"

namespace pl {

namespace {

struct TTabelaControle {
  const char* Tabela;
  std::vector<const char*> Campos;
};

// Every table and column here is created by db/schema (checked by the tests).
const std::vector<TTabelaControle>& Catalogo() {
  // Built on the first call and kept until the program ends, so the returned reference stays
  // valid.
  static const std::vector<TTabelaControle> c = {
      {"ESTAB", {"NOMEESTAB", "TIPOINSCR", "INSCRFEDERAL", "CODIGOATIVFEDERAL"}},       // S-1005
      {"EVENTO", {"DESCREVENTO", "TIPOEVENTO"}},                                         // S-1010
      {"LOTACAO", {"DESCRLOTACAO", "TIPOLOTACAO"}},                                     // S-1020
      {"CARGO", {"DESCRCARGO", "CBO"}},                                                 // S-1030
      {"HORARIO", {"DESCRHORARIO"}},                                                    // S-1050
      {"OUTRAEMPRESA", {"NOMEOUTEMP", "TIPOINSCR", "INSCRFEDERAL"}},                    // S-1020
      {"ESTADO", {"NOMEESTADO"}},
      {"FUNCPESSOA", {"NOMEFUNC", "CPFFUNC", "DATANASC", "SEXO", "GRAUINSTR", "NACIONALIDADE"}},  // S-2200, S-2205
      {"FUNCCONTRATO", {"DATAADM", "CATEGESOCIAL", "CODIGOTIPOCONTR"}},                 // S-2200, S-2206, S-2300
      {"FUNCSALARIO", {"TIPOSALARIO", "VALORSAL"}},                                     // S-2206
      {"FUNCESCALA", {"CODIGOESCALA", "TIPOJORNADA"}},                                  // S-2206
      {"DEPENDENTE", {"NOMEDEPEND", "DATANASC", "PARENTESCO"}},                         // S-2200, S-2205
      {"AFASTAMENTO", {"CODIGOSIT"}},
  };
  return c;
}

}  // namespace

std::vector<std::string> TnEstruturaHistoricoEscrituracaoDigital::PegarTabelasControleAlteracao() {
  std::vector<std::string> r;
  for (const TTabelaControle& t : Catalogo()) r.emplace_back(t.Tabela);
  return r;
}

// ESTAB, the first table, gives the first four pairs, from ESTAB/NOMEESTAB to
// ESTAB/CODIGOATIVFEDERAL. The pair is needed because a column name can repeat: TIPOINSCR stands
// under both ESTAB and OUTRAEMPRESA.
std::vector<TnCampoControle> TnEstruturaHistoricoEscrituracaoDigital::PegarCamposControleAlteracao() {
  std::vector<TnCampoControle> r;
  for (const TTabelaControle& t : Catalogo())
    for (const char* c : t.Campos) r.push_back({t.Tabela, c});
  return r;
}

}  // namespace pl
