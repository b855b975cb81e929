// The multiple-employment tables generation over 10,000 persons with two
// linked contracts each (and 1,000 marked service providers), run as the host
// runs it, against a yardstick in the same run that reads the same source
// rows with one SELECT per table and inserts the same rows with one prepared
// statement per table in one transaction. On embedded Firebird and, when
// FOLHA_PG names a server, on PostgreSQL. Reported: both times, their ratio
// (aim: at most 3) and the rows each wrote.
#include <benchmark/benchmark.h>

#include <chrono>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "bench/TelaBench.h"
#include "platform/core/ControleUsuario.h"
#include "platform/core/DateUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/screens/Execucao.h"
#include "platform/ui/Dialogos.h"

using namespace pl;

namespace {

using Relogio = std::chrono::steady_clock;

constexpr int kPessoas = 10000;
constexpr int kTerceiros = 1000;

double Ms(Relogio::time_point inicio) {
  return std::chrono::duration<double, std::milli>(Relogio::now() - inicio).count();
}

std::string Cpf(int n) {
  char b[20];
  std::snprintf(b, sizeof b, "%03d.%03d.%03d-%02d", n / 1000000 % 1000, n / 1000 % 1000, n % 1000, n % 97);
  return b;
}

void Preencher() {
  TTransacao t;
  std::vector<std::vector<Variant>> pessoas, contratos, vinculos, terceiros, pagamentos;
  for (int p = 1; p <= kPessoas; ++p) {
    pessoas.push_back({p, "PESSOA " + std::to_string(p), Cpf(p)});
    contratos.push_back({1, p, p});
    contratos.push_back({2, p, p});
    vinculos.push_back({1, p, 1, 2, p});
    vinculos.push_back({2, p, 1, 1, p});
  }
  for (int f = 1; f <= kTerceiros; ++f) {
    terceiros.push_back({f, "TERCEIRO " + std::to_string(f), Cpf(500000000 + f)});
    pagamentos.push_back({f});
  }
  ExecutarSQLLote("INSERT INTO FUNCPESSOA (CODIGOFUNCPESSOA, NOMEFUNC, CPFFUNC) VALUES (:A, :B, :C)", pessoas);
  ExecutarSQLLote("INSERT INTO FUNCCONTRATO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCPESSOA, CODIGOTIPOCONTR, "
                  "DATAADM) VALUES (:A, :B, :C, 1, DATE '2020-01-01')",
                  contratos);
  ExecutarSQLLote("INSERT INTO FUNCOUTROCONTR (CODIGOEMPRESA, CODIGOFUNCCONTR, SEQ, TIPOOUTRO, CODIGOEMPRESAOUTRO, "
                  "CODIGOFUNCCONTROUTRO) VALUES (:A, :B, 1, :C, :D, :E)",
                  vinculos);
  ExecutarSQLLote("INSERT INTO TERCEIRO (CODIGOTERC, NOMETERC, CPFTERC, MULTVINCTERC, FORMACALCULOIRRF) "
                  "VALUES (:A, :B, :C, '1', 2)",
                  terceiros);
  ExecutarSQLLote("INSERT INTO TERCEIROPGTO (CODIGOEMPRESA, CODIGOTERC, COMPET, SEQ) VALUES (1, :A, "
                  "DATE '2024-02-01', 1)",
                  pagamentos);
  t.Commit();
  if (nDMConexao()->PegarTipoCon() == TTipoCon::PostgreSQL)
    for (const char* tabela : {"FUNCPESSOA", "FUNCCONTRATO", "FUNCOUTROCONTR", "TERCEIRO", "TERCEIROPGTO"})
      ExecutarSQLDireto(std::string("ANALYZE ") + tabela);
}

void Limpar() {
  TTransacao t;
  for (const char* tabela : {"MULTIPLOVINCULOFUNC", "MULTIPLOVINCULOTERC", "MULTIPLOVINCULO"})
    ExecutarSQLDireto(std::string("DELETE FROM ") + tabela);
  t.Commit();
}

int Contar() {
  return ExecutarSQL("SELECT (SELECT COUNT(*) FROM MULTIPLOVINCULO) + (SELECT COUNT(*) FROM MULTIPLOVINCULOFUNC) "
                     "FROM EMPRESA")
      ->Fields(0)
      ->AsInteger();
}

// The yardstick: the source tables read once, the same rows inserted.
void Regua() {
  std::map<int, std::string> cpf;
  auto p = ExecutarSQL("SELECT CODIGOFUNCPESSOA, CPFFUNC FROM FUNCPESSOA");
  for (p->First(); !p->Eof(); p->Next()) cpf[p->Fields(0)->AsInteger()] = p->Fields(1)->AsString();
  std::map<std::pair<int, int>, int> pessoa;
  auto c = ExecutarSQL("SELECT CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCPESSOA FROM FUNCCONTRATO");
  for (c->First(); !c->Eof(); c->Next())
    pessoa[{c->Fields(0)->AsInteger(), c->Fields(1)->AsInteger()}] = c->Fields(2)->AsInteger();
  auto t = ExecutarSQL("SELECT CODIGOTERC, CPFTERC FROM TERCEIRO");
  benchmark::DoNotOptimize(t->RecordCount());
  auto g = ExecutarSQL("SELECT CODIGOTERC FROM TERCEIROPGTO");
  benchmark::DoNotOptimize(g->RecordCount());
  std::set<std::string> cpfs;
  std::vector<std::vector<Variant>> det;
  auto o = ExecutarSQL("SELECT TIPOOUTRO, CODIGOEMPRESAOUTRO, CODIGOFUNCCONTROUTRO FROM FUNCOUTROCONTR "
                       "ORDER BY 2 DESC, 3 DESC, 1");
  int ordem = 0;
  for (o->First(); !o->Eof(); o->Next()) {
    ++ordem;
    const int tipo = o->Fields(0)->AsInteger(), e = o->Fields(1)->AsInteger(), f = o->Fields(2)->AsInteger();
    const std::string& x = cpf[pessoa[{e, f}]];
    cpfs.insert(x);
    det.push_back({x, tipo, e, f, Variant::FromDate(EncodeDate(2024, 1, 1)), tipo == 2 ? 0 : ordem});
  }
  std::vector<std::vector<Variant>> mv;
  for (const auto& x : cpfs) mv.push_back({x});
  TTransacao tr;
  ExecutarSQLLote("INSERT INTO MULTIPLOVINCULO (TIPOMULTVINCULO, INSCRFEDERAL) VALUES (1, :A)", mv);
  ExecutarSQLLote("INSERT INTO MULTIPLOVINCULOFUNC (TIPOMULTVINCULO, INSCRFEDERAL, TIPOVINCULO, CODIGOEMPRESA, "
                  "CODIGOFUNCCONTR, COMPETINI, COMPETFIM, ORDEMCALCULO) VALUES (1, :A, :B, :C, :D, :E, NULL, :F)",
                  det);
  tr.Commit();
}

void MultiplosVinculos(benchmark::State& state, TTipoCon tipo) {
  TAmbienteTelaBench ambiente(state, tipo, Preencher, "bench-multvinc-", STAFFDESK_PLUGIN);
  if (!ambiente.Pronto()) return;
  ExecutarSQLDireto("INSERT INTO EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) VALUES (1, 'Um')");
  ControleUsuario()->SetAdministrador(true);
  TnRespostasDialogo::Instancia().Adicionar("*Confirma*", "Sim");
  TnRespostasDialogo::Instancia().Adicionar("Tem certeza que deseja continuar*", "Sim");
  double tTela = 0, tRegua = 0;
  int voltas = 0, linhasTela = 0, linhasRegua = 0;
  for (auto _ : state) {
    state.PauseTiming();
    Limpar();
    state.ResumeTiming();
    auto inicio = Relogio::now();
    TnPedidoExecucao p;
    p.Tela = "actTnMoxDPGerarTabelasMultiplosVinculos";
    p.Valores = {{"pDataCompetencia", "01/2024"}};
    const TnResultadoExecucao r = ExecutarTela(p);
    tTela += Ms(inicio);
    if (r.Codigo != csConcluido) state.SkipWithError(r.Mensagem.c_str());
    state.PauseTiming();
    linhasTela = Contar();
    Limpar();
    state.ResumeTiming();
    inicio = Relogio::now();
    Regua();
    tRegua += Ms(inicio);
    linhasRegua = Contar();
    ++voltas;
  }
  TnRespostasDialogo::Instancia().Limpar();
  state.counters["linhas_tela"] = linhasTela;
  state.counters["linhas_regua"] = linhasRegua;
  state.counters["tela_ms"] = tTela / voltas;
  state.counters["regua_ms"] = tRegua / voltas;
  state.counters["razao"] = tRegua > 0 ? tTela / tRegua : 0;
}

void BM_MultiplosVinculosFirebird(benchmark::State& state) { MultiplosVinculos(state, TTipoCon::FireBird); }
void BM_MultiplosVinculosPostgreSQL(benchmark::State& state) { MultiplosVinculos(state, TTipoCon::PostgreSQL); }
BENCHMARK(BM_MultiplosVinculosFirebird)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_MultiplosVinculosPostgreSQL)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace

BENCHMARK_MAIN();
