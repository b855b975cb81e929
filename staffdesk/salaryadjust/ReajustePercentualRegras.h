#pragma once
// The rules of a percentage salary adjustment by salary bands, shared by the
// percentage adjustment screen and its strategies: the band of a salary, the
// increases and where they go, the rounding, the union's normative floor and
// the months of service it tests.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Variant.h"

namespace staffdesk {

// A band of the band table: salary range, then increase (percentage and
// fixed amount) of salary, complement and advance. In a replacement by bands
// ValorSal, ValorCompl and ValorAntec are the new values.
struct TnFaixaSalarial {
  double Inicial = 0, Final = 0;
  double PercSal = 0, ValorSal = 0, PercCompl = 0, ValorCompl = 0, PercAntec = 0, ValorAntec = 0;
};

// A band as the clerk reads it in a refusal: "Faixa 2 (1.000,01 a 3.000,00)"
// (`numero` from 1, in the grid's order).
std::string NomeFaixa(int numero, const TnFaixaSalarial& faixa);

// Why a band's percentage (PercSal, PercCompl, PercAntec) is refused, or ""
// when taken: it is a raise, from 0 to 1000 %.
std::string RecusaPercentualFaixa(std::string_view campo, double percentual);

// Why the amount a band gives a contract is refused, or "" when taken: past
// what the calculation holds, below zero, or (`salario`) a salary the band
// turned to zero. `campo` names it ("o salário", "o complemento").
std::string RecusaResultadoFaixa(std::string_view campo, double anterior, double depois, bool salario);

// The first band whose Final is not below `valor`; none when no band
// qualifies or that band's Inicial is above `valor`.
const TnFaixaSalarial* ProcurarFaixa(const std::vector<TnFaixaSalarial>& faixas, double valor);

// Where the increases go (item OndeAtu, values 1 to 5).
enum TnTipoIntegracao : int {
  tintTodos = 0,
  tintIntegrarSalario = 1,
  tintSalario = 2,
  tintComplemento = 3,
  tintAntecipado = 4,
};
// The member of a value of the item (1 Todos ... 5 Antecipado); Todos for anything else.
TnTipoIntegracao TipoIntegracaoDoValor(int valor);

// The amounts of one salary row: salary, class value (a teacher's class
// type), complement and advance.
struct TnValoresSalario {
  double ValorSal = 0, ValorAula = 0, ComplSal = 0, AntecSal = 0;
};

// What a band gives one contract, refused: the band's column that gives it
// (the one that lowers it, or the larger of the two raises) and the words
// naming the band and the contract.
struct TnRecusaFaixa {
  std::string Coluna, Texto;
};
// The contract's amounts before (`anterior`), as the band gives them
// (`bruto`: a negative result is told as it is, before the rounding and the
// union's floor lift it) and as they would be stored (`final`); an empty
// Texto when all are taken. `aula`: a class type's value stands for the salary.
TnRecusaFaixa RecusaReajusteContrato(int numero, const TnFaixaSalarial& faixa, int empresa, int contrato,
                                     const TnValoresSalario& anterior, const TnValoresSalario& bruto,
                                     const TnValoresSalario& final, bool aula);

// Reajustar: the band's increases added where OndeAtu says. The salary
// increase counts only when `reajustaSalario` (a row without class type or
// whose class type is selected); an hourly salary keeps its complement and
// advance increases unrounded. `aumentoSalario` receives the salary increase.
TnValoresSalario ReajustarPorFaixa(const TnFaixaSalarial& faixa, const TnValoresSalario& atual, bool reajustaSalario,
                                   int tipoSalario, TnTipoIntegracao ondeAtu, double* aumentoSalario = nullptr);

// A value raised to the next multiple of `arredondar` (kept when already one);
// nothing with 0.
double ArredondarReajuste(double valor, int arredondar);

// Substituir por Faixas: the band's values put where OndeAtu says; `salario`
// is the replacement salary (the band's, or the class value of a class type
// not selected).
TnValoresSalario SubstituirPorFaixa(const TnFaixaSalarial& faixa, const TnValoresSalario& atual, double salario,
                                    TnTipoIntegracao ondeAtu);

// The increase of a replacement over the previous salary, in percent to four
// decimals; 0 when there was no previous salary.
double PercentualSubstituicao(double novo, double anterior);

// A normative row of a union and the criteria it switches on.
struct TnLinhaNormativo {
  bool TempoServico = false;
  std::optional<int> SinalMeses, Meses;
  bool Idade = false;
  std::optional<int> SinalAnos, Anos;
  bool CargoFuncao = false;
  std::optional<int> CodigoCargo;
  bool CategoriaBln = false;
  std::string Categoria;
  bool Escala = false;
  std::optional<int> CodigoEscala;
  double SalarioNormat = 0, NormatBasico = 0;
};
struct TnContratoNormativo {
  int MesesServico = 0, Idade = 0, CodigoCargo = 0, CodigoEscala = 0;
  std::string Categoria;
};
// The floor of a contract: the SalarioNormat of the last matching row, else
// the last row's NormatBasico (0 without rows); for an hourly salary an hourly
// value, by the schedule's monthly minutes when the last row has Escala set,
// else by 220 hours.
double PisoNormativo(const std::vector<TnLinhaNormativo>& linhas, const TnContratoNormativo& contrato, int tipoSalario,
                     int cargaHorMensalMinutos);

// Months of service at `data`: whole days since admission less the leave
// days, in months of 30 days, plus one when the rest is above 14 days.
int MesesServico(pl::TDateTime admissao, pl::TDateTime data, int diasAfastamento);

}  // namespace staffdesk
