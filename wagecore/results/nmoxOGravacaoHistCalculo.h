#pragma once
// The monthly calculation history of an employee: which versions of the
// employee's and the company's rules a recorded calculation used (dates of
// the history rows and tables in force) and, for a vacation, its receipt.
#include <string>
#include <vector>

#include "platform/core/Variant.h"

namespace pl {
class TnDMConexao;
}

class TCalculoContainer;

struct TColunaHistCalculo {
  std::string nome;
  pl::Variant valor;
};

// Whether the calculation keeps a history row: types 1, 5, 7, 50 and 52 in
// the pass with processes.
bool GravaHistCalculoMensal(const TCalculoContainer& c);

// The columns of the history row with the sequence given. A look-up that
// finds nothing leaves its column null. The period is written for types 1,
// 5 and 7 only; the receipt columns for types 50 and 52, when the receipt
// in hand is a first one without a payment percentage or a later one with
// it.
std::vector<TColunaHistCalculo> MontarHistCalculoMensal(TCalculoContainer& c, const pl::Variant& seq);

// Inserts the row in the caller's transaction.
void InserirHistCalculoMensal(const std::vector<TColunaHistCalculo>& colunas, pl::TnDMConexao* con = nullptr);
