// The hour events of a monthly payroll through the procedure frame: procedure
// 001 on six structures, procedure 002 (overtime), procedure 003 (weekly
// rest on the overtime), and the 13th-salary advance (040) and 13th salary
// (041) events, the absence hours (036), the one-third vacation bonus
// (031), the proportional 13th on termination (045), the unhealthy-work
// (006), night (008) and cash-break (011) additionals, the family
// allowance (018), the monthly seniority annuity by a ten-item table after
// 30 years of service (009, its month table built per event), the union
// contribution (050), the insurance by bands (054), the percentage of the
// bases (094), a loan discount of two instalments (014) and the attendance
// award by the union's percentage (010, form 2), for 1,000 employees, memory
// of calculation off. The baseline
// runs the same events through the same frame with a procedure whose own
// step does nothing; the procedures
// should stay within 1.5 times its time and make no more heap allocations
// per event. The steps of the frame that read the database are replaced by
// plain stand-ins in both runs.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/ClassRegistry.h"
#include "platform/core/DateUtils.h"
#include "platform/core/Variant.h"
#include "platform/data/ClientDataSet.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/procedures/base/nmoxOProcedBase.h"

#include "bench/ContarAlocacoes.h"

namespace {

constexpr int kEmpregados = 1000;
struct TEventoBench {
  int Codigo;
  int Proced;
  const char* Estrut;
};
const std::vector<TEventoBench> kEventos = {
    {101, 1, "01.01.01.01"}, {102, 1, "01.01.02.01"}, {103, 1, "01.01.01.02"}, {104, 1, "02.01.01.01"},
    {105, 1, "03.01.01.01"}, {106, 1, "01.01.01.04"}, {107, 2, "01.01.04.01"},
    {108, 3, "01.01.05.01"}, {109, 40, "04.01.01.01"}, {110, 41, "04.02.01.01"},
    {111, 36, "02.07.01.01"}, {112, 31, "03.01.50.03"}, {113, 45, "05.12.01.01"},
    {114, 6, "01.01.11.01"},  {115, 8, "01.01.11.04"},  {116, 11, "01.01.11.05"}, {117, 18, "01.01.14.01"},
    {118, 9, "01.01.13.05"},  {119, 50, "97.01.01.01"}, {120, 54, "97.05.01.01"}, {121, 94, "01.01.03.01"},
    {130, 14, "97.01.01.01"}, {131, 10, "01.01.11.03"},
};
// The weekly rest event takes the overtime into its base.
constexpr int kEventoDSR = 108, kEventoHoraExtra = 107;
// Procedure codes, in the order of TCalculo::procs.
const std::vector<int> kProcedimentos = {1, 2, 3, 40, 41, 36, 31, 45, 6, 8, 11, 18, 9, 50, 54, 94, 14, 10};
std::size_t Indice(int proced) {
  for (std::size_t i = 0; i < kProcedimentos.size(); ++i)
    if (kProcedimentos[i] == proced) return i;
  return 0;
}

class TProcVazio : public TmoxOProcedBase {
 public:
  bool ExecutarInterno(int) override { return true; }
};

std::unique_ptr<pl::TnClientDataSet> NovoCursor(const std::vector<std::pair<std::string, pl::TFieldType>>& campos) {
  auto ds = std::make_unique<pl::TnClientDataSet>();
  for (const auto& [nome, tipo] : campos) ds->AddField(nome, tipo, tipo == pl::ftString ? 20 : 0);
  ds->CreateDataSet();
  ds->SetnLogChanges(false);
  return ds;
}

void Carregar(TCalculoContainer& c) {
  c.FCodigoEmpresa = 1;
  c.FCodigoTipoCalc = 1;
  c.FCompet = pl::EncodeDate(2024, 3, 1);
  c.FDataInicial = c.FCompet;
  c.FDataFinal = pl::EncodeDate(2024, 3, 31);
  c.RegistrarFormulas();
  std::vector<std::pair<std::string, pl::TFieldType>> campos;
  for (int i = 0; i < 48; ++i)
    campos.push_back({i == 0 ? "ORDEMCALCULO" : i == 1 ? "CODIGOEVENTO" : "C" + std::to_string(i),
                      i == 3 || i == 25 || i == 42 ? pl::ftString : (i == 6 ? pl::ftFloat : pl::ftInteger)});
  auto eventos = NovoCursor(campos);
  auto tipos = NovoCursor({{"CODIGOEVENTO", pl::ftInteger}, {"CODIGOTIPOCALC", pl::ftInteger}});
  int ordem = 0;
  for (const auto& e : kEventos) {
    std::vector<pl::Variant> l(48, pl::Variant(0));
    l[0] = ++ordem;
    l[1] = e.Codigo;
    l[2] = e.Proced;
    l[3] = e.Estrut;
    l[4] = 1;
    l[5] = 1;
    l[6] = 50.0;
    l[25] = "1";
    l[42] = "Evento";
    eventos->AppendRecord(l);
    tipos->AppendRecord({e.Codigo, 1});
  }
  eventos->SetIndexFieldNames("CODIGOEVENTO");
  tipos->SetIndexFieldNames("CODIGOEVENTO;CODIGOTIPOCALC");
  c.FCloneCurEvento = pl::CloneCDS(*eventos);
  c.FcurEvento = std::move(eventos);
  c.FcurEventoTipoCalc = std::move(tipos);
  auto base = NovoCursor({{"CODIGOEVENTO", pl::ftInteger}, {"OPERADOR", pl::ftInteger},
                          {"CODIGOEVENTOUTIL", pl::ftInteger}, {"CODIGOTIPO", pl::ftInteger},
                          {"CODIGOESTRUT", pl::ftString}, {"VALORCALCULO", pl::ftFloat},
                          {"CODIGOPROCEDREF", pl::ftInteger}});
  base->AppendRecord({kEventoDSR, 1, kEventoHoraExtra, 1, std::string("01.01.04.01"), 50.0, 2});
  base->SetIndexFieldNames("CODIGOEVENTO");
  c.FcurEventoBase = std::move(base);
  std::vector<std::pair<std::string, pl::TFieldType>> tipo;
  for (int i = 0; i < 14; ++i) tipo.push_back({"C" + std::to_string(i), i >= 12 ? pl::ftString : pl::ftInteger});
  c.FcurTipoContrato = NovoCursor(tipo);
  std::vector<pl::Variant> linha(14, pl::Variant(0));
  linha[12] = std::string("0");
  linha[13] = std::string("0");
  c.FcurTipoContrato->AppendRecord(linha);
  // The employee gets the 13th salary (column 15), was admitted (column 4)
  // 30 years before the competence, pays the union contribution (column 39)
  // and has the insurance class 1 (column 20).
  std::vector<std::pair<std::string, pl::TFieldType>> func;
  for (int i = 0; i < 40; ++i)
    func.push_back({"C" + std::to_string(i), i == 15 ? pl::ftBoolean : i == 4 ? pl::ftDate : pl::ftInteger});
  c.FcurFuncionario = NovoCursor(func);
  std::vector<pl::Variant> f(40, pl::Variant(0));
  f[4] = pl::Variant::FromDate(pl::EncodeDate(1994, 3, 10));
  f[15] = true;
  f[20] = 1;
  f[39] = 1;
  c.FcurFuncionario->AppendRecord(f);
  // The annuity system of the company is the table method, table 1: ten
  // items of 5 % each three years.
  std::vector<std::pair<std::string, pl::TFieldType>> cfg;
  for (int i = 0; i < 30; ++i)
    cfg.push_back({i == 0 ? "CODIGOEMPRESA" : i == 24 ? "SISTEMAANUIDADE" : "C" + std::to_string(i), pl::ftInteger});
  c.FcurCfgEmpresaMox = NovoCursor(cfg);
  std::vector<pl::Variant> g(30, pl::Variant(0));
  g[0] = 1;
  g[23] = 1;
  g[24] = 1;
  c.FcurCfgEmpresaMox->AppendRecord(g);
  auto tabela = [] {
    auto t = NovoCursor({{"CODIGOANUIDADE", pl::ftInteger}, {"DATAINICIAL", pl::ftDate}, {"QTDEANOS", pl::ftInteger},
                         {"QTDMES", pl::ftInteger}, {"CONSANUIDADE", pl::ftString}, {"PAGARANUIDADE", pl::ftString},
                         {"TEMPOSERVICO", pl::ftString}, {"TIPOANUIDADE", pl::ftInteger}, {"ANUIDADES", pl::ftInteger},
                         {"PERCVALOR", pl::ftFloat}});
    for (int i = 1; i <= 10; ++i)
      t->AppendRecord({1, pl::Variant::FromDate(pl::EncodeDate(2000, 1, 1)), 3 * i, 0, std::string("1"),
                       std::string("1"), std::string("1"), 1, 5, 5.0 * i});
    t->SetIndexFieldNames("CODIGOANUIDADE;DATAINICIAL;QTDEANOS;QTDMES");
    return t;
  };
  c.curTabelaAnuidade = tabela();
  c.ClonecurTabelaAnuidade = tabela();
  // The union's 13th-advance and one-third percentages.
  std::vector<std::pair<std::string, pl::TFieldType>> sind;
  for (int i = 0; i < 67; ++i)
    sind.push_back({"C" + std::to_string(i), i == 12 || i == 66 ? pl::ftFloat : pl::ftInteger});
  c.curSindicato = NovoCursor(sind);
  std::vector<pl::Variant> s(67, pl::Variant(0));
  s[12] = 50.0;
  s[22] = 20;  // night additional
  s[26] = 1;  // cash break: 4 % of the base
  s[27] = 4;
  s[23] = 2;  // attendance award: 10 % of the base
  s[25] = 10;
  s[66] = 100.0 / 3;
  // Union contribution in March, 2 % of the base (cost type 1).
  s[28] = 3;
  s[29] = 1;
  s[30] = 2;
  c.curSindicato->AppendRecord(s);
  // Each employee's unhealthy-work percentage.
  c.FcurFuncAdicional = NovoCursor({{"CODIGOEMPRESA", pl::ftInteger},
                                    {"CODIGOFUNCCONTR", pl::ftInteger},
                                    {"DATAINICIAL", pl::ftDate},
                                    {"PERCINSALUB", pl::ftFloat}});
  for (int f = 1; f <= kEmpregados; ++f)
    c.FcurFuncAdicional->AppendRecord({1, f, pl::Variant::FromDate(pl::EncodeDate(2020, 1, 1)), 20.0});
  c.FcurFuncAdicional->SetIndexFieldNames("CODIGOEMPRESA;CODIGOFUNCCONTR");
  // Two loan instalments of each employee, discounted by event 130.
  std::vector<std::pair<std::string, pl::TFieldType>> vale;
  for (int i = 0; i < 25; ++i)
    vale.push_back({i == 0 ? "CODIGOEMPRESA" : i == 1 ? "CODIGOFUNCCONTR" : "C" + std::to_string(i),
                    i == 3 || i == 13 || i == 15 || i == 23 ? pl::ftDate : i == 7 ? pl::ftFloat : pl::ftInteger});
  c.FcurVale = NovoCursor(vale);
  for (int f = 1; f <= kEmpregados; ++f)
    for (int parcela = 0; parcela < 2; ++parcela) {
      std::vector<pl::Variant> v(25, pl::Variant(0));
      v[0] = 1;
      v[1] = f;
      v[2] = 1;
      v[3] = pl::Variant::FromDate(pl::EncodeDate(2024, 3 - parcela, 1));
      v[5] = 130;
      v[7] = 150.0;
      v[12] = 10;
      v[13] = pl::Variant::FromDate(pl::EncodeDate(2024, 1, 1));
      v[15] = pl::Variant::FromDate(pl::EncodeDate(2024, 1, 1));
      v[23] = pl::Variant::FromDate(pl::EncodeDate(2024, 1, 1));
      c.FcurVale->AppendRecord(v);
    }
  c.FcurVale->SetIndexFieldNames("CODIGOEMPRESA;CODIGOFUNCCONTR");
  // One family-allowance band of the contract type's table.
  c.FcurFaixaSalFam = NovoCursor({{"CODIGOTABINSS", pl::ftInteger},
                                  {"LIMITEDE", pl::ftFloat},
                                  {"LIMITEATE", pl::ftFloat},
                                  {"VALORQUOTA", pl::ftFloat}});
  c.FcurFaixaSalFam->AppendRecord({0, 0.0, 1000000.0, 62.04});
  // Two insurance bands of class 1.
  c.FcurSeguro = NovoCursor({{"CODIGOSEGURO", pl::ftInteger}, {"FAIXAINICIAL", pl::ftFloat}, {"TIPOBASE", pl::ftInteger},
                             {"TIPOCOBRANCA", pl::ftInteger}, {"VALORMINIMO", pl::ftFloat}, {"VALORMAXIMO", pl::ftFloat},
                             {"FAIXAFINAL", pl::ftFloat}, {"PERCVALOR", pl::ftFloat}});
  c.FcurSeguro->AppendRecord({1, 0.0, 0, 1, 0.0, 0.0, 1000.0, 1.0});
  c.FcurSeguro->AppendRecord({1, 1000.01, 0, 1, 0.0, 0.0, 3000.0, 1.5});
  c.FcurSeguro->SetIndexFieldNames("CODIGOSEGURO;FAIXAINICIAL");
}

void SubstituirPassosExternos(TmoxOProcedBasePack& p) {
  p.FRecalcularImpostos = [](int) { return true; };
  p.FCalcular13AdtoFerias = [](int) { return true; };
  p.FCalcularValorAnterior = [](int) { return true; };
  p.FCalcularAcumuladores = [](int) {};
  p.FPegarAvosCalculado = [] {
    TInformAvos a;
    a.Avos13 = a.Avos13ComLicMat = 3;
    return a;
  };
}

struct TCalculo {
  explicit TCalculo(bool vazio) {
    Carregar(c);
    if (vazio) {
      for (std::size_t i = 0; i < kProcedimentos.size(); ++i) procs.push_back(std::make_unique<TProcVazio>());
    } else {
      for (const char* nome : {"TmoxOProced001", "TmoxOProced002", "TmoxOProced003", "TmoxOProced040", "TmoxOProced041",
                                "TmoxOProced036", "TmoxOProced031", "TmoxOProced045", "TmoxOProced006",
                                "TmoxOProced008", "TmoxOProced011", "TmoxOProced018", "TmoxOProced009",
                                "TmoxOProced050", "TmoxOProced054", "TmoxOProced094", "TmoxOProced014",
                                "TmoxOProced010"}) {
        auto obj = pl::CriarObjeto(nome);
        procs.emplace_back(dynamic_cast<TmoxOProcedBase*>(obj.release()));
      }
    }
    for (auto& p : procs) {
      p->SetContainer()(&c);
      SubstituirPassosExternos(p->BasePack());
    }
  }
  void Funcionario(int f) {
    c.FCodigoFuncContr = f;
    c.FEventoCalculado.clear();
    c.FTotaisTipo.clear();
    c.FDSRNormal->SetHorasDiurnas(1760);
    c.FRescisao13 = "Proporc";
    c.FAvos13ComLicMat = 3;
    for (auto [sit, minutos] : {std::pair{1, 8800}, {97, 1760}, {94, 440}, {3, 880}, {2, 0}, {79, 60}, {99, 480}}) {
      TDadosSituacao* h = nullptr;
      c.EncontrarTipoSit(h, static_cast<TnTipoSit>(sit), true);
      h->HorasDiurnas = minutos;
      h->HorasNoturnas = sit == 1 ? 600 : 0;
    }
    for (const auto& e : kEventos) {
      c.EncontrarTipo(e.Codigo, 0, 16)->Total = 15;
      c.EncontrarTipo(e.Codigo, 0, 41)->Total = 120;
      c.EncontrarTipo(e.Codigo, 0, 11)->Total = 3600;
      // The union, insurance and percentage events take a value base.
      if (e.Proced >= 50) c.EncontrarTipo(e.Codigo, 0, 1)->Total = 2000;
      c.FcurEvento->FindKey({pl::Variant(e.Codigo)});
      procs[Indice(e.Proced)]->Executar()(e.Codigo);
    }
  }
  void Todos() {
    for (int f = 1; f <= kEmpregados; ++f) Funcionario(f);
  }
  TCalculoContainer c;
  std::vector<std::unique_ptr<TmoxOProcedBase>> procs;
};

void Medir(benchmark::State& state, bool vazio) {
  TCalculo calc(vazio);
  calc.Todos();  // the employee's records exist from here on
  const long long antes = gAlocacoes.load();
  calc.Todos();
  const double porEvento = double(gAlocacoes.load() - antes) / (kEmpregados * double(kEventos.size()));
  for (auto _ : state) calc.Todos();
  state.counters["alocacoes_por_evento"] = porEvento;
  state.SetItemsProcessed(state.iterations() * kEmpregados * static_cast<long long>(kEventos.size()));
}

void BM_ProcedimentosHoras(benchmark::State& state) { Medir(state, false); }
void BM_FrameProcedimentoVazio(benchmark::State& state) { Medir(state, true); }
BENCHMARK(BM_FrameProcedimentoVazio)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ProcedimentosHoras)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
