// Hour average of procedure 023, value average of procedure 025, the
// proportional averages of procedures 048 and 049, the value average in an
// indexer of accumulated rule 5 (089) and the hour average on the value
// settings (092) (a 13th salary over 12 months): 1,000 employees, each with 24 months of earlier
// calculations of five base events, one averaged event whose base lists the
// five, memory of calculation off. Baseline in the same run: a keyed walk
// over the same calculated-event rows summing their reference.
// Aim: the averages within 4x the baseline. The same months also feed the
// overtime averages paid with vacation (03.01.08.01, calculation type 50)
// and with the 13th salary (04.02.08.01, type 21): the average of each base
// row and then the row that turns it into the event's reference and value.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/DateUtils.h"
#include "platform/core/Variant.h"
#include "platform/data/ClientDataSet.h"
#include "wagecore/averages/nmoxOProced023.h"
#include "wagecore/averages/nmoxOProced025.h"
#include "wagecore/averages/nmoxOProced048.h"
#include "wagecore/averages/nmoxOProced049.h"
#include "wagecore/averages/nmoxOProced089.h"
#include "wagecore/averages/nmoxOProced092.h"
#include "wagecore/calculation-input/CalculoContainer.h"

namespace {

// These three fix the load: 1,000 x 24 x 5 = 120,000 calculated rows in each scenario.
constexpr int kEmpregados = 1000;
constexpr int kMeses = 24;
constexpr int kBases = 5;
// Structure code of the five base events. The calculated rows, the event cursor and the base
// cursor all carry it and the keyed walk searches by it, so the places must agree.
const char* const kEstrut = "01.01.01.04";

// Builds an empty in-memory dataset; text fields get size 20 and the others 0. Callers append rows
// by position, so the order of campos decides where each value lands.
std::unique_ptr<pl::TnClientDataSet> NovoCursor(const std::vector<std::pair<std::string, pl::TFieldType>>& campos) {
  auto ds = std::make_unique<pl::TnClientDataSet>();
  for (const auto& [nome, tipo] : campos) ds->AddField(nome, tipo, tipo == pl::ftString ? 20 : 0);
  ds->CreateDataSet();
  ds->SetnLogChanges(false);
  return ds;
}

// Gives one employee 120 rows, from 03/2022 to 02/2024, ending right before the scenario's
// competence of 03/2024. The remainder by 17 varies the amounts repeatably: employee 3, b = 2, m =
// 13 gives 18 % 17 = 1, so reference 60 and value 10.
std::unique_ptr<pl::TnClientDataSet> CalculoEvento(int empregado) {
  auto ds = NovoCursor({{"CodigoEstrut", pl::ftString},
                        {"CodigoEvento", pl::ftInteger},
                        {"Compet", pl::ftDate},
                        {"CodigoPerCalculo", pl::ftInteger},
                        {"BaseEvento", pl::ftFloat},
                        {"ReferEvento", pl::ftFloat},
                        {"ValorEvento", pl::ftFloat},
                        {"CodigoTipoCalc", pl::ftInteger},
                        {"DataPgto", pl::ftDate},
                        {"DataInicialFolha", pl::ftDate},
                        {"DataFinalFolha", pl::ftDate},
                        {"CodigoPerCalcCompl", pl::ftInteger},
                        {"CodigoEmpresaImp", pl::ftInteger},
                        {"CodigoPerCalcImp", pl::ftInteger},
                        {"SeqCalculo", pl::ftInteger},
                        {"TipoEvento", pl::ftInteger},
                        {"TipoDctoCompl", pl::ftInteger},
                        {"CodigoSindDissidioEmp", pl::ftInteger},
                        {"IncidEsocialCP", pl::ftInteger}});
  const pl::TDateTime inicio = pl::EncodeDate(2022, 3, 1);
  for (int b = 0; b < kBases; ++b)
    for (int m = 0; m < kMeses; ++m)
      ds->AppendRecord({kEstrut, 200 + b, pl::Variant::FromDate(pl::IncMonth(inicio, m)), m + 1, 0.0,
                        double(60 * ((empregado + b + m) % 17)), double(10 * ((empregado + b + m) % 17)), 1, pl::Variant(), pl::Variant(), pl::Variant(),
                        0, 0, 0, m + 1, 1, 0, 0, 0});
  // The walk in BM_CaminhoChaveado gives the first three of these fields as its key and relies on
  // an event's rows lying together by month.
  ds->SetIndexFieldNames("CodigoEstrut;CodigoEvento;Compet;CodigoPerCalculo");
  ds->First();
  return ds;
}

// Holds a calculation container filled in memory, one procedure bound to it and the calculated
// rows of the 1,000 employees. proc is given the address of c, so a scenario must stay where it
// was built, which the function statics ensure; c is declared before proc and therefore outlives
// it.
struct TCenario {
  // The averaged event of the procedure, its structure and the kind of its base rows.
  TCenario(std::unique_ptr<TmoxOBaseMedias> procedimento, int proced, const char* estrutura, int tipo,
           int tipoCalc = 1)
      : proc(std::move(procedimento)), tipoBase(tipo) {
    c.FCodigoEmpresa = 1;
    c.FCompet = pl::EncodeDate(2024, 3, 1);
    c.FDataInicial = c.FCompet;
    c.FCodigoTipoCalc = std::uint8_t(tipoCalc);
    c.RegistrarFormulas();
    std::vector<std::pair<std::string, pl::TFieldType>> campos;
    // Of the 48 columns only number 1 gets a real name, as the index and FindKey search by it; the
    // others are filled by position.
    for (int i = 0; i < 48; ++i)
      campos.push_back({i == 1 ? "CODIGOEVENTO" : "C" + std::to_string(i),
                        i == 3 || i == 25 || i == 42 ? pl::ftString : pl::ftInteger});
    auto eventos = NovoCursor(campos);
    // Row 0 is the averaged event 100 with the procedure under test; rows 1 to 5 are the base
    // events 200 to 204.
    for (int e = 0; e <= kBases; ++e) {
      std::vector<pl::Variant> l(48, pl::Variant(0));
      l[0] = e + 1;
      l[1] = e == 0 ? 100 : 199 + e;
      l[2] = e == 0 ? proced : 1;
      l[3] = e == 0 ? estrutura : kEstrut;
      l[25] = "1";
      l[42] = "Evento";
      eventos->AppendRecord(l);
    }
    eventos->SetIndexFieldNames("CODIGOEVENTO");
    // Cloned while eventos still owns the dataset; after the move below that pointer is null.
    c.FCloneCurEvento = pl::CloneCDS(*eventos);
    c.FcurEvento = std::move(eventos);
    c.FcurEvento->FindKey({pl::Variant(100)});
    auto base = NovoCursor({{"CODIGOEVENTO", pl::ftInteger}, {"OPERADOR", pl::ftInteger},
                            {"CODIGOEVENTOUTIL", pl::ftInteger}, {"CODIGOTIPO", pl::ftInteger},
                            {"CODIGOESTRUT", pl::ftString}, {"VALORCALCULO", pl::ftFloat},
                            {"CODIGOPROCEDREF", pl::ftInteger}});
    // Event 100 lists 200 to 204, one row each. No other event has rows here, so the walks in
    // Medias and MedirLinha can run to the end without checking the event code.
    for (int b = 0; b < kBases; ++b) base->AppendRecord({100, 1, 200 + b, tipo, kEstrut, 0.0, proced});
    base->SetIndexFieldNames("CODIGOEVENTO");
    c.FcurEventoBase = std::move(base);
    c.FcurFuncionario = NovoCursor({{"CODIGOEMPRESA", pl::ftInteger}, {"CODIGOFUNCCONTR", pl::ftInteger},
                                    {"CODIGOSIND", pl::ftInteger}, {"DATAADM", pl::ftDate}});
    // One contract row serves all employees: union 5, admitted in 2010, long before the first
    // calculated month.
    c.FcurFuncionario->AppendRecord({1, 1, 5, pl::Variant::FromDate(pl::EncodeDate(2010, 1, 4))});
    std::vector<std::pair<std::string, pl::TFieldType>> sind;
    for (int i = 0; i < 130; ++i) sind.push_back({"C" + std::to_string(i), pl::ftInteger});
    c.curSindicato = NovoCursor(sind);
    std::vector<pl::Variant> s(130, pl::Variant(0));
    for (int coluna : {6, 7, 8, 15, 16, 17}) s[std::size_t(coluna)] = 12;
    c.curSindicato->AppendRecord(s);
    for (int e = 0; e < kEmpregados; ++e) calculos.push_back(CalculoEvento(e));
    proc->SetContainer()(&c);
    proc->SetCodigoEvento(100);
    proc->BasePack()._SetEstruturaEvento(estrutura);
    // The frame's steps that read the database or the twelfths stay out.
    proc->BasePack().FPegarAvosCalculado = [] { return TInformAvos{}; };
    proc->BasePack().FCalcularPropFerias = [](int) { return true; };
  }

