// Apportionment bases of an employee, built before the events: a weight per
// cost centre, other company and class type (stored amounts, normal hours or
// the teacher schedule) turned into fractions, or, without weights, the
// employee's fixed percentages or the days in each other company.
#include <cmath>
#include <string>
#include <vector>

#include "platform/core/DateUtils.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/ui/Aviso.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/run-and-flow/nmoxOCalculo.h"

namespace {

// Turns what is known of an employee into the fractions kept in FRateioBase. MontarRateio drives
// the work: it empties the list, collects weights, divides them by their total or leaves the
// division to RateioHorasProfessor, and turns to RateioFixoFuncionario when the list is still
// empty. An entry is found by event, cost centre, other company and class type, with event 0 for
// the general split. ValorEvento holds the weight and Percentual the fraction, so weights must be
// complete before any division.
const char* const kRateioNaoCarregado =
    "Possui rateio e nas configurações da empresa está configurada para não utilizar rateio. Verifique as "
    "configurações da Empresa.";

// Tests for rows but not for the cursor's place, so code that reads the current row without
// calling First also tests Eof.
bool Aberto(const pl::TnClientDataSet* ds) { return ds != nullptr && ds->Active() && !ds->IsEmpty(); }

// A missing column and a null both read as 0, which is also the value of an empty key.
double Num(const pl::TnClientDataSet& ds, const char* nome) {
  const pl::TField* f = ds.FindField(nome);
  return f == nullptr || f->IsNull() ? 0 : f->AsFloat();
}

// Codes may be stored as text: " 12 " gives 12, and text that is no number gives 0.
int Int(const pl::TnClientDataSet& ds, const char* nome) {
  const pl::TField* f = ds.FindField(nome);
  if (f == nullptr || f->IsNull()) return 0;
  return f->DataType() == pl::ftString ? pl::StrToIntDef(pl::Trim(f->AsString()), 0) : f->AsInteger();
}

// 0 stands for no date. The time is dropped so that differences between dates are whole days.
pl::TDateTime Data(const pl::TnClientDataSet& ds, const char* nome) {
  const pl::TField* f = ds.FindField(nome);
  return f == nullptr || f->IsNull() ? 0 : pl::DateOf(f->AsDateTime());
}

// The loops below walk datasets that may hold rows of other employees, so they test the row with
// this before using it.
bool DoFuncionario(const TCalculoContainer& c, const pl::TnClientDataSet& ds) {
  return Int(ds, "CODIGOEMPRESA") == c.FCodigoEmpresa && Int(ds, "CODIGOFUNCCONTR") == c.FCodigoFuncContr;
}

// Safe division: 0 for a zero divisor.
double Dividir(double a, double b) { return b == 0 ? 0 : a / b; }

}  // namespace

// Callers write straight into the result, so the lookup, called here with true as its last
// argument, must leave b pointing to an entry.
TDadosRateioBase& TmoxOCalculo::EntradaRateioBase(int codigoEvento, double centroCusto, int outEmp, int tipoAula) {
  TDadosRateioBase* b = nullptr;
  FContainer->EncontrarRateioBase(codigoEvento, centroCusto, outEmp, tipoAula, b, true);
  return *b;
}

