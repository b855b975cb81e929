/*
 * Splits a medical expense between company and employee by the percentage of the health plan.
 * Carregar replaces the three tables with the rows that apply to a company and a competence; the
 * Adicionar methods enter rows directly. CalcularRateio asks Percentual for the company's share,
 * which comes from the holder's or dependant's plan, or from the age bands when the plan leaves it
 * null. The tables must be filled before a calculation, since a missing plan gives 0 percent and
 * no error.
 */
#include "staffdesk/providerfiles/coparticipation/RateioCoparticipacao.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "platform/core/Rounding.h"
#include "platform/core/Variant.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/ExecutarSQL.h"

namespace copart {

namespace {

// A null column counts as 0, which Percentual takes as no dependant or no plan type.
int Int(pl::TnClientDataSet& c, const char* n) {
  pl::TField* f = c.FieldByName(n);
  return f->IsNull() ? 0 : static_cast<int>(std::llround(f->AsFloat()));
}
// Null must stay distinct from 0: null sends Percentual to the age bands, while 0 is a final
// answer that leaves the whole expense to the employee.
std::optional<double> Perc(pl::TnClientDataSet& c, const char* n) {
  pl::TField* f = c.FieldByName(n);
  if (f->IsNull()) return std::nullopt;
  return f->AsFloat();
}

}  // namespace

void TnRateioCoparticipacao::Carregar(int empresa, pl::TDateTime compet) {
  titulares_.clear();
  dependentes_.clear();
  faixas_.clear();
  const pl::Variant par = pl::VarArrayOf({pl::Variant(static_cast<long long>(empresa)), pl::Variant::FromDate(compet)});
  // Plans in force at the competence, newest first. emplace keeps the first entry for a key, so
  // the newest plan wins and the DESC order must stay.
  auto tit = pl::ExecutarSQL(
      "SELECT * FROM FUNCPLANOSAUDE WHERE CODIGOEMPRESA = :PCODIGOEMPRESA AND DATAINICIAL <= :PCOMPET AND "
      "(DATAFINAL IS NULL OR DATAFINAL >= :PCOMPET) ORDER BY CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOOUTEMP, "
      "DATAINICIAL DESC",
      par);
  for (tit->First(); !tit->Eof(); tit->Next()) {
    TPlanoTitular p{Int(*tit, "CODIGOTIPOPLANOSAUDE"), {Perc(*tit, "PERCEMPMENSALTIT"), Perc(*tit, "PERCEMPOUTTIT")}};
    titulares_.emplace(std::make_tuple(empresa, Int(*tit, "CODIGOFUNCCONTR"), Int(*tit, "CODIGOOUTEMP")), p);
  }
  // Takes the dependants of the latest start date up to the competence, per contract and operator.
  // A dependant listed only under an earlier date is therefore not loaded and gets 0 percent.
  auto dep = pl::ExecutarSQL(
      "SELECT D.* FROM FUNCPLANOSAUDEDEPEND D WHERE D.CODIGOEMPRESA = :PCODIGOEMPRESA AND D.DATAINICIAL = "
      "(SELECT MAX(D2.DATAINICIAL) FROM FUNCPLANOSAUDEDEPEND D2 WHERE D2.CODIGOEMPRESA = D.CODIGOEMPRESA AND "
      "D2.CODIGOFUNCCONTR = D.CODIGOFUNCCONTR AND D2.CODIGOOUTEMP = D.CODIGOOUTEMP AND D2.DATAINICIAL <= :PCOMPET) "
      "ORDER BY D.CODIGOEMPRESA, D.CODIGOFUNCCONTR, D.CODIGOOUTEMP, D.CODIGODEPEND",
      par);
  for (dep->First(); !dep->Eof(); dep->Next())
    dependentes_.emplace(std::make_tuple(empresa, Int(*dep, "CODIGOFUNCCONTR"), Int(*dep, "CODIGOOUTEMP"),
                                         Int(*dep, "CODIGODEPEND")),
                         TPercentuais{Perc(*dep, "PERCEMPMENSALDEP"), Perc(*dep, "PERCEMPOUTDEP")});
  // The bands come from the latest competence up to the requested one, per operator and plan type,
  // so an older table holds until a newer one starts.
  auto fx = pl::ExecutarSQL(
      "SELECT O.* FROM OPERTPPLANOSAUDEDET O WHERE O.CODIGOEMPRESA = :PCODIGOEMPRESA AND O.COMPET = "
      "(SELECT MAX(O2.COMPET) FROM OPERTPPLANOSAUDEDET O2 WHERE O2.CODIGOEMPRESA = O.CODIGOEMPRESA AND "
      "O2.CODIGOOUTEMPEMP = O.CODIGOOUTEMPEMP AND O2.CODIGOTIPOPLANOSAUDE = O.CODIGOTIPOPLANOSAUDE AND "
      "O2.COMPET <= :PCOMPET) ORDER BY O.CODIGOEMPRESA, O.CODIGOOUTEMPEMP, O.IDADEINICIO DESC",
      par);
  for (fx->First(); !fx->Eof(); fx->Next())
    AdicionarFaixa(empresa, Int(*fx, "CODIGOOUTEMPEMP"), Int(*fx, "CODIGOTIPOPLANOSAUDE"),
                   TFaixaIdade{Int(*fx, "IDADEINICIO"),
                               {Perc(*fx, "PERCEMPMENSALTIT"), Perc(*fx, "PERCEMPOUTTIT")},
                               {Perc(*fx, "PERCEMPMENSALDEP"), Perc(*fx, "PERCEMPOUTDEP")}});
}

// A second plan for the same key is ignored, as in Carregar: add the one that should count first.
void TnRateioCoparticipacao::AdicionarPlanoTitular(int empresa, int contrato, int operadora, TPlanoTitular p) {
  titulares_.emplace(std::make_tuple(empresa, contrato, operadora), p);
}
void TnRateioCoparticipacao::AdicionarPlanoDependente(int empresa, int contrato, int operadora, int dependente,
                                                      TPercentuais p) {
  dependentes_.emplace(std::make_tuple(empresa, contrato, operadora, dependente), p);
}
void TnRateioCoparticipacao::AdicionarFaixa(int empresa, int operadora, int tipoPlano, TFaixaIdade f) {
  auto& v = faixas_[std::make_tuple(empresa, operadora, tipoPlano)];
  v.push_back(f);
  // Percentual takes the first band that fits, so the highest starting age must come first. The
  // stable sort keeps bands of equal age in the order they were added.
  std::stable_sort(v.begin(), v.end(),
                   [](const TFaixaIdade& a, const TFaixaIdade& b) { return a.IdadeInicio > b.IdadeInicio; });
}

double TnRateioCoparticipacao::Percentual(const TEntradaRateio& e) const {
  auto escolher = [&](const TPercentuais& p) -> std::optional<double> {
    return e.TipoDespesa == Mensalidade ? p.Mensal : p.Outros;
  };
  double c = 0;
  // Set only when a plan was found and its percentage for this expense type is null. An unknown
  // plan or another expense type stays at 0 and does not reach the bands.
  bool nulo = false;
  int tipoPlano = 0;
  const auto tit = titulares_.find({e.Empresa, e.Contrato, e.Operadora});
  if (e.Dependente == 0) {
    if (tit != titulares_.end()) {
      tipoPlano = tit->second.CodigoTipoPlanoSaude;
      if (e.TipoDespesa == Mensalidade || e.TipoDespesa == Outros) {
        const auto v = escolher(tit->second.Titular);
        nulo = !v;
        c = v.value_or(0);
      }
    }
  } else {
    const auto dep = dependentes_.find({e.Empresa, e.Contrato, e.Operadora, e.Dependente});
    if (dep != dependentes_.end()) {
      // The plan type comes from the holder's entry even for a dependant; without that entry it is
      // 0 and the bands are not searched.
      tipoPlano = tit != titulares_.end() ? tit->second.CodigoTipoPlanoSaude : 0;
      if (e.TipoDespesa == Mensalidade || e.TipoDespesa == Outros) {
        const auto v = escolher(dep->second);
        nulo = !v;
        c = v.value_or(0);
      }
    }
  }
  if (nulo && tipoPlano > 0) {
    const auto fx = faixas_.find({e.Empresa, e.Operadora, tipoPlano});
    if (fx != faixas_.end()) {
      const int idade = e.Dependente == 0 ? e.IdadeFunc : e.IdadeDepend;
      // With bands starting at 59, 19 and 0, age 30 skips 59 and stops at 19. A null percentage in
      // that band gives 0; lower bands are not tried.
      for (const TFaixaIdade& f : fx->second)
        if (f.IdadeInicio <= idade) {
          c = escolher(e.Dependente == 0 ? f.Titular : f.Dependente).value_or(0);
          break;
        }
    }
  }
  return c;
}

// The employee's value has priority: when it is positive, the company's value in the entry is not
// used. The percentage is the company's share.
TRateio TnRateioCoparticipacao::CalcularRateio(const TEntradaRateio& e) const {
  const double c = Percentual(e);
  TRateio r;
  if (e.ValorFuncionario > 0) {
    r.Empresa = pl::RoundValor(e.ValorFuncionario * c / 100.0, 2);
    // The employee gets the remainder, not a rounded share of its own, so both parts add up to the
    // expense: 10.01 at 25 percent gives 2.50 and 7.51.
    r.Funcionario = pl::RoundValor(e.ValorFuncionario - r.Empresa, 2);
  } else if (e.ValorEmpresa > 0) {
    r.Empresa = pl::RoundValor(e.ValorEmpresa * c / 100.0, 2);
    // In the converted form the company value is the full expense and the rest goes to the
    // employee. In the standard form the employee keeps the value given, which is zero or negative
    // here.
    r.Funcionario = e.Convertido ? pl::RoundValor(e.ValorEmpresa - r.Empresa, 2) : e.ValorFuncionario;
  } else {
    // Neither value is positive, so no percentage is applied: an employee value of -15.00 passes
    // through as it is.
    r.Funcionario = e.ValorFuncionario;
  }
  return r;
}

}  // namespace copart