  TCalculoContainer c;
  std::unique_ptr<TmoxOBaseMedias> proc;
  int tipoBase;
  std::vector<std::unique_ptr<pl::TnClientDataSet>> calculos;
};

// A function static is built on the first call and then shared: BM_Proced023 and the keyed walk
// both use this one, so the average and its baseline read the same rows.
TCenario& Cenario() {
  static TCenario s(std::make_unique<TmoxOProced023>(), 23, "01.01.08.04", 61);
  return s;
}

TCenario& Cenario025() {
  static TCenario s(std::make_unique<TmoxOProced025>(), 25, "04.02.07.01", 71);
  return s;
}

// Makes one pass over the employees per iteration, summing the total that the five base rows of
// each one leave under event 100. The scenario is shared between calls, so calculos must end as it
// began.
void Medias(benchmark::State& state, TCenario& s) {
  double soma = 0;
  for (auto _ : state) {
    for (int e = 0; e < kEmpregados; ++e) {
      s.c.FCodigoFuncContr = e + 1;
      s.c.LimparMediaAcumulada();
      s.c.LimparDadosParaReprocessar();
      // Exchanges the pointers without copying rows, and must precede the load below. Until the
      // second swap the slot holds the container's former cursor; without that swap the next
      // iteration would give employees the wrong rows.
      s.c.FcurCalculoEvento.swap(s.calculos[std::size_t(e)]);
      s.proc->RangeSindicato(100);
      s.proc->CarregarDadosMedia();
      auto& base = *s.c.FcurEventoBase;
      for (base.FindKey({pl::Variant(100)}); !base.Eof(); base.Next())
        s.proc->CalcularTipo(100, base.Fields(2)->AsInteger(), s.tipoBase, 1);
      soma += s.c.EncontrarTipo(100, 0, s.tipoBase)->Total;
      s.c.FcurCalculoEvento.swap(s.calculos[std::size_t(e)]);
    }
  }
  // Keeps the compiler from treating the sum as unused.
  benchmark::DoNotOptimize(soma);
  state.SetItemsProcessed(state.iterations() * kEmpregados);
}

void BM_Proced023(benchmark::State& state) { Medias(state, Cenario()); }
BENCHMARK(BM_Proced023)->Unit(benchmark::kMillisecond);

void BM_Proced025(benchmark::State& state) { Medias(state, Cenario025()); }
BENCHMARK(BM_Proced025)->Unit(benchmark::kMillisecond);

void BM_Proced048(benchmark::State& state) {
  // Built before the timed loop and kept, as the library may call this function several times
  // while it settles the iteration count.
  static TCenario s(std::make_unique<TmoxOProced048>(), 48, "04.02.07.01", 71);
  Medias(state, s);
}
BENCHMARK(BM_Proced048)->Unit(benchmark::kMillisecond);

void BM_Proced049(benchmark::State& state) {
  static TCenario s(std::make_unique<TmoxOProced049>(), 49, "04.02.07.01", 71);
  Medias(state, s);
}
BENCHMARK(BM_Proced049)->Unit(benchmark::kMillisecond);

// The union pays the averages in an indexer of accumulated rule 5, with a
// quotation every month of the calculated rows.
void IndexadorRegra5(TCenario& s) {
  std::vector<std::pair<std::string, pl::TFieldType>> sind;
  for (int i = 0; i < 130; ++i) sind.push_back({"C" + std::to_string(i), pl::ftInteger});
  s.c.curSindicato = NovoCursor(sind);
  std::vector<pl::Variant> l(130, pl::Variant(0));
  for (int coluna : {6, 7, 8, 15, 16, 17}) l[std::size_t(coluna)] = 12;
  // Only this column and the next differ from the union row the constructor made; the 1 equals the
  // CODIGOMOEDA of the quotations below.
  l[18] = 1;
  l[19] = 5;
  s.c.curSindicato->AppendRecord(l);
  s.c.FcurCotacao = NovoCursor({{"CODIGOMOEDA", pl::ftInteger}, {"DATACOTACAO", pl::ftDate},
                                {"VALORCOTACAO", pl::ftFloat}, {"DESCRICAO", pl::ftString}});
  // Covers 25 months, 03/2022 to 03/2024, one past the last calculated row. Quotations cycle from
  // 0 to 0.006: m = 8 gives 0.001.
  for (int m = 0; m < kMeses + 1; ++m)
    s.c.FcurCotacao->AppendRecord(
        {1, pl::Variant::FromDate(pl::IncMonth(pl::EncodeDate(2022, 3, 1), m)), 0.001 * (m % 7), "Índice"});
  s.c.FcurCotacao->SetIndexFieldNames("CODIGOMOEDA;DATACOTACAO");
  // 089 takes its months from the union's exception for the event.
  s.c.FcurSindExcecaoMediaEvento = NovoCursor(
      {{"CODIGOSIND", pl::ftInteger}, {"SEQEXCECAOMEDIA", pl::ftInteger}, {"CODIGOEVENTO", pl::ftInteger}});
  // Union 5 and event 100 lead to sequence 1, which the two cursors below describe, with 12 months
  // in the last. All three rows must agree on the 5 and the 1.
  s.c.FcurSindExcecaoMediaEvento->AppendRecord({5, 1, 100});
  s.c.FcurSindExcecaoMediaEvento->SetIndexFieldNames("CODIGOSIND;CODIGOEVENTO;SEQEXCECAOMEDIA");
  s.c.FcurSindExcecaoMedia = NovoCursor({{"CODIGOSIND", pl::ftInteger}, {"SEQEXCECAOMEDIA", pl::ftInteger},
                                         {"CODIGOMOEDA", pl::ftInteger}, {"DIACONVERSAO", pl::ftInteger},
                                         {"TIPOMEDIAVALVAR", pl::ftInteger}, {"TIPOMEDIAHORAEXT", pl::ftInteger},
                                         {"DESCMENORVALMEDIA", pl::ftString}, {"FORMACALCULO", pl::ftInteger},
                                         {"CONSIDMEDIA", pl::ftInteger}});
  s.c.FcurSindExcecaoMedia->AppendRecord({5, 1, 1, 5, 0, 0, "0", 1, 0});
  s.c.FcurSindExcecaoMedia->SetIndexFieldNames("CODIGOSIND;SEQEXCECAOMEDIA");
  s.c.FcurSindExcecaoMediaDet =
      NovoCursor({{"CODIGOSIND", pl::ftInteger}, {"SEQEXCECAOMEDIA", pl::ftInteger}, {"MESESMEDIA", pl::ftInteger},
                  {"MAIORMEDIA", pl::ftInteger}, {"DIVMEDIA", pl::ftInteger}});
  s.c.FcurSindExcecaoMediaDet->AppendRecord({5, 1, 12, 12, 12});
  s.c.FcurSindExcecaoMediaDet->SetIndexFieldNames("CODIGOSIND;SEQEXCECAOMEDIA;MESESMEDIA");
}

void BM_Proced089(benchmark::State& state) {
  static TCenario s(std::make_unique<TmoxOProced089>(), 89, "04.02.07.01", 71);
  // The comma expression runs the setup once, on the first call; later calls reuse the scenario
  // already configured.
  static const bool pronto = (IndexadorRegra5(s), true);
  benchmark::DoNotOptimize(pronto);
  Medias(state, s);
}
BENCHMARK(BM_Proced089)->Unit(benchmark::kMillisecond);

void BM_Proced092(benchmark::State& state) {
  static TCenario s(std::make_unique<TmoxOProced092>(), 92, "04.02.07.01", 61);
  Medias(state, s);
}
BENCHMARK(BM_Proced092)->Unit(benchmark::kMillisecond);

// The average of each base row, then the vacation or 13th-salary row.
void MedirLinha(benchmark::State& state, TCenario& s) {
  double soma = 0;
  for (auto _ : state) {
    for (int e = 0; e < kEmpregados; ++e) {
      s.c.FCodigoFuncContr = e + 1;
      s.c.LimparMediaAcumulada();
      s.c.LimparDadosParaReprocessar();
      s.c.FcurCalculoEvento.swap(s.calculos[std::size_t(e)]);
      s.proc->RangeSindicato(100);
      s.proc->CarregarDadosMedia();
      auto& base = *s.c.FcurEventoBase;
      // Kind 61 is fixed in this loop and in the total read below, so only scenarios built with 61
      // belong here.
      for (base.FindKey({pl::Variant(100)}); !base.Eof(); base.Next())
        s.proc->CalcularTipo(100, base.Fields(2)->AsInteger(), 61, 1);
      // Works from the averages, so it runs after the last base row. The cast is unchecked: a
      // scenario whose procedure is not a TmoxOProced023 would give undefined behaviour.
      static_cast<TmoxOProced023&>(*s.proc).ExecutarInterno(100);
      soma += s.proc->GetResultadoValor() + s.c.EncontrarTipo(100, 0, 61)->Total;
      s.c.FcurCalculoEvento.swap(s.calculos[std::size_t(e)]);
    }
  }
  benchmark::DoNotOptimize(soma);
  state.SetItemsProcessed(state.iterations() * kEmpregados);
}

void BM_Proced023Ferias(benchmark::State& state) {
  // Differs from the 13th-salary case below in structure code and calculation type only; the last
  // argument replaces the default type 1.
  static TCenario s(std::make_unique<TmoxOProced023>(), 23, "03.01.08.01", 61, tncfFerias);
  MedirLinha(state, s);
}
BENCHMARK(BM_Proced023Ferias)->Unit(benchmark::kMillisecond);

void BM_Proced023DecimoTerceiro(benchmark::State& state) {
  static TCenario s(std::make_unique<TmoxOProced023>(), 23, "04.02.08.01", 61, tncfDecTerSal);
  MedirLinha(state, s);
}
BENCHMARK(BM_Proced023DecimoTerceiro)->Unit(benchmark::kMillisecond);

void BM_CaminhoChaveado(benchmark::State& state) {
  TCenario& s = Cenario();
  // The end is exclusive: 03/2023 to 02/2024 are 12 of the 24 months, so 1,000 x 5 x 12 = 60,000
  // references are summed per iteration.
  const pl::TDateTime inicio = pl::EncodeDate(2023, 3, 1), fim = pl::EncodeDate(2024, 3, 1);
  double soma = 0;
  for (auto _ : state) {
    for (int e = 0; e < kEmpregados; ++e) {
      auto& ds = *s.calculos[std::size_t(e)];
      for (int b = 0; b < kBases; ++b) {
        // Seeks the event's first row from the start month on; the loop then stops at the next
        // event, the end month or the end of the dataset.
        if (!ds.GotoKeyAproximado(pl::gkaMAIG, {pl::Variant(kEstrut), pl::Variant(200 + b), pl::Variant::FromDate(inicio)}))
          continue;
        for (; !ds.Eof() && ds.Fields(1)->AsInteger() == 200 + b && ds.Fields(2)->AsDateTime() < fim; ds.Next())
          soma += ds.Fields(5)->AsFloat();
      }
    }
  }
  benchmark::DoNotOptimize(soma);
  state.SetItemsProcessed(state.iterations() * kEmpregados);
}
BENCHMARK(BM_CaminhoChaveado)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