// Rebuilds the list from scratch for the current employee. Without FUtilRateio it stays empty, and
// the previous employee's entries are gone in both cases.
void TmoxOCalculo::MontarRateio() {
  TCalculoContainer& c = *FContainer;
  c.FRateioBase.clear();
  if (!c.FUtilRateio) return;

  // 1. Weights.
  double total = 0;
  // In a provision or one of these recalculations the stored event amounts serve as weights.
  const bool armazenados = c.FCalculandoProvisao || c.FRecalcOutraTabelas || c.FRecalcBaseImpostos ||
                           c.FRecalcBaseReferImpostos || c.FRecalcINSSDesoneracao || c.FRecalcAcumuladores;
  if (armazenados && Aberto(c.FcurCalculoRateioRatProv.get())) {
    pl::TnClientDataSet& ds = *c.FcurCalculoRateioRatProv;
    for (ds.First(); !ds.Eof(); ds.Next()) {
      if (!DoFuncionario(c, ds)) continue;
      const double valor = Num(ds, "VALOREVENTO");
      // Zero and negative amounts carry no weight and create no entry, which keeps the fallback of
      // step 3 available.
      if (valor <= 0) continue;
      EntradaRateioBase(0, Num(ds, "CODIGOCENTROCUSTO"), Int(ds, "CODIGOOUTEMP"), Int(ds, "CODIGOPROFTIPOAULA"))
          .ValorEvento = valor;
      total += valor;
    }
  }
  // Normal hours are added to the same list and total as the stored amounts; the company's setting
  // decides, whatever the kind of run.
  const pl::TnClientDataSet* cfg = c.FcurCfgEmpresaMox.get();
  if (Aberto(cfg) && !cfg->Eof() && Int(*cfg, "HORANORMALCRITRAT") == 1)
    total += PesosHorasNormaisRateio();

  // 2. Fractions.
  const pl::TnClientDataSet* func = c.FcurFuncionario.get();
  const int formaCalculo = Aberto(func) && !func->Eof() ? Int(*func, "FORMACALCULO") : 0;
  // True when FORMACALCULO is not 1, FUtilCalcProf is on and FUtilCalcProfNovo is off. The
  // schedule then sets the fractions.
  const bool professorAntigo = !(formaCalculo == 1 || !c.FUtilCalcProf || c.FUtilCalcProfNovo);
  if (!professorAntigo) {
    // Weights of 120 and 40 give a total of 160 and fractions of 0.75 and 0.25. Entries of a
    // specific event get 0 here.
    for (auto& b : c.FRateioBase) b->Percentual = b->CodigoEvento == 0 ? Dividir(b->ValorEvento, total) : 0;
  } else {
    RateioHorasProfessor();
  }

  // 3. Fixed shares when no weight was found.
  if (c.FRateioBase.empty()) RateioFixoFuncionario();
}

// Reads the postings of procedure 1 with a positive reference, from the datasets that suit the
// kind of run, and returns what they add to the caller's total. The datasets walked are left at
// their end.
double TmoxOCalculo::PesosHorasNormaisRateio() {
  TCalculoContainer& c = *FContainer;
  const int tipo = c.FCodigoTipoCalc;
  double total = 0;
  auto percorrer = [&](pl::TnClientDataSet* ds, bool fixo) {
    if (!Aberto(ds)) return;
    for (ds->First(); !ds->Eof(); ds->Next()) {
      if (!DoFuncionario(c, *ds) || Int(*ds, "CODIGOPROCED") != 1) continue;
      const double ref = Num(*ds, "REFEREVENTO");
      if (ref <= 0) continue;
      const double cc = Num(*ds, "CODIGOCENTROCUSTO");
      const int outEmp = Int(*ds, "CODIGOOUTEMP");
      const int tipoAula = Int(*ds, "CODIGOPROFTIPOAULA");
      if (fixo) {
        // A fixed posting joins the entry without key when there is one.
        TDadosRateioBase* semChave = nullptr;
        // The lookup passes false and tests the result, unlike EntradaRateioBase, because a
        // missing entry is a normal case here.
        if (c.EncontrarRateioBase(0, 0, 0, 0, semChave, false)) {
          semChave->ValorEvento += ref;
          continue;
        }
      }
      EntradaRateioBase(0, cc, outEmp, tipoAula).ValorEvento = ref;
      total += ref;
    }
  };
  if (tipo == tncfRescisao || tipo == tncfRescisaoCompl) {
    percorrer(c.curRescisaoMovim.get(), false);
  } else if (tipo == tncfIntermitenteMensal || tipo == tncfIntermitenteCompl || tipo == tncfIntermitenteAdiant) {
    percorrer(c.FcurIntermitenteMovim.get(), false);
  } else {
    // Variable postings go first, so an entry without key that they create is already there when
    // the fixed ones look for it.
    percorrer(c.curEventoVariavel.get(), false);
    percorrer(c.FcurEventoFixo.get(), true);
  }
  return total;
}

