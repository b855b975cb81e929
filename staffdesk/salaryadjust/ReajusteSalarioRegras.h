#pragma once
// The rules that every salary-adjustment screen shares: which motives carry
// an effect date, the labels of the salary types, and the new salary of a
// collective agreement (percentage on the previous salary, raised to the
// union's normative salary).
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace staffdesk {

// Salary types (FUNCSALARIO.TIPOSALARIO).
enum TnTipoSalarioE : int {
  tsMensal = 1,
  tsComissao = 2,
  tsAula = 3,
  tsDiario = 4,
  tsHora = 5,
  tsTarefa = 6,
  tsBolsista = 7,
};
// "1-Mensal", "2-Comissão"... ; "" for any other value.
std::string DescrTipoSalario(int tipo);

// The motive kinds (MOTIVO.TIPOALTERACAO) whose adjusted salary rows carry
// an effect date: 1, 2, 3, 4, 6, 7, 8, 9 and 10.
bool TipoAlteracaoUsaDataEfeito(int tipoAlteracao);
// The field expression that is true when the motive of item `itemMotivo`
// is of such a kind (the effect date's enabled and required expression).
std::string ExprMotivoUsaDataEfeito(std::string_view itemMotivo);

// The normative salary in the unit of a salary type, rounded to cents: a
// daily salary takes a thirtieth; an hourly one the schedule's monthly hours
// when the normative row says so (`escala`), else 220 hours.
double NormativoNaUnidade(double normativo, int tipoSalario, bool escala, double cargaHorMensalMinutos);

struct TnRegraSalarioDissidio {
  std::string Aplicar;           // "1;2;3": salary, advance, complement
  int ConsiderarNormativo = 1;   // 1 Sempre, 2 Somente quando menor, 3 Não Considerar
};
// The new salary of a row: 0 when the salary is not chosen or the type is
// commission or piecework; otherwise the previous salary times the factor
// (for admissions before the base month), compared with the normative
// salary as the rule says.
double CalcularSalarioDissidio(const TnRegraSalarioDissidio& regra, double salarioAnterior, int tipoSalario,
                               double fator, bool admitidoAntesDataBase, double normativoNaUnidade);
// The advance (item "2") and the complement (item "3") times the factor
// when chosen, unchanged otherwise; not rounded.
double CalcularParcelaDissidio(std::string_view aplicar, int item, double anterior, double fator);

// The refusal of a salary amount typed for field `campo` past what the
// calculation holds (pl::kMaiorValorDigitado), "" when it is taken. Only the
// bound: each screen keeps its own rule for a zero or negative salary.
std::string RecusaValorSalario(std::string_view campo, double valor);

// A reason a salary row stores (MOTIVO.CODIGOMOTIVO) is registered; a
// database without reasons registers none to compare with, and takes any.
bool MotivoCadastrado(int codigo);

// The codes in runs of consecutive values (first, last), in ascending order;
// repeated codes count once.
std::vector<std::pair<int, int>> FaixasConsecutivas(std::vector<int> codigos);

}  // namespace staffdesk
