#pragma once
// In-memory cursors of a run for the benchmarks of the per-event path:
// `empregados` employees of company 1 with the same events, and the frame's
// steps that reach outside replaced by plain answers.
#include <ctime>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/DateUtils.h"
#include "platform/core/Variant.h"
#include "platform/data/ClientDataSet.h"
#include "wagebase/shared-rules/nSingletonCursorCfgEmpresaMox.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/procedures/base/nmoxOProcedBase.h"

namespace bench_calculo {

constexpr int kEventos = 40;
// Procedure code of the benchmarks' trivial procedure: one no real procedure has.
constexpr int kProcedTrivial = 998;
inline int Codigo(int i) { return 100 + i; }

// The thread's CPU time, so that other work on the machine does not tilt a ratio.
inline double TempoCpuMs() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

inline void SubstituirPassosExternos(TmoxOProcedBasePack& p) {
  p.FRecalcularImpostos = [](int) { return true; };
  p.FCalcular13AdtoFerias = [](int) { return true; };
  p.FCalcularValorAnterior = [](int) { return true; };
  p.FCalcularPropFerias = [](int) { return true; };
  p.FCalcularAcumuladores = [](int) {};
  p.FEventoTipoAulaSeparado = [] { return false; };
  p.FCalculoEstaIntegralizandoResilicao = [](int) { return false; };
  p.FPegarAvosCalculado = [] { return TInformAvos{}; };
}

inline std::unique_ptr<pl::TnClientDataSet> NovoCursor(
    const std::vector<std::pair<std::string, pl::TFieldType>>& campos) {
  auto ds = std::make_unique<pl::TnClientDataSet>();
  for (const auto& [nome, tipo] : campos) ds->AddField(nome, tipo, tipo == pl::ftString ? 20 : 0);
  ds->CreateDataSet();
  ds->SetnLogChanges(false);
  return ds;
}

// The run's cursors for `empregados` employees of company 1.
inline void Carregar(TCalculoContainer& c, int empregados) {
  // No database: the company's option of the employer calculation read
  // while launches are looked up is answered here (off).
  UsarCalculoPatronaleSocialAtual() = [](int, pl::TDateTime) { return false; };
  c.FCodigoEmpresa = 1;
  c.FCompet = pl::EncodeDate(2024, 3, 1);
  c.RegistrarFormulas();
  std::vector<std::pair<std::string, pl::TFieldType>> campos;
  for (int i = 0; i < 48; ++i)
    campos.push_back({i == 0   ? "ORDEMCALCULO"
                      : i == 1 ? "CODIGOEVENTO"
                               : "C" + std::to_string(i),
                      i == 3 || i == 25 || i == 42 ? pl::ftString : pl::ftInteger});
  auto eventos = NovoCursor(campos);
  for (int e = 0; e < kEventos; ++e) {
    std::vector<pl::Variant> l(48, pl::Variant(0));
    l[0] = e + 1;
    l[1] = Codigo(e);
    l[2] = kProcedTrivial;
    l[3] = "01.01.01.01";
    l[4] = 2;
    l[25] = "1";
    l[42] = "Evento";
    eventos->AppendRecord(l);
  }
  eventos->SetIndexFieldNames("CODIGOEVENTO");
  c.FCloneCurEvento = pl::CloneCDS(*eventos);
  c.FcurEvento = std::move(eventos);

  auto base = NovoCursor({{"CODIGOEVENTO", pl::ftInteger},
                          {"OPERADOR", pl::ftInteger},
                          {"CODIGOEVENTOUTIL", pl::ftInteger},
                          {"CODIGOTIPO", pl::ftInteger},
                          {"CODIGOESTRUT", pl::ftString},
                          {"VALORCALCULO", pl::ftFloat},
                          {"CODIGOPROCEDREF", pl::ftInteger}});
  for (int e = 1; e < kEventos; ++e)
    base->AppendRecord({Codigo(e), 1, Codigo(e - 1), 1, "01.01.01.01", 0.0, 1});
  base->SetIndexFieldNames("CODIGOEVENTO");
  c.FcurEventoBase = std::move(base);
  auto formula =
      NovoCursor({{"CODIGOEVENTO", pl::ftInteger}, {"CODIGOTIPO", pl::ftInteger}, {"FORMULA", pl::ftString}});
  formula->SetIndexFieldNames("CODIGOEVENTO;CODIGOTIPO");
  c.FcurEventoFormula = std::move(formula);

  std::vector<std::pair<std::string, pl::TFieldType>> tipo;
  for (int i = 0; i < 13; ++i)
    tipo.push_back({"C" + std::to_string(i), i == 12 ? pl::ftString : pl::ftInteger});
  c.FcurTipoContrato = NovoCursor(tipo);
  c.FcurTipoContrato->AppendRecord(std::vector<pl::Variant>(12, pl::Variant(0)));

  // One variable launch and one fixed value per employee, of the first event.
  std::vector<std::pair<std::string, pl::TFieldType>> variavel;
  for (int i = 0; i < 17; ++i)
    variavel.push_back({"C" + std::to_string(i), i == 2 || i == 11      ? pl::ftString
                                                 : (i == 5 || i == 6)   ? pl::ftFloat
                                                 : (i == 12 || i == 13) ? pl::ftDate
                                                                        : pl::ftInteger});
  auto lanctos = NovoCursor(variavel);
  std::vector<std::pair<std::string, pl::TFieldType>> fixo;
  for (int i = 0; i < 11; ++i)
    fixo.push_back({"C" + std::to_string(i), i == 2 || i == 10 ? pl::ftString : pl::ftFloat});
  auto fixos = NovoCursor(fixo);
  for (int f = 1; f <= empregados; ++f) {
    std::vector<pl::Variant> l(17, pl::Variant(0));
    l[0] = 1;
    l[1] = f;
    l[2] = "01.01.01.01";
    l[3] = Codigo(0);
    l[4] = 1;
    l[6] = 50.0;
    l[11] = "";
    l[12] = pl::Variant::FromDate(c.FCompet);
    l[13] = pl::Variant::FromDate(c.FCompet);
    lanctos->AppendRecord(l);
    std::vector<pl::Variant> x(11, pl::Variant(0));
    x[0] = 1;
    x[1] = f;
    x[2] = "01.01.01.01";
    x[3] = Codigo(1);
    x[5] = 30.0;
    x[10] = "";
    fixos->AppendRecord(x);
  }
  lanctos->SetIndexFieldNames("C0;C1;C2;C3;C4");
  fixos->SetIndexFieldNames("C0;C1;C2;C3");
  c.curEventoVariavel = std::move(lanctos);
  c.FcurEventoFixo = std::move(fixos);
}

}  // namespace bench_calculo
