/*
 * Holds the salary arithmetic of a collective agreement and the small checks, labels and
 * expressions that go with it. NormativoNaUnidade brings the normative salary to the unit of the
 * salary type, and its result is what CalcularSalarioDissidio expects to compare with;
 * CalcularParcelaDissidio handles advance and complement. Only MotivoCadastrado reads the
 * database; the rest depends on its arguments alone.
 */
#include "staffdesk/salaryadjust/ReajusteSalarioRegras.h"

#include <algorithm>

#include "platform/core/Digitado.h"
#include "platform/core/Format.h"
#include "platform/core/Rounding.h"
#include "platform/core/StrUtils.h"
#include "platform/db/SQLDataSet.h"
#include "platform/db/SqlFiltros.h"

namespace staffdesk {

std::string RecusaValorSalario(std::string_view campo, double valor) {
  const std::string porque = pl::MotivoValorDigitado(valor, true);
  if (porque.empty()) return {};
  return "Valor inválido para o campo " + std::string(campo) + ": \"" + pl::FormatFloat("#,##0.00", valor) +
         "\" " + porque + ".";
}

// The first query asks whether the table has any row at all; the second runs only when it has.
bool MotivoCadastrado(int codigo) {
  return !pl::nDMSQLDataSet().PegarTemRegistro("MOTIVO", "CODIGOMOTIVO", "1 = 1") ||
         pl::nDMSQLDataSet().PegarTemRegistro("MOTIVO", "CODIGOMOTIVO",
                                              "CODIGOMOTIVO = " + pl::IntToStr(codigo));
}

std::string DescrTipoSalario(int tipo) {
  switch (tipo) {
    case tsMensal: return "1-Mensal";
    case tsComissao: return "2-Comissão";
    case tsAula: return "3-Aula";
    case tsDiario: return "4-Diário";
    case tsHora: return "5-Hora";
    case tsTarefa: return "6-Tarefa";
    case tsBolsista: return "7-Bolsista";
    default: return {};
  }
}

bool TipoAlteracaoUsaDataEfeito(int t) { return (t >= 1 && t <= 4) || (t >= 6 && t <= 10); }

std::string ExprMotivoUsaDataEfeito(std::string_view itemMotivo) {
  std::string tipos;
  // The list is built from TipoAlteracaoUsaDataEfeito, so the field expression and the code follow
  // one rule. It comes out as 1,2,3,4,6,7,8,9,10; a kind above 99 would need a wider loop.
  for (int t = 0; t <= 99; ++t)
    if (TipoAlteracaoUsaDataEfeito(t)) tipos += (tipos.empty() ? "" : ",") + std::to_string(t);
  return "IN(EXTERNO(\"RETORNATIPOALTERACAOMOTIVO\",[" + std::string(itemMotivo) + "]),[" + tipos + "])";
}

double NormativoNaUnidade(double normativo, int tipoSalario, bool escala, double cargaHorMensalMinutos) {
  double v = normativo;
  if (tipoSalario == tsDiario) v = normativo / 30;
  else if (tipoSalario == tsHora) v = escala ? pl::Dividir(normativo, pl::Dividir(cargaHorMensalMinutos, 60)) : normativo / 220;
  return pl::RoundValor(v, 2);
}

double CalcularSalarioDissidio(const TnRegraSalarioDissidio& regra, double salarioAnterior, int tipoSalario,
                               double fator, bool admitidoAntesDataBase, double normativoNaUnidade) {
  if (!pl::BitLigado(regra.Aplicar, std::int64_t{1}) || tipoSalario == tsComissao || tipoSalario == tsTarefa) return 0;
  // Rounded before the comparison, so the normative is measured against the cents that would be
  // stored. Later admissions skip the factor but can still be raised to the normative.
  const double base = admitidoAntesDataBase ? pl::RoundValor(salarioAnterior * fator, 2) : salarioAnterior;
  const double normativo = regra.ConsiderarNormativo == 3 ? 0 : normativoNaUnidade;
  if (regra.ConsiderarNormativo == 2) return normativo > base ? normativo : base;
  // Here the normative is compared with the previous salary, above with the adjusted one. With
  // 1,000 before, 1,050 adjusted and a normative of 1,030, rule 1 gives 1,030 and rule 2 gives
  // 1,050.
  if (regra.ConsiderarNormativo == 1) return normativo > salarioAnterior ? normativo : base;
  return base;
}

// An item not chosen returns its old amount, while CalcularSalarioDissidio returns 0 for a salary
// not chosen.
double CalcularParcelaDissidio(std::string_view aplicar, int item, double anterior, double fator) {
  return pl::BitLigado(aplicar, std::int64_t{item}) ? anterior * fator : anterior;
}

std::vector<std::pair<int, int>> FaixasConsecutivas(std::vector<int> codigos) {
  std::vector<std::pair<int, int>> faixas;
  // The pl:: qualifier matters: without it the call would find this same function and recurse.
  // Codes 7, 3, 4, 4, 5 give (3, 5) and (7, 7).
  for (const auto& [inicial, final] : pl::FaixasConsecutivas({codigos.begin(), codigos.end()}))
    faixas.emplace_back(static_cast<int>(inicial), static_cast<int>(final));
  return faixas;
}

}  // namespace staffdesk
