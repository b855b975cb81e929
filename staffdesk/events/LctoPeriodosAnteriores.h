#pragma once
// What the grids of the postings into previous periods share: the row
// statuses, the delete question, the teacher test and the selections of
// the loading queries.
#include <set>
#include <string>

#include "platform/core/Variant.h"

namespace pl {
class TnClientDataSet;
}

namespace staffdesk::lcto_anteriores {

// Row status of the grids: loaded and unchanged, changed (blue), added
// (green), marked for removal (red, kept in the grid until recorded).
enum TStatusLinha : int { slRemover = 0, slCarregada = 1, slAlterada = 2, slIncluida = 3 };

// Delete key on the current row of a grid with a "Status" column: a red row
// turns blue again without a question; otherwise "Confirma a exclusão do
// ítem?"; an added row goes (true), any other is marked red and stays.
bool ExcluirLinha(pl::TnClientDataSet& ds);

// The employee is calculated as a teacher: the contract's way of
// calculation is by classes and the company calculates teachers.
bool EhProfessor(int empresa, int contrato);
// The contracts of the company calculated as teachers.
std::set<int> ProfessoresDaEmpresa(int empresa);

// " and COLUNA in ..." of a typed selection ("" when empty).
std::string Selecao(const std::string& coluna, const std::string& selecao);

// Integer of an item's text (0 when empty or not a number).
int Inteiro(const std::string& texto);

}  // namespace staffdesk::lcto_anteriores
