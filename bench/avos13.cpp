// Twelfths of the 13th salary of 10,000 employees with two leaves each, on an
// in-memory container, against one plain walk over the same leave rows.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/DateUtils.h"
#include "platform/data/ClientDataSet.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/calculation-input/CalculoContainerLinhas.h"
#include "wagecore/provisions/twelfths/nMoxOCalculoAvos13.h"

namespace {

constexpr int kFuncionarios = 10000;

// Builds a one-row cursor of n fields named C0 to C(n-1), for code that reads fields by position.
// Each field is an integer holding 0 unless valores gives it a value or tipos another type; if
// tipos named a position twice, the last entry would win.
std::unique_ptr<pl::TnClientDataSet> Linha(int n, const std::vector<std::pair<int, pl::Variant>>& valores,
                                           const std::vector<std::pair<int, pl::TFieldType>>& tipos = {}) {
  auto ds = std::make_unique<pl::TnClientDataSet>();
  for (int i = 0; i < n; ++i) {
    pl::TFieldType t = pl::ftInteger;
    for (const auto& [j, tj] : tipos)
      if (j == i) t = tj;
    ds->AddField("C" + std::to_string(i), t, t == pl::ftString ? 10 : 0);
  }
  ds->CreateDataSet();
  ds->SetnLogChanges(false);
  std::vector<pl::Variant> linha(n, pl::Variant(0));
  // Positions are not checked against n, so n must exceed the highest one used: 106 fields for
  // position 105 in curSindicato below.
  for (const auto& [i, v] : valores) linha[i] = v;
  ds->AppendRecord(linha);
  ds->First();
  return ds;
}

std::unique_ptr<TCalculoContainer> Container() {
  auto c = std::make_unique<TCalculoContainer>();
  c->FCodigoEmpresa = 1;
  c->FCodigoTipoCalc = tncfDecTerSal;
  c->FCompet = pl::EncodeDate(2024, 12, 1);
  c->FDataInicial = c->FCompet;
  c->FDataFinal = pl::EncodeDate(2024, 12, 31);
  c->FCargaDiaria = 440;
  c->curSindicato = Linha(106, {{13, 12}, {82, 15}, {105, 1}});
  // Both positions appear in the two lists because a string field also needs a string value in
  // place of the default integer 0.
  c->FcurTipoContrato = Linha(14, {{12, "0"}, {13, "0"}}, {{12, pl::ftString}, {13, pl::ftString}});
  c->FcurFuncionario = Linha(11, {});
  c->FcurCfgEmpresaMox = Linha(17, {});
  auto ds = std::make_unique<pl::TnClientDataSet>();
  // The order of these fields matters: BM_PercorrerAfastamentos reads them by position, DATAAFAST
  // being 2 and AVOSUP15DIAS13 being 7.
  ds->AddField("CODIGOEMPRESA", pl::ftInteger, 0);
  ds->AddField("CODIGOFUNCCONTR", pl::ftInteger, 0);
  ds->AddField("DATAAFAST", pl::ftDateTime, 0);
  ds->AddField("DATATERMINO", pl::ftDateTime, 0);
  ds->AddField("DIASLICMEDICA", pl::ftInteger, 0);
  ds->AddField("TIPOSIT", pl::ftString, 2);
  ds->AddField("TEMPOSERVICO", pl::ftString, 1);
  ds->AddField("AVOSUP15DIAS13", pl::ftInteger, 0);
  ds->AddField("PERDE13", pl::ftString, 1);
  ds->CreateDataSet();
  ds->SetnLogChanges(false);
  for (int f = 1; f <= kFuncionarios; ++f) {
    // Every employee gets the same two leaves, both ends counted: 20 days from 5 to 24 March, then
    // 120 days from 1 June to 28 September.
    ds->AppendRecord({pl::Variant(1), pl::Variant(f), pl::Variant::FromDate(pl::EncodeDate(2024, 3, 5)),
                      pl::Variant::FromDate(pl::EncodeDate(2024, 3, 24)), pl::Variant(15), pl::Variant("04"),
                      pl::Variant("0"), pl::Variant(0), pl::Variant("0")});
    ds->AppendRecord({pl::Variant(1), pl::Variant(f), pl::Variant::FromDate(pl::EncodeDate(2024, 6, 1)),
                      pl::Variant::FromDate(pl::EncodeDate(2024, 9, 28)), pl::Variant(0), pl::Variant("14"),
                      pl::Variant("0"), pl::Variant(0), pl::Variant("0")});
  }
  // The index keeps an employee's rows together and in date order, which is also the order they
  // were appended in.
  ds->SetIndexFieldNames("CODIGOEMPRESA;CODIGOFUNCCONTR;DATAAFAST");
  c->FcurAfastTempoServ = std::move(ds);
  return c;
}

void BM_Avos13(benchmark::State& state) {
  // The container is built once, outside the timed loop; between employees only FCodigoFuncContr
  // changes. It must outlive each calc, which is given a bare pointer to it.
  auto c = Container();
  long long total = 0;
  for (auto _ : state) {
    for (int f = 1; f <= kFuncionarios; ++f) {
      c->FCodigoFuncContr = f;
      // A new object per employee carries nothing over from the one before, and its construction
      // is part of the measured time.
      TnMoxOCalculo13 calc(c.get(), nullptr);
      calc.FDataInicial = pl::EncodeDate(2020, 1, 6);
      calc.CalcularAvos13(0, 0);
      total += calc.FAvos13;
    }
  }
  benchmark::DoNotOptimize(total);
}
BENCHMARK(BM_Avos13)->Unit(benchmark::kMillisecond);

// Yardstick: each employee's leave rows read once.
void BM_PercorrerAfastamentos(benchmark::State& state) {
  auto c = Container();
  double total = 0;
  for (auto _ : state) {
    for (int f = 1; f <= kFuncionarios; ++f) {
      c->FCodigoFuncContr = f;
      // The callback ignores its argument and reads the container's cursor, so it relies on the
      // walk leaving that cursor on the current row.
      container_linhas::PercorrerFuncionario(*c, c->FcurAfastTempoServ, [&](pl::TnClientDataSet&) {
        // Fields of every type go into one sum, the text by its length, so that no read can be
        // dropped as unused.
        total += container_linhas::Data(c->FcurAfastTempoServ, 2) + container_linhas::Data(c->FcurAfastTempoServ, 3) +
                 container_linhas::Int(c->FcurAfastTempoServ, 4) +
                 container_linhas::Texto(c->FcurAfastTempoServ, 5).size() +
                 container_linhas::Int(c->FcurAfastTempoServ, 7);
      });
    }
  }
  benchmark::DoNotOptimize(total);
}
BENCHMARK(BM_PercorrerAfastamentos)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