// Weighs the teacher's schedule twice: by cost centre and other company over all hours, and again
// within each event. With 20 h of event 10 in centre 1, 10 h of it in centre 2 and 10 h of event
// 11 in centre 1, the general split is 30/40 = 0.75 and 10/40 = 0.25, while event 10 splits 20/30
// and 10/30.
void TmoxOCalculo::RateioHorasProfessor() {
  TCalculoContainer& c = *FContainer;
  c.FRateioProf.clear();
  double totalProf = 0;
  pl::TnClientDataSet* horarios = c.FcurFuncHorProf.get();
  pl::TnClientDataSet* maior = c.FcurFuncHorProfMaxDate.get();
  pl::TDateTime ultima = 0;
  // Several matching rows leave the date of the last one; no match leaves 0, and the schedule is
  // then not read.
  if (Aberto(maior))
    for (maior->First(); !maior->Eof(); maior->Next())
      if (DoFuncionario(c, *maior)) ultima = Data(*maior, "DATAINICIAL");
  if (Aberto(horarios) && ultima != 0) {
    // The index belongs to the shared dataset, so it is saved here and put back after the loop,
    // with a fixed order when none was set.
    const std::string indice = horarios->GetIndexFieldNames();
    horarios->SetIndexFieldNames("CODIGOEMPRESA;CODIGOFUNCCONTR;DATAINICIAL");
    for (horarios->First(); !horarios->Eof(); horarios->Next()) {
      if (!DoFuncionario(c, *horarios)) continue;
      const pl::TDateTime inicio = Data(*horarios, "DATAINICIAL");
      // Year and month are compared, not the day: rows starting on different days of the latest
      // month all count.
      if (pl::YearOf(inicio) != pl::YearOf(ultima) || pl::MonthOf(inicio) != pl::MonthOf(ultima)) continue;
      const double h = Num(*horarios, "NUMEROHORAS");
      const int evento = Int(*horarios, "CODIGOEVENTO");
      const double cc = Num(*horarios, "CODIGOCENTROCUSTO");
      const int outEmp = Int(*horarios, "CODIGOOUTEMP");
      EntradaRateioBase(0, cc, outEmp, 0).ValorEvento += h;
      EntradaRateioBase(evento, cc, outEmp, 0).ValorEvento += h;
      totalProf += h;
      TDadosRatProf* prof = nullptr;
      for (auto& p : c.FRateioProf)
        if (p->CodigoEvento == evento) prof = p.get();
      if (prof == nullptr) {
        c.FRateioProf.push_back(std::make_unique<TDadosRatProf>(evento));
        prof = c.FRateioProf.back().get();
      }
      prof->TotalHoras += h;
    }
    horarios->SetIndexFieldNames(
        indice.empty() ? "CodigoEmpresa;CodigoFuncContr;DiaSemana;CodigoEvento;CodigoCentroCusto;CodigoOutEmp" : indice);
  }
  for (auto& b : c.FRateioBase) {
    // The general entries divide by the hours of all events, the others by the hours of their own
    // event in FRateioProf.
    if (b->CodigoEvento == 0) {
      b->Percentual = Dividir(b->ValorEvento, totalProf);
      continue;
    }
    for (auto& p : c.FRateioProf)
      if (p->CodigoEvento == b->CodigoEvento) b->Percentual = Dividir(b->ValorEvento, p->TotalHoras);
  }
}

