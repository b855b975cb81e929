#pragma once
// Removal of the results of an earlier run of an intermittent receipt
// (types 40 to 42), before the run records anything.
#include <string_view>

namespace pl {
class TnDMConexao;
}

class TCalculoContainer;

// The one company code of a vacation, termination or intermittent run,
// its selection read as the screens read one ("1", "1,1", "1..1"). A
// selection of more than one company ("1;2", "1,2", "1..3", "1-3", "2..")
// is refused with "O cálculo não está preparado para receber mais de uma
// empresa. Comunique o Suporte."; a text that is no selection of a code is
// refused as well.
int EmpresaUnicaRemocao(std::string_view empresas);

// Removes, for the run's employees (CLCFOLHA rows of `idCalculo`), the rows
// that the recording of the receipt (convocation, competence, sequence and
// calculation type) wrote, in the caller's transaction. Failures raise with
// "Remoção dados Intermitente, erro: ".
void DeletarDadosIntermitente(TCalculoContainer& c, int idCalculo, pl::TnDMConexao* con = nullptr);

// Whether any of the run's employees may hold rows that DeletarDadosIntermitente
// would remove for one of them in the run: rows of the competence (payment
// date, monthly period) in any of its tables, of any convocation, sequence
// and calculation type, or an hours history of the competence whose status
// is not 1. False on a first calculation, when the removal employee by
// employee has nothing to do. Run before the trial removal.
bool HaDadosIntermitenteARemover(TCalculoContainer& c, int idCalculo, pl::TnDMConexao* con = nullptr);
