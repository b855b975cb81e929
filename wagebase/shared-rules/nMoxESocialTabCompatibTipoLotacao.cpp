/*
 * Holds a fixed table from allocation unit type to the classifications it admits and answers from
 * it in two ways. One checks a single pair in memory; the other inverts the table into a list of
 * refusing types and asks the database whether the company has units of those types.
 */
#include "wagebase/shared-rules/nMoxESocialTabCompatibTipoLotacao.h"

#include <algorithm>

#include "platform/core/Utilitarios.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/ExecutarSQL.h"

TMoxESocialTabCompatibTipoLotacao::TMoxESocialTabCompatibTipoLotacao() {
  const std::vector<std::int32_t> geral{1, 2, 3, 4, 6, 7, 9, 10, 11, 13, 14, 60, 70, 80, 85, 99};
  // Same as geral but without classification 4.
  const std::vector<std::int32_t> exterior{1, 2, 3, 6, 7, 9, 10, 11, 13, 14, 60, 70, 80, 85, 99};
  FTabela[1] = geral;
  FTabela[2] = geral;
  FTabela[92] = geral;
  FTabela[3] = {1, 2, 3, 6, 80, 99};
  FTabela[4] = {1, 2, 3, 6, 70, 80, 99};
  FTabela[5] = {1, 2, 3, 6, 7, 10, 14, 70, 80, 85, 99};
  FTabela[6] = {99};
  FTabela[7] = {99};
  FTabela[8] = {9};
  FTabela[9] = {10};
  FTabela[10] = {1, 2, 3, 4, 6, 7, 9, 10, 11, 13, 70, 80, 85, 99};
  FTabela[21] = {21, 22};
  FTabela[24] = {21, 22};
  FTabela[90] = exterior;
  FTabela[91] = exterior;
  pl::RegistrarUtilitarios(this);
}

TMoxESocialTabCompatibTipoLotacao::~TMoxESocialTabCompatibTipoLotacao() { pl::DesRegistrarUtilitarios(this); }

// Type 8 admits only classification 9, so (8, 9) passes and (8, 10) fails.
bool TMoxESocialTabCompatibTipoLotacao::ValidarLotacao(std::int32_t ACodigoLotacao, std::int32_t AClassifTrib) const {
  if (ACodigoLotacao == 0) return true;
  auto it = FTabela.find(ACodigoLotacao);
  if (it == FTabela.end()) return false;
  return std::find(it->second.begin(), it->second.end(), AClassifTrib) != it->second.end();
}

// The map is ordered, so the types come out ascending: classification 99 gives "8,9,21,24". Only
// types present in the table can be listed.
std::string TMoxESocialTabCompatibTipoLotacao::GetTiposLotacaoNaoAtendidasPelaClassif(std::int32_t AClassifTrib) const {
  std::string r;
  for (const auto& [tipo, classifs] : FTabela) {
    if (std::find(classifs.begin(), classifs.end(), AClassifTrib) != classifs.end()) continue;
    if (!r.empty()) r += ",";
    r += std::to_string(tipo);
  }
  return r;
}

std::string TMoxESocialTabCompatibTipoLotacao::GetSqlClassifTrib() {
  return "SELECT CODIGOLOTACAO FROM LOTACAO WHERE CODIGOEMPRESA = %0:d AND TIPOLOTACAO IN (%1:s) ";
}

bool TMoxESocialTabCompatibTipoLotacao::ValidarClassifTrib(std::int32_t ACodigoEmpresa,
                                                           std::int32_t AClassifTrib) const {
  const std::string tipos = GetTiposLotacaoNaoAtendidasPelaClassif(AClassifTrib);
  // Every type admits the classification: nothing to find.
  if (tipos.empty()) return true;
  std::string sql = GetSqlClassifTrib();
  // The markers are replaced as plain text, and 4 is the length of each. Changing a marker in
  // GetSqlClassifTrib means changing it here too, or replace throws on the failed find.
  sql.replace(sql.find("%0:d"), 4, std::to_string(ACodigoEmpresa));
  sql.replace(sql.find("%1:s"), 4, tipos);
  return pl::ExecutarSQL(sql)->IsEmpty();
}