// Writes Percentual directly. It must run after the division in MontarRateio, which would turn
// these entries, having no weight, into 0.
void TmoxOCalculo::RateioFixoFuncionario() {
  TCalculoContainer& c = *FContainer;
  pl::TnClientDataSet* rateio = c.FcurFuncRateio.get();
  // A dataset that is not open is reported as an error, while an open one without rows for the
  // employee goes on to the split by days.
  if (rateio == nullptr || !rateio->Active()) {
    // The company uses apportionment but its configuration did not load it.
    if (c.FGerenteAviso != nullptr) c.FGerenteAviso->AddErro(kRateioNaoCarregado, c.FCodigoEmpresa, c.FCodigoFuncContr);
    AtualizarEtapaCalcAutoComErro(c.FCodigoEmpresa, kRateioNaoCarregado);
    return;
  }
  bool temFixo = false;
  for (rateio->First(); !rateio->Eof(); rateio->Next()) {
    if (!DoFuncionario(c, *rateio)) continue;
    temFixo = true;
    // 40 becomes 0.4. The shares are taken as registered, without being scaled to add up to 1.
    EntradaRateioBase(0, Num(*rateio, "CODIGOCENTROCUSTO"), Int(*rateio, "CODIGOOUTEMP"),
                      Int(*rateio, "CODIGOPROFTIPOAULA"))
        .Percentual = Num(*rateio, "PERCENTUAL") / 100;
  }
  // Registered percentages take precedence: one row is enough to leave the days out.
  if (temFixo) return;

  // Days in each other company over the days of the period worked.
  pl::TnClientDataSet* outras = c.FcurFuncOutraEmp.get();
  if (!Aberto(outras)) return;
  const pl::TDateTime inicioPeriodo = pl::DateOf(c.FDataInicial);
  const pl::TDateTime fimPeriodo = pl::DateOf(c.FDataFinal);
  const pl::TDateTime admissao = pl::DateOf(c.FDataAdmFunc);
  // Both ends count, hence the + 1: in a 30-day month, an admission on day 11 gives 20 days.
  const double dias = fimPeriodo - std::max(admissao, inicioPeriodo) + 1;
  std::vector<int> tiposAula;
  if (c.FUtilCalcProfNovo)
    for (const auto& [codigo, contrato] : c.FContratosTipoAula) tiposAula.push_back(codigo);
  double soma = 0;
  TDadosRateioBase* ultima = nullptr;
  for (outras->First(); !outras->Eof(); outras->Next()) {
    if (!DoFuncionario(c, *outras)) continue;
    const pl::TDateTime ini = Data(*outras, "DATAINICIAL");
    const pl::TDateTime fim = Data(*outras, "DATAFINAL");
    // A start or end within the period is used as it is; a missing one reads as 0 and gives way to
    // the period's limit. From day 11 with no end, in a 30-day month, the part is 20/30.
    const pl::TDateTime de = ini >= inicioPeriodo && ini <= fimPeriodo ? ini : inicioPeriodo;
    const pl::TDateTime ate = fim >= inicioPeriodo && fim <= fimPeriodo ? fim : fimPeriodo;
    const double parte = Dividir(ate - de + 1, dias);
    const double cc = Num(*outras, "CODIGOCENTROCUSTO");
    const int outEmp = Int(*outras, "CODIGOOUTEMP");
    if (c.FUtilCalcProfNovo && !tiposAula.empty()) {
      // The link's part is shared equally among the class types: 0.6 over three types gives 0.2 to
      // each.
      const double cada = parte / static_cast<double>(tiposAula.size());
      for (int t : tiposAula) {
        ultima = &EntradaRateioBase(0, cc, outEmp, t);
        ultima->Percentual += cada;
        soma += cada;
      }
    } else {
      // Parts are added, so two links with the same key in the period share one entry.
      ultima = &EntradaRateioBase(0, cc, outEmp, Int(*outras, "CODIGOPROFTIPOAULA"));
      ultima->Percentual += parte;
      soma += parte;
    }
  }
  // The last entry closes the fractions at exactly 1.
  if (ultima != nullptr) ultima->Percentual = ultima->Percentual - soma + 1;
}
