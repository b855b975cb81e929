/*
 * Works out what a salary band does to one contract's amounts and words the refusal when the
 * outcome cannot be taken. ProcurarFaixa picks the band, ReajustarPorFaixa or SubstituirPorFaixa
 * turns the current amounts into new ones, and ArredondarReajuste and PisoNormativo give the
 * rounding and the floor. RecusaReajusteContrato then checks the amounts at both stages, through
 * RecusaResultadoFaixa. The functions share no state: the caller chains them and passes each
 * result on.
 */
#include "staffdesk/salaryadjust/ReajustePercentualRegras.h"

#include <cmath>

#include "platform/core/Digitado.h"
#include "platform/core/Format.h"
#include "platform/core/Rounding.h"
#include "staffdesk/salaryadjust/ReajusteSalarioRegras.h"
#include "wagebase/payroll-records/ArredondarPorCentavos.h"

namespace staffdesk {

std::string NomeFaixa(int numero, const TnFaixaSalarial& faixa) {
  return "Faixa " + std::to_string(numero) + " (" + pl::FormatFloat("#,##0.00", faixa.Inicial) + " a " +
         pl::FormatFloat("#,##0.00", faixa.Final) + ")";
}

// Both ends are taken. Refusing negative percentages here is what lets RecusaReajusteContrato
// blame the fixed amount for any decrease.
std::string RecusaPercentualFaixa(std::string_view campo, double percentual) {
  if (std::isfinite(percentual) && percentual >= 0 && percentual <= 1000) return {};
  return std::string(campo) + " " + pl::FormatFloat("#,##0.00", percentual) +
         "% inválido: informe de 0 a 1000%.";
}

std::string RecusaResultadoFaixa(std::string_view campo, double anterior, double depois, bool salario) {
  const std::string de =
      " passaria de " + pl::FormatFloat("#,##0.00", anterior) + " a " + pl::FormatFloat("#,##0.00", depois);
  if (const std::string porque = pl::MotivoValorDigitado(depois, true); !porque.empty())
    return std::string(campo) + de + ", acima do maior aceito (" + pl::kMaiorValorDigitadoTexto + ")";
  // Signs are judged in whole cents, so -0.004 counts as zero, not as negative. A zero salary is
  // refused only if the previous one was at least a cent; a row that had no salary may stay at
  // zero.
  const long long centavos = std::llround(depois * 100);
  if (salario && (centavos < 0 || (centavos == 0 && std::llround(anterior * 100) > 0)))
    return std::string(campo) + de + ": o salário reajustado tem de ser maior que zero";
  if (centavos < 0) return std::string(campo) + de + ": o valor reajustado não pode ser negativo";
  return {};
}

TnRecusaFaixa RecusaReajusteContrato(int numero, const TnFaixaSalarial& faixa, int empresa, int contrato,
                                     const TnValoresSalario& anterior, const TnValoresSalario& bruto,
                                     const TnValoresSalario& final, bool aula) {
  struct TParcela {
    const char* nome;
    double antes, bruto, final, perc, valor;
    const char *colPerc, *colValor;
  };
  const TParcela parcelas[] = {
      {"o salário", aula ? anterior.ValorAula : anterior.ValorSal, aula ? bruto.ValorAula : bruto.ValorSal,
       aula ? final.ValorAula : final.ValorSal, faixa.PercSal, faixa.ValorSal, "PercSal", "ValorSal"},
      {"o complemento", anterior.ComplSal, bruto.ComplSal, final.ComplSal, faixa.PercCompl, faixa.ValorCompl,
       "PercCompl", "ValorCompl"},
      {"o adiantamento", anterior.AntecSal, bruto.AntecSal, final.AntecSal, faixa.PercAntec, faixa.ValorAntec,
       "PercAntec", "ValorAntec"}};
  // The first refusal wins: salary, complement, advance, and within each the band's raw result
  // before the final one, so a negative that the floor later hides is still reported.
  for (const TParcela& p : parcelas)
    for (const double depois : {p.bruto, p.final}) {
      // The address comparison marks the first entry as the salary, so the loop must take its
      // items by reference and the salary must stay first.
      const std::string recusa = RecusaResultadoFaixa(p.nome, p.antes, depois, &p == &parcelas[0]);
      if (recusa.empty()) continue;
      // Only an amount lowers a value; of two raises, the larger gave it.
      const bool abaixo = depois < p.antes;
      // From 2,000.00 with 10% and a fixed 150.00, the percentage gives 200.00 and PercSal is
      // named; with a fixed 250.00, ValorSal is. A tie names the percentage.
      const char* coluna = abaixo || p.valor > p.antes * p.perc / 100 ? p.colValor : p.colPerc;
      return {coluna, NomeFaixa(numero, faixa) + ": no contrato " + std::to_string(contrato) +
                          " da empresa " + std::to_string(empresa) + ", " + recusa +
                          ". Corrija a faixa; nada foi gravado."};
    }
  return {};
}

// The first band that reaches the value decides alone, so the bands must come in ascending order.
// With 0 to 1,000.00 and 1,000.01 to 3,000.00, a value of 1,000.005 falls in the gap and gets
// nullptr. The result points into `faixas` and lasts only while that vector is unchanged.
const TnFaixaSalarial* ProcurarFaixa(const std::vector<TnFaixaSalarial>& faixas, double valor) {
  for (const TnFaixaSalarial& f : faixas)
    if (!(f.Final < valor)) return f.Inicial > valor ? nullptr : &f;
  return nullptr;
}

TnTipoIntegracao TipoIntegracaoDoValor(int valor) {
  // The item counts from 1 and the enum from 0: 1 gives tintTodos, 5 gives tintAntecipado.
  return valor >= 1 && valor <= 5 ? static_cast<TnTipoIntegracao>(valor - 1) : tintTodos;
}

TnValoresSalario ReajustarPorFaixa(const TnFaixaSalarial& faixa, const TnValoresSalario& atual, bool reajustaSalario,
                                   int tipoSalario, TnTipoIntegracao ondeAtu, double* aumentoSalario) {
  const double sal = reajustaSalario ? atual.ValorSal * faixa.PercSal / 100 + faixa.ValorSal : 0;
  double complemento = atual.ComplSal * faixa.PercCompl / 100 + faixa.ValorCompl;
  double antec = atual.AntecSal * faixa.PercAntec / 100 + faixa.ValorAntec;
  // Rounded before they are summed, so the total holds the same cents as the separate parts. The
  // salary increase is left unrounded for every type.
  if (tipoSalario != tsHora) {
    complemento = pl::RoundValor(complemento, 2);
    antec = pl::RoundValor(antec, 2);
  }
  // Only the salary's own increase, even when `ondeAtu` sends the other two into the salary as
  // well.
  if (aumentoSalario) *aumentoSalario = sal;
  TnValoresSalario r = atual;
  const double soma = sal + complemento + antec;
  switch (ondeAtu) {
    case tintTodos:
      r.ValorSal += sal;
      r.ValorAula += sal;
      r.ComplSal += complemento;
      r.AntecSal += antec;
      break;
    case tintIntegrarSalario:
      // The old complement and advance move into the salary along with the increases: 1,000 + 100
      // + 50 at 10% each gives 1,150 + 115 = 1,265, and both source amounts become zero so they
      // are not paid twice.
      r.ValorSal = atual.ValorSal + atual.ComplSal + atual.AntecSal + soma;
      r.ValorAula = atual.ValorAula + atual.ComplSal + atual.AntecSal + soma;
      r.ComplSal = 0;
      r.AntecSal = 0;
      break;
    case tintSalario:
      r.ValorSal += soma;
      r.ValorAula += soma;
      break;
    case tintComplemento: r.ComplSal += soma; break;
    case tintAntecipado: r.AntecSal += soma; break;
  }
  return r;
}

double ArredondarReajuste(double valor, int arredondar) {
  if (arredondar <= 0) return valor;
  // `r` is what the value has beyond the multiple below it, rounded to cents so that
  // floating-point residue does not trigger a whole extra step. With a step of 5, 1,003.20 leaves
  // 3.20 and becomes 1,003.20 + 5 - 3.20 = 1,005.00.
  const double r = pl::RoundValor(valor - ArredondarPorCentavos(valor, arredondar, 2), 2);
  return r != 0 ? pl::RoundValor(valor + arredondar - r, 2) : valor;
}

// Unlike ReajustarPorFaixa, the band's amounts overwrite the old ones and its percentages are
// ignored. With a single destination the sum of all three goes there and the other amounts stay as
// they were.
TnValoresSalario SubstituirPorFaixa(const TnFaixaSalarial& faixa, const TnValoresSalario& atual, double salario,
                                    TnTipoIntegracao ondeAtu) {
  TnValoresSalario r = atual;
  const double c = faixa.ValorCompl, a = faixa.ValorAntec, soma = salario + c + a;
  switch (ondeAtu) {
    case tintTodos:
      r.ValorSal = r.ValorAula = salario;
      r.ComplSal = c;
      r.AntecSal = a;
      break;
    case tintIntegrarSalario:
      r.ValorSal = r.ValorAula = soma;
      r.ComplSal = r.AntecSal = 0;
      break;
    case tintSalario: r.ValorSal = r.ValorAula = soma; break;
    case tintComplemento: r.ComplSal = soma; break;
    case tintAntecipado: r.AntecSal = soma; break;
  }
  return r;
}

double PercentualSubstituicao(double novo, double anterior) {
  return anterior > 0 ? pl::RoundValor((novo - anterior) * 100 / anterior, 4) : 0;
}

namespace {

// A sign against a number: 0 holds, 1 below, 2 above, 3 equal; an empty
// sign or number holds.
bool CriterioSinal(const std::optional<int>& sinal, const std::optional<int>& limite, int valor) {
  // A half-filled criterion restricts nothing, whereas a sign outside 0 to 3 matches no one.
  if (!sinal || !limite) return true;
  switch (*sinal) {
    case 0: return true;
    case 1: return valor < *limite;
    case 2: return valor > *limite;
    case 3: return valor == *limite;
    default: return false;
  }
}

}  // namespace

double PisoNormativo(const std::vector<TnLinhaNormativo>& linhas, const TnContratoNormativo& c, int tipoSalario,
                     int cargaHorMensalMinutos) {
  if (linhas.empty()) return 0;
  double candidato = 0;
  // There is no early exit, so a later matching row replaces an earlier one and row order matters.
  // A row with no criterion switched on matches every contract.
  for (const TnLinhaNormativo& l : linhas) {
    bool ok = true;
    if (ok && l.TempoServico) ok = CriterioSinal(l.SinalMeses, l.Meses, c.MesesServico);
    if (ok && l.Idade) ok = CriterioSinal(l.SinalAnos, l.Anos, c.Idade);
    if (ok && l.CargoFuncao) ok = !l.CodigoCargo || *l.CodigoCargo == c.CodigoCargo;
    if (ok && l.CategoriaBln) ok = l.Categoria.empty() || l.Categoria == c.Categoria;
    if (ok && l.Escala) ok = !l.CodigoEscala || *l.CodigoEscala == c.CodigoEscala;
    if (ok) candidato = l.SalarioNormat;
  }
  // A matching row whose SalarioNormat is zero counts as no match. The fallback takes the last row
  // without testing its criteria.
  double piso = candidato != 0 ? candidato : linhas.back().NormatBasico;
  // A floor of 2,200.00 becomes 10.00 an hour over 220 hours; with Escala and 10,800 minutes the
  // divisor is 180 hours. The result is not rounded here.
  if (tipoSalario == tsHora)
    piso = linhas.back().Escala ? pl::Dividir(piso, pl::Dividir(cargaHorMensalMinutos, 60)) : piso / 220;
  return piso;
}

int MesesServico(pl::TDateTime admissao, pl::TDateTime data, int diasAfastamento) {
  // Flooring both dates drops the time of day, so only calendar days count.
  const int dias = static_cast<int>(std::floor(data) - std::floor(admissao)) - diasAfastamento;
  // 44 days leave a rest of 14 and count as 1 month; 45 leave 15 and count as 2.
  return dias / 30 + (dias % 30 > 14 ? 1 : 0);
}

}  // namespace staffdesk
