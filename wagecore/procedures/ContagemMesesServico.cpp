/*
 * Counts the months of service between two dates, leaving out those that leaves cut below 15 days.
 * ProcessarMeses settles the end date and fills FMeses with one entry per calendar month;
 * ContarMeses then gathers the leaves and walks that list through FAtual, the month from which
 * HeMesTrabalhado subtracts a leave. The list has to be filled before the count.
 */
#include "wagecore/procedures/ContagemMesesServico.h"

#include <algorithm>
#include <cmath>

#include "platform/core/StrUtils.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/calculation-input/CalculoContainerLinhas.h"

namespace {

enum : int { atsDataAfast = 2, atsDataTermino = 3, atsTempoServico = 6 };

pl::TDateTime UltimoDia(pl::TDateTime d) {
  const int a = pl::YearOf(d), m = pl::MonthOf(d);
  return pl::EncodeDate(a, m, pl::DaysInAMonth(a, m));
}

// The leave's situation counts as service: "1", or a true logical column.
bool ContaComoServico(const std::unique_ptr<pl::TnClientDataSet>& ds) {
  const pl::TField* f = container_linhas::Coluna(ds, atsTempoServico);
  // A missing or null column reads as not service, so the leave takes days off the months.
  if (f == nullptr || f->IsNull()) return false;
  if (f->DataType() == pl::ftBoolean) return f->AsBoolean();
  return pl::Trim(f->AsString()) == "1";
}

}  // namespace

pl::TDateTime TContagemMesesServico::ProcessarMeses(pl::TDateTime inicio, pl::TDateTime fim,
                                                    bool mesAnterior) {
  CriaClientMes();
  inicio = pl::DateOf(inicio);
  fim = pl::DateOf(fim);
  pl::TDateTime e;
  if (c_.FDataDemFunc != 0) {
    e = pl::DateOf(c_.FDataDemFunc);
    if (fim > 0 && fim < e) e = fim;
  } else {
    const bool ferias = c_.FCodigoTipoCalc == tncfFerias || c_.FCodigoTipoCalc == tncfFeriasColet;
    e = ferias ? UltimoDia(c_.FDataInicial) : pl::DateOf(c_.FDataFinal);
    // Stretched to the month's end, so that fim on 10 May still lists May for a start on day 20; a
    // dismissal date above gets no such stretch.
    if (fim > 0 && fim < e) e = UltimoDia(fim);
    if (mesAnterior) e = pl::IncMonth(e, -1);
  }
  FMaxQtdAnos = std::trunc((e - inicio) / 365.25);
  // Month by month from the start's day: a day the next month lacks
  // becomes its last day, and the shortened day carries on.
  int a, m, dia, ae, me, de;
  pl::DecodeDate(inicio, a, m, dia);
  pl::DecodeDate(e, ae, me, de);
  pl::TDateTime primeiro = pl::EncodeDate(a, m, 1);
  for (;;) {
    const int dias = pl::DaysInAMonth(a, m);
    dia = std::min(dia, dias);
    // A month enters only once the start's day is reached in it: from 31 January to 28 March gives
    // three months, to 27 March two, as February has lowered the day to 28.
    if (a > ae || (a == ae && (m > me || (m == me && dia > de)))) break;
    TMes mes;
    mes.InicioMes = primeiro;
    mes.FinalMes = primeiro + dias - 1;
    FMeses.push_back(mes);
    primeiro += dias;
    if (++m > 12) m = 1, ++a;
  }
  return e;
}

void TContagemMesesServico::HeMesTrabalhado(pl::TDateTime dataAfast, pl::TDateTime dataTermino) {
  if (FAtual >= FMeses.size()) return;
  TMes& m = FMeses[FAtual];
  const pl::TDateTime s = pl::DateOf(dataAfast);
  // A leave without an end date runs to the end of the calculation period.
  const pl::TDateTime t = dataTermino != 0 ? pl::DateOf(dataTermino) : pl::DateOf(c_.FDataFinal);
  const pl::TDateTime i = m.InicioMes, f = m.FinalMes;
  pl::TDateTime a, b;
  if (s >= i && t <= f) {
    a = s, b = t;
  } else if (s >= i && s <= f && t > f) {
    a = s, b = f;
  } else if (t >= i && t <= f && s < i) {
    a = i, b = t;
  } else if (s < i && t > f) {
    a = i, b = f;
  } else {
    return;  // the leave does not touch the month
  }
  // A month no leave touched yet starts from all its days.
  double dias = m.DiasTrab;
  // ContaMes tells an untouched month from one used up by earlier leaves, which also has 0 days
  // but must not be refilled.
  if (dias == 0 && m.ContaMes == 1) dias = pl::DaysInMonth(i);
  m.DiasTrab = std::max(0.0, dias - std::round(b - a));
  // In April, a leave from day 1 to 16 takes 15 of 30 days and the month still counts; one to day
  // 17 leaves 14 and it drops out.
  m.ContaMes = m.DiasTrab >= 15 ? 1 : 0;
}

int TContagemMesesServico::ContarMeses(bool interrompe) {
  FAfastamentos.clear();
  if (interrompe) {
    const auto& afast = c_.FcurAfastTempoServ;
    container_linhas::PercorrerFuncionario(c_, afast, [&](pl::TnClientDataSet&) {
      if (!ContaComoServico(afast))
        FAfastamentos.emplace_back(container_linhas::Data(afast, atsDataAfast),
                                   container_linhas::Data(afast, atsDataTermino));
    });
  }
  int n = 0;
  for (FAtual = 0; FAtual < FMeses.size(); ++FAtual) {
    // The days taken stay in FMeses, so overlapping leaves each subtract and a later count starts
    // from the reduced months.
    for (const auto& [inicio, termino] : FAfastamentos) HeMesTrabalhado(inicio, termino);
    if (FMeses[FAtual].ContaMes == 1) ++n;
  }
  return n;
}
