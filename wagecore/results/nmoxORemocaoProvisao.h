#pragma once
// Removal of an earlier provision or resilição of the run's employees, and
// the union contribution the run inserts after the removal; all in the
// caller's transaction, without timed commits, so that a failure later in
// the run undoes every removal.
#include <string>
#include <vector>

namespace pl {
class TnDMConexao;
}

class TCalculoContainer;

// Statements that remove one employee's provision of the competence: the
// 13th salary for types 1, 21 and 23, the classic vacation provision when
// it is configured, none otherwise.
std::vector<std::string> ComandosRemocaoProvisao(int codigoTipoCalc, bool usarProvisaoFeriasAntiga);

// Runs them for each employee of the run's employee cursor (company and
// contract in columns 1 and 2) with the competence. Failures raise with
// "Remoção dados Provisão, erro: ".
void DeletarProvisao(TCalculoContainer& c, bool usarProvisaoFeriasAntiga, pl::TnDMConexao* con = nullptr);

// The single company of a run given as text; raises when the text is not
// one company code.
int EmpresaUnica(const std::string& empresas);

// Removal of the resilição in hand (sequence in column 2 of the termination
// cursor) of the run's contracts: vacation discounts of the monthly period
// that contains the reference date (kept in CurPerCalcFerResc), IRRF rows
// of origin 15, debits of movement 15, class-type shares and events of that
// resilição. Failures raise with "Remoção dos dados da resilição. Erro: ".
void DeletarResilicao(TCalculoContainer& c, pl::TnDMConexao* con = nullptr);

// Inserts the union contribution due in the competence for the run's
// contracts (calculation id idCalculo).
void InserirCalcContrSind(const TCalculoContainer& c, int idCalculo, pl::TnDMConexao* con = nullptr);

// Removal of the union contribution of the competence (DeletarContrSind)
// followed by the release of the contributions the competence paid
// (AtualizarCalcContrSind), only when the run may calculate it.
void DeletarAtualizarCalcContrSind(const TCalculoContainer& c, bool podeCalcularContribSindical,
                                   pl::TnDMConexao* con = nullptr);
