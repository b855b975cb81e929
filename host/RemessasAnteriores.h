#pragma once
// The bank files an earlier version recorded before each payment kept what
// it pays (REMESSASALARIOFAV.TIPOPAGTO and its key), read by "folha db
// atualizar" once the tables are this version's, so that an export does not
// pay again what they paid and a recalculation names only the file that
// pays what it changed.
#include <string>
#include <vector>

namespace pl {
class TnDMConexao;
}

// What the reading found, in the update's words: the files whose payments
// it read by what they pay (`Lidos`), and those whose payments it cannot
// tell apart (`Incertos`), one line each ("empresa 1: arquivo 4 (...)
// ..."); both empty when the database held no such file.
struct TnLeituraRemessasAnteriores {
  std::vector<std::string> Lidos;
  std::vector<std::string> Incertos;
};

// Reads, in one transaction of `con` (of this version's tables), every
// payment recorded without its kind and every recorded file without its
// payments: a contract's payment is its period's payroll when the amount
// paid is the period's net recorded with it, else the one receipt,
// termination, intermittent receipt or resilição of the contract whose net
// it is (or that net beside the period's); what it cannot tell apart is
// marked as such, with what the file may have paid (the receipts,
// terminations and other payments of its contract, or of the file's
// company for a file without payments, calculated by now), which an
// export then asks about. Nothing is read twice.
TnLeituraRemessasAnteriores LerRemessasAnteriores(pl::TnDMConexao& con);

// The version whose step records what each payment of a bank file pays
// (0 when none does).
int VersaoDoQueOsArquivosPagam();
