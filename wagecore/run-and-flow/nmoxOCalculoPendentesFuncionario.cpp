/*
 * Gives each of these query and lookup members a body whose one statement passes the member's own
 * qualified name to NaoDisponivel, so the text that reaches that call tells which member was asked
 * for. No cursor is opened, no field is set and no argument is read here. The two members that
 * return int hold no return statement, so they rely on NaoDisponivel not returning.
 * ProcessarFuncionario reaches some of them only under a condition, such as SQLSeguro when the
 * employee row carries an insurance code.
 */
#include "wagebase/payroll-records/NaoDisponivel.h"
#include "wagecore/run-and-flow/nmoxOCalculo.h"

// Not built yet.
void TmoxOCalculo::SQLFGTS() { NaoDisponivel("TmoxOCalculo.SQLFGTS"); }
void TmoxOCalculo::SQLFuncExcecao() { NaoDisponivel("TmoxOCalculo.SQLFuncExcecao"); }
void TmoxOCalculo::SQLFuncOutraEmp() { NaoDisponivel("TmoxOCalculo.SQLFuncOutraEmp"); }
void TmoxOCalculo::SQLFuncRateio() { NaoDisponivel("TmoxOCalculo.SQLFuncRateio"); }
void TmoxOCalculo::ClonaCurFuncRateio() { NaoDisponivel("TmoxOCalculo.ClonaCurFuncRateio"); }
void TmoxOCalculo::SQLValeTransp() { NaoDisponivel("TmoxOCalculo.SQLValeTransp"); }
void TmoxOCalculo::SQLFuncEscalaValeRefeicao() { NaoDisponivel("TmoxOCalculo.SQLFuncEscalaValeRefeicao"); }
void TmoxOCalculo::SQLRefeicao() { NaoDisponivel("TmoxOCalculo.SQLRefeicao"); }
void TmoxOCalculo::SQLRefeicaoQtde() { NaoDisponivel("TmoxOCalculo.SQLRefeicaoQtde"); }
void TmoxOCalculo::SQLBeneficio() { NaoDisponivel("TmoxOCalculo.SQLBeneficio"); }
void TmoxOCalculo::SQLSeguro() { NaoDisponivel("TmoxOCalculo.SQLSeguro"); }
void TmoxOCalculo::SQLDebitoFolha() { NaoDisponivel("TmoxOCalculo.SQLDebitoFolha"); }
void TmoxOCalculo::SQLVale() { NaoDisponivel("TmoxOCalculo.SQLVale"); }
void TmoxOCalculo::SQLSalarioMinReg() { NaoDisponivel("TmoxOCalculo.SQLSalarioMinReg"); }
void TmoxOCalculo::SQLCalculoPensao() { NaoDisponivel("TmoxOCalculo.SQLCalculoPensao"); }
void TmoxOCalculo::SQLNormativoDet() { NaoDisponivel("TmoxOCalculo.SQLNormativoDet"); }
void TmoxOCalculo::SQLCalcContrSind() { NaoDisponivel("TmoxOCalculo.SQLCalcContrSind"); }
int TmoxOCalculo::PegarTipoMovimento(int codigoTipoCalc) { NaoDisponivel("TmoxOCalculo.PegarTipoMovimento"); }
int TmoxOCalculo::PegarTipoMovimentoPensaoJud(const std::string& codigoEstrut) { NaoDisponivel("TmoxOCalculo.PegarTipoMovimentoPensaoJud"); }
