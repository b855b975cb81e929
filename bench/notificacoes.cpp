// The personnel notifications of a run: 10,000 employees of an in-memory
// container walked as the run walks them, with the manager running all
// twenty checks after each one, against the same walk with every check
// switched off. The cursors hold a few rows per employee, keyed by company
// and employee, and some of them fall due in the period.
#include <benchmark/benchmark.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/DateUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/ui/Aviso.h"
#include "wagebase/payroll-records/TiposFolha.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/services/notifications/nMoxNotChecagens.h"
#include "wagecore/services/notifications/nMoxNotificacoes.h"

namespace {

constexpr int kFuncionarios = 10000;

using pl::EncodeDate;
using pl::Variant;

struct TCol {
  std::string Nome;
  pl::TFieldType Tipo = pl::ftInteger;
};

// A cursor of `total` columns (named where given, "C<i>" elsewhere) with
// `porFuncionario` rows per employee made by `linha`.
std::unique_ptr<pl::TnClientDataSet> Cursor(int total, const std::map<int, TCol>& nomes, int porFuncionario,
                                            const std::function<std::map<int, Variant>(int, int)>& linha,
                                            bool chave = true) {
  auto ds = std::make_unique<pl::TnClientDataSet>();
  for (int i = 0; i < total; ++i) {
    auto it = nomes.find(i);
    const TCol c = it != nomes.end() ? it->second
                   : i == 0          ? TCol{"CODIGOEMPRESA"}
                   : i == 1          ? TCol{"CODIGOFUNCCONTR"}
                                     : TCol{"C" + std::to_string(i)};
    ds->AddField(c.Nome, c.Tipo, c.Tipo == pl::ftString ? 40 : 0);
  }
  ds->CreateDataSet();
  ds->SetnLogChanges(false);
  for (int f = 1; f <= kFuncionarios; ++f)
    for (int k = 0; k < porFuncionario; ++k) {
      std::vector<Variant> l(static_cast<std::size_t>(total), Variant(0));
      l[0] = 1;
      l[1] = f;
      for (const auto& [i, v] : linha(f, k)) l[static_cast<std::size_t>(i)] = v;
      ds->AppendRecord(l);
    }
  if (chave) ds->SetIndexFieldNames("CODIGOEMPRESA;CODIGOFUNCCONTR");
  ds->First();
  return ds;
}

Variant D(pl::TDateTime d) { return Variant::FromDate(d); }
const Variant N = Variant::Null();

void Carregar(TCalculoContainer& c) {
  const pl::TDateTime ini = EncodeDate(2024, 3, 1), fim = EncodeDate(2024, 3, 31);
  c.FCodigoEmpresa = 1;
  c.FCodigoTipoCalc = tncfNormal;
  c.FCompet = ini;
  c.FDataInicial = ini;
  c.FDataFinal = fim;
  using T = pl::TFieldType;
  const T DT = pl::ftDateTime, S = pl::ftString, F = pl::ftFloat;
  c.FcurFuncionario = Cursor(13,
                             {{2, {"NOMEFUNC", S}},
                              {3, {"DataAdm", DT}},
                              {4, {"DiaContrExp"}},
                              {5, {"DiaProrrogContrExp"}},
                              {6, {"VALIDCNH", DT}},
                              {7, {"CNHFUNC", S}},
                              {8, {"CATEGCNH", S}},
                              {9, {"DATAVALIDADE", DT}},
                              {10, {"NUMEROAPOLICE", S}},
                              {11, {"CodigoSind"}},
                              {12, {"CodigoTipoContr"}}},
                             1, [&](int f, int) {
                               const bool exp = f % 20 == 0;
                               return std::map<int, Variant>{
                                   {2, "Funcionário " + std::to_string(f)},
                                   {3, D(exp ? EncodeDate(2024, 2, 1) : EncodeDate(2018, 1, 1) + f % 365)},
                                   {4, exp ? Variant(45) : N},
                                   {5, exp ? Variant(45) : N},
                                   {6, f % 4 == 0 ? D(EncodeDate(2024, 4, f % 28 + 1)) : N},
                                   {7, "123"},
                                   {8, "B"},
                                   {9, f % 7 == 0 ? D(EncodeDate(2024, 4, 15)) : N},
                                   {10, "AP"},
                                   {11, 1 + f % 3},
                                   {12, 1}};
                             });
  c.FcurPeriodoAqui = Cursor(
      15, {{2, {"DATAINICIAL", DT}}, {3, {"DATAFINAL", DT}}, {12, {"DATALIMPGTO", DT}}}, 2, [](int f, int k) {
        const pl::TDateTime i = EncodeDate(2023 - k, 1, 1) + f % 300;
        return std::map<int, Variant>{{2, D(i)},
                                      {3, D(pl::IncMonth(i, 12) - 1)},
                                      {4, k == 0 ? 1 : 2},
                                      {5, 0},
                                      {12, D(pl::IncMonth(i, 23) - 1)}};
      });
  c.FcurProgFerias = Cursor(
      11,
      {{2, {"DATAINICIAL", DT}}, {3, {"INICPROGFERIAS", DT}}, {7, {"DATAABONO", DT}}, {9, {"DATAPGTO", DT}}},
      1, [](int f, int) {
        return std::map<int, Variant>{{2, D(EncodeDate(2023, 1, 1) + f % 300)},
                                      {3, D(EncodeDate(2024, 4, 1) + f % 60)},
                                      {5, 20},
                                      {7, N},
                                      {9, N}};
      });
  c.FcurExameMedico = Cursor(4, {{0, {"CODIGOEXAMEMED"}}, {1, {"DESCREXAMEMED", S}}}, 0, nullptr, false);
  for (int e = 1; e <= 6; ++e)
    c.FcurExameMedico->AppendRecord({e, "Exame " + std::to_string(e), 12, 1 + e % 4});
  c.FcurExameMedico->SetIndexFieldNames("CODIGOEXAMEMED");
  c.FcurFuncExameMedico =
      Cursor(5, {{3, {"DATAEXAME", DT}}, {4, {"DATAREALIZADO", DT}}}, 2, [](int f, int k) {
        return std::map<int, Variant>{{2, 1 + (f + k) % 6},
                                      {3, D(EncodeDate(2024, 3, 1) + (f + 30 * k) % 90)},
                                      {4, k == 0 ? N : D(EncodeDate(2024, 1, 5))}};
      });
  c.FcurFuncExameMedicoClone = pl::CloneCDS(*c.FcurFuncExameMedico, true);
  c.FcurAfastTempoServ = Cursor(11, {{2, {"DATAAFAST", DT}}, {3, {"DATATERMINO", DT}}}, 1, [](int f, int) {
    return std::map<int, Variant>{{2, D(EncodeDate(2024, 3, 1) + f % 20)},
                                  {3, D(EncodeDate(2024, 3, 22))},
                                  {9, f % 5 == 0 ? 1 : 0},
                                  {10, 3}};
  });
  c.FcurAfastamento = Cursor(22,
                             {{2, {"DATAAFAST", DT}},
                              {8, {"DATATERMINO", DT}},
                              {10, {"DATAPREVTERMINO", DT}},
                              {14, {"PERDEFERIAS", S}},
                              {18, {"TIPOSIT", S}},
                              {21, {"DESCRSIT", S}}},
                             1, [](int f, int) {
                               return std::map<int, Variant>{{2, D(EncodeDate(2024, 2, 1) + f % 20)},
                                                             {6, 3 + f % 30},
                                                             {8, D(EncodeDate(2024, 4, 1) + f % 40)},
                                                             {10, N},
                                                             {14, "0"},
                                                             {18, "03"},
                                                             {21, "Auxílio-doença"}};
                             });
  c.FcurSituacao = Cursor(7, {{0, {"CODIGOSIT"}}, {6, {"DESCRSIT", S}}}, 0, nullptr, false);
  c.FcurSituacao->AppendRecord({3, 0, 0, 0, 0, 0, "Auxílio-doença"});
  c.FcurSituacao->SetIndexFieldNames("CODIGOSIT");
  c.FcurFuncCargo =
      Cursor(7, {{4, {"DATAINICIAL", DT}}, {5, {"DESCRCARGO", S}}, {6, {"CBO", S}}}, 1, [](int f, int) {
        return std::map<int, Variant>{
            {2, 10 + f % 5}, {4, D(EncodeDate(2024, 3, 1) + f % 40)}, {5, "Cargo"}, {6, "2521"}};
      });
  c.FcurFuncDoc =
      Cursor(11,
             {{2, {"DATAINICIAL", DT}},
              {4, {"DATAENTREGA", DT}},
              {5, {"DESCRICAO", S}},
              {7, {"GERAAVISO", S}},
              {9, {"DOCDATAINICIAL", DT}}},
             2, [](int f, int k) {
               return std::map<int, Variant>{{2, D(EncodeDate(2023, 1, 1))},
                                             {3, k + 1},
                                             {4, (f + k) % 3 == 0 ? N : D(EncodeDate(2023, 2, 1))},
                                             {5, "Documento"},
                                             {6, 1 + k},
                                             {7, "1"},
                                             {9, D(EncodeDate(2023, 1, 1))}};
             });
  c.FcurCfgEmpresaMox = Cursor(27, {{0, {"CODIGOEMPRESA"}}, {6, {"VACINFREQ", S}}, {26, {"NOMEEMPRESA", S}}},
                               0, nullptr, false);
  c.FcurCfgEmpresaMox->AppendRecord(
      {1, 0, 0, 0, 0, 0, "1", 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, "Empresa"});
  c.FcurCfgEmpresaMox->First();
  c.FcurTipoContrato = Cursor(15, {{0, {"CODIGOTIPOCONTR"}}, {13, {"PROPORC", S}}}, 0, nullptr, false);
  c.FcurTipoContrato->AppendRecord({1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1001, 0, 0, "0", 0});
  c.FcurTipoContrato->SetIndexFieldNames("CODIGOTIPOCONTR");
  c.FcurFaixaSalFam = Cursor(4, {{0, {"CODIGOTABINSS"}}, {1, {"DE", F}}, {2, {"ATE", F}}, {3, {"QUOTA", F}}},
                             0, nullptr, false);
  c.FcurFaixaSalFam->AppendRecord({1001, 0.0, 1000.0, 62.04});
  c.FcurDependente =
      Cursor(13, {{3, {"DATANASC", DT}}, {7, {"DATAVACIN", DT}}, {10, {"NOMEDEPEND", S}}}, 1, [](int f, int) {
        return std::map<int, Variant>{{2, 1},         {3, D(EncodeDate(2016 + f % 8, 6, 1))},
                                      {5, 14},        {7, D(EncodeDate(2023, 6, 1))},
                                      {8, 1 + f % 3}, {10, "Filho"}};
      });
  c.FcurDependEduc = Cursor(5, {{3, {"COMPET", DT}}}, 1, [](int, int) {
    return std::map<int, Variant>{{2, 1}, {3, D(EncodeDate(2023, 11, 1))}, {4, 1}};
  });
  c.FcurDebitoFolhaVencido = Cursor(
      6, {{3, {"DATAVENCIMENTO", DT}}, {4, {"VALORDEBITO", F}}, {5, {"CREDITO", F}}}, 1, [](int f, int) {
        return std::map<int, Variant>{
            {2, 1 + f % 21}, {3, D(EncodeDate(2024, 2, 10))}, {4, 100.0}, {5, f % 2 ? Variant(40.0) : N}};
      });
  c.FcurAvisoPrevio = Cursor(
      9,
      {{2, {"RESC"}}, {4, {"DATARESC", DT}}, {5, {"DATAAV", DT}}, {7, {"DESCR", S}}, {8, {"DATAPGTO", DT}}},
      1, [](int f, int) {
        return std::map<int, Variant>{{2, N},
                                      {3, 1},
                                      {4, D(EncodeDate(2024, 3, 1) + f % 60)},
                                      {5, D(EncodeDate(2024, 3, 1))},
                                      {7, "Causa"},
                                      {8, D(EncodeDate(2024, 5, 10))}};
      });
  c.FcurSindicatoConvencoes =
      Cursor(5, {{0, {"CODIGOSIND"}}, {1, {"NOMESIND", S}}, {2, {"DATAINICIAL", DT}}}, 0, nullptr, false);
  for (int s = 1; s <= 3; ++s)
    c.FcurSindicatoConvencoes->AppendRecord({s, "Sindicato", D(EncodeDate(2023, 1, 1)), 3 + s, 0});
  c.curSindicato = Cursor(83, {{0, {"CODIGOSIND"}}}, 0, nullptr, false);
  for (int s = 1; s <= 3; ++s) {
    std::vector<Variant> l(83, Variant(0));
    l[0] = s;
    l[20] = 1;
    l[21] = 3 + s;
    l[81] = 15;
    c.curSindicato->AppendRecord(l);
  }
  c.curSindicato->SetIndexFieldNames("CODIGOSIND");
  c.FcurFuncSalario = Cursor(7, {{3, {"VALORSAL", F}}, {6, {"DataInicial", DT}}}, 1, [](int, int) {
    return std::map<int, Variant>{{3, 2500.0}, {6, D(EncodeDate(2024, 2, 1))}};
  });
  c.FcurNotEvento = Cursor(3, {{0, {"CODIGOEVENTO"}}, {1, {"DESCREVENTO", S}}}, 0, nullptr, false);
  c.FcurNotEvento->AppendRecord({500, "Hora extra", "01"});
  c.FcurDireitoFerias = Cursor(7,
                               {{2, {"DiasFaltas"}},
                                {3, {"DiasDireitoSemFalta"}},
                                {4, {"DiasDireitoComFalta"}},
                                {5, {"AvoDiasFerias", F}},
                                {6, {"MaxDiasDireito"}}},
                               1, [](int, int) {
                                 return std::map<int, Variant>{{2, 5}, {3, 30}, {4, 30}, {5, 2.5}, {6, 30}};
                               });
}

struct TCenario {
  TCalculoContainer c;
  pl::TnAviso aviso;
  TnMoxGerenteNotificacao g;
  TCenario() {
    Carregar(c);
    c.FGerenteAviso = &aviso;
    g.SetContexto(1);
    g.SetContainer(&c);
    g.GetFiltros().Add(std::make_unique<TnMoxNotFiltroContainer>(&c));
    g.FCodigoEmpresa = 1;
    g.FNomeEmpresa = "Empresa";
    g.FCompet = c.FCompet;
    g.FDataInicial = c.FDataInicial;
    g.FDataFinal = c.FDataFinal;
    g.FNotFeriasQtdDiasAntes = "0..30";
    g.FNotBaseAvisos = "2";
    g.FNotPeriodosAvisar = "1";
    g.FNotConsidContratoExp = 3;
    g.FNotCNHQtdDiasAntes = g.FNotSegVidaQtdDiasAntes = g.FNotExameQtdDiasAntes = "30";
    g.FNotProgFeriasQtdDiasAntes = g.FNotVenContExpQtdDiasAntes = "25..30";
    g.FNotRetAfastQtdDiasAntes = g.FNotAvisoPrevioQtdDiasAntes = g.FNotDataSindcatQtdDiasAntes = "30;60";
    g.FNotExameContinuado = true;
  }
  // One pass over the employees as the run makes it; the manager runs after
  // each one (with the checks as they are switched).
  int Percorrer() {
    g.GetNotificacoes().Clear();
    pl::TnClientDataSet& f = *c.FcurFuncionario;
    int n = 0;
    for (f.First(); !f.Eof(); f.Next()) {
      c.FCodigoFuncContr = f.Fields(1)->AsInteger();
      c.FEventoCalculado.clear();
      auto e = std::make_unique<TDadosEvento>(500);
      e->Valor = c.FCodigoFuncContr % 3;
      c.FEventoCalculado.push_back(std::move(e));
      g.Executar();
      ++n;
    }
    return n + g.GetNotificacoes().Count();
  }
};

void Ligar(TnMoxGerenteNotificacao& g, bool ligado) {
  for (const auto& ch : g.GetChecagens().Itens()) ch->SetHabilitado(ligado);
}

void BM_NotificacoesLigadas(benchmark::State& state) {
  TCenario s;
  Ligar(s.g, true);
  int linhas = 0;
  for (auto _ : state) benchmark::DoNotOptimize(linhas = s.Percorrer());
  state.counters["linhas"] = linhas - kFuncionarios;
}
BENCHMARK(BM_NotificacoesLigadas)->Unit(benchmark::kMillisecond);

void BM_NotificacoesDesligadas(benchmark::State& state) {
  TCenario s;
  Ligar(s.g, false);
  for (auto _ : state) benchmark::DoNotOptimize(s.Percorrer());
}
BENCHMARK(BM_NotificacoesDesligadas)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
