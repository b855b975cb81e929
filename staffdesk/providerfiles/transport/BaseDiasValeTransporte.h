#pragma once
// What the transport-voucher order files share: the join of the voucher days
// calculated for a period (contract, person, latest workplace, establishment,
// quantities, scale lines, lines, days, operator) and a look-up of a cursor's
// rows by their two leading key columns.
#include <map>
#include <string>
#include <utility>

#include "platform/data/ClientDataSet.h"

namespace vt {

// FROM ... WHERE of the voucher days between :PDATAINICIAL and :PDATAFINAL,
// aliases FC, FP (when comPessoa), FL, ES, QVT, EVTD, LP, QVTD, OEMP; the
// workplace is the contract's latest one up to :PDATAFINAL. `juncoes` are
// further joins put before the WHERE, `filtro` conditions after it.
std::string FromDiasValeTransporte(bool comPessoa, const std::string& juncoes, const std::string& filtro);

// First row of each value of the two leading columns (company and contract,
// or company and establishment) of a cursor.
class TIndiceChave {
 public:
  void Indexar(pl::TnClientDataSet& cds, const char* coluna1, const char* coluna2);
  // Positions the cursor on the first row of the key; false when there is none.
  bool Posicionar(pl::TnClientDataSet& cds, long long chave1, long long chave2) const;

 private:
  std::map<std::pair<long long, long long>, int> linhas_;
};

}  // namespace vt
